// Renders defined screens to PNG files offscreen, so that every screen can be looked at
// without clicking through the aid:
//   snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] (--all | SCREEN...)
// --choose picks an entry of a drop-down list as a pupil would, so its handler runs; --reveal
// shows every control that is hidden at start (feedback labels, gallery entries) to check where
// they stand.
#include "AidSession.h"
#include "Appearance.h"
#include "ScreenFailure.h"
#include "controls/ScrollBarControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareAppearance();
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
        } else if (argument == QLatin1String("--reveal")) {
            reveal = true;
        } else if (argument == QLatin1String("--all")) {
            for (const ScreenInfo &screen : ScreenCatalog::all())
                if (EmbeddedDefinitions().definition(screen.id))
                    screens << screen.id;
        } else if (const auto id = ScreenCatalog::fromName(argument)) {
            screens << *id;
        } else {
            std::fprintf(stderr, "usage: snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] (--all | SCREEN...)\n"
                                 "unknown screen or option: %s\n", qPrintable(argument));
            return 2;
        }
    }
    if (screens.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot [--out DIR] [--scroll VALUE] [--choose LIST=INDEX]... [--reveal] (--all | SCREEN...)\n");
        return 2;
    }
    installAppearance(application);
    AidSession session;
    ScreenRegistry &registry = session.registry;
    QDir().mkpath(outDir);
    int failures = 0;
    for (ScreenId id : screens) {
        const QString name = ScreenCatalog::name(id);
        try {
            registry.showScreen(id);
        } catch (const ScreenFailure &failure) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(failure.message()));
            ++failures;
            continue;
        }
        ScreenWindow *window = registry.instance(id);
        QString file = name;
        for (const auto &[list, index] : std::as_const(choices)) {
            if (auto *combo = window->findChild<QComboBox *>(list)) {
                combo->setCurrentIndex(index);
                emit combo->activated(index);
                file += QStringLiteral("_%1-%2").arg(list).arg(index);
            }
        }
        if (reveal) {
            for (QWidget *control : window->findChildren<QWidget *>())
                if (!control->objectName().isEmpty() && control->isHidden())
                    control->show();
            file += QStringLiteral("_revealed");
        }
        if (scroll && window->pageScrollBar()) {
            window->pageScrollBar()->setValue(*scroll); // through the bar, so its handler places the frame
            file += QStringLiteral("_%1").arg(window->pageScrollBar()->value());
        }
        QApplication::processEvents();
        const QString path = QDir(outDir).filePath(file + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(name), qPrintable(path));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
        registry.hideScreen(id);
    }
    return failures == 0 ? 0 : 1;
}
