#include "AidSession.h"
#include "Appearance.h"
#include "ErrorMessage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareAppearance();
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(AID_APP_ID)); // the desktop finds its entry and icon
    AidSession session;
    session.registry.prepare(ScreenId::vstup); // its pictures decode while the fonts are made ready
    if (!installAppearance(application)) {
        showErrorMessage(QStringLiteral("Не вдалося завантажити шрифти посібника."));
        return 1;
    }
    QObject::connect(&session.registry, &ScreenRegistry::noScreenVisible, &application, &QCoreApplication::quit);
    if (!session.registry.start())
        return 1;
    return application.exec();
}
