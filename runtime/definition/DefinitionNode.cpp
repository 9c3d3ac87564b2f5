/*
 * Turns YAML bytes into a tree of nodes plus a list of faults, each with a line number counted
 * from 1. parseDefinitionFile first scans the raw text for size, encoding and nesting, and goes on
 * to the YAML parser only when that scan finds nothing. The parser then sends events to the
 * builder, which keeps the open containers on a stack and attaches each node to its parent once
 * the node is complete. Faults in the events are collected while building continues, so one run
 * can report several of them.
 */
#include "DefinitionNode.h"

#include <QStringDecoder>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <QSet>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>
#include <sstream>

namespace {

// Far beyond what any screen needs, and far below what would exhaust the parser's stack.
constexpr int maxNesting = 32;
// Block nesting shows as indentation rather than brackets, so it is bounded by columns here, while
// maxNesting counts only '[' and '{'.
constexpr int maxIndent = 160;
constexpr qsizetype maxFileBytes = 4 * 1024 * 1024;

// The parser counts lines from 0, while faults and nodes count from 1.
int lineOf(const YAML::Mark &mark) { return mark.line + 1; }

// Checked before the YAML parser sees the text, since the parser recurses once per level.
void checkText(const QByteArray &bytes, ParsedFile &parsed)
{
    // A file of exactly 4194304 bytes still passes. The test comes before the scan so that no time
    // goes into an oversized text.
    if (bytes.size() > maxFileBytes) {
        parsed.faults.emplace_back(1, QStringLiteral("the file is larger than %1 bytes").arg(maxFileBytes));
        return;
    }
    int line = 1, depth = 0;
    qsizetype start = 0;
    // The bound includes bytes.size(), so the text after a final newline counts as one more, empty
    // line. For "a\n" the starts are 0 and 2, and the next, 3, ends the loop. Empty input gets a
    // single pass.
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArray text = bytes.mid(start, end - start);
        // A newline byte never occurs inside a multi-byte UTF-8 character, so cutting at newlines
        // first splits no valid character. A new decoder for each line lets the fault name the
        // line it is on.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(text);
        if (decoder.hasError()) {
            parsed.faults.emplace_back(line, QStringLiteral("the line is not valid UTF-8"));
            return;
        }
        // A dash followed by a space counts as indentation, because "- - - x" opens three
        // sequences on one line; its indent comes to 6. The test on indent + 1 keeps the
        // look-ahead inside the line.
        qsizetype indent = 0;
        while (indent + 1 < text.size() && (text[indent] == ' ' || (text[indent] == '-' && text[indent + 1] == ' ')))
            ++indent;
        if (indent > maxIndent) {
            parsed.faults.emplace_back(line, QStringLiteral("nested deeper than %1 columns").arg(maxIndent));
            return;
        }
        QChar quote;
        for (const QChar c : decoded) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'#') {
                break;
            } else if (c == u'[' || c == u'{') {
                // The depth carries over from line to line, since a bracket may be closed further
                // down. The 33rd bracket open at once is the fault.
                if (++depth > maxNesting) {
                    parsed.faults.emplace_back(line, QStringLiteral("nested deeper than %1 levels").arg(maxNesting));
                    return;
                }
            } else if (c == u']' || c == u'}') {
                // Stopping at 0 keeps stray closing brackets from earning credit: after "]]" a
                // depth of -2 would let 34 opening brackets through instead of 32.
                depth = qMax(0, depth - 1);
            }
        }
        start = end + 1;
        ++line;
    }
}

} // namespace

class DefinitionTreeBuilder : public YAML::EventHandler
{
public:
    explicit DefinitionTreeBuilder(ParsedFile &parsed) : m_parsed(parsed) {}

