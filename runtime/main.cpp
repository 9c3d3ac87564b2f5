#include "AidSession.h"
#include "Appearance.h"
#include "ErrorMessage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareAppearance();
    QApplication application(argc, argv);
    if (!installAppearance(application)) {
        showErrorMessage(QStringLiteral("Не вдалося завантажити шрифти посібника."));
        return 1;
    }
    AidSession session;
    QObject::connect(&session.registry, &ScreenRegistry::noScreenVisible, &application, &QCoreApplication::quit);
    if (!session.registry.start())
        return 1;
    return application.exec();
}
