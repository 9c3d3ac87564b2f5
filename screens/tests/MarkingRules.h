#pragma once

#include <QColor>
#include <QLocale>
#include <QString>
#include <QStringList>

// How a typed answer is judged. The tick, choice and list items need no rule of their own:
// the control's state is the verdict.
namespace MarkingRules {

// The text colours of the feedback labels "молодець" and "помилка".
inline const QColor rightColour{0x80, 0x00, 0x00};
inline const QColor wrongColour{0xC0, 0x00, 0x00};

// None: the item shows neither "молодець" nor "помилка".
enum class Verdict { Right, Wrong, None };

// Right only for an accepted text exactly as written: no trimming, no other normalisation.
Verdict typedText(const QString &text, const QStringList &accepted);

// The text read as a number in `locale` and compared with the key. Blank text, and the start of
// a number that nothing has been written after yet (a sign, a decimal separator), have no verdict;
// any other text that is not a finite number is wrong.
Verdict typedNumber(const QString &text, double key, const QLocale &locale = QLocale());

} // namespace MarkingRules
