#include "MarkingRules.h"

#include <cmath>

namespace MarkingRules {

Verdict typedText(const QString &text, const QStringList &accepted)
{
    return accepted.contains(text) ? Verdict::Right : Verdict::Wrong;
}

namespace {

// What a pupil has typed on the way to a number before its first digit.
bool startsANumber(const QString &text, const QLocale &locale)
{
    QString rest = text;
    if (rest.startsWith(locale.negativeSign()) || rest.startsWith(locale.positiveSign()))
        rest = rest.mid(1);
    return rest.isEmpty() || rest == locale.decimalPoint();
}

} // namespace

Verdict typedNumber(const QString &text, double key, const QLocale &locale)
{
    const QString number = text.trimmed();
    if (number.isEmpty() || startsANumber(number, locale))
        return Verdict::None;
    bool ok = false;
    const double value = locale.toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return Verdict::Wrong;
    return value == key ? Verdict::Right : Verdict::Wrong;
}

} // namespace MarkingRules
