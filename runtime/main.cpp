#include "AidSession.h"
#include "Appearance.h"
#include "ErrorMessage.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    prepareAppearance();
    QApplication application(argc, argv);
    AidSession session;
    session.registry.prepare(ScreenId::vstup); // its pictures decode while the fonts are made ready
    if (!installAppearance(application)) {
        showErrorMessage(QStringLiteral("Не вдалося завантажити шрифти посібника."));
        return 1;
    }
    QObject::connect(&session.registry, &ScreenRegistry::noScreenVisible, &application, &QCoreApplication::quit);
    if (!session.registry.start())
        return 1;
    // Once the title screen is up, the other screens' definitions are read while the pupil looks at it.
    QTimer::singleShot(250, &session.registry, &ScreenRegistry::readAhead);
    return application.exec();
}
