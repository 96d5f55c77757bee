#include "platform/gpc.h"

#include "base/error.h"
#include "base/reading.h"
#include "base/text.h"
#include "platform/code_pages.h"

#include <QStringDecoder>

namespace kolt {

namespace {

constexpr int lineWidth = 128;
/// The header may lack its trailing filler.
constexpr int headerWidth = 114;

/// Reads the fields of one line, and names the line when one of them is not what it should be.
class LineReader {
public:
    LineReader(QString text, int number) : m_text(std::move(text)), m_number(number) {}

    /// A control character has no place in a text of the bank's: the line is damaged.
    QString text(int from, int to) const
    {
        const QString part = m_text.mid(from, to - from);
        if (const auto control = controlCharacterIn(part, false))
            fail(QString("obsahuje na pozici %1 řídicí znak s kódem %2")
                     .arg(from + part.indexOf(*control) + 1)
                     .arg(control->unicode()));
        return part.trimmed();
    }

    QString digits(int from, int to) const
    {
        const QString part = m_text.mid(from, to - from);
        for (qsizetype at = 0; at < part.size(); ++at)
            if (part[at] < '0' || part[at] > '9') // other scripts' digits count nothing
                fail(QString("na pozici %1 očekává číslici").arg(from + at + 1));
        return part;
    }

    Decimal hellers(int from, int to) const { return Decimal::fromScaled(digits(from, to).toLongLong(), 2); }

    /// An amount of the header, with its sign in the character after it.
    Decimal signedHellers(int from, int to) const
    {
        const QChar sign = m_text.at(to);
        if (sign != '+' && sign != '-' && sign != '0')
            fail(QString("na pozici %1 očekává znaménko").arg(to + 1));
        return sign == '-' ? -hellers(from, to) : hellers(from, to);
    }

    /// A date as DDMMYY; zeros stand for none.
    Date date(int from) const
    {
        const QString ddmmyy = digits(from, from + 6);
        if (ddmmyy == "000000")
            return {};
        const QDate date(2000 + ddmmyy.mid(4, 2).toInt(), ddmmyy.mid(2, 2).toInt(), ddmmyy.left(2).toInt());
        if (!date.isValid())
            fail(QString("má na pozici %1 neplatné datum %2").arg(from + 1).arg(ddmmyy));
        return Date(date);
    }

    /// A date that must be given.
    Date requiredDate(int from) const
    {
        const Date given = date(from);
        if (given.isEmpty())
            fail(QString("má na pozici %1 prázdné datum").arg(from + 1));
        return given;
    }

    [[noreturn]] void fail(const QString& what) const { refuseGpcLine(m_number, what); }

private:
    QString m_text;
    int m_number;
};

/// "0000192000145399" as "19-2000145399".
QString accountOf(const QString& sixteen)
{
    const QString prefix = QString::number(sixteen.left(6).toLongLong());
    const QString number = QString::number(sixteen.mid(6).toLongLong());
    return prefix == "0" ? number : prefix + '-' + number;
}

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == '0')
        ++first;
    return digits.mid(first);
}

GpcStatement headerOf(const LineReader& line, int number)
{
    GpcStatement statement;
    statement.line = number;
    statement.account = accountOf(line.digits(3, 19));
    statement.accountName = line.text(19, 39);
    statement.previousDate = line.date(39);
    statement.previousBalance = line.signedHellers(45, 59);
    statement.closingBalance = line.signedHellers(60, 74);
    statement.debits = line.signedHellers(75, 89);
    statement.credits = line.signedHellers(90, 104);
    statement.number = line.digits(105, 108);
    statement.date = line.requiredDate(108);
    return statement;
}

GpcMovement movementOf(const LineReader& line, int number)
{
    GpcMovement movement;
    movement.line = number;
    const QString counter = line.digits(19, 35);
    const QString bank = line.digits(73, 77);
    if (counter.toLongLong() != 0)
        movement.counterAccount = accountOf(counter) + (bank.toInt() != 0 ? '/' + bank : QString());
    movement.transaction = withoutLeadingZeros(line.digits(35, 48));
    const QString code = line.text(60, 61);
    if (code != "1" && code != "2" && code != "4" && code != "5")
        line.fail("má neznámý kód účtování " + code);
    movement.credit = code == "2" || code == "4";
    movement.reversal = code == "4" || code == "5";
    const Decimal amount = line.hellers(48, 60);
    movement.amount = movement.credit ? amount : -amount;
    movement.variabil = withoutLeadingZeros(line.digits(61, 71));
    movement.konstant = withoutLeadingZeros(line.digits(77, 81));
    movement.specific = withoutLeadingZeros(line.digits(81, 91));
    movement.valueDate = line.requiredDate(91);
    movement.counterName = line.text(97, 117);
    return movement;
}

