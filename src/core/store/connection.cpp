/*
 * Writes values as text that both databases take, and holds the SQL naming and layout reading that
 * work through any Connection. withLines() relies on keyNames() for the names of the key columns.
 */
#include "store/connection.h"

namespace kolt {

QByteArray storedText(const Value& value)
{
    switch (value.type()) {
    case Type::Integer: // the commonest, as every id is one
        return QByteArray::number(value.integer());
    case Type::Text:
        // PostgreSQL refuses a null character in text, so it is dropped; the string is copied only
        // when it has one.
        return value.text().contains(QChar::Null) ? QString(value.text()).remove(QChar::Null).toUtf8()
                                                  : value.text().toUtf8();
    case Type::Date:
        return value.isEmpty() ? "0001-01-01" : value.toPlain().toLatin1();
    case Type::DateTime:
        return value.isEmpty() ? "0001-01-01 00:00:00" : value.toPlain().toLatin1();
    case Type::Number:
        return value.number().toLatin1();
    case Type::Flag:
        break;
    }
    // Only a flag gets here, as the other types return above.
    return value.flag() ? "1" : "0";
}

QStringList keyNames(const Statement& lines)
{
    QStringList names;
    // One name fewer than the results, as the last is the amount: three results give k1 and k2.
    for (std::size_t i = 1; i < lines.results.size(); ++i)
        names << 'k' + QString::number(i);
    return names;
}

QString withLines(const Statement& lines)
{
    return "WITH lines (" + (keyNames(lines) << "amount").join(", ") + ") AS (" + lines.sql + ") ";
}

StoredLayout readLayout(Connection& connection, const QString& columnsSql, const QString& indexesSql)
{
    StoredLayout layout;
    connection.read({columnsSql, {}, {{Type::Text}, {Type::Text}}},
                    [&](Values& row) { layout.columns[row[0].text()] << row[1].text(); });
    connection.read({indexesSql, {}, {{Type::Text}}}, [&](Values& row) { layout.indexes << row[0].text(); });
    return layout;
}

} // namespace kolt
