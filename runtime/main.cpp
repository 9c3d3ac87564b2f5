#include "AidSession.h"
#include "Appearance.h"
#include "ErrorMessage.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(AID_APP_ID)); // the desktop finds its entry and icon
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
