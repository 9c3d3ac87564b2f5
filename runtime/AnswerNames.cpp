#include "AnswerNames.h"

#include "ScreenWindow.h"
#include "controls/InlineOverlays.h"
#include "controls/LabelControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

struct Question {
    int top; // in the window
    QString item;
    const LabelControl *label;
    mutable QString asked; // the question as read, made when an answer first needs it
};

// A plain label on the control's row that ends (or starts) within a few blanks of it.
QString besideOf(const ScreenWindow &screen, const QWidget *control, bool before)
{
    const QRect box = screen.boxOf(control);
    const int reach = 2 * QFontMetrics(control->font()).height(); // label boxes run past their words
    for (const LabelControl *label : control->parentWidget()->findChildren<LabelControl *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = screen.boxOf(label);
        if (label->isLink() || label->isRevealed() || other.bottom() < box.top() || other.top() > box.bottom())
            continue;
        const int gap = before ? box.left() - other.right() : other.left() - box.right();
        if (gap >= 0 && gap <= reach + 1)
            return InlineOverlays::spokenSentence(*label);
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
            control->setAccessibleDescription(QStringLiteral("%1: %2").arg(item, QString(asked).remove(numbered)));
            continue;
        }
        QString description = item;
        if (const QString before = besideOf(screen, answer, true); !before.isEmpty())
            description += QStringLiteral(": ") + before;
        if (const QString after = besideOf(screen, answer, false); !after.isEmpty())
            description += QStringLiteral(" (%1)").arg(after);
        control->setAccessibleName(asked);
        control->setAccessibleDescription(description);
    }
}
