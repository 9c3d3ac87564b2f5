#include "MarkingSteps.h"

#include "HandlerContext.h"
#include "MarkingRules.h"
#include "ScreenWindow.h"
#include "StepArguments.h"

using MarkingRules::Verdict;

namespace {

// The pair of labels of a list or typed item, and the hint that goes with "помилка".
struct FeedbackPair {
    ControlRef right, wrong;
    std::optional<ControlRef> hint;

    void show(HandlerContext &context, Verdict verdict) const
    {
        context.screen.control(right)->setVisible(verdict == Verdict::Right);
        context.screen.control(wrong)->setVisible(verdict == Verdict::Wrong);
        if (hint)
            context.screen.control(*hint)->setVisible(verdict == Verdict::Wrong);
    }
    std::vector<ControlRef> controls() const
    {
        std::vector<ControlRef> all{right, wrong};
        if (hint)
            all.push_back(*hint);
        return all;
    }
    static FeedbackPair read(const YAML::Node &arguments)
    {
        FeedbackPair pair{StepArguments::control(StepArguments::required(arguments, "right")),
                          StepArguments::control(StepArguments::required(arguments, "wrong")), std::nullopt};
        if (arguments["hint"])
            pair.hint = StepArguments::control(arguments["hint"]);
        return pair;
    }
};

class MarkTick : public ExtensionStep
{
public:
    explicit MarkTick(ControlRef label) : m_label(std::move(label)) {}
    void run(HandlerContext &context) const override
    {
        if (context.value == 1) // unticking leaves the verdict that ticking showed
            context.screen.control(m_label)->show();
    }

private:
    ControlRef m_label;
};

class MarkList : public ExtensionStep
{
public:
    MarkList(int key, FeedbackPair pair) : m_key(key), m_pair(std::move(pair)) {}
    void run(HandlerContext &context) const override
    {
        m_pair.show(context, context.value == m_key ? Verdict::Right : Verdict::Wrong);
    }

private:
    int m_key;
    FeedbackPair m_pair;
};

class MarkText : public ExtensionStep
{
public:
    MarkText(QStringList accepted, FeedbackPair pair) : m_accepted(std::move(accepted)), m_pair(std::move(pair)) {}
    void run(HandlerContext &context) const override
    {
        m_pair.show(context, MarkingRules::typedText(context.text, m_accepted));
    }

private:
    QStringList m_accepted;
    FeedbackPair m_pair;
};

class MarkNumber : public ExtensionStep
{
public:
    MarkNumber(double key, FeedbackPair pair) : m_key(key), m_pair(std::move(pair)) {}
    void run(HandlerContext &context) const override
    {
        m_pair.show(context, MarkingRules::typedNumber(context.text, m_key));
    }

private:
    double m_key;
    FeedbackPair m_pair;
};

ExtensionParse marking(std::shared_ptr<const ExtensionStep> step, std::vector<ControlRef> labels, ControlKind raisedBy)
{
    return {std::move(step), std::move(labels), {raisedBy}, StepArguments::showable};
}

} // namespace

void registerMarkingSteps(ActionCatalog &catalog)
{
    catalog.add(QStringLiteral("mark-tick"), [](const YAML::Node &arguments) {
        const ControlRef label = StepArguments::control(arguments);
        return marking(std::make_shared<MarkTick>(label), {label}, ControlKind::CheckBox);
    });
    catalog.add(QStringLiteral("mark-list"), [](const YAML::Node &arguments) {
        const FeedbackPair pair = FeedbackPair::read(arguments);
        const int key = StepArguments::integer(StepArguments::required(arguments, "key"));
        return marking(std::make_shared<MarkList>(key, pair), pair.controls(), ControlKind::DropDownList);
    });
    catalog.add(QStringLiteral("mark-text"), [](const YAML::Node &arguments) {
        const FeedbackPair pair = FeedbackPair::read(arguments);
        const YAML::Node accept = StepArguments::required(arguments, "accept");
        QStringList accepted;
        if (!accept.IsSequence() || accept.size() == 0)
            throw StepFault("'accept' is a list of the accepted texts");
        for (const YAML::Node &text : accept)
            accepted << StepArguments::text(text);
        return marking(std::make_shared<MarkText>(accepted, pair), pair.controls(), ControlKind::TextBox);
    });
    catalog.add(QStringLiteral("mark-number"), [](const YAML::Node &arguments) {
        const FeedbackPair pair = FeedbackPair::read(arguments);
        const double key = StepArguments::number(StepArguments::required(arguments, "key"));
        return marking(std::make_shared<MarkNumber>(key, pair), pair.controls(), ControlKind::TextBox);
    });
}