    void OnDocumentStart(const YAML::Mark &mark) override
    {
        if (++m_documents == 2)
            m_secondLine = lineOf(mark);
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark &mark, YAML::anchor_t anchor) override
    {
        checkAnchor(mark, anchor);
        add(node(DefinitionNode::Type::Null, mark));
    }
    void OnAlias(const YAML::Mark &mark, YAML::anchor_t) override
    {
        fault(mark, QStringLiteral("aliases are not used in definitions"));
        // The empty node takes the alias's place. Without it, a mapping waiting for a value would
        // take the next key as that value, and all later pairs would be shifted.
        add(node(DefinitionNode::Type::Null, mark));
    }
    void OnScalar(const YAML::Mark &mark, const std::string &tag, YAML::anchor_t anchor, const std::string &value) override
    {
        checkAnchor(mark, anchor);
        checkTag(mark, tag);
        DefinitionNode scalar = node(DefinitionNode::Type::Scalar, mark);
        // Every scalar is kept as text, and whether it was quoted is not recorded, so 12 and "12"
        // give the same node.
        scalar.m_scalar = QString::fromStdString(value);
        add(std::move(scalar));
    }
    void OnSequenceStart(const YAML::Mark &mark, const std::string &tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        open(DefinitionNode::Type::Sequence, mark, tag, anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapStart(const YAML::Mark &mark, const std::string &tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        open(DefinitionNode::Type::Map, mark, tag, anchor);
    }
    void OnMapEnd() override { close(); }
    void OnAnchor(const YAML::Mark &mark, const std::string &) override
    {
        fault(mark, QStringLiteral("anchors are not used in definitions"));
    }

    bool hasRoot() const { return m_hasRoot; }
    // The parser can find an endless row of empty documents in a stray ',' at the top level, so
    // reading stops at the second document, which is a fault anyway.
    bool moreThanOneDocument() const { return m_documents > 1; }
    // Call after the last document. It reports a second document only if add() has not already
    // done so, which keeps the fault from appearing twice.
    void finish()
    {
        if (m_documents > 1 && !m_secondReported)
            m_parsed.faults.emplace_back(m_secondLine, QStringLiteral("a file holds one document"));
    }
    // Moves the tree out, so it is good for one call. Without a root it gives a default node.
    DefinitionNode takeRoot() { return std::move(m_root); }

private:
    struct Open {
        DefinitionNode node;
        bool expectKey = true; // in a mapping: the next node is a key
        QString key;
        int keyLine = 0;
        bool keyValid = true;
        QSet<QString> seen; // the keys so far, so that a mapping of many keys is checked in linear time
    };

    static DefinitionNode node(DefinitionNode::Type type, const YAML::Mark &mark)
    {
        DefinitionNode n;
        n.m_type = type;
        n.m_line = lineOf(mark);
        return n;
    }
    void fault(const YAML::Mark &mark, const QString &what) { m_parsed.faults.emplace_back(lineOf(mark), what); }
    void checkAnchor(const YAML::Mark &mark, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            fault(mark, QStringLiteral("anchors are not used in definitions"));
    }
    void checkTag(const YAML::Mark &mark, const std::string &tag)
    {
        // A quoted text carries the tag "!"; nothing else is tagged.
        if (!tag.empty() && tag != "!" && tag != "?")
            fault(mark, QStringLiteral("tags are not used in definitions"));
    }
    void open(DefinitionNode::Type type, const YAML::Mark &mark, const std::string &tag, YAML::anchor_t anchor)
    {
        checkAnchor(mark, anchor);
        checkTag(mark, tag);
        m_stack.push_back({node(type, mark)});
    }
    void close()
    {
        // The finished container has to leave the stack before add() runs, because add() attaches
        // to whatever is on top, which must now be the parent.
        DefinitionNode done = std::move(m_stack.back().node);
        m_stack.pop_back();
        add(std::move(done));
    }
    // Places a complete node in one of three ways: as the root when nothing is open, as the next
    // item of a sequence, or alternately as key and value of a mapping.
    void add(DefinitionNode n)
    {
        if (m_stack.empty()) {
            if (m_hasRoot) {
                m_parsed.faults.emplace_back(n.m_line, QStringLiteral("a file holds one document"));
                m_secondReported = true;
                return;
            }
            m_root = std::move(n);
            m_hasRoot = true;
            return;
        }
        Open &top = m_stack.back();
        if (top.node.m_type == DefinitionNode::Type::Sequence) {
            top.node.m_children.push_back(std::move(n));
            return;
        }
        if (top.expectKey) {
            top.expectKey = false;
            top.keyLine = n.m_line;
            top.keyValid = n.isScalar();
            top.key = n.m_scalar;
            if (!top.keyValid)
                m_parsed.faults.emplace_back(n.m_line, QStringLiteral("a key is a plain word"));
            else if (top.seen.contains(top.key)) {
                m_parsed.faults.emplace_back(n.m_line, QStringLiteral("'%1' is given twice").arg(top.key));
                // The first value stays and the repeated one is dropped: {a: 1, a: 2} keeps 1 and
                // reports the second 'a'.
                top.keyValid = false;
            }
            return;
        }
        // Reset before the validity test, so that the value of a rejected key is swallowed and the
        // next node is read as a key again.
        top.expectKey = true;
        if (!top.keyValid)
            return;
        // Keys, key lines and children grow together, only once the value is here, so that one
        // index serves all three; find() relies on this.
        top.node.m_keys << top.key;
        top.seen.insert(top.key);
        top.node.m_keyLines.push_back(top.keyLine);
        // An empty value is found where the next token starts; it stands on its key's line.
        if (n.isNull())
            n.m_line = top.keyLine;
        top.node.m_children.push_back(std::move(n));
    }

    // Refers to the caller's object, which must outlive the builder.
    ParsedFile &m_parsed;
    std::vector<Open> m_stack;
    DefinitionNode m_root;
    bool m_hasRoot = false;
    int m_documents = 0;
    int m_secondLine = 1;
    bool m_secondReported = false;
};

// Gives null for a missing key and for a node that is not a mapping. A key with an empty value
// gives a node of type Null instead, so the two cases can be told apart. The pointer leads into
// this node's own children and lasts no longer than they do.
const DefinitionNode *DefinitionNode::find(QAnyStringView key) const
{
    if (m_type != Type::Map)
        return nullptr;
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        if (QAnyStringView::compare(m_keys[i], key) == 0)
            return &m_children[std::size_t(i)];
    return nullptr;
}

DefinitionNode DefinitionNode::scalarNode(QString value, int line)
{
    DefinitionNode n;
    n.m_type = Type::Scalar;
    n.m_line = line;
    n.m_scalar = std::move(value);
    return n;
}

ParsedFile parseDefinitionFile(const QByteArray &bytes)
{
    ParsedFile parsed;
    checkText(bytes, parsed);
    // Nothing is parsed after a failed scan, and the root stays as default-constructed.
    if (!parsed.faults.empty())
        return parsed;
    try {
        std::istringstream stream(bytes.toStdString());
        YAML::Parser parser(stream);
        DefinitionTreeBuilder builder(parsed);
        while (!builder.moreThanOneDocument() && parser.HandleNextDocument(builder)) {
        }
        builder.finish();
        if (!builder.hasRoot() && parsed.faults.empty())
            parsed.faults.emplace_back(1, QStringLiteral("the file is empty"));
        // The root is handed over even when faults were found, with rejected pairs left out, so a
        // caller must look at the faults before using the tree.
        parsed.root = builder.takeRoot();
    } catch (const YAML::Exception &error) {
        // Caught ahead of std::exception, its base, since only this type carries the position.
        // Faults collected before the throw are kept, but the partial tree is not.
        parsed.faults.emplace_back(error.mark.line + 1, QString::fromStdString(error.msg));
    } catch (const std::exception &error) {
        parsed.faults.emplace_back(1, QString::fromLocal8Bit(error.what()));
    }
    return parsed;
}
