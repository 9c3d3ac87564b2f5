#include "FontFaces.h"
#include "ScreenHarness.h"
#include "Twips.h"
#include "controls/InlineOverlays.h"
#include "controls/LabelControl.h"
#include "controls/PictureControl.h"

#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <cstdio>
#include <functional>

// A sentence label that leaves a run of blanks for a small control laid over it (an exponent, a
// degree sign, a letter, a link, a formula picture) must leave that run where the bundled face
// puts it: the overlay's ink clear of the sentence's ink, and no gap wider than a blank between
// the overlay and the words on either side of it (an exponent or a degree sign stands close to
// its unit or number).
//
// The sentence is laid out as its label lays it out (the label's font, width and alignment, a
// one-line text lifted into its box); the ink of the overlay is what the real control draws.
// With AID_OVERLAY_DUMP set, every pairing found is printed with its measures.

namespace {

// Every screen's definition record by control name, to know a label's border and look.
void collect(const std::vector<ControlRecord> &records, QHash<QString, const ControlRecord *> &byName)
{
    for (const ControlRecord &record : records) {
        byName.insert(record.ref().text(), &record);
        collect(record.children, byName);
    }
}

// What a control draws, as coverage in its container's coordinates.
struct Ink {
    QImage coverage; // the alpha of each pixel, the size of the control
    QPoint origin;   // the control's top-left corner in its container
    QRect bounds;    // the drawn pixels, in the container; empty when nothing is drawn

    int at(QPoint p) const
    {
        p -= origin;
        return coverage.rect().contains(p) ? qAlpha(coverage.pixel(p)) : 0;
    }
};

constexpr qreal attachedGap = 0.5; // of a blank, the most that an exponent or index stands off its unit
constexpr qreal heldGap = 0.75;    // and that a bracket or stop stands off what it holds
constexpr int inkAlpha = 96; // coverage that reads as ink, above the faint fringe of antialiasing

QImage renderAlone(QWidget *control)
{
    const bool hidden = control->isHidden();
    if (hidden)
        control->show();
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    if (hidden)
        control->hide();
    return image;
}

Ink inkOf(QWidget *control, int ring)
{
    const QImage image = renderAlone(control);
    // A picture or an opaque label covers its box with one colour; what differs from it is ink.
    QRgb ground = 0;
    if (qAlpha(image.pixel(0, 0)) == 255) {
        QHash<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, 0)], ++counts[image.pixel(x, image.height() - 1)];
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most)
                most = it.value(), ground = it.key();
    }
    Ink ink{QImage(image.size(), QImage::Format_ARGB32_Premultiplied), control->pos(), {}};
    ink.coverage.fill(Qt::transparent);
    for (int y = ring; y < image.height() - ring; ++y)
        for (int x = ring; x < image.width() - ring; ++x) {
            const QRgb pixel = image.pixel(x, y);
            int alpha = qAlpha(pixel);
            if (ground) {
                const int differs = std::max({std::abs(qRed(pixel) - qRed(ground)), std::abs(qGreen(pixel) - qGreen(ground)),
                                              std::abs(qBlue(pixel) - qBlue(ground))});
                alpha = std::min(255, differs * 2);
            }
            if (alpha > 0)
                ink.coverage.setPixel(x, y, qRgba(0, 0, 0, alpha));
            if (alpha >= inkAlpha)
                ink.bounds |= QRect(control->pos() + QPoint(x, y), QSize(1, 1));
        }
    return ink;
}

// The widest gap that still reads as close (a sign to its unit, a bracket to what it holds, a stop
// after a picture, which can come no nearer than the picture's box) or as one word space.
enum Closeness { WordApart, Held, Attached }; // a word space; a bracket or stop; a sign on its unit or number

qreal closest(int tight, bool opaque, qreal blank)
{
    if (tight == WordApart)
        return 2 * blank;
    if (opaque)
        return 0.5 + blank;
    return (tight == Attached ? attachedGap : heldGap) * blank;
}

