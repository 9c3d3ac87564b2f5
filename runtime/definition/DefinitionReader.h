#pragma once

#include "ScreenDefinition.h"

#include <QStringList>
#include <yaml-cpp/yaml.h>

// Reads typed values out of YAML nodes and collects every fault with its line, so that one
// pass reports all that is wrong with a definition.
class DefinitionReader
{
public:
    explicit DefinitionReader(QString file) : m_file(std::move(file)) {}

    void fault(const YAML::Node &at, const QString &subject, const QString &what);
    void fault(int line, const QString &subject, const QString &what);
    const QStringList &faults() const { return m_faults; }
    const QString &file() const { return m_file; }
    static int lineOf(const YAML::Node &node) { return node.Mark().line + 1; }

    // The subject of the faults that follow: "control 'Label3'", "window", ...
    void setSubject(QString subject) { m_subject = std::move(subject); }

    QString text(const YAML::Node &node);
    QString name(const YAML::Node &node);
    int integer(const YAML::Node &node, int minimum = 0);
    bool boolean(const YAML::Node &node);
    double number(const YAML::Node &node);
    QStringList textList(const YAML::Node &node);
    std::vector<int> integers(const YAML::Node &node, std::size_t count, int minimum = 0);
    ColourSpec colour(const YAML::Node &node);
    FontSpec font(const YAML::Node &node);
    ControlRef control(const YAML::Node &node);
    // One of the words of `choices`; returns its position, or -1 after reporting a fault.
    int choice(const YAML::Node &node, const QStringList &choices);

private:
    QString m_file;
    QString m_subject;
    QStringList m_faults;
};
