#pragma once

#include <QByteArray>
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <vector>

// A definition or text file read into a plain tree, with the line of every node. Only what the
// files need is accepted: mappings whose keys are texts given once, lists and texts; anchors,
// aliases, tags, further documents and nesting deeper than any screen needs are faults.
class DefinitionNode
{
public:
    enum class Type { Null, Scalar, Sequence, Map };

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isScalar() const { return m_type == Type::Scalar; }
    bool isSequence() const { return m_type == Type::Sequence; }
    bool isMap() const { return m_type == Type::Map; }
    int line() const { return m_line; }

    const QString &scalar() const { return m_scalar; }
    // The items of a list, or the values of a mapping in their order.
    const std::vector<DefinitionNode> &children() const { return m_children; }
    std::size_t size() const { return m_children.size(); }
    const DefinitionNode &operator[](std::size_t i) const { return m_children[i]; }
    // The keys of a mapping, one for each child, with their lines.
    const QStringList &keys() const { return m_keys; }
    int keyLine(std::size_t i) const { return m_keyLines[i]; }
    // The value of a key of a mapping, or null.
    const DefinitionNode *find(QAnyStringView key) const;

    static DefinitionNode scalarNode(QString value, int line);

private:
    friend class DefinitionTreeBuilder;
    Type m_type = Type::Null;
    int m_line = 0;
    QString m_scalar;
    std::vector<DefinitionNode> m_children;
    QStringList m_keys;
    std::vector<int> m_keyLines;
};

struct ParsedFile {
    DefinitionNode root;
    // "line: what is wrong"; the tree is not to be used when there are any.
    std::vector<std::pair<int, QString>> faults;
};

ParsedFile parseDefinitionFile(const QByteArray &bytes);
