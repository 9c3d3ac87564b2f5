#include "AidSession.h"
#include "Appearance.h"
#include "CommandLine.h"
#include "ErrorMessage.h"
#include "SingleInstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto answered = CommandLine::answerInformationRequest(argc, argv, AID_VERSION))
        return *answered;
    prepareAppearance();
    QApplication application(argc, argv);
    if (const auto refused = CommandLine::refuseLeftovers(QCoreApplication::arguments()))
        return *refused;
    QGuiApplication::setDesktopFileName(QStringLiteral(AID_APP_ID)); // the desktop finds its entry and icon
    AidSession session;
    SingleInstance instance(QStringLiteral(AID_APP_ID), [&session] { session.registry.bringToFront(); });
    if (instance.handedToRunningAid())
        return 0;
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
