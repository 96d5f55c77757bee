#include "store/connection.h"

namespace kolt {

QByteArray storedText(const Value& value)
{
    if (value.type() == Type::Date && value.isEmpty())
        return "0001-01-01";
    if (value.type() == Type::DateTime && value.isEmpty())
        return "0001-01-01 00:00:00";
    return value.toPlain().remove(QChar::Null).toUtf8();
}

QStringList keyNames(const Statement& lines)
{
    QStringList names;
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
