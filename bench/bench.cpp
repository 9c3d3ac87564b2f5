// The aid's benchmark, run by hand (see README). Options before the mode:
//   --x          on an X server (an Xvfb of its own, through Qt's xcb platform) instead of offscreen
//   --cores N    on N cores only (the programs started, or the benchmark itself)
//   --aid PATH   `startup` times this program instead of the aid built beside the benchmark
// Modes:
//   bench startup [ROUNDS]   process start to the first painted frame of the aid and of the
//                   floor (a bare Qt window, a program of its own, that decodes the title
//                   picture and paints it at its own size), in turn, ROUNDS pairs (31), each
//                   first in every other pair; both timed by a stamp preloaded into the program
//   bench screens   every defined screen's first showing, up to the first painted frame of its
//                   exposed window, with nothing of it decoded before, against the decoding of
//                   the pictures it shows at start (timed after it); showing it again at once,
//                   and again after all the others; resident memory after all of them, against
//                   the picture bytes that the windows hold
//   bench cycles [COUNT] [SCREEN]   each screen (or the one named) shown and discarded through
//                   its frame COUNT times (1000); resident memory after 10 and after COUNT
#include "AidSession.h"
#include "Appearance.h"
#include "MemoryUse.h"
#include "StartUp.h"
#include "controls/PictureControl.h"
#include "definition/CompiledModel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <optional>
#include <sched.h>

namespace {

struct Options {
    bool x = false;
    int cores = 0; // all
    QString aid;
};

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The last `count` processors that this process may run on: the set a program is held to.
std::optional<cpu_set_t> lastCores(int count)
{
    cpu_set_t allowed;
    if (count <= 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return std::nullopt;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = CPU_SETSIZE - 1, taken = 0; cpu >= 0 && taken < count; --cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    return chosen;
}

// An X server of the benchmark's own, on the first free display from :90; stopped when it goes.
class XServer
{
public:
    bool start()
    {
        for (int display = 90; display < 140; ++display) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display)) ||
                QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
                continue;
            m_name = QStringLiteral(":%1").arg(display);
            m_server.start(QStringLiteral("Xvfb"), {m_name, QStringLiteral("-screen"), QStringLiteral("0"),
                                                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                    QStringLiteral("tcp")});
            if (!m_server.waitForStarted(5000))
                return false;
            for (int wait = 0; wait < 100; ++wait) {
                if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) {
                    QThread::msleep(100); // until it takes clients
                    return true;
                }
                if (m_server.state() != QProcess::Running)
                    break;
                QThread::msleep(50);
            }
        }
        return false;
    }
    QString display() const { return m_name; }
    ~XServer()
    {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }

private:
    QProcess m_server;
    QString m_name;
};

// ---- start-up ----

struct Program {
    const char *name;
    QString path;
    QStringList arguments;
};

double startOnce(const Program &program, const QProcessEnvironment &environment, const Options &options)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const auto cores = lastCores(options.cores);
    if (cores)
        process.setChildProcessModifier([set = *cores] { sched_setaffinity(0, sizeof set, &set); });
    const double started = monotonicMs();
    process.start(program.path, program.arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    const double painted = QString::fromLatin1(lines.last()).toDouble(&ok);
    if (!ok) {
        std::fprintf(stderr, "%s painted no frame: %s\n", program.name, process.readAllStandardError().constData());
        return -1;
    }
    return painted - started;
}

void printRuns(const char *name, const std::vector<double> &runs)
{
    std::printf("%-6s start to first paint: median %.1f ms (min %.1f, max %.1f) over %zu runs\n", name, median(runs),
                *std::min_element(runs.begin(), runs.end()), *std::max_element(runs.begin(), runs.end()), runs.size());
}

