// Renders defined screens to PNG files offscreen, so that every screen can be looked at
// without clicking through the aid:
//   snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] [--layout-scale S] (--all | SCREEN...)
// --choose picks an entry of a drop-down list as a pupil would, so its handler runs; --reveal
// shows every control that is hidden at start (feedback labels, gallery entries) to check where
// they stand; --layout-scale lays the screens out smaller, as on a screen too small for them at 100 %.
#include "AidSession.h"
#include "Appearance.h"
#include "StartUp.h"
#include "ScreenShot.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareFonts();
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString outDir = QStringLiteral(".");
    std::optional<int> scroll;
    QList<QPair<QString, int>> choices;
    bool reveal = false;
    QList<ScreenId> screens;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--out") && i + 1 < arguments.size()) {
            outDir = arguments[++i];
        } else if (argument == QLatin1String("--scroll") && i + 1 < arguments.size()) {
            scroll = arguments[++i].toInt();
        } else if (argument == QLatin1String("--choose") && i + 1 < arguments.size()) {
            const QStringList choice = arguments[++i].split(QLatin1Char('='));
            choices.append({choice.first(), choice.value(1).toInt()});
        } else if (argument == QLatin1String("--layout-scale") && i + 1 < arguments.size()) {
            Twips::layoutScale() = arguments[++i].toDouble(); // as on a screen too small at 100 %
        } else if (argument == QLatin1String("--reveal")) {
            reveal = true;
        } else if (argument == QLatin1String("--all")) {
            for (const ScreenInfo &screen : ScreenCatalog::all())
                if (EmbeddedDefinitions().definition(screen.id))
                    screens << screen.id;
        } else if (const auto id = ScreenCatalog::fromName(argument)) {
            screens << *id;
        } else {
            std::fprintf(stderr, "usage: snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] [--layout-scale S] (--all | SCREEN...)\n"
                                 "unknown screen or option: %s\n", qPrintable(argument));
            return 2;
        }
    }
    if (screens.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] [--layout-scale S] (--all | SCREEN...)\n");
        return 2;
    }
    installAppearance(application);
    AidSession session;
    ScreenRegistry &registry = session.registry;
    QDir().mkpath(outDir);
    int failures = 0;
    const ShotState state{choices, reveal, scroll};
    for (ScreenId id : screens) {
        const ScreenShot shot = takeScreenShot(registry, id, state);
        if (!shot.failure.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(ScreenCatalog::name(id)), qPrintable(shot.failure));
            ++failures;
            continue;
        }
        const QString path = QDir(outDir).filePath(shot.file + QStringLiteral(".png"));
        if (!shot.image.save(path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(ScreenCatalog::name(id)), qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return failures == 0 ? 0 : 1;
}
