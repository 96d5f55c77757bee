/*
 * Turns texts of outside files into numbers, counts, dates, texts and codes, or throws a
 * ValueRefusal that names the record and the field. The readers trim the text first and let a
 * blank one pass as no value. Numbers, counts and dates must match a strict pattern before they
 * are converted, so nothing is read in part. Refusals go through refuseReadValue(), whose wording
 * readValueRefusal() also gives without throwing.
 */
#include "base/reading.h"

#include "base/error.h"
#include "base/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace kolt {
namespace {

const QString readingTitle = "Načtení souboru";

QString quoted(const QString& text)
{
    return "„" + readableText(shortened(text, 40), 1) + "“";
}

} // namespace

QString readValueRefusal(const ReadPlace& place, const QString& reason)
{
    // The fallback also keeps the text from being empty, which the access to its first letter
    // needs.
    QString where = place.record.isEmpty() ? QString("Soubor") : place.record;
    where[0] = where[0].toUpper();
    // One arg() call fills the three places in a single pass, so a "%1" inside the file's own
    // words stays as it is.
    return QString("%1, údaj %2: %3").arg(where, place.field, reason);
}

void refuseReadValue(const ReadPlace& place, const QString& reason)
{
    throw ValueRefusal(readValueRefusal(place, reason), readingTitle);
}

bool isWrittenNumber(const QString& text)
{
    // Digits may be missing on one side of the point, not on both: "5." and ".5" pass, "." does
    // not.
    static const QRegularExpression decimal(R"(^[-+]?(\d+([.,]\d*)?|[.,]\d+)$)");
    return decimal.match(text.trimmed()).hasMatch();
}

std::optional<Decimal> readNumber(const QString& text, const ReadPlace& place)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Decimal::parse() also takes blanks between digits, as in "1 234,50", so the stricter shape
    // is tested before it.
    if (!isWrittenNumber(trimmed))
        refuseReadValue(place, quoted(text) + " není číslo.");
    const std::optional<Decimal> number = Decimal::parse(QString(trimmed).replace(',', '.'));
    // The shape is known to be right here, so a failure is put down to the number of digits.
    if (!number)
        refuseReadValue(place, quoted(text) + " má více číslic, než program uchová.");
    return number;
}

Decimal readNumber(const QString& text, const ReadPlace& place, const Decimal& missing)
{
    return readNumber(text, place).value_or(missing);
}

std::optional<int> readCount(const QString& text, const ReadPlace& place)
{
    // Nine digits reach 999 999 999 at most, which fits an int, so toInt() below cannot overflow.
    static const QRegularExpression digits(R"(^\d{1,9}$)");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (!digits.match(trimmed).hasMatch())
        refuseReadValue(place, quoted(text) + " není celé nezáporné číslo.");
    return trimmed.toInt();
}

QString notAFlag(const QString& text)
{
    return quoted(text) + " není ano ani ne.";
}

QString givenMoreThanOnce(qsizetype times)
{
    static const QStringList spelt{"dvakrát", "třikrát", "čtyřikrát"};
    // The list starts at two, so `times` must be at least 2: 2 gives "dvakrát", 4 gives
    // "čtyřikrát" and 5 falls through to "5krát".
    const QString often = times - 2 < spelt.size() ? spelt[times - 2] : QString("%1krát").arg(times);
    return "je v souboru " + often + ", nelze poznat, která z hodnot platí.";
}

QString beyondReadYears(const QString& text)
{
    return QString("%1 leží mimo roky %2 až %3.").arg(quoted(text)).arg(firstReadYear).arg(lastReadYear);
}

Date readDate(const QString& text, const ReadPlace& place, DateForm form)
{
    static const QRegularExpression iso(R"(^(\d{4})-(\d{2})-(\d{2})$)");
    static const QRegularExpression czech(R"(^(\d{1,2})\.\s*(\d{1,2})\.\s*(\d{4})$)");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QRegularExpressionMatch match = (form == DateForm::Iso ? iso : czech).match(trimmed);
    const QString expected = form == DateForm::Iso ? "rok-měsíc-den" : "den.měsíc.rok";
    if (!match.hasMatch())
        refuseReadValue(place, quoted(text) + " není datum v zápisu " + expected + ".");
    // The two patterns capture in opposite order: year, month, day in ISO and day, month, year in
    // Czech. The month is second in both.
    const int year = match.captured(form == DateForm::Iso ? 1 : 3).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(form == DateForm::Iso ? 3 : 1).toInt();
    // Tested before the date is built, so that a year such as 1800 is refused for its range and
    // not as an unreal day.
    if (!isReadYear(year))
        refuseReadValue(place, beyondReadYears(text));
    const Date date(year, month, day);
    if (date.isEmpty())
        refuseReadValue(place, quoted(text) + " není skutečný den.");
    return date;
}

std::optional<QChar> controlCharacterIn(const QString& text, bool isNote)
{
    const auto isControl = [isNote](QChar letter) {
        const bool control = letter < ' ' || (letter >= QChar(0x7F) && letter <= QChar(0x9F)); // DEL and the C1 set
        return control && !(isNote && (letter == '\n' || letter == '\r' || letter == '\t'));
    };
    const auto found = std::ranges::find_if(text, isControl);
    return found == text.end() ? std::nullopt : std::optional(*found);
}

void refuseControlCharacters(const QString& text, bool isNote, const ReadPlace& place)
{
    if (const auto control = controlCharacterIn(text, isNote))
        refuseReadValue(place, QString("text obsahuje řídicí znak s kódem %1.").arg(control->unicode()));
}

std::optional<QChar> directionMarkIn(const QString& text)
{
    const auto turns = [](QChar letter) {
        return (letter >= QChar(0x202A) && letter <= QChar(0x202E)) ||
               (letter >= QChar(0x2066) && letter <= QChar(0x2069));
    };
    const auto found = std::ranges::find_if(text, turns);
    return found == text.end() ? std::nullopt : std::optional(*found);
}

// readText() does not look for these marks, so a reader that refuses them calls this as well.
void refuseDirectionMarks(const QString& text, const ReadPlace& place)
{
    if (const auto mark = directionMarkIn(text))
        refuseReadValue(place, QString("text obsahuje znak s kódem %1, který mění směr písma.").arg(mark->unicode()));
}

QString readText(const QString& text, int width, const ReadPlace& place)
{
    const QString trimmed = text.trimmed();
    const int most = width > 0 ? width : longestReadNote;
    // The length is taken after trimming, so blanks around a text do not count towards the width.
    // A text too long is refused, not cut.
    if (trimmed.size() > most)
        refuseReadValue(
            place,
            QString("text %1 má %2 znaků, pole jich pojme %3.").arg(quoted(trimmed)).arg(trimmed.size()).arg(most));
    // Line ends at the edges are already trimmed off, so in a text with a width only those inside
    // it are refused.
    refuseControlCharacters(trimmed, width == 0, place);
    return trimmed;
}

QString readCode(const QString& text, int width, const QStringList& known, const ReadPlace& place)
{
    const QString code = readText(text, width, place);
    // The comparison is exact, including upper and lower case.
    if (!code.isEmpty() && !known.contains(code))
        refuseReadValue(place, quoted(code) + " číselník nezná.");
    return code;
}

} // namespace kolt
