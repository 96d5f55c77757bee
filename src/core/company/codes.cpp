/*
 * Finds the next free code of a table, tests a value for uniqueness and checks variable symbols.
 * The next code comes from counting up and asking the database after each step, until a code is
 * free or too long for its column.
 */
#include "company/codes.h"

#include "base/text.h"
#include "store/database.h"

namespace kolt {

namespace {

bool isDigit(QChar character)
{
    return character >= '0' && character <= '9';
}

/// Counts up the last run of digits, which grows only when it was all nines.
QString successor(QString code)
{
    qsizetype at = code.size() - 1;
    while (at >= 0 && !isDigit(code[at]))
        --at;
    if (at < 0)
        return code + '1';
    // Trailing nines become zeros and carry to the left: "DM-099" gives "DM-100", "A99" runs out
    // of digits and gives "A100", and " 99" gives "100" at the same width.
    for (; at >= 0 && code[at] == '9'; --at)
        code[at] = '0';
    if (at >= 0 && isDigit(code[at]))
        code[at] = QChar(code[at].unicode() + 1);
    else if (at >= 0 && code.left(at + 1).trimmed().isEmpty()) // a number aligned to the right grows into its blanks
        code[at] = '1';
    else
        code.insert(at + 1, '1');
    return code;
}

} // namespace

bool Jedin(Database& database, const Record& record, const AnyColumn& column)
{
    // The record's own id is left out, so that a stored record does not clash with itself.
    return !database.exists(Query(record.table()).where(column == record.value(column) && idColumn != record.id()));
}

QString DejNejbl(Database& database, const Table& table, const Column<QString>& column, const QString& last)
{
    const int width = table.info(column).shape.width;
    QString code = withoutTrailingBlanks(last);
    do {
        code = successor(code);
        // A width of 0 sets no limit here.
        if (width > 0 && code.size() > width)
            return {};
    } while (database.exists(Query(table).where(column == code)));
    return code;
}

bool Dej_Test_VS(const QString& symbol)
{
    const QString trimmed = symbol.trimmed();
    return trimmed.size() <= 10 && std::ranges::all_of(trimmed, isDigit);
}

} // namespace kolt
