// The verdict on a typed number, for any text, in several locales, against the rule it follows:
// the text is read as a number in the locale and compared with the key; blank text and the start
// of a number with nothing written after it yet (a sign, a decimal separator) have no verdict; any
// other text that is not a finite number is wrong.
//
// Input: the first byte picks the locale and the key; the rest is the text, as UTF-8 or, when the
// first byte's top bit is set, as UTF-16 (so that any code unit, a lone surrogate too, can occur).
#include "FuzzChecks.h"
#include "tests/MarkingRules.h"

#include <QLocale>
#include <cmath>

namespace {

using MarkingRules::Verdict;

const char *const localeNames[] = {"uk_UA", "en_US", "de_DE", "C", "fr_FR", "sv_SE", "ar_EG", "fa_IR", "he_IL", "ru_RU"};
const double keys[] = {600, 13, 0.5, -3, 0, 0.003, 2.5, 1000, -0.25, 1e6, 7.2, 340};

QString verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("Right");
    case Verdict::Wrong: return QStringLiteral("Wrong");
    case Verdict::None: return QStringLiteral("None");
    }
    return QStringLiteral("?");
}

bool hasDigit(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return true;
    return false;
}

// The rule worked out from the locale's own reading of numbers alone.
Verdict expected(const QString &text, double key, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Verdict::None;
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (ok && std::isfinite(value))
        return value == key ? Verdict::Right : Verdict::Wrong;
    // Not a number yet: it is the start of one when it holds no digit and a digit after it makes
    // a number ("-" becomes "-1", "," becomes ",1", "-," becomes "-,1").
    bool completes = false;
    locale.toDouble(trimmed + locale.toString(1), &completes);
    return completes && !hasDigit(trimmed) ? Verdict::None : Verdict::Wrong;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const std::size_t localeCount = std::size(localeNames), keyCount = std::size(keys);
    const unsigned pick = data[0] & 0x7F;
    const QLocale locale(QString::fromLatin1(localeNames[pick % localeCount]));
    const double key = keys[(pick / localeCount) % keyCount];
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const QString text = (data[0] & 0x80)
        ? QString(reinterpret_cast<const QChar *>(QByteArray(rest, qsizetype(size - 1)).constData()), qsizetype((size - 1) / 2))
        : QString::fromUtf8(rest, qsizetype(size - 1));

    const Verdict verdict = MarkingRules::typedNumber(text, key, locale);
    const Verdict oracle = expected(text, key, locale);
    if (verdict != oracle)
        fuzzFailure(QStringLiteral("typedNumber(\"%1\" [%2], %3, %4) is %5, the rule says %6")
                        .arg(text, QString::fromLatin1(text.toUtf8().toHex(' ')))
                        .arg(key)
                        .arg(locale.name(), verdictName(verdict), verdictName(oracle)));
    return 0;
}