/// A credit and its reversal count in the credits, a debit and its reversal in the debits.
bool isOnCreditSide(const GpcMovement& movement)
{
    return movement.credit != movement.reversal;
}

/// The turnovers of both sides, as the header states them: reversals subtract.
struct Turnovers {
    Decimal credits;
    Decimal debits;
};

Turnovers turnoversOf(const GpcMovements& movements)
{
    Turnovers sums;
    for (const GpcMovement& movement : movements) {
        if (isOnCreditSide(movement))
            sums.credits += movement.amount;
        else
            sums.debits -= movement.amount;
    }
    return sums;
}

} // namespace

QStringList GpcStatement::discrepancies() const
{
    QStringList faults;
    if (previousBalance + credits - debits != closingBalance)
        faults << QString("Počáteční zůstatek %1 s příjmy %2 a výdaji %3 nedává konečný zůstatek %4.")
                      .arg(previousBalance.toCzech(), credits.toCzech(), debits.toCzech(), closingBalance.toCzech());
    const Turnovers found = turnoversOf(movements);
    if (found.credits != credits)
        faults << QString("Příjmy položek %1 nesouhlasí s příjmy %2 v hlavičce výpisu.")
                      .arg(found.credits.toCzech(), credits.toCzech());
    if (found.debits != debits)
        faults << QString("Výdaje položek %1 nesouhlasí s výdaji %2 v hlavičce výpisu.")
                      .arg(found.debits.toCzech(), debits.toCzech());
    return faults;
}

namespace {

/// The statement's text is UTF-8 where every byte of it is, else Windows-1250; a file is judged whole, a piece at a
/// time, so that its text is never held whole beside its bytes.
bool isUtf8(QByteArrayView file)
{
    constexpr qsizetype piece = 64 * 1024;
    QStringDecoder utf8(QStringConverter::Utf8);
    for (qsizetype at = 0; at < file.size() && !utf8.hasError(); at += piece)
        [[maybe_unused]] const QString text = utf8(file.sliced(at, std::min(piece, file.size() - at)));
    return !utf8.hasError();
}

/// The first byte of a line that is no UTF-8, for a file that says it is.
int firstLineNotUtf8(QByteArrayView file)
{
    int number = 1;
    for (qsizetype from = 0; from < file.size(); ++number) {
        const qsizetype end = file.indexOf('\n', from);
        const QByteArrayView line = file.sliced(from, (end < 0 ? file.size() : end) - from);
        QStringDecoder utf8(QStringConverter::Utf8);
        [[maybe_unused]] const QString text = utf8(line);
        if (utf8.hasError())
            return number;
        from = end < 0 ? file.size() : end + 1;
    }
    return number;
}

} // namespace

void refuseGpcLine(int number, const QString& what)
{
    throw Error(QString("Výpis nelze načíst: řádek %1 %2.").arg(number).arg(what));
}

GpcLine readGpcLine(QString text, int number)
{
    if (text.endsWith('\r'))
        text.chop(1);
    if (text.trimmed().isEmpty())
        return {};
    const LineReader line(text, number);
    // A line that holds another, or runs on past its fields, would lose what the reader does not look at.
    if (text.contains('\r'))
        line.fail("končí jen znakem CR; řádky výpisu mají končit znaky CR LF nebo LF");
    if (text.size() > lineWidth && !text.mid(lineWidth).trimmed().isEmpty())
        line.fail(QString("je delší než řádek výpisu (%1 znaků místo %2)").arg(text.size()).arg(lineWidth));
    const QString type = text.left(3);
    GpcLine read;
    if (type == "074") {
        if (text.size() < headerWidth)
            line.fail(QString("je kratší než hlavička výpisu (%1 znaků místo %2)").arg(text.size()).arg(lineWidth));
        read.type = GpcLine::Type::Header;
        read.header = headerOf(line, number);
    } else if (type == "075") {
        if (text.size() < lineWidth)
            line.fail(QString("je kratší než položka výpisu (%1 znaků místo %2)").arg(text.size()).arg(lineWidth));
        read.type = GpcLine::Type::Item;
        if (const QString own = line.digits(3, 19); own.toLongLong() != 0)
            read.account = accountOf(own);
        read.item = movementOf(line, number);
    } else if (type == "076" || type == "078" || type == "079") {
        read.type = GpcLine::Type::Advice;
        read.advice = line.text(3, lineWidth);
    } else {
        line.fail("nezačíná typem záznamu 074 ani 075");
    }
    return read;
}