int startup(int argc, char *argv[], const Options &options)
{
    const int rounds = argc > 0 ? std::max(1, QString::fromLocal8Bit(argv[0]).toInt()) : 31;
    const Program aid{"aid", options.aid.isEmpty() ? QStringLiteral(AID_PROGRAM) : options.aid, {}};
    const Program floor{"floor", QStringLiteral(AID_BARE_WINDOW), {QStringLiteral(AID_TITLE_PICTURE)}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(AID_FIRST_PAINT_STAMP));
    XServer server;
    if (options.x) {
        if (!server.start()) {
            std::fprintf(stderr, "no X server could be started (Xvfb)\n");
            return 1;
        }
        environment.insert(QStringLiteral("DISPLAY"), server.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // Offscreen, a screen as large as the X server's: the platform's own is too small for the
    // aid's windows at 100 %, which it would lay out smaller.
    QTemporaryDir scratch;
    if (!options.x) {
        QFile config(scratch.filePath(QStringLiteral("screen.json")));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write(R"({"screens": [{"name": "bench", "width": 1280, "height": 1024}]})") < 0)
            return 1;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    }
    std::printf("%s, %s; %d pairs\n", options.x ? "X server (Xvfb, xcb)" : "offscreen",
                options.cores > 0 ? qPrintable(QStringLiteral("%1 cores").arg(options.cores)) : "all cores", rounds);
    // Once each unmeasured, so that every measured start finds the same caches.
    startOnce(aid, environment, options);
    startOnce(floor, environment, options);
    std::vector<double> floorRuns, aidRuns, ratios;
    for (int i = 0; i < rounds; ++i) {
        // In turn, and each first in every other pair, so that neither gains from the other.
        const bool aidFirst = i % 2 == 1;
        const double first = startOnce(aidFirst ? aid : floor, environment, options);
        const double second = startOnce(aidFirst ? floor : aid, environment, options);
        if (first < 0 || second < 0)
            return 1;
        floorRuns.push_back(aidFirst ? second : first);
        aidRuns.push_back(aidFirst ? first : second);
        ratios.push_back(aidRuns.back() / floorRuns.back());
    }
    printRuns("floor", floorRuns);
    printRuns("aid", aidRuns);
    std::printf("aid / floor, pair by pair: median %.2f (min %.2f, max %.2f); of the medians %.2f\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                median(aidRuns) / median(floorRuns));
    return 0;
}

// ---- in the benchmark's own process ----

// A figure of /proc/self/status in KiB: VmRSS, RssAnon, RssFile.
long statusKiB(const QByteArray &key = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLong();
    return 0;
}

long residentKiB() { return statusKiB(); }

bool isPaintOfAWindow(QObject *object, QEvent *event)
{
    return event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow();
}

// Runs `show` and then the event loop until the window's first paint after it has been done.
double msToPaint(QWidget *&window, const std::function<void()> &show)
{
    struct Watch : QObject {
        QWidget **window;
        QEventLoop loop;
        bool painted = false;
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (!painted && isPaintOfAWindow(object, event) && (!*window || object == *window)) {
                painted = true;
                loop.quit();
            }
            return false;
        }
    } watch;
    watch.window = &window;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(5000, &watch.loop, [&watch] {
        std::fprintf(stderr, "no paint within 5 s\n");
        watch.loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    show();
    if (!watch.painted)
        watch.loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    qApp->removeEventFilter(&watch);
    return ms;
}

// The benchmark's own process on the chosen platform and cores, started as the program starts.
struct InProcess {
    XServer server;
    std::optional<QApplication> application;
    std::optional<AidSession> session;

    bool start(int &argc, char *argv[], const Options &options)
    {
        if (const auto cores = lastCores(options.cores))
            sched_setaffinity(0, sizeof *cores, &*cores);
        if (options.x) {
            if (!server.start()) {
                std::fprintf(stderr, "no X server could be started (Xvfb)\n");
                return false;
            }
            qputenv("DISPLAY", server.display().toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
        prepareStartUp();
        application.emplace(argc, argv);
        installAppearance(*application);
        session.emplace();
        session->registry.setSettling(giveBackMemory); // as the program settles
        return true;
    }
};

qint64 heldPictureBytes(const ScreenRegistry &registry)
{
    qint64 bytes = 0;
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (const ScreenWindow *window = registry.instance(info.id))
            for (const PictureControl *picture : window->findChildren<PictureControl *>())
                bytes += picture->keptBytes();
    return bytes;
}

struct Summary {
    std::vector<double> values;
    std::vector<const char *> names;
    void add(const char *name, double ms)
    {
        names.push_back(name);
        values.push_back(ms);
    }
    void print(const char *what, double limit) const
    {
        const auto slowest = std::max_element(values.begin(), values.end()) - values.begin();
        QStringList over;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] >= limit)
                over << QString::fromLatin1(names[i]);
        std::printf("%s: median %.2f ms, slowest %.2f ms (%s), %lld of %zu at %.0f ms or more%s%s\n", what,
                    median(values), values[slowest], names[slowest], qlonglong(over.size()), values.size(), limit,
                    over.isEmpty() ? "" : ": ", qPrintable(over.join(QLatin1Char(' '))));
    }
};

// Runs the event loop for `ms`: the aid's timers fire as they would while nobody acts.
void standStill(int ms)
{
    QEventLoop still;
    QTimer::singleShot(ms, &still, &QEventLoop::quit);
    still.exec();
}

constexpr int againRounds = 5, laterRounds = 3;

int screens(int argc, char *argv[], const Options &options)
{
    InProcess aid;
    if (!aid.start(argc, argv, options))
        return 1;
    const EmbeddedDefinitions &definitions = aid.session->definitions;
    ScreenRegistry &registry = aid.session->registry;
    const long before = residentKiB();
    Summary again, later;
    QStringList slowFirst;
    std::vector<ScreenId> shown;
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        const auto compiled = definitions.compiled(info.id);
        if (!compiled)
            continue;
        QWidget *window = nullptr;
        const double firstMs = msToPaint(window, [&] { registry.showScreen(info.id); });
        QApplication::processEvents(); // what the aid does once a screen is painted, before a pupil can act
        registry.hideScreen(info.id);
        window = registry.instance(info.id);
        std::vector<double> againSamples; // one showing is at the mercy of whatever else the machine does
        for (int i = 0; i < againRounds; ++i) {
            againSamples.push_back(msToPaint(window, [&] { registry.showScreen(info.id); }));
            QApplication::processEvents();
            registry.hideScreen(info.id); // as the aid hides the screen it leaves
        }
        const double againMs = median(againSamples);
        shown.push_back(info.id);
        // Timed after the showing, so that nothing of the screen was decoded before it.
        QString error;
        const auto model = CompiledModel::read(*compiled, aid.session->vocabulary, &error);
        double decodeMs = 0, hiddenDecodeMs = 0;
        forEachControl(model->controls, [&](const ControlRecord &record) {
            if (record.picture && record.picture->format != PictureFormat::Metafile) {
                QElapsedTimer decode;
                decode.start();
                QBuffer buffer;
                buffer.setData(*definitions.picture(record.picture->resourcePath));
                QImageReader(&buffer).read();
                (record.visible ? decodeMs : hiddenDecodeMs) += decode.nsecsElapsed() / 1e6;
            }
        });
        again.add(info.name, againMs);
        if (firstMs > 16 + decodeMs)
            slowFirst << QString::fromLatin1(info.name);
        std::printf("%-12s first showing %6.2f ms, decoding its pictures %6.2f ms, showing again %5.2f ms", info.name,
                    firstMs, decodeMs, againMs);
        if (hiddenDecodeMs > 0)
            std::printf(" (pictures hidden at start: %.2f ms)", hiddenDecodeMs);
        std::printf("\n");
    }
    // Memory as the aid holds it once it has stood still a moment, as while a pupil reads a page.
    standStill(1000);
    const long after = residentKiB();
    const long anonymous = statusKiB("RssAnon"), mapped = statusKiB("RssFile") + statusKiB("RssShmem");
    const qint64 held = heldPictureBytes(registry);
    // Each screen shown again after all the others, long after it was last shown; in a few
    // rounds, each screen's median counted.
    std::vector<std::vector<double>> laterSamples(shown.size());
    for (int round = 0; round < laterRounds; ++round)
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QWidget *window = registry.instance(shown[i]);
            laterSamples[i].push_back(msToPaint(window, [&] { registry.showScreen(shown[i]); }));
            registry.hideScreen(shown[i]);
        }
    for (std::size_t i = 0; i < shown.size(); ++i)
        later.add(ScreenCatalog::info(shown[i]).name, median(laterSamples[i]));
    std::printf("first showing over 16 ms and the decoding of its pictures: %lld of %zu%s%s\n",
                qlonglong(slowFirst.size()), shown.size(), slowFirst.isEmpty() ? "" : ": ",
                qPrintable(slowFirst.join(QLatin1Char(' '))));
    again.print("showing again at once", 2);
    later.print("showing again after all the others", 2);
    std::printf("resident memory: %.1f MB before, %.1f MB after showing every defined screen; picture bytes "
                "held %.1f MB; after less held pictures %.1f MB\n",
                before / 1024.0, after / 1024.0, held / 1048576.0, after / 1024.0 - held / 1048576.0);
    std::printf("of it: %.1f MB the program's own memory, %.1f MB mapped from files (the program and its libraries)\n",
                anonymous / 1024.0, mapped / 1024.0);
    return 0;
}

// `screens` in RUNS processes of their own, one after the other: a cold first showing happens
// once a process, and one showing moves with whatever else the machine does, so each screen's
// median over the runs is counted. Each run's other figures are printed as they come.
int screensInRuns(const QString &program, int runs, const Options &options)
{
    QStringList arguments;
    if (options.x)
        arguments << QStringLiteral("--x");
    if (options.cores > 0)
        arguments << QStringLiteral("--cores") << QString::number(options.cores);
    arguments << QStringLiteral("screens");
    static const QRegularExpression screenLine(
        QStringLiteral(R"(^(\S+)\s+first showing\s+([\d.]+) ms, decoding its pictures\s+([\d.]+) ms)"));
    QStringList order;
    QHash<QString, std::vector<double>> firstMs, decodeMs;
    for (int run = 1; run <= runs; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(program, arguments);
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "run %d failed: %s\n", run, child.readAllStandardError().constData());
            return 1;
        }
        for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            if (const QRegularExpressionMatch match = screenLine.match(line); match.hasMatch()) {
                if (run == 1)
                    order << match.captured(1);
                firstMs[match.captured(1)].push_back(match.captured(2).toDouble());
                decodeMs[match.captured(1)].push_back(match.captured(3).toDouble());
            } else if (!line.isEmpty() && !line.startsWith(QLatin1String("first showing over"))) {
                std::printf("run %d: %s\n", run, qPrintable(line));
            }
        }
        std::fflush(stdout);
    }
    QStringList over;
    for (const QString &name : std::as_const(order)) {
        const double first = median(firstMs[name]), decode = median(decodeMs[name]);
        if (first > 16 + decode)
            over << QStringLiteral("%1 (%2 ms against %3)").arg(name).arg(first, 0, 'f', 1).arg(16 + decode, 0, 'f', 1);
    }
    std::printf("first showing over 16 ms and the decoding of its pictures, medians of %d runs: %lld of %lld%s%s\n",
                runs, qlonglong(over.size()), qlonglong(order.size()), over.isEmpty() ? "" : ": ",
                qPrintable(over.join(QStringLiteral(", "))));
    return 0;
}

