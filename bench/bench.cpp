// The aid's benchmark, run by hand (see README):
//   bench startup   process start to the first painted frame of the title screen, against a
//                   bare Qt window that decodes the same picture and paints it at its own size
//                   (the floor); the two run in turn, pair by pair, and the ratio is printed
//   bench screens   first showing of each defined screen, up to the first painted frame of its
//                   exposed window, against the pure decoding time of the pictures it shows at
//                   start (those hidden at start are decoded when first shown), and the time of
//                   reading its compiled definition; showing it
//                   again after it has been hidden; resident memory after all of them, hidden
//                   again as the aid hides a screen it leaves, against the decoded pictures' bytes
//   bench --child aid|floor   one start of either, quitting on its first painted frame and
//                   printing the monotonic time of that paint in milliseconds as its last line
#include "AidSession.h"
#include "SingleInstance.h"
#include "StartUp.h"
#include "definition/CompiledModel.h"
#include "Appearance.h"

#include <QApplication>
#include <malloc.h>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

bool isPaintOfAWindow(QObject *object, QEvent *event)
{
    return event->type() == QEvent::Paint && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow();
}

// Quits at the first paint of any window and prints the time of it, once that paint is done.
// It watches the whole application, so that a paint during show() itself is not missed.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!m_done && isPaintOfAWindow(object, event)) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, [] {
                std::printf("%.3f\n", monotonicMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

// The floor: a bare window that decodes the title picture and paints it at its own size.
class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        QFile file(QStringLiteral(":/art/vstup/Image1.jpg"));
        file.open(QIODevice::ReadOnly);
        QBuffer buffer;
        buffer.setData(file.readAll());
        m_picture = QPixmap::fromImage(QImageReader(&buffer).read());
        setFixedSize(m_picture.size()); // 1024 x 768
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};

