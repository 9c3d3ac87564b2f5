#include "SingleInstance.h"

// Where the desktop has no session bus to meet on (the Windows build), every start is an aid of
// its own, as on a Linux session without a bus.

SingleInstance::SingleInstance(const QString &appId, std::function<void()> comeForward, QObject *parent)
    : QObject(parent), m_service(appId), m_comeForward(std::move(comeForward))
{
}

void SingleInstance::startNoSessionBus() {}

void SingleInstance::ask() {}

bool SingleInstance::handedToRunningAid() { return false; }

bool SingleInstance::askBus() { return false; }

void SingleInstance::Activate(const QVariantMap &) { m_comeForward(); }
