#include "AidSession.h"
#include "Appearance.h"
#include "CommandLine.h"
#include "ErrorMessage.h"
#include "MemoryUse.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "Twips.h"
#include "WindowScale.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto answered = CommandLine::answerInformationRequest(argc, argv, AID_VERSION))
        return *answered;
    if (const auto refused = CommandLine::refuseWithoutDisplay(argc, argv))
        return *refused;
    prepareStartUp();
    QApplication application(argc, argv);
    if (const auto refused = CommandLine::refuseLeftovers(QCoreApplication::arguments()))
        return *refused;
    QGuiApplication::setDesktopFileName(QStringLiteral(AID_APP_ID)); // the desktop finds its entry and icon
    AidSession session;
    session.registry.setSettling(giveBackMemory);
    SingleInstance instance(QStringLiteral(AID_APP_ID), [&session] { session.registry.bringToFront(); });
    instance.ask(); // while the title screen's pictures decode and the fonts are made ready
    // Before the title screen's pictures are made ready: on a small screen they are drawn smaller.
    WindowScale scale(Twips::toPixels(ScreenCatalog::largestClient, 1));
    session.registry.prepare(ScreenId::vstup);
    const bool fonts = installAppearance(application);
    if (instance.handedToRunningAid())
        return 0;
    if (!fonts) {
        showErrorMessage(QStringLiteral("Не вдалося завантажити шрифти посібника."));
        return 1;
    }
    QObject::connect(&session.registry, &ScreenRegistry::noScreenVisible, &application, &QCoreApplication::quit);
    if (!session.registry.start())
        return 1;
    return application.exec();
}
