// Whatever bytes a screen's definition and its texts file hold, loading them with the aid's
// vocabulary gives a definition or faults of the form "file:line: what is wrong", never throws.
//
// Input: the definition, then optionally a NUL byte and the texts file, then optionally another NUL
// byte and the screen's name (the definition's file name without ".yaml"; "tila" when absent).
#include "FuzzChecks.h"
#include "DefinitionLoader.h"
#include "ScreenExtensions.h"

#include <QRegularExpression>

namespace {

bool wellFormed(const QString &fault, const QString &file)
{
    if (file.isEmpty() || !fault.startsWith(file + QLatin1Char(':')))
        return false;
    static const QRegularExpression lineAndText(QStringLiteral("\\A[1-9][0-9]*: \\S"));
    return lineAndText.match(fault.mid(file.size() + 1)).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const StepVocabulary vocabulary = aidVocabulary();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype firstNul = bytes.indexOf('\0');
    const qsizetype secondNul = firstNul < 0 ? -1 : bytes.indexOf('\0', firstNul + 1);
    // A name as the aid's files have them: up to 16 small letters, digits and '_'.
    QString name;
    for (qsizetype i = secondNul + 1; secondNul >= 0 && i < bytes.size() && name.size() < 16; ++i) {
        const char c = bytes[i];
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            name += QLatin1Char(c);
    }
    if (name.isEmpty())
        name = QStringLiteral("tila");

    DefinitionText text;
    text.file = QStringLiteral("screens/textbook/%1.yaml").arg(name);
    text.yaml = firstNul < 0 ? bytes : bytes.left(firstNul);
    if (firstNul >= 0) {
        text.contentFile = QStringLiteral("content/texts/%1.yaml").arg(name);
        text.contentYaml = bytes.mid(firstNul + 1, (secondNul < 0 ? bytes.size() : secondNul) - firstNul - 1);
    }

    LoadResult result;
    try {
        result = loadScreenDefinition(text, vocabulary);
    } catch (...) {
        fuzzFailure(QStringLiteral("loadScreenDefinition threw"));
    }
    if (!result.definition == result.faults.isEmpty())
        fuzzFailure(QStringLiteral("a definition came with faults, or neither came"));
    for (const QString &fault : std::as_const(result.faults))
        if (!wellFormed(fault, text.file) && !wellFormed(fault, text.contentFile))
            fuzzFailure(QStringLiteral("a fault not of the form \"file:line: ...\": ") + fault);
    return 0;
}
