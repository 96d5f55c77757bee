#include "store/kept_totals.h"

#include "store/node.h"
#include "store/sql_writer.h"

#include <algorithm>
#include <functional>

namespace kolt {

namespace {

QString literal(const QString& text)
{
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

QString functionName(const Table& table)
{
    return quoted("kolt_keep_" + table.name());
}

QString triggerName(const Table& table, const QString& event)
{
    return quoted("kolt_keep_" + table.name() + "_" + event);
}

/// `('', count), ('porizov', change), ...`: the change of the count, unless it is empty, and of each kept field.
QString changes(const Table& table, const QString& count, const std::function<QString(const QString&)>& of)
{
    QStringList rows;
    if (!count.isEmpty())
        rows << "('', " + count + ")";
    for (const AnyColumn& field : table.keptTotals())
        rows << QString("(%1, %2)").arg(literal(field.name()), of(quoted(field.name())));
    return rows.join(", ");
}

/// Records the changes on PostgreSQL, leaving out those that change nothing, as an edit of a name does not.
QString recorded(const Table& table, const QString& from, const QString& changeRows)
{
    return QString("INSERT INTO kolt_kept_changes SELECT %1, column1, column2 FROM %2(VALUES %3) AS change "
                   "WHERE column2 <> 0")
        .arg(literal(table.name()), from, changeRows);
}

// SQLite has triggers for each record only. Its writers take turns and it updates a row in place, so its triggers add
// each record's change to the kept rows at once.
QStringList sqliteTriggers(const Table& table)
{
    const auto trigger = [&](const QString& event, const QString& on, const QString& count,
                             const std::function<QString(const QString&)>& of) {
        QString cases = count.isEmpty() ? "" : "WHEN '' THEN " + count + ' ';
        for (const AnyColumn& field : table.keptTotals())
            cases += QString("WHEN %1 THEN %2 ").arg(literal(field.name()), of(quoted(field.name())));
        return QString("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN UPDATE kolt_kept_totals SET total = total + "
                       "CASE column_name %4ELSE 0 END WHERE table_name = %5; END")
            .arg(triggerName(table, event), on, quoted(table.name()), cases, literal(table.name()));
    };
    QStringList fields;
    for (const AnyColumn& field : table.keptTotals())
        fields << quoted(field.name());
    return {trigger("insert", "INSERT", "1", [](const QString& field) { return "NEW." + field; }),
            trigger("delete", "DELETE", "-1", [](const QString& field) { return "-OLD." + field; }),
            trigger("update", "UPDATE OF " + fields.join(", "), "",
                    [](const QString& field) { return "NEW." + field + " - OLD." + field; })};
}

/// `(SELECT count(*) AS records, sum("porizov") AS "porizov", ... FROM added) added, `
QString sumsOver(const Table& table, const QString& records)
{
    QStringList sums{"count(*) AS records"};
    for (const AnyColumn& field : table.keptTotals())
        sums << QString("sum(%1) AS %1").arg(quoted(field.name()));
    return QString("(SELECT %1 FROM %2) %2, ").arg(sums.join(", "), records);
}

// On PostgreSQL a trigger for each statement sees all its records at once, so that an import of many cards in one
// statement records its changes once. TRUNCATE skips the triggers of deletion and has one of its own.
QStringList postgresTriggers(const Table& table)
{
    const QString name = literal(table.name());
    const auto added = [](const QString& field) { return "added." + field; };
    const auto removed = [](const QString& field) { return "-removed." + field; };
    const auto changed = [](const QString& field) { return "added." + field + " - removed." + field; };
    const QString body =
        QString("BEGIN\n"
                "    IF TG_OP = 'INSERT' THEN %1;\n"
                "    ELSIF TG_OP = 'DELETE' THEN %2;\n"
                "    ELSIF TG_OP = 'UPDATE' THEN %3;\n"
                "    ELSE\n"
                "        DELETE FROM kolt_kept_changes WHERE table_name = %4;\n"
                "        UPDATE kolt_kept_totals SET total = 0 WHERE table_name = %4;\n"
                "    END IF;\n"
                "    RETURN NULL;\n"
                "END")
            .arg(recorded(table, sumsOver(table, "added") + "LATERAL ", changes(table, "added.records", added)),
                 recorded(table, sumsOver(table, "removed") + "LATERAL ", changes(table, "-removed.records", removed)),
                 recorded(table, sumsOver(table, "added") + sumsOver(table, "removed") + "LATERAL ",
                          changes(table, "", changed)),
                 name);
    const auto trigger = [&](const QString& event, const QString& referencing) {
        return QString("CREATE TRIGGER %1 AFTER %2 ON %3 %4 FOR EACH STATEMENT EXECUTE FUNCTION %5()")
            .arg(triggerName(table, event.toLower()), event, quoted(table.name()), referencing, functionName(table));
    };
    return {"CREATE FUNCTION " + functionName(table) + "() RETURNS trigger LANGUAGE plpgsql AS $$" + body + "$$",
            trigger("INSERT", "REFERENCING NEW TABLE AS added"), trigger("DELETE", "REFERENCING OLD TABLE AS removed"),
            trigger("UPDATE", "REFERENCING OLD TABLE AS removed NEW TABLE AS added"), trigger("TRUNCATE", "")};
}

QStringList dropTriggers(const Table& table, Dialect dialect)
{
    if (dialect == Dialect::Postgres)
        return dropKeptTotals(table);
    QStringList statements;
    for (const char* event : {"insert", "delete", "update"})
        statements << "DROP TRIGGER IF EXISTS " + triggerName(table, event);
    return statements;
}

bool isKept(const Table& table, const AnyColumn& column)
{
    return std::ranges::any_of(table.keptTotals(), [&](const AnyColumn& kept) { return kept.sameName(column); });
}

} // namespace

// SQLite keeps a number as a count of its last decimal place, so a kept sum is such a count too. A sum that outgrows
// it fails, where SQLite would go on in floating point.
QStringList createKeptTotals(Dialect dialect)
{
    const QString number = dialect == Dialect::Sqlite ? "integer" : "numeric";
    const QString whole = dialect == Dialect::Sqlite ? " CHECK (typeof(total) = 'integer')" : "";
    return {QString("CREATE TABLE kolt_kept_totals (table_name text NOT NULL, column_name text NOT NULL, "
                    "total %1 NOT NULL%2, PRIMARY KEY (table_name, column_name))")
                .arg(number, whole),
            QString("CREATE TABLE kolt_kept_changes (table_name text NOT NULL, column_name text NOT NULL, "
                    "change %1 NOT NULL)")
                .arg(number),
            "CREATE INDEX kolt_kept_changes_by_field ON kolt_kept_changes (table_name, column_name)"};
}

QStringList keepTotals(const Table& table, Dialect dialect)
{
    const QString name = literal(table.name());
    QStringList statements = dropTriggers(table, dialect);
    statements << "DELETE FROM kolt_kept_totals WHERE table_name = " + name
               << "DELETE FROM kolt_kept_changes WHERE table_name = " + name;
    if (table.keptTotals().empty())
        return statements;
    QStringList rows{QString("(%1, '', (SELECT count(*) FROM %2))").arg(name, quoted(table.name()))};
    for (const AnyColumn& field : table.keptTotals())
        rows << QString("(%1, %2, (SELECT coalesce(sum(%3), 0) FROM %4))")
                    .arg(name, literal(field.name()), quoted(field.name()), quoted(table.name()));
    statements << "INSERT INTO kolt_kept_totals VALUES " + rows.join(", ");
    return statements << (dialect == Dialect::Sqlite ? sqliteTriggers(table) : postgresTriggers(table));
}

std::map<QString, QStringList> keptFields(Connection& connection)
{
    std::map<QString, QStringList> kept;
    connection.read({"SELECT table_name, column_name FROM kolt_kept_totals WHERE column_name <> ''",
                     {},
                     {{Type::Text}, {Type::Text}}},
                    [&](Values& row) { kept[row[0].text()] << row[1].text(); });
    return kept;
}

// Deleting the changes and adding them is one statement, so that of two workstations that fold at once each adds
// exactly the changes that it deleted.
std::optional<Statement> foldKeptChanges(const Table& table, Dialect dialect)
{
    if (dialect == Dialect::Sqlite)
        return std::nullopt;
    return Statement{
        "WITH moved AS (DELETE FROM kolt_kept_changes WHERE table_name = $1 RETURNING column_name, change), "
        "sums AS (SELECT column_name, sum(change) AS change FROM moved GROUP BY column_name) "
        "UPDATE kolt_kept_totals kept SET total = kept.total + sums.change FROM sums "
        "WHERE kept.table_name = $1 AND kept.column_name = sums.column_name",
        {{table.name()}}};
}

std::optional<Statement> tidyKeptChanges(Dialect dialect)
{
    // SKIP_LOCKED: another workstation's vacuum of it is as good.
    if (dialect == Dialect::Sqlite)
        return std::nullopt;
    return Statement{"VACUUM (SKIP_LOCKED) kolt_kept_changes"};
}

std::optional<Statement> readKeptTotals(const Query& query, const Terms& numbers)
{
    const Table& table = query.table();
    if (table.keptTotals().empty() || !query.filter().isEmpty() || !query.joins().empty() || !query.groups().empty() ||
        query.maxCount())
        return std::nullopt;
    Statement statement{{}, {{table.name()}}};
    QStringList sums;
    const auto kept = [&](const QString& field, const Shape& shape) {
        statement.parameters.push_back({field});
        statement.results.push_back(shape);
        sums << QString("(SELECT total FROM kolt_kept_totals WHERE table_name = $1 AND column_name = $%1) + "
                        "(SELECT coalesce(sum(change), 0) FROM kolt_kept_changes "
                        "WHERE table_name = $1 AND column_name = $%1)")
                    .arg(statement.parameters.size());
    };
    for (const Term& number : numbers) {
        const Node& node = number.node();
        if (node.kind != Node::Kind::Column || (node.column->table() && *node.column->table() != table) ||
            !isKept(table, *node.column))
            return std::nullopt;
        kept(node.column->name(), table.info(*node.column).shape);
    }
    kept("", {Type::Integer});
    statement.sql = "SELECT " + sums.join(", ");
    return statement;
}

QStringList dropKeptTotals(const Table& table)
{
    return {"DROP FUNCTION IF EXISTS " + functionName(table) + " CASCADE"};
}

} // namespace kolt
