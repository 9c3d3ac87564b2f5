#include "MarkingRules.h"

#include <cmath>

namespace MarkingRules {

Verdict typedText(const QString &text, const QStringList &accepted)
{
    return accepted.contains(text) ? Verdict::Right : Verdict::Wrong;
}

namespace {

// What a pupil has typed on the way to a number before its first digit: nothing, a sign, a decimal
// separator, or a sign and a separator. A sign is one that the locale reads in front of a number:
// its own (in some locales a minus sign U+2212, in others led by a direction mark), the keyboard's
// '-' and '+', the minus sign.
bool startsANumber(const QString &text, const QLocale &locale)
{
    QStringView rest(text);
    const QString signs[] = {locale.negativeSign(), locale.positiveSign(), QStringLiteral("-"), QStringLiteral("+"),
                             QStringLiteral("\u2212")};
    for (const QString &sign : signs) {
        bool read = false;
        if (!sign.isEmpty() && rest.startsWith(sign) && (locale.toDouble(sign + locale.toString(1), &read), read)) {
            rest = rest.mid(sign.size());
            break;
        }
    }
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