// The label's text laid out as the label lays it out.
struct Sentence {
    std::unique_ptr<QTextLayout> layout;
    QPointF origin; // of the layout, in the container
    qreal blank = 0;
};

std::pair<qreal, qreal> inkBand(const QTextLine &line)
{
    qreal top = line.y() + line.ascent(), bottom = top;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = font.boundingRect(glyphs[i]);
            top = std::min(top, positions[i].y() + ink.top());
            bottom = std::max(bottom, positions[i].y() + ink.bottom());
        }
    }
    return {top, bottom};
}

// A caption's own line breaks, as the label keeps them: forced breaks, one character each.
QString withForcedBreaks(QString caption) { return caption.replace(QLatin1Char('\n'), QChar::LineSeparator); }

Sentence layOut(const LabelControl *label, const ControlRecord &record, const QString &caption)
{
    const QFont font = FontFaces::font(record.font);
    const int inset = record.border ? 1 : 0;
    Sentence sentence{std::make_unique<QTextLayout>(withForcedBreaks(caption), font), QPointF(label->pos() + QPoint(inset, 0)),
                      QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '))};
    QTextOption option(record.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    sentence.layout->setTextOption(option);
    sentence.layout->setCacheEnabled(true);
    sentence.layout->beginLayout();
    qreal height = 0;
    for (;;) {
        QTextLine line = sentence.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(label->width() - 2 * inset);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    sentence.layout->endLayout();
    if (sentence.layout->lineCount() == 1) {
        QTextLine line = sentence.layout->lineAt(0);
        const auto [top, bottom] = inkBand(line);
        line.setPosition(QPointF(0, -std::clamp(bottom - label->height(), qreal(0), std::max(top, qreal(0)))));
    }
    return sentence;
}

// The ink of one character of a line, in layout coordinates.
QRectF glyphInk(const QTextLine &line, int position)
{
    QRectF ink;
    for (const QGlyphRun &run : line.glyphRuns(position, 1)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    return ink;
}

struct Slot {
    int line;
    int start, end; // characters of the run; start == end at the end of a line
    qreal left, right; // in the container
};

struct Misfit {
    QString screen, label, overlay;
    QString what;
};

// For the dump: the run lengths that bring the overlays of one sentence nearest their places.
struct Pairing {
    int run; // ordinal of the run of blanks, or -1 for the end of the text
    QRect ink;
    int tightBefore, tightAfter; // Closeness
    bool opaque;
};

qreal badness(const LabelControl *label, const ControlRecord &record, const QString &caption,
              const std::vector<Pairing> &pairings, QStringList *report = nullptr)
{
    static const QRegularExpression runs(QStringLiteral("[ \\x{2009}\\x{200A}]{2,}"));
    const Sentence sentence = layOut(label, record, caption);
    std::vector<std::pair<int, int>> spans;
    for (auto it = runs.globalMatch(caption); it.hasNext();) {
        const auto match = it.next();
        spans.emplace_back(int(match.capturedStart()), int(match.capturedEnd()));
    }
    qreal total = 0;
    for (const Pairing &p : pairings) {
        const auto [start, end] = p.run < 0 ? std::pair(int(caption.size()), int(caption.size())) : spans.at(p.run);
        const QTextLine line = sentence.layout->lineForTextPosition(std::min<int>(start, caption.size() - 1));
        const int from = line.textStart(), to = from + line.textLength();
        int before = start - 1;
        while (before >= from && caption.at(before).isSpace())
            --before;
        int after = end;
        while (after < to && caption.at(after).isSpace())
            ++after;
        const qreal b = before >= from ? p.ink.left() - (sentence.origin.x() + glyphInk(line, before).right()) : qQNaN();
        const qreal a = after < to ? sentence.origin.x() + glyphInk(line, after).left() - (p.ink.right() + 1) : qQNaN();
        const auto cost = [&](qreal gap, int tight) -> qreal {
            if (qIsNaN(gap))
                return 0;
            const qreal low = p.opaque ? 0.5 : tight ? -0.5 : 1.5, high = closest(tight, p.opaque, sentence.blank);
            const qreal target = tight ? 1 : sentence.blank + 1.5;
            return 10 * (std::max<qreal>(0, low - gap) + std::max<qreal>(0, gap - high)) + 0.1 * std::abs(gap - target);
        };
        total += cost(b, p.tightBefore) + cost(a, p.tightAfter);
        if (after >= to && to < caption.size() && !caption.at(to).isLetterOrNumber())
            total += 100; // a stop carried over to the next line
        if (sentence.layout->lineCount() > label->wrapped().lineCount())
            total += 100;
        if (report)
            *report << QStringLiteral("%1/%2").arg(b, 0, 'f', 1).arg(a, 0, 'f', 1);
    }
    return total;
}

QString bestCaption(const LabelControl *label, const ControlRecord &record, const std::vector<Pairing> &pairings)
{
    static const QRegularExpression runs(QStringLiteral("[ \\x{2009}\\x{200A}]{2,}"));
    QStringList pieces; // text, run, text, run, ..., text
    std::vector<int> lengths;
    int at = 0;
    for (auto it = runs.globalMatch(record.caption); it.hasNext();) {
        const auto match = it.next();
        pieces << record.caption.mid(at, match.capturedStart() - at);
        lengths.push_back(int(match.capturedLength()));
        at = int(match.capturedEnd());
    }
    pieces << record.caption.mid(at);
    const auto compose = [&](const std::vector<int> &n) {
        QString text = pieces[0];
        for (std::size_t i = 0; i < n.size(); ++i)
            text += QString(n[i], QLatin1Char(' ')) + pieces[int(i) + 1];
        return text;
    };
    qreal best = badness(label, record, compose(lengths), pairings);
    if (lengths.size() <= 3) { // every combination within a few blanks of each run
        const std::vector<int> start = lengths;
        std::vector<int> trial = start;
        const std::function<void(std::size_t)> search = [&](std::size_t i) {
            if (i == start.size()) {
                const qreal b = badness(label, record, compose(trial), pairings);
                if (b < best - 1e-6)
                    best = b, lengths = trial;
                return;
            }
            for (int n = std::max(2, start[i] - 5); n <= start[i] + 5; ++n) {
                trial[i] = n;
                search(i + 1);
            }
        };
        search(0);
    }
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            std::vector<int> trial = lengths;
            for (int n = 2; n <= lengths[i] + 12; ++n) {
                trial[i] = n;
                const qreal b = badness(label, record, compose(trial), pairings);
                if (b < best - 1e-6)
                    best = b, lengths[i] = n;
            }
        }
    QStringList report;
    badness(label, record, compose(lengths), pairings, &report);
    return QStringLiteral("\"%1\" (badness %2; gaps %3)").arg(compose(lengths)).arg(best, 0, 'f', 1).arg(report.join(' '));
}

} // namespace

class TestOverlays : public QObject
{
    Q_OBJECT
private slots:
    void overlaysSitInTheirRuns_data();
    void overlaysSitInTheirRuns();
    void roundLettersSitOnTheirSentencesBaseline_data();
    void roundLettersSitOnTheirSentencesBaseline();
    void noOverlayCoversItsSentence_data() { overlaysSitInTheirRuns_data(); }
    void noOverlayCoversItsSentence();
};

void TestOverlays::overlaysSitInTheirRuns_data()
{
    QTest::addColumn<int>("screen");
    const EmbeddedDefinitions embedded;
    for (const ScreenInfo &info : ScreenCatalog::all())
        if (embedded.definition(info.id))
            QTest::newRow(qPrintable(ScreenCatalog::name(info.id))) << int(info.id);
}

// Where the fixed wording of a sentence and the fixed places of its overlays leave no run of
// blanks that fits, the overlay is let be; each entry says why.
struct Allowance {
    const char *screen, *label, *overlay;
};
const Allowance allowed[] = {
    // "Речовини складаються з" ends 13.8 px before the link "атомів", and "і" is too narrow for the
    // room between the two links: the wording and both links' places are fixed.
    {"tilrech", "Label2", "Label3"},
    // "Тверді тіла діляться на" ends 13.9 px before the link "кристалічні" and "та" 9.5 px before
    // "аморфні": the wording and the links' places are fixed, and blanks only move what follows.
    {"agregat", "Label21", "Label17"},
    {"agregat", "Label21", "Label18"},
};

void TestOverlays::overlaysSitInTheirRuns()
{
    if (Twips::layoutScale() != 1)
        QSKIP("the runs are measured in the layout at 100 %; laid out smaller, a sentence is that layout scaled");
    QFETCH(int, screen);
    const bool dump = qEnvironmentVariableIsSet("AID_OVERLAY_DUMP");
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY2(window && h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QHash<QString, const ControlRecord *> records;
    collect(window->definition().controls, records);
    const QString screenName = window->objectName();

    QStringList misfits;
    for (LabelControl *label : window->findChildren<LabelControl *>()) {
        const ControlRecord *record = records.value(label->objectName());
        QVERIFY(record);
        static const QRegularExpression runs(QStringLiteral("[ \\x{2009}\\x{200A}]{2,}"));
        if (!record->caption.contains(runs))
            continue;
        const Sentence sentence = layOut(label, *record, record->caption);
        // The layout here is the label's own: the same lines, drawn to the same pixels.
        QStringList lines;
        for (int i = 0; i < sentence.layout->lineCount(); ++i) {
            const QTextLine line = sentence.layout->lineAt(i);
            lines << withForcedBreaks(record->caption.mid(line.textStart(), line.textLength()));
        }
        QCOMPARE(lines, label->wrapped().lines());
        const int ring = record->border ? 1 : 0;
        const Ink text = inkOf(label, ring);
        {
            QImage own(label->size(), QImage::Format_ARGB32_Premultiplied);
            own.fill(record->transparent ? QColor(Qt::transparent) : record->background.resolve(label->parentWidget()->palette()));
            QPainter painter(&own);
            painter.setPen(record->textColour.resolve(label->parentWidget()->palette()));
            sentence.layout->draw(&painter, sentence.origin - QPointF(label->pos()));
            painter.end();
            const QImage drawn = renderAlone(label);
            int differing = 0;
            for (int y = ring; y < own.height() - ring; ++y)
                for (int x = ring; x < own.width() - ring; ++x) {
                    const QRgb a = own.pixel(x, y), b = drawn.pixel(x, y);
                    differing += std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                           std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 8;
                }
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: the layout differs from the label's in %2 pixels")
                                                    .arg(label->objectName())
                                                    .arg(differing)));
        }

        // The runs of blanks and the ends of lines, where an overlay may follow the text.
        std::vector<Slot> places;
        for (int i = 0; i < sentence.layout->lineCount(); ++i) {
            const QTextLine line = sentence.layout->lineAt(i);
            const int from = line.textStart(), to = from + line.textLength();
            auto it = runs.globalMatch(record->caption.mid(from, to - from));
            while (it.hasNext()) {
                const auto match = it.next();
                const int start = from + int(match.capturedStart()), end = from + int(match.capturedEnd());
                places.push_back({i, start, end, sentence.origin.x() + line.cursorToX(start),
                                 sentence.origin.x() + line.cursorToX(end)});
            }
            int last = to;
            while (last > from && record->caption.at(last - 1).isSpace())
                --last;
            if (last == to) // ends with its last word
                places.push_back({i, to, to, sentence.origin.x() + line.cursorToX(to), sentence.origin.x() + line.cursorToX(to)});
        }

        const std::vector<InlineOverlays::Overlay> overlays = InlineOverlays::of(*label);
        std::vector<Pairing> pairings;
        bool misfitting = false;
        for (QWidget *other : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other == label || !(qobject_cast<LabelControl *>(other) || qobject_cast<PictureControl *>(other)))
                continue;
            // Only controls of an inline size stand in a sentence's text (the program's own rule).
            if (!other->geometry().intersects(label->geometry()) || !InlineOverlays::inlineSized(*label, *other))
                continue;
            const Ink ink = inkOf(other, 0);
            if (ink.bounds.isEmpty())
                continue;
            // The run the overlay is read into (and a screen reader reads it there): the program's
            // own pairing, which these measures hold to what the bundled face draws.
            const auto paired = std::find_if(overlays.begin(), overlays.end(),
                                             [&](const InlineOverlays::Overlay &o) { return o.control == other; });
            int best = -1;
            for (const Slot &candidate : places)
                if (paired != overlays.end() && candidate.start == paired->start && candidate.end == paired->end)
                    best = candidate.line;
            // A picture above the sentence hides the text under its whole box, so its box is its edge.
            const QObjectList &stack = label->parentWidget()->children();
            const bool opaque = qobject_cast<PictureControl *>(other) && stack.indexOf(other) > stack.indexOf(label);
            const QRect edge = opaque ? other->geometry() : ink.bounds;
            const qreal middle = (ink.bounds.left() + ink.bounds.right() + 1) / 2.0;
            const Slot *slot = nullptr;
            qreal distance = 0;
            for (const Slot &candidate : places) {
                if (best < 0 || candidate.start != paired->start || candidate.end != paired->end)
                    continue;
                slot = &candidate;
                distance = middle < candidate.left ? candidate.left - middle : middle > candidate.right ? middle - candidate.right : 0;
            }
            int overlapping = 0;
            for (int y = edge.top(); y <= edge.bottom(); ++y)
                for (int x = edge.left(); x <= edge.right(); ++x)
                    overlapping += (opaque || ink.at({x, y}) >= inkAlpha) && text.at({x, y}) >= inkAlpha;
            const QString pair = QStringLiteral("%1 %2 / %3").arg(screenName, label->objectName(), other->objectName());
            const bool near = slot && distance <= 3 * sentence.blank + ink.bounds.width() / 2.0;
            // Gaps are measured from the overlay's ink, or from the box of a picture that hides the text.
            if (!near) {
                if (dump)
                    std::printf("%s: no run near (ink %d..%d), %d pixels on the text\n", qPrintable(pair),
                                ink.bounds.left(), ink.bounds.right(), overlapping);
                if (overlapping > 0)
                    misfits << QStringLiteral("%1: lies on the text, away from any run (%2 pixels)").arg(pair).arg(overlapping);
                continue;
            }
            const QTextLine line = sentence.layout->lineAt(best);
            const int from = line.textStart(), to = from + line.textLength();
            int before = slot->start - 1;
            while (before >= from && record->caption.at(before).isSpace())
                --before;
            int after = slot->end;
            while (after < to && record->caption.at(after).isSpace())
                ++after;
            const qreal beforeRight = before >= from ? sentence.origin.x() + glyphInk(line, before).right() : qQNaN();
            const qreal afterLeft = after < to ? sentence.origin.x() + glyphInk(line, after).left() : qQNaN();
            const qreal gapBefore = edge.left() - beforeRight;
            const qreal gapAfter = afterLeft - (edge.right() + 1);
            // An exponent or an index is set smaller than its sentence and stands close to what it
            // belongs to; a degree sign stands a blank after its number and close to its "С". A
            // bracket holds what it encloses close; anything else stands a word apart.
            const auto *small = qobject_cast<LabelControl *>(other);
            const bool smaller = small && small->font().pixelSize() < FontFaces::font(record->font).pixelSize();
            const bool degree = smaller && QStringList{QStringLiteral("о"), QStringLiteral("0"), QStringLiteral("°")}.contains(small->caption().trimmed());
            const QChar previous = before >= from ? record->caption.at(before) : QChar();
            const QChar next = after < to ? record->caption.at(after) : QChar();
            const int tightBefore = smaller && !degree                     ? Attached
                                    : QStringLiteral("([{«/").contains(previous) ? Held
                                                                                 : WordApart;
            const int tightAfter = degree                                      ? Attached
                                   : QStringLiteral(")]}».,:;!?/").contains(next) ? Held
                                                                                  : WordApart;
            const qreal blank = sentence.blank;
            if (dump)
                std::printf("%s: run %d..%d px (chars %d..%d), ink %d..%d, before %.1f%s after %.1f%s, blank %.1f, %d on text\n",
                            qPrintable(pair), qRound(slot->left), qRound(slot->right), slot->start, slot->end,
                            ink.bounds.left(), ink.bounds.right() + 1, gapBefore, tightBefore ? " tight" : "", gapAfter,
                            tightAfter ? " tight" : "", blank, overlapping);
            if (dump) {
                int ordinal = -1;
                if (slot->end > slot->start)
                    for (auto it = runs.globalMatch(record->caption); it.hasNext(); ++ordinal)
                        if (it.next().capturedStart() == slot->start) {
                            ++ordinal;
                            break;
                        }
                pairings.push_back({ordinal, edge, tightBefore, tightAfter, opaque});
            }
            QStringList faults;
            if (overlapping > 0)
                faults << QString::fromLatin1(opaque ? "its box hides %1 pixels of the text" : "its ink covers %1 pixels of the text")
                              .arg(overlapping);
            // Close: at most some of a blank; a word apart: a word space, not two.
            const auto judge = [&](qreal gap, int tight, const char *side) {
                if (qIsNaN(gap))
                    return;
                if (gap > closest(tight, opaque, blank))
                    faults << QStringLiteral("%1 px from the word %2").arg(gap, 0, 'f', 1).arg(QLatin1String(side));
                else if (!tight && !opaque && gap < 1)
                    faults << QStringLiteral("touches the word %2 (%1 px)").arg(gap, 0, 'f', 1).arg(QLatin1String(side));
                else if (gap < -1) // a raised sign clears the letters' ink, yet stands over the word
                    faults << QStringLiteral("reaches %1 px over the word %2").arg(-gap, 0, 'f', 1).arg(QLatin1String(side));
            };
            judge(gapBefore, tightBefore, "before");
            judge(gapAfter, tightAfter, "after");
            if (after >= to && to < record->caption.size() && !record->caption.at(to).isLetterOrNumber())
                faults << QStringLiteral("the stop after it is carried over to the next line");
            if (faults.isEmpty())
                continue;
            const bool excused = std::any_of(std::begin(allowed), std::end(allowed), [&](const Allowance &a) {
                return screenName == QLatin1String(a.screen) && label->objectName() == QLatin1String(a.label) &&
                       other->objectName() == QLatin1String(a.overlay);
            });
            if (!excused)
                misfits << QStringLiteral("%1: %2").arg(pair, faults.join(QLatin1String(", ")));
            misfitting = true;
        }
        if (dump && qEnvironmentVariableIsSet("AID_OVERLAY_TRY")) {
            QFile tries(qEnvironmentVariable("AID_OVERLAY_TRY"));
            if (tries.open(QIODevice::ReadOnly))
                for (const QString &entry : QString::fromUtf8(tries.readAll()).split('\n')) {
                    const QStringList parts = entry.split('|');
                    if (parts.size() != 3 || parts[0] != screenName || parts[1] != label->objectName())
                        continue;
                    ControlRecord variant = *record;
                    variant.caption = parts[2];
                    std::printf("try %s %s %s\n", qPrintable(screenName), qPrintable(parts[1]),
                                qPrintable(bestCaption(label, variant, pairings)));
                }
        }
        if (dump && misfitting)
            std::printf("%s %s suggest %s for \"%s\"\n", qPrintable(screenName), qPrintable(label->objectName()),
                        qPrintable(bestCaption(label, *record, pairings)), qPrintable(record->caption));
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
}

// A letter picture with a round body and a tail below it (ρ) in a one-line sentence: the body's
// lowest row, the last as wide as a stroke pair, ends on the sentence's baseline.
void TestOverlays::roundLettersSitOnTheirSentencesBaseline_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("masagust: символом ρ (ро)") << int(ScreenId::masagust) << "Image1" << "Label24";
}

