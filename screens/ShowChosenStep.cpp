#include "ShowChosenStep.h"

#include "HandlerContext.h"
#include "ScreenWindow.h"
#include "StepArguments.h"

namespace {

class ShowChosenStep : public ExtensionStep
{
public:
    explicit ShowChosenStep(std::vector<std::vector<ControlRef>> groups) : m_groups(std::move(groups)) {}

    void run(HandlerContext &context) const override
    {
        for (std::size_t k = 0; k < m_groups.size(); ++k)
            for (const ControlRef &ref : m_groups[k])
                context.screen.control(ref)->setVisible(int(k) == context.value);
    }

private:
    std::vector<std::vector<ControlRef>> m_groups; // by index
};

} // namespace

void registerShowChosenStep(ActionCatalog &catalog)
{
    catalog.add(QStringLiteral("show-chosen"), [](const YAML::Node &arguments) {
        if (!arguments.IsSequence() || arguments.size() == 0)
            throw StepFault("show-chosen takes a list of groups, one for each index");
        std::vector<std::vector<ControlRef>> groups;
        ExtensionParse parse;
        for (const YAML::Node &group : arguments) {
            groups.push_back(StepArguments::controls(group));
            parse.controls.insert(parse.controls.end(), groups.back().begin(), groups.back().end());
        }
        parse.step = std::make_shared<ShowChosenStep>(std::move(groups));
        parse.raisedBy = {ControlKind::OptionButton, ControlKind::DropDownList};
        parse.actsOn = StepArguments::showable;
        return parse;
    });
}
