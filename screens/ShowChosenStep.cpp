#include "ShowChosenStep.h"

#include "HandlerContext.h"
#include "ScreenWindow.h"
#include "definition/StepVocabulary.h"

void registerShowChosenStep(StepVocabulary &vocabulary)
{
    using K = ControlKind;
    vocabulary.add({QStringLiteral("show-chosen"),
                    kinds({K::OptionButton, K::DropDownList}),
                    {{"groups", ArgumentType::ControlGroups, true, kinds({K::Label, K::Picture, K::Line})}},
                    [](HandlerContext &context, const Step &step) {
                        const ControlGroups &groups = step.get<ControlGroups>(0);
                        for (std::size_t k = 0; k < groups.size(); ++k)
                            for (const ControlRef &ref : groups[k])
                                context.screen.control(ref)->setVisible(int(k) == context.value);
                    },
                    [](const Step &step, int choices) {
                        const auto groups = qsizetype(step.get<ControlGroups>(0).size());
                        return choices >= 0 && groups != choices
                                   ? QStringLiteral("show-chosen gives %1 groups for the %2 choices of its control").arg(groups).arg(choices)
                                   : QString();
                    }});
}
