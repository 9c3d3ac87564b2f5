#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

// One aid per desktop session. The first start owns the aid's name on the session bus and
// answers the standard application interface there; a later start asks it to come to the front
// and ends. Without a session bus each start runs on its own, and none is started to make one.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    // appId is a reverse domain name, which is also the aid's bus name and object path.
    SingleInstance(const QString &appId, std::function<void()> comeForward, QObject *parent = nullptr);

    // True if an aid that was already running took this start over: this process should end.
    bool handedToRunningAid();

public slots:
    // Called over the bus by a later start (platform data such as a startup id is not needed).
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    QString m_service;
    QString m_path;
    std::function<void()> m_comeForward;
};
