#include "MarkingSteps.h"

#include "HandlerContext.h"
#include "MarkingRules.h"
#include "ScreenWindow.h"
#include "definition/StepVocabulary.h"

using MarkingRules::Verdict;

namespace {

using K = ControlKind;
constexpr KindSet labels = kindBit(K::Label);

// The labels of a list or typed item and the hint that goes with "помилка", as the last
// arguments of its step: right, wrong, hint.
const std::vector<StepArgument> pair = {
    {"right", ArgumentType::Control, true, labels},
    {"wrong", ArgumentType::Control, true, labels},
    {"hint", ArgumentType::Control, false, labels},
};

std::vector<StepArgument> withPair(std::vector<StepArgument> arguments)
{
    arguments.insert(arguments.end(), pair.begin(), pair.end());
    return arguments;
}

void showVerdict(HandlerContext &context, const Step &step, std::size_t first, Verdict verdict)
{
    context.screen.control(step.get<ControlRef>(first))->setVisible(verdict == Verdict::Right);
    context.screen.control(step.get<ControlRef>(first + 1))->setVisible(verdict == Verdict::Wrong);
    if (step.has(first + 2))
        context.screen.control(step.get<ControlRef>(first + 2))->setVisible(verdict == Verdict::Wrong);
}

QByteArray feedbackLook(const char *caption, const QColor &colour)
{
    return QStringLiteral("{caption: \"%1\", color: \"%2\", font: MS Sans Serif 12, transparent: true, visible: false}")
        .arg(QString::fromUtf8(caption), colour.name().toUpper())
        .toUtf8();
}

} // namespace

void registerMarkingSteps(StepVocabulary &vocabulary)
{
    vocabulary.add({QStringLiteral("mark-tick"), kindBit(K::CheckBox), {{"label", ArgumentType::Control, true, labels}},
                    [](HandlerContext &context, const Step &step) {
                        if (context.value == 1) // unticking leaves the verdict that ticking showed
                            context.screen.control(step.get<ControlRef>(0))->show();
                    }});
    vocabulary.add({QStringLiteral("mark-list"), kindBit(K::DropDownList),
                    withPair({{"key", ArgumentType::WholeNumber, true, anyKind, 0, Bounds::arrayIndex}}),
                    [](HandlerContext &context, const Step &step) {
                        showVerdict(context, step, 1, context.value == step.get<int>(0) ? Verdict::Right : Verdict::Wrong);
                    },
                    [](const Step &step, int entries) {
                        const int key = step.get<int>(0);
                        return entries >= 0 && key >= entries
                                   ? QStringLiteral("the key %1 is no entry of the list, which has %2 (counted from 0)").arg(key).arg(entries)
                                   : QString();
                    }});
    vocabulary.add({QStringLiteral("mark-text"), kindBit(K::TextBox), withPair({{"accept", ArgumentType::Texts}}),
                    [](HandlerContext &context, const Step &step) {
                        showVerdict(context, step, 1, MarkingRules::typedText(context.text, step.get<QStringList>(0)));
                    }});
    vocabulary.add({QStringLiteral("mark-number"), kindBit(K::TextBox), withPair({{"key", ArgumentType::Number}}),
                    [](HandlerContext &context, const Step &step) {
                        showVerdict(context, step, 1, MarkingRules::typedNumber(context.text, step.get<double>(0)));
                    }});
    vocabulary.addPreset({QStringLiteral("right"), K::Label, feedbackLook("молодець", MarkingRules::rightColour)});
    vocabulary.addPreset({QStringLiteral("wrong"), K::Label, feedbackLook("помилка", MarkingRules::wrongColour)});
}
