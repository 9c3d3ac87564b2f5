#pragma once

#include <QString>
#include <stdexcept>

// A screen that cannot be built or shown: its definition is missing or faulty, a picture does
// not decode, memory runs out. The handler that wanted the screen stops there.
struct ScreenFailure : std::runtime_error {
    explicit ScreenFailure(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};
