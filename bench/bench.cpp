// The aid's benchmark, run by hand (see README):
//   bench startup   process start to the first painted frame of the title screen, against a
//                   bare Qt window that decodes and paints the same picture (the floor)
//   bench screens   first showing of each defined screen against the pure decoding time of
//                   its pictures, and resident memory after all of them have been shown
#include "AidSession.h"
#include "Appearance.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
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

// Quits at the first paint of the watched window and prints the time of it.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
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
        setFixedSize(921, 665);
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(rect().adjusted(8, 8, -8, -8), m_picture); }

private:
    QPixmap m_picture;
};

int child(int argc, char *argv[], bool aid)
{
    QApplication application(argc, argv);
    FirstPaint watcher;
    if (!aid) {
        BareWindow window;
        window.installEventFilter(&watcher);
        window.show();
        return application.exec();
    }
    installAppearance(application);
    AidSession session;
    session.registry.showScreen(ScreenId::vstup);
    session.registry.instance(ScreenId::vstup)->installEventFilter(&watcher);
    return application.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int startup(const QString &self)
{
    for (const char *mode : {"floor", "aid"}) {
        std::vector<double> runs;
        for (int i = 0; i < 15; ++i) {
            QProcess process;
            const double started = monotonicMs();
            process.start(self, {QStringLiteral("--child"), QString::fromLatin1(mode)});
            process.waitForFinished(20000);
            runs.push_back(QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble() - started);
        }
        std::printf("%-6s start to first paint: median %.1f ms (min %.1f, max %.1f) over %zu runs\n",
                    mode, median(runs), *std::min_element(runs.begin(), runs.end()),
                    *std::max_element(runs.begin(), runs.end()), runs.size());
    }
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

int screens(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installAppearance(application);
    AidSession session;
    const EmbeddedDefinitions &definitions = session.definitions;
    ScreenRegistry &registry = session.registry;
    const long before = residentKiB();
    for (const ScreenInfo &info : ScreenCatalog::all()) {
        const auto text = definitions.definition(info.id);
        if (!text)
            continue;
        const LoadResult loaded = loadScreenDefinition(*text, session.vocabulary);
        QElapsedTimer decode;
        decode.start();
        forEachControl(loaded.definition->controls, [&](const ControlRecord &record) {
            if (record.picture && record.picture->format != PictureFormat::Metafile) {
                QBuffer buffer;
                buffer.setData(*definitions.picture(record.picture->resourcePath));
                QImageReader(&buffer).read();
            }
        });
        const double decodeMs = decode.nsecsElapsed() / 1e6;
        QElapsedTimer show;
        show.start();
        registry.showScreen(info.id);
        registry.instance(info.id)->repaint();
        const double showMs = show.nsecsElapsed() / 1e6;
        std::printf("%-12s first showing %7.2f ms, decoding its pictures %7.2f ms\n", info.name, showMs, decodeMs);
    }
    std::printf("resident memory: %ld KiB before, %ld KiB after showing every defined screen\n", before, residentKiB());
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
    std::fprintf(stderr, "usage: bench startup | bench screens\n");
    return 2;
}
