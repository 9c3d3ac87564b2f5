#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <future>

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

    // Without a session bus, the first part that asks for one (Qt's accessibility bridge, a
    // desktop theme) would have D-Bus start one through dbus-launch, which writes under the home
    // folder and outlives the aid. Called before QApplication is made, this points the aid at an
    // address that cannot be reached, so that none is started and those parts stay off, as they
    // would for any program in such a session.
    static void startNoSessionBus();

    // Starts asking the bus on a thread of its own, so that the aid's start goes on meanwhile.
    void ask();
    // Waits for the answer: true if an aid that was already running took this start over, and
    // this process should end before it shows a window.
    bool handedToRunningAid();

public slots:
    // Called over the bus by a later start (platform data such as a startup id is not needed).
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

private:
    bool askBus();

    QString m_service;
    QString m_path;
    std::function<void()> m_comeForward;
    std::future<bool> m_answer;
};