// Shows each screen and discards it through its frame, again and again: the memory a
// discarded screen held comes back, so resident memory stays where it settled.
int cycles(int argc, char *argv[], const Options &options)
{
    InProcess aid;
    if (!aid.start(argc, argv, options))
        return 1;
    ScreenRegistry &registry = aid.session->registry;
    const int count = argc > 1 ? std::max(20, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;
    std::vector<ScreenId> ids;
    if (argc > 2) { // one screen, by name
        const auto named = ScreenCatalog::fromName(QString::fromLocal8Bit(argv[2]));
        if (!named) {
            std::fprintf(stderr, "no screen %s\n", argv[2]);
            return 2;
        }
        ids = {*named};
    } else {
        for (const ScreenInfo &info : ScreenCatalog::all())
            if (aid.session->definitions.compiled(info.id))
                ids.push_back(info.id);
    }
    double worst = 0;
    const char *worstName = "";
    for (ScreenId id : ids) {
        const auto once = [&] {
            registry.showScreen(id);
            QApplication::processEvents();
            registry.instance(id)->close(); // as the close box or the platform's close command
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        };
        for (int i = 0; i < 10; ++i) // the first showings fill caches that stay
            once();
        malloc_trim(0); // what the allocator keeps for itself is not held by the aid
        const long settled = residentKiB();
        for (int i = 10; i < count; ++i)
            once();
        malloc_trim(0);
        const long after = residentKiB();
        const double grown = (after - settled) / 1024.0;
        if (grown > worst) {
            worst = grown;
            worstName = ScreenCatalog::info(id).name;
        }
        std::printf("%-12s %d cycles: resident %.1f MB after 10, %.1f MB after %d (%+.1f MB)\n",
                    ScreenCatalog::info(id).name, count, settled / 1024.0, after / 1024.0, count, grown);
        std::fflush(stdout);
    }
    std::printf("most growth: %+.1f MB (%s)\n", worst, worstName);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Options options;
    int first = 1;
    for (; first < argc; ++first) {
        const QString option = QString::fromLocal8Bit(argv[first]);
        if (option == QLatin1String("--x"))
            options.x = true;
        else if (option == QLatin1String("--cores") && first + 1 < argc)
            options.cores = QString::fromLocal8Bit(argv[++first]).toInt();
        else if (option == QLatin1String("--aid") && first + 1 < argc)
            options.aid = QString::fromLocal8Bit(argv[++first]);
        else
            break;
    }
    const QString program = QString::fromLocal8Bit(argv[0]);
    const QString mode = first < argc ? QString::fromLocal8Bit(argv[first]) : QString();
    // What follows the mode, with the program's name before it as Qt wants it.
    argv[first] = argv[0];
    char **rest = argv + first;
    int restCount = argc - first;
    if (mode == QLatin1String("startup"))
        return startup(restCount - 1, rest + 1, options);
    if (mode == QLatin1String("screens") && restCount > 1)
        return screensInRuns(program, std::max(1, QString::fromLocal8Bit(rest[1]).toInt()), options);
    if (mode == QLatin1String("screens"))
        return screens(restCount, rest, options);
    if (mode == QLatin1String("cycles"))
        return cycles(restCount, rest, options);
    std::fprintf(stderr, "usage: bench [--x] [--cores N] [--aid PROGRAM] startup [ROUNDS] | screens [RUNS] | "
                         "cycles [COUNT] [SCREEN]\n");
    return 2;
}
