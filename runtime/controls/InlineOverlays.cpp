#include "InlineOverlays.h"

#include "LabelControl.h"
#include "PictureControl.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

namespace InlineOverlays {

namespace {

constexpr qreal reachInBlanks = 3; // how far from a run, in blanks, an overlay may stand beside it

// Of a label laid over the line, how far its baseline stands above (or below) the line's.
qreal baselineShift(const LabelControl &sentence, const LabelControl &overlay, int line)
{
    const qreal own = overlay.geometry().top() - sentence.geometry().top() + overlay.wrapped().baseline(0);
    return sentence.wrapped().baseline(line) - own;
}

Overlay::Place placeOf(const LabelControl &sentence, QWidget *control, int line)
{
    const auto *label = qobject_cast<const LabelControl *>(control);
    static const QRegularExpression number(QStringLiteral("^[0-9+\\-\\x{2212}]{1,3}$"));
    if (!label || label->wrapped().lineCount() != 1 || !number.match(label->caption()).hasMatch())
        return Overlay::Place::Inline;
    const qreal ascent = QFontMetricsF(sentence.font()).ascent();
    const qreal shift = baselineShift(sentence, *label, line);
    if (shift > ascent / 4)
        return Overlay::Place::Raised;
    if (shift < -ascent / 8)
        return Overlay::Place::Lowered;
    return Overlay::Place::Inline;
}

QString raisedOrLowered(const QString &text, Overlay::Place place)
{
    static const QString digits = QStringLiteral("0123456789+-\u2212");
    static const QString raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁻");
    static const QString lowered = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₋");
    QString out;
    for (const QChar c : text) {
        const qsizetype at = digits.indexOf(c);
        out += at < 0 ? c : (place == Overlay::Place::Raised ? raised : lowered).at(at);
    }
    return out;
}

QString nameOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const LabelControl *>(control))
        return label->caption();
    return control->accessibleName();
}

bool isBlank(QChar c) { return c.isSpace() || c == QChar(0x2009) || c == QChar(0x200A); }

} // namespace

bool inlineSized(const LabelControl &sentence, const QWidget &other)
{
    if (qobject_cast<const LabelControl *>(&other))
        return 2 * other.width() <= sentence.width();
    return other.width() < sentence.width() && other.height() <= 3 * QFontMetrics(sentence.font()).lineSpacing();
}

std::vector<Overlay> of(const LabelControl &sentence)
{
    std::vector<Overlay> found;
    QWidget *container = sentence.parentWidget();
    if (!container)
        return found;
    const std::vector<WrappedText::Slot> places = sentence.wrapped().inlinePlaces();
    if (places.empty())
        return found;
    const qreal blank = QFontMetricsF(sentence.font()).horizontalAdvance(QLatin1Char(' '));
    const QRect own = sentence.geometry();
    struct Placed {
        int start;   // the run's place in the text
        qreal along; // and the overlay's within the run, for two in one run
        Overlay overlay;
    };
    std::vector<Placed> placed;
    for (QWidget *other : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == &sentence || !(qobject_cast<LabelControl *>(other) || qobject_cast<PictureControl *>(other)))
            continue;
        if (!other->geometry().intersects(own) || !inlineSized(sentence, *other))
            continue;
        const QRectF box = QRectF(other->geometry().translated(-own.topLeft()));
        int line = -1;
        qreal shared = 0;
        for (int i = 0; i < sentence.wrapped().lineCount(); ++i) {
            const auto [top, bottom] = sentence.wrapped().band(i);
            const qreal overlap = std::min(bottom, box.bottom()) - std::max(top, box.top());
            if (overlap > shared)
                shared = overlap, line = i;
        }
        // A picture of the line above that just touches the box is not laid over this text.
        if (line < 0 || shared < std::min(box.height(), sentence.wrapped().band(line).second - sentence.wrapped().band(line).first) / 3)
            continue;
        const qreal middle = box.center().x() - sentence.textInset();
        const WrappedText::Slot *best = nullptr;
        qreal distance = 0;
        for (const WrappedText::Slot &slot : places) {
            if (slot.line != line)
                continue;
            const qreal d = middle < slot.left ? slot.left - middle : middle > slot.right ? middle - slot.right : 0;
            if (!best || d < distance)
                best = &slot, distance = d;
        }
        if (!best || distance > reachInBlanks * blank + box.width() / 2)
            continue;
        placed.push_back({best->start, middle, {other, best->start, best->end, placeOf(sentence, other, line)}});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed &a, const Placed &b) { return std::tie(a.start, a.along) < std::tie(b.start, b.along); });
    for (const Placed &p : placed)
        found.push_back(p.overlay);
    return found;
}

QString spokenSentence(const LabelControl &sentence)
{
    const QString caption = sentence.caption();
    QString out;
    int at = 0;
    auto words = [&](int to) { out += caption.mid(at, to - at); };
    for (const Overlay &overlay : of(sentence)) {
        if (!overlay.control->isVisibleTo(sentence.parentWidget()) || overlay.start < at)
            continue;
        words(overlay.start);
        at = overlay.end;
        const QString name = nameOf(overlay.control).trimmed();
        if (overlay.place == Overlay::Place::Inline) {
            out += QLatin1Char(' ') + name + QLatin1Char(' ');
            continue;
        }
        while (!out.isEmpty() && isBlank(out.back()))
            out.chop(1);
        out += raisedOrLowered(name, overlay.place) + QLatin1Char(' ');
    }
    words(caption.size());
    // Runs of blanks, left or filled, read as one blank, and none before a stop or a closing
    // bracket or after an opening one; a caption's own line breaks stay.
    static const QRegularExpression runs(QStringLiteral("[ \\x{2009}\\x{200A}]+"));
    static const QRegularExpression beforeStop(QStringLiteral(" ([.,;:!?)»])"));
    static const QRegularExpression afterOpening(QStringLiteral("([(«]) "));
    out.remove(QChar(0x00AD)); // a soft hyphen breaks a word on the screen, not in speech
    QStringList lines = out.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.replace(runs, QStringLiteral(" "))
                   .replace(beforeStop, QStringLiteral("\\1"))
                   .replace(afterOpening, QStringLiteral("\\1"))
                   .trimmed();
    return lines.join(QLatin1Char('\n'));
}

std::vector<QWidget *> raisedBeside(const QWidget &toggle, const QString &caption)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}$"));
    std::vector<QWidget *> found;
    if (!toggle.parentWidget() || caption.trimmed().isEmpty())
        return found;
    const QRect box = toggle.geometry();
    const int reach = QFontMetrics(toggle.font()).height(); // a sign may stand a little past the box
    for (auto *label : toggle.parentWidget()->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly)) {
        const QRect sign = label->geometry();
        if (number.match(label->caption()).hasMatch() && sign.left() > box.center().x() && sign.left() <= box.right() + reach &&
            sign.top() >= box.top() - reach / 2 && sign.bottom() < box.bottom() && sign.center().y() < box.center().y() + 1)
            found.push_back(label);
    }
    return found;
}

QString spokenCaption(const QWidget &toggle, const QString &caption)
{
    QString out = caption.trimmed();
    for (QWidget *sign : raisedBeside(toggle, caption))
        out += raisedOrLowered(static_cast<LabelControl *>(sign)->caption(), Overlay::Place::Raised);
    return out;
}

} // namespace InlineOverlays
