// Preloaded into a program that the benchmark starts (LD_PRELOAD): when the program's
// QApplication is made it watches for the first paint of any window, and once that paint is
// done prints the monotonic time of it in milliseconds as the last line and ends the program.
// So the aid and the floor are timed as they are, each the program a user starts.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget *>(object)->isWindow()) {
            m_done = true;
            QMetaObject::invokeMethod(qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%.3f\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_done = false;
};

void watchFirstPaint() { qApp->installEventFilter(new FirstPaint); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