namespace {

/// The lines of a file from a place on, decoded, each with its number.
class FileLines {
public:
    FileLines(QByteArrayView file, bool utf8, qsizetype from, int number)
        : m_file(file), m_utf8(utf8), m_from(from), m_number(number)
    {}

    bool atEnd() const { return m_from >= m_file.size(); }
    int number() const { return m_number; }

    /// The next line; its number is number() after it.
    QString next()
    {
        ++m_number;
        const qsizetype end = m_file.indexOf('\n', m_from);
        const QByteArrayView bytes = m_file.sliced(m_from, (end < 0 ? m_file.size() : end) - m_from);
        m_from = end < 0 ? m_file.size() : end + 1;
        return m_utf8 ? QString::fromUtf8(bytes) : fromCodePage(bytes, CodePage::Windows1250);
    }

    /// Where the next line begins.
    qsizetype place() const { return m_from; }

private:
    QByteArrayView m_file;
    bool m_utf8;
    qsizetype m_from;
    int m_number;
};

/// Appends a further line of advice, with a blank between the two.
void addAdvice(QString& advice, const QString& more)
{
    if (!advice.isEmpty() && !more.isEmpty())
        advice += ' ';
    advice += more;
}

} // namespace

GpcMovement GpcMovements::at(qsizetype index) const
{
    const Place& place = m_places.at(static_cast<std::size_t>(index));
    FileLines lines(m_file, m_utf8, place.at, place.line - 1);
    GpcMovement movement = readGpcLine(lines.next(), place.line).item;
    // Its advice is in the lines after it, up to the next item or header; blank lines among them are passed over.
    // Appended in place: a statement may give a movement many thousand lines of advice.
    while (!lines.atEnd()) {
        const int number = lines.number() + 1;
        const GpcLine line = readGpcLine(lines.next(), number);
        if (line.type == GpcLine::Type::Header || line.type == GpcLine::Type::Item)
            break;
        addAdvice(movement.advice, line.advice);
    }
    return movement;
}

std::vector<GpcStatement> readGpc(QByteArray file)
{
    if (file.startsWith("\xff\xfe") || file.startsWith("\xfe\xff"))
        throw Error("Soubor je v kódování UTF-16. Uložte jej v kódování Windows-1250 nebo UTF-8.");
    const QByteArrayView mark("\xef\xbb\xbf");
    const qsizetype start = file.startsWith(mark) ? mark.size() : 0;
    const QByteArrayView text = QByteArrayView(file).sliced(start);
    const bool utf8 = isUtf8(text);
    if (start > 0 && !utf8)
        throw Error(QString("Výpis nelze načíst: soubor začíná značkou kódování UTF-8, ale řádek %1 v kódování UTF-8 "
                            "není. Uložte celý soubor v kódování Windows-1250 bez značky, nebo v UTF-8.")
                        .arg(firstLineNotUtf8(text)));
    std::vector<GpcStatement> statements;
    // A line at a time: neither the file's text nor its lines are held beside its bytes, and a blank line costs
    // nothing. Each item is read whole, so that a damaged one refuses the file, and kept as its place alone.
    bool afterItem = false;
    for (FileLines lines(file, utf8, start, 0); !lines.atEnd();) {
        const qsizetype at = lines.place();
        const int number = lines.number() + 1;
        GpcLine line = readGpcLine(lines.next(), number);
        switch (line.type) {
        case GpcLine::Type::Blank:
            break;
        case GpcLine::Type::Header:
            line.header.movements.m_file = file;
            line.header.movements.m_utf8 = utf8;
            statements.push_back(std::move(line.header));
            afterItem = false;
            break;
        case GpcLine::Type::Item:
            if (statements.empty())
                refuseGpcLine(number, "je položkou bez hlavičky výpisu");
            // Every item is of the account that its header names: one of another would be booked into the wrong
            // account.
            if (!line.account.isEmpty() && line.account != statements.back().account)
                refuseGpcLine(number, QString("je položkou účtu %1, ne účtu %2 z hlavičky výpisu")
                                          .arg(line.account, statements.back().account));
            statements.back().movements.m_places.push_back({at, number});
            afterItem = true;
            break;
        case GpcLine::Type::Advice:
            if (!afterItem)
                refuseGpcLine(number, "doplňuje položku, která mu nepředchází");
            break;
        }
    }
    if (statements.empty())
        throw Error("Soubor neobsahuje žádný výpis ve formátu ABO (GPC).");
    return statements;
}

QString gpcAccountDigits(const QString& account)
{
    const QString number = account.section('/', 0, 0).trimmed();
    const QString prefix = number.contains('-') ? number.section('-', 0, 0) : QString();
    const QString main = number.section('-', -1);
    return prefix.rightJustified(6, '0') + main.rightJustified(10, '0');
}

} // namespace kolt
