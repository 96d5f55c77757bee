#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "base/error.h"

#include <QStringList>

#include <optional>

namespace kolt {

/// A field of a register that a text read from a file goes to: the characters that it keeps, and how a refusal names
/// it, by its register's caption and its own ("Číselník organizací – Ulice").
struct ReadField {
    int width = 0;
    QString caption;
};

/// Where a value read from an outside file stands: the record as a person finds it in the file ("faktura FV26001,
/// řádek 3") and the field as the file names it ("InvoicedQuantity"). A refused value names both.
struct ReadPlace {
    QString record;
    QString field;

    ReadPlace at(const QString& otherField) const { return {record, otherField}; }
};

// Every reader of outside files takes its values by these, so that a value is stored as the file gives it or the file
// is refused: nothing read is replaced by a default, a nought or a cut. Each is a Refusal naming the place where the
// value cannot be taken. A blank text is no value, and the reader decides what a missing value means.

/// The most characters of a note or another text without a width that a file may bring.
inline constexpr int longestReadNote = 65'535;

/// Whether the text is a decimal number as readNumber() takes it, between blanks.
bool isWrittenNumber(const QString& text);
/// A decimal number with a point or a comma and an optional sign ("-1234.5", "1,5"); nothing for a blank text.
/// An exponent, a unit or a blank inside is refused, never read as far as it goes.
std::optional<Decimal> readNumber(const QString& text, const ReadPlace& place);
/// As readNumber(), with `missing` for a blank text.
Decimal readNumber(const QString& text, const ReadPlace& place, const Decimal& missing);
/// A whole number without sign or point, for counts and days; nothing for a blank text.
std::optional<int> readCount(const QString& text, const ReadPlace& place);

/// How a file writes its dates.
enum class DateForm {
    Iso,   ///< "2026-03-10"
    Czech, ///< "10.03.2026" or "10.3.2026"
};

/// The first and the last year of the days that the readers take.
inline constexpr int firstReadYear = 1900;
inline constexpr int lastReadYear = 2099;
/// Whether the year lies among those.
constexpr bool isReadYear(int year)
{
    return year >= firstReadYear && year <= lastReadYear;
}
/// Why a value that the text gives is refused for a year beyond those, in the readers' words.
QString beyondReadYears(const QString& text);
/// Why a text is refused where a flag is kept, in the readers' words.
QString notAFlag(const QString& text);
/// Why a value that a file gives more than once, `times` in all, is refused, in the readers' words: nothing tells which
/// of them holds, and to take one would drop the others without a word.
QString givenMoreThanOnce(qsizetype times);

/// A day of the years 1900 to 2099 in the file's form; the empty date for a blank text. A day that cannot be
/// (30 February) or lies beyond those years is refused.
Date readDate(const QString& text, const ReadPlace& place, DateForm form = DateForm::Iso);

/// The first control character of the text (below the blank, DEL, or of the upper set U+0080 to U+009F), which no
/// name, code or other text of a person holds; a note keeps its line ends and tabs. Nothing for a text without one.
std::optional<QChar> controlCharacterIn(const QString& text, bool isNote);
/// Refuses a text that holds such a control character, naming its code.
void refuseControlCharacters(const QString& text, bool isNote, const ReadPlace& place);

/// The first mark of the text that turns the direction of writing (U+202A to U+202E, U+2066 to U+2069), by which a
/// name would read otherwise than it is stored. Nothing for a text without one.
std::optional<QChar> directionMarkIn(const QString& text);
/// Refuses a text that holds such a mark, naming its code.
void refuseDirectionMarks(const QString& text, const ReadPlace& place);

/// A text of at most `width` characters, without its surrounding blanks; a width of 0 is a note's, longestReadNote.
/// A control character inside it is refused, one that a note keeps aside.
QString readText(const QString& text, int width, const ReadPlace& place);

/// A code of a text of at most `width` characters that `known` holds; the empty code for a blank text.
QString readCode(const QString& text, int width, const QStringList& known, const ReadPlace& place);

/// Refuses the value at the place with the reason, in the words that the reading functions use.
[[noreturn]] void refuseReadValue(const ReadPlace& place, const QString& reason);
/// Those words, for a reader that goes on past the value.
QString readValueRefusal(const ReadPlace& place, const QString& reason);

/// What refuseReadValue() throws: a value of a file that cannot be taken, named by its place in the file's record,
/// so that whoever reads the file can name the file too.
class ValueRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

} // namespace kolt
