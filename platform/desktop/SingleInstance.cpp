#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>

namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
constexpr int answerTimeoutMs = 5000;

// Asking for the session bus when there is none would have D-Bus launch one (dbus-launch
// under X11), which writes under the home folder and outlives the aid: only a bus that the
// session already has is used, named in the environment or at its standard place.
bool sessionHasBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo(runtimeDir + QStringLiteral("/bus")).exists();
}

} // namespace

SingleInstance::SingleInstance(const QString &appId, std::function<void()> comeForward, QObject *parent)
    : QObject(parent), m_service(appId), m_path(QLatin1Char('/') + QString(appId).replace(QLatin1Char('.'), QLatin1Char('/'))),
      m_comeForward(std::move(comeForward))
{
}

void SingleInstance::startNoSessionBus()
{
    if (!sessionHasBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
}

void SingleInstance::ask()
{
    m_answer = std::async(std::launch::async, [this] { return askBus(); });
}

bool SingleInstance::handedToRunningAid()
{
    return m_answer.valid() ? m_answer.get() : askBus();
}

bool SingleInstance::askBus()
{
    if (!sessionHasBus())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object first, so that a start that finds the name taken can call it at once.
    bus.registerObject(m_path, this, QDBusConnection::ExportScriptableSlots);
    if (bus.interface()->registerService(m_service, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement)
            .value() == QDBusConnectionInterface::ServiceRegistered)
        return false;
    bus.unregisterObject(m_path);
    QDBusMessage activate = QDBusMessage::createMethodCall(m_service, m_path, applicationInterface, QStringLiteral("Activate"));
    activate << QVariantMap{};
    // An aid that does not answer is left alone, and this start runs as an aid of its own.
    return bus.call(activate, QDBus::Block, answerTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::Activate(const QVariantMap &)
{
    m_comeForward();
}