void TestOverlays::roundLettersSitOnTheirSentencesBaseline()
{
    QFETCH(int, screen);
    QFETCH(QString, letter);
    QFETCH(QString, sentence);
    ScreenHarness h;
    h.show(ScreenId(screen));
    QWidget *picture = h.control(ScreenId(screen), letter);
    const auto *label = qobject_cast<LabelControl *>(h.control(ScreenId(screen), sentence));
    QVERIFY(picture && label && label->wrapped().lineCount() == 1);
    const Ink ink = inkOf(picture, 0);
    int bodyBottom = -1; // the lowest row with ink wider than the tail's one stroke
    for (int y = ink.bounds.top(); y <= ink.bounds.bottom(); ++y) {
        int width = 0;
        for (int x = ink.bounds.left(); x <= ink.bounds.right(); ++x)
            width += ink.at({x, y}) >= inkAlpha;
        if (width >= 4)
            bodyBottom = y;
    }
    const qreal baseline = label->y() + label->wrapped().baseline(0);
    QVERIFY2(std::abs(bodyBottom + 1 - baseline) <= 1,
             qPrintable(QStringLiteral("the body ends at %1, the baseline is at %2").arg(bodyBottom + 1).arg(baseline)));
}

// What every layout must hold, the smaller one too (run with AID_TEST_LAYOUT_SCALE): no control
// read into a sentence draws on its letters, nor hides them under a picture's box, beyond a
// pixel's touch, unless the allowance above lets it be.
void TestOverlays::noOverlayCoversItsSentence()
{
    QFETCH(int, screen);
    ScreenHarness h;
    ScreenWindow *window = h.show(ScreenId(screen));
    QVERIFY2(window && h.failures.isEmpty(), qPrintable(h.failures.join('\n')));
    QStringList covered;
    for (LabelControl *label : window->findChildren<LabelControl *>()) {
        const std::vector<InlineOverlays::Overlay> overlays = InlineOverlays::of(*label);
        if (overlays.empty())
            continue;
        const Ink text = inkOf(label, label->textInset());
        const QObjectList &stack = label->parentWidget()->children();
        for (const InlineOverlays::Overlay &overlay : overlays) {
            const bool let = std::any_of(std::begin(allowed), std::end(allowed), [&](const Allowance &a) {
                return window->objectName() == QLatin1String(a.screen) && label->objectName() == QLatin1String(a.label) &&
                       overlay.control->objectName() == QLatin1String(a.overlay);
            });
            const bool opaque = qobject_cast<PictureControl *>(overlay.control) &&
                                stack.indexOf(overlay.control) > stack.indexOf(label);
            const Ink ink = inkOf(overlay.control, 0);
            const QRect edge = opaque ? overlay.control->geometry() : ink.bounds;
            int overlapping = 0;
            for (int y = edge.top(); y <= edge.bottom(); ++y)
                for (int x = edge.left(); x <= edge.right(); ++x)
                    overlapping += (opaque || ink.at({x, y}) >= inkAlpha) && text.at({x, y}) >= inkAlpha;
            if (overlapping > 1 && !let) // a pixel's touch: an exponent set close on its unit
                covered << QStringLiteral("%1 / %2: %3 pixels").arg(label->objectName(), overlay.control->objectName()).arg(overlapping);
        }
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join('\n')));
}

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
