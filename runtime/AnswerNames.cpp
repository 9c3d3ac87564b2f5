#include "AnswerNames.h"

#include "ScreenWindow.h"
#include "controls/InlineOverlays.h"
#include "controls/LabelControl.h"
#include "controls/LineControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

struct Question {
    int top; // in the window
    QString item;
    const LabelControl *label;
    mutable QString asked; // the question as read, made when an answer first needs it
};

bool sameRow(const QRect &a, const QRect &b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// The plain label on the control's row that ends (or starts) nearest to it, within a few blanks
// (label boxes may end short of their words or run past them).
QString besideOf(const ScreenWindow &screen, const QWidget *control, bool before)
{
    const QRect box = screen.boxOf(control);
    // A row's word may stand a little apart from its list; a unit stands close after its box,
    // closer than the next item's word.
    const int reach = (before ? 3 : 1) * QFontMetrics(control->font()).height();
    const LabelControl *nearest = nullptr;
    int nearestGap = reach + 2;
    for (const LabelControl *label : control->parentWidget()->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = screen.boxOf(label);
        if (label->isLink() || label->isRevealed() || !sameRow(other, box))
            continue;
        const int gap = before ? box.left() - other.right() : other.left() - box.right();
        if (gap >= 0 && gap < nearestGap)
            nearest = label, nearestGap = gap;
    }
    return nearest ? InlineOverlays::spokenSentence(*nearest) : QString();
}

// A plain label of the question's part of the page, not one read into another (an exponent, a
// degree sign: a number or a single letter).
bool isPlainLabel(const LabelControl *label, const Question &question, const ScreenWindow &screen)
{
    static const QRegularExpression sign(QStringLiteral("^(\\d+|\\S)$"));
    return !label->isLink() && !label->isRevealed() && label != question.label &&
           screen.boxOf(label).top() >= question.top && !sign.match(label->caption().trimmed()).hasMatch();
}

// What a sighted pupil reads with a check box or option button beside its own caption: the
// word its row asks about (the nearest plain label to its left on the row), the heading of its
// column (the nearest plain label above its group that stands on a row of its own), or, where
// there is neither, the side of the dividing line it stands on.
QString contextOf(const ScreenWindow &screen, const QAbstractButton *toggle, const Question &question)
{
    const QWidget *container = toggle->parentWidget();
    const QRect box = screen.boxOf(toggle);
    const auto labels = container->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly);
    const LabelControl *rowWord = nullptr;
    for (const LabelControl *label : labels) {
        const QRect other = screen.boxOf(label);
        if (isPlainLabel(label, question, screen) && sameRow(other, box) && other.right() < box.left() &&
            (!rowWord || other.right() > screen.boxOf(rowWord).right()))
            rowWord = label;
    }
    if (rowWord)
        return InlineOverlays::spokenSentence(*rowWord);
    // The group: the members of the toggle's control array, by their shared name.
    const QString group = toggle->objectName().section(QLatin1Char('('), 0, 0);
    QRect span = box;
    const auto toggles = container->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *other : toggles)
        if (other->objectName().section(QLatin1Char('('), 0, 0) == group)
            span |= screen.boxOf(other);
    const LabelControl *heading = nullptr;
    for (const LabelControl *label : labels) {
        const QRect other = screen.boxOf(label);
        if (!isPlainLabel(label, question, screen) || other.bottom() >= span.top() || other.right() < span.left() ||
            other.left() > span.right() || (heading && other.top() < screen.boxOf(heading).top()))
            continue;
        if (std::none_of(toggles.begin(), toggles.end(), [&](const QAbstractButton *t) { return sameRow(screen.boxOf(t), other); }))
            heading = label;
    }
    if (heading)
        return InlineOverlays::spokenSentence(*heading);
    for (const LineControl *line : container->findChildren<LineControl *>(Qt::FindDirectChildrenOnly)) {
        const QLine ends = line->ends();
        const int centre = toggle->geometry().center().y();
        if (ends.x1() == ends.x2() && std::min(ends.y1(), ends.y2()) <= centre && std::max(ends.y1(), ends.y2()) >= centre)
            return ends.x1() > toggle->geometry().right() ? QStringLiteral("ліворуч від риски") : QStringLiteral("праворуч від риски");
    }
    return {};
}

} // namespace

void nameAnswersByTheirQuestions(ScreenWindow &screen)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s"));
    std::vector<Question> questions;
    for (const LabelControl *label : screen.findChildren<LabelControl *>())
        if (const auto match = numbered.match(label->caption()); match.hasMatch())
            questions.push_back({screen.boxOf(label).top(), match.captured(1), label});
    if (questions.empty())
        return;
    for (QWidget *control : screen.findChildren<QWidget *>()) {
        const bool named = qobject_cast<QComboBox *>(control) || qobject_cast<QLineEdit *>(control);
        if (!named && !qobject_cast<QAbstractButton *>(control))
            continue;
        if (!named && control->inherits("QPushButton"))
            continue;
        // The field of an editable list, where the focus goes, is named as its list.
        const QWidget *answer = qobject_cast<QComboBox *>(control->parentWidget()) ? control->parentWidget() : control;
        // The question that stands nearest above the control, on its page.
        const int top = screen.boxOf(answer).top();
        const Question *question = nullptr;
        for (const Question &candidate : questions)
            if (candidate.label->parentWidget() == answer->parentWidget() && candidate.top <= top
                && (!question || candidate.top > question->top))
                question = &candidate;
        if (!question)
            continue;
        const QString item = QStringLiteral("Запитання %1").arg(question->item);
        if (question->asked.isEmpty())
            question->asked = InlineOverlays::spokenSentence(*question->label);
        const QString &asked = question->asked;
        if (!named) {
            if (const QString spoken = InlineOverlays::spokenCaption(*control, static_cast<QAbstractButton *>(control)->text());
                spoken != static_cast<QAbstractButton *>(control)->text().trimmed())
                control->setAccessibleName(spoken); // with its exponent
            QString context = contextOf(screen, static_cast<QAbstractButton *>(control), *question).trimmed();
            if (context.endsWith(QLatin1Char(':'))) // a heading that leads into its column
                context.chop(1);
            control->setAccessibleDescription(QStringLiteral("%1%2: %3").arg(item, context.isEmpty() ? QString() : QStringLiteral(", ") + context,
                                                                           QString(asked).remove(numbered)));
            continue;
        }
        QString description = item;
        if (QString before = besideOf(screen, answer, true).trimmed(); !before.isEmpty()) {
            if (before.endsWith(QLatin1Char(':'))) // "Сила світла:" leads into its box
                before.chop(1);
            description += QStringLiteral(": ") + before;
        }
        if (const QString after = besideOf(screen, answer, false); !after.isEmpty())
            description += QStringLiteral(" (%1)").arg(after);
        control->setAccessibleName(asked);
        control->setAccessibleDescription(description);
    }
}