int child(int argc, char *argv[], bool aid)
{
    if (aid)
        prepareStartUp();
    QApplication application(argc, argv);
    FirstPaint watcher;
    application.installEventFilter(&watcher);
    if (!aid) {
        BareWindow window;
        window.show();
        return application.exec();
    }
    AidSession session; // as the aid's main() starts
    // Under a name of its own, so that a running aid is neither found nor disturbed.
    SingleInstance instance(QStringLiteral("ua.edu.fizyka7.posibnyk.bench"), [] {});
    instance.ask();
    session.registry.prepare(ScreenId::vstup);
    installAppearance(application);
    if (instance.handedToRunningAid())
        return 1;
    session.registry.start();
    return application.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double startOnce(const QString &self, const char *mode)
{
    QProcess process;
    const double started = monotonicMs();
    process.start(self, {QStringLiteral("--child"), QString::fromLatin1(mode)});
    process.waitForFinished(20000);
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    return QString::fromLatin1(lines.last()).toDouble() - started;
}

void printRuns(const char *mode, const std::vector<double> &runs)
{
    std::printf("%-6s start to first paint: median %.1f ms (min %.1f, max %.1f) over %zu runs\n", mode,
                median(runs), *std::min_element(runs.begin(), runs.end()), *std::max_element(runs.begin(), runs.end()),
                runs.size());
}

int startup(const QString &self)
{
    constexpr int pairs = 15;
    std::vector<double> floor, aid, ratios;
    startOnce(self, "aid"); // once unmeasured, so that every measured start finds the same caches
    for (int i = 0; i < pairs; ++i) {
        // In turn, and each first in every other pair, so that neither gains from the other.
        const bool aidFirst = i % 2 == 1;
        const double first = startOnce(self, aidFirst ? "aid" : "floor");
        const double second = startOnce(self, aidFirst ? "floor" : "aid");
        floor.push_back(aidFirst ? second : first);
        aid.push_back(aidFirst ? first : second);
        ratios.push_back(aid.back() / floor.back());
    }
    printRuns("floor", floor);
    printRuns("aid", aid);
    std::printf("aid / floor, pair by pair: median %.2f (min %.2f, max %.2f)\n", median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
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

int screens(int argc, char *argv[])
{
    prepareStartUp();
    QApplication application(argc, argv);
    installAppearance(application);
    AidSession session;
    const EmbeddedDefinitions &definitions = session.definitions;
    ScreenRegistry &registry = session.registry;
    const long before = residentKiB();
    qint64 decodedBytes = 0;
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        const auto compiled = definitions.compiled(info.id);
        if (!compiled)
            continue;
        QElapsedTimer reading;
        reading.start();
        QString error;
        const auto model = CompiledModel::read(*compiled, session.vocabulary, &error); // as the registry reads it
        const double readMs = reading.nsecsElapsed() / 1e6;
        if (!model)
            return 1;
        // Pictures hidden at start are decoded only when they are first shown; they are counted
        // apart, and their bytes as well, as if all of them were shown.
        double decodeMs = 0, hiddenDecodeMs = 0;
        forEachControl(model->controls, [&](const ControlRecord &record) {
            if (record.picture && record.picture->format != PictureFormat::Metafile) {
                QElapsedTimer decode;
                decode.start();
                QBuffer buffer;
                buffer.setData(*definitions.picture(record.picture->resourcePath));
                decodedBytes += QImageReader(&buffer).read().sizeInBytes();
                (record.visible ? decodeMs : hiddenDecodeMs) += decode.nsecsElapsed() / 1e6;
            }
        });
        QWidget *window = nullptr;
        const double firstMs = msToPaint(window, [&] { registry.showScreen(info.id); });
        registry.hideScreen(info.id);
        window = registry.instance(info.id);
        const double againMs = msToPaint(window, [&] { registry.showScreen(info.id); });
        registry.hideScreen(info.id); // as the aid hides the screen it leaves
        std::printf("%-12s first showing %6.2f ms, decoding its pictures %6.2f ms, showing again %5.2f ms", info.name,
                    firstMs, decodeMs, againMs);
        std::printf(", reading its definition %5.2f ms", readMs);
        if (hiddenDecodeMs > 0)
            std::printf(" (pictures hidden at start: %.2f ms)", hiddenDecodeMs);
        std::printf("\n");
    }
    QApplication::processEvents();
    const long after = residentKiB();
    std::printf("resident memory: %.1f MB before, %.1f MB after showing every defined screen "
                "(decoded pictures %.1f MB; after less decoded pictures %.1f MB)\n",
                before / 1024.0, after / 1024.0, decodedBytes / 1048576.0, after / 1024.0 - decodedBytes / 1048576.0);
    return 0;
}

// Shows each of the heaviest screens and discards it through its frame, again and again: the
// memory a discarded screen held comes back, so resident memory stays where it settled.
int cycles(int argc, char *argv[])
{
    prepareStartUp();
    QApplication application(argc, argv);
    installAppearance(application);
    AidSession session;
    ScreenRegistry &registry = session.registry;
    const int count = argc > 2 ? std::max(20, QString::fromLocal8Bit(argv[2]).toInt()) : 1000;
    std::vector<ScreenId> heaviest{ScreenId::vcheni, ScreenId::tila, ScreenId::tab_gust, ScreenId::zz1, ScreenId::zz2, ScreenId::zz3};
    if (argc > 3) // one screen, by name
        heaviest = {ScreenCatalog::fromName(QString::fromLocal8Bit(argv[3])).value_or(ScreenId::tila)};
    for (ScreenId id : heaviest) {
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
        std::printf("%-12s %d cycles: resident %.1f MB after 10, %.1f MB after %d (%+.1f MB)\n",
                    ScreenCatalog::info(id).name, count, settled / 1024.0, after / 1024.0, count,
                    (after - settled) / 1024.0);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--child") && argc > 2)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]) == QLatin1String("aid"));
    if (mode == QLatin1String("startup"))
        return startup(QString::fromLocal8Bit(argv[0]));
    if (mode == QLatin1String("screens"))
        return screens(argc, argv);
    if (mode == QLatin1String("cycles"))
        return cycles(argc, argv);
    std::fprintf(stderr, "usage: bench startup | bench screens | bench cycles [COUNT] | bench --child aid|floor\n");
    return 2;
}
