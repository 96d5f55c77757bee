#include "store/migration.h"

#include "store/kept_keys.h"
#include "store/kept_totals.h"
#include "store/lock_table.h"
#include "store/sql_writer.h"
#include "store/store_error.h"

#include <unicode/uversion.h>

#include <algorithm>

namespace kolt {

namespace {

/// Raised when stored data changes its meaning. New fields need no new version: an older program knows by them.
/// 2: on SQLite the records' locks lie in side files of their own, which a program of format 1 does not look at.
constexpr int formatVersion = 2;

// One advisory lock makes drawing a block atomic. It is held for two calls, never until a commit.
constexpr auto postgresFunctions = R"(
    CREATE FUNCTION kolt_upper(text) RETURNS text IMMUTABLE LANGUAGE sql AS 'SELECT upper($1 COLLATE "cs-x-icu")';
    CREATE FUNCTION kolt_counter(counter regclass, step integer, at_least integer) RETURNS bigint LANGUAGE plpgsql AS $$
    DECLARE last bigint;
    BEGIN
        PERFORM pg_advisory_lock(1, counter::oid::integer);
        BEGIN
            last := setval(counter, greatest(coalesce(pg_sequence_last_value(counter), 0) + step, at_least));
        EXCEPTION WHEN query_canceled OR others THEN
            PERFORM pg_advisory_unlock(1, counter::oid::integer);
            RAISE;
        END;
        PERFORM pg_advisory_unlock(1, counter::oid::integer);
        RETURN last;
    END $$)";

QString sqlType(const Shape& shape, Dialect dialect)
{
    const bool isSqlite = dialect == Dialect::Sqlite;
    switch (shape.type) {
    case Type::Text:
        return "text COLLATE " + collationName(shape, dialect);
    case Type::Number:
        return isSqlite ? "integer" : QString("numeric(%1, %2)").arg(shape.width).arg(shape.scale);
    case Type::Flag:
        return isSqlite ? "integer" : "boolean";
    case Type::Date:
        return isSqlite ? "text" : "date";
    case Type::DateTime:
        return isSqlite ? "text" : "timestamp(0)";
    case Type::Integer:
        break;
    }
    return "integer";
}

QString columnDefinition(const ColumnInfo& info, Dialect dialect)
{
    const QString start = quoted(info.name) + ' ' + sqlType(info.shape, dialect);
    if (info.column.sameName(idColumn))
        return start + " PRIMARY KEY";
    if (info.shape.parent)
        return start + " NOT NULL REFERENCES " + quoted(info.shape.parent().name()) + " ON DELETE CASCADE";
    return start + " NOT NULL DEFAULT " + emptyLiteral(info.shape.type);
}

QStringList createTable(const Table& table, Dialect dialect)
{
    QStringList columns;
    for (const ColumnInfo& info : table.columns())
        columns << columnDefinition(info, dialect);
    QStringList statements{QString("CREATE TABLE %1 (%2)").arg(quoted(table.name()), columns.join(", "))};
    if (dialect == Dialect::Postgres)
        statements << QString("CREATE SEQUENCE %1 MINVALUE 0").arg(quoted(table.name() + "_counter"));
    return statements;
}

QStringList addColumns(const Table& table, const QStringList& stored, Dialect dialect)
{
    const auto known = [&](const QString& name) { return name == keptKeyColumn || table.find(name); };
    if (!std::ranges::all_of(stored, known))
        throw StoreError(StoreFault::NewerProgram);
    QStringList statements;
    for (const ColumnInfo& info : table.columns())
        if (!stored.contains(info.name))
            statements << "ALTER TABLE " + quoted(table.name()) + " ADD COLUMN " + columnDefinition(info, dialect);
    return statements;
}

/// A server cuts a name at 63 bytes: a longer one ends in a hash of itself, to be found again as it was made.
QString indexName(QString name)
{
    if (constexpr int longest = 63; name.size() > longest) {
        const auto hash = AnyColumn::keyOf(name.toStdString()) & 0xffff'ffff;
        name = name.left(longest - 9) + '_' + QString::number(hash, 16).rightJustified(8, '0');
    }
    return name;
}

/// The name and what each index of the table's declaration holds.
std::vector<std::pair<QString, QString>> declaredIndexes(const Table& table, Dialect dialect)
{
    std::vector<std::pair<QString, QString>> indexes;
    for (const Index& index : table.indexes()) {
        QString name = table.name() + "_by";
        QStringList columns;
        for (const AnyColumn& column : index.columns) {
            name += '_' + column.name();
            columns << quoted(column.name());
        }
        if (dialect == Dialect::Postgres) // SQLite ends every index with the id by itself
            columns << "id";
        indexes.emplace_back(indexName(name), columns.join(", "));
    }
    for (const TermIndex& index : table.termIndexes()) {
        QString held = '(' + SqlWriter(dialect).indexed(table, *index.condition) + ')';
        if (dialect == Dialect::Postgres) // for a list that is ordered by it, with the id breaking ties
            held += ", id";
        indexes.emplace_back(indexName(table.name() + "_over_" + index.name), held);
    }
    return indexes;
}

/// Adds the indexes that the declaration has and the database lacks, and drops those of the table that it no
/// longer declares, since each costs space and time at every write.
QStringList changeIndexes(const Table& table, const QStringList& stored, Dialect dialect)
{
    const auto declared = declaredIndexes(table, dialect);
    QStringList statements;
    for (const QString& name : stored)
        if ((name.startsWith(table.name() + "_by_") || name.startsWith(table.name() + "_over_")) &&
            std::ranges::find(declared, name, &std::pair<QString, QString>::first) == declared.end())
            statements << "DROP INDEX " + quoted(name);
    for (const auto& [name, held] : declared)
        if (!stored.contains(name))
            statements << QString("CREATE INDEX %1 ON %2 (%3)").arg(quoted(name), quoted(table.name()), held);
    return statements;
}

QStringList createInternals(Dialect dialect)
{
    return {"CREATE TABLE kolt_meta (name text PRIMARY KEY, value text NOT NULL)",
            QString("INSERT INTO kolt_meta VALUES ('format', '%1'), ('collation', '')").arg(formatVersion),
            dialect == Dialect::Sqlite ? "CREATE TABLE kolt_counter (name text PRIMARY KEY, last integer NOT NULL)"
                                       : postgresFunctions};
}

QString meta(Connection& connection, const char* name)
{
    QString value;
    connection.read({"SELECT value FROM kolt_meta WHERE name = $1", {{name}}, {{Type::Text}}},
                    [&](Values& row) { value = row[0].text(); });
    return value;
}

/// SQLite's indexes of names are in the order of our ICU, so another version of it has to rebuild them.
QStringList refreshCollation(const QString& stored, Dialect dialect)
{
    const QString current = U_ICU_VERSION_SHORT;
    if (dialect != Dialect::Sqlite || stored == current)
        return {};
    return {"REINDEX czech", QString("UPDATE kolt_meta SET value = '%1' WHERE name = 'collation'").arg(current)};
}

/// Whether the database keeps other sums of the table than its declaration asks for, or none that it asks for.
bool keepsOtherwise(const Table& table, const std::map<QString, QStringList>& kept)
{
    QStringList declared;
    for (const AnyColumn& field : table.keptTotals())
        declared << field.name();
    const auto stored = kept.find(table.name());
    QStringList keeps = stored == kept.end() ? QStringList() : stored->second;
    declared.sort();
    keeps.sort();
    return declared != keeps;
}

QStringList plan(Connection& connection, const Tables& tables, Opening opening)
{
    const Dialect dialect = connection.dialect();
    const StoredLayout stored = connection.layout();
    const bool isNew = opening == Opening::New;
    if (isNew && !stored.columns.empty())
        throw StoreError(StoreFault::AlreadyExists);
    if (!isNew && !stored.columns.contains("kolt_meta"))
        throw StoreError(StoreFault::Foreign);
    if (!isNew && meta(connection, "format").toInt() > formatVersion)
        throw StoreError(StoreFault::NewerProgram);

    QStringList statements = isNew ? createInternals(dialect) : QStringList();
    const bool keepsTotals = stored.columns.contains("kolt_kept_totals");
    if (!keepsTotals)
        statements << createKeptTotals(dialect);
    const auto kept = keepsTotals ? keptFields(connection) : std::map<QString, QStringList>();
    for (const Table* table : headersFirst(tables)) {
        const auto columns = stored.columns.find(table->name());
        statements << (columns == stored.columns.end() ? createTable(*table, dialect)
                                                       : addColumns(*table, columns->second, dialect));
        statements << changeIndexes(*table, stored.indexes, dialect);
        if (keepsOtherwise(*table, kept))
            statements << keepTotals(*table, dialect);
        if (const auto keys = stored.columns.find(keysTable(*table)); dialect == Dialect::Postgres)
            statements << keepKey(*table, keys == stored.columns.end() ? QStringList() : keys->second);
    }
    // A file only looked into keeps the order of its indexes, which differs at most in rare letters.
    if (opening == Opening::ReadOnly)
        return statements;
    // Once this program has written a file, one of the first format, which would not see its records' locks, opens it
    // no more; the change is made only while no other workstation has the company open.
    if (!isNew && dialect == Dialect::Sqlite && meta(connection, "format").toInt() < formatVersion)
        statements << QString("UPDATE kolt_meta SET value = '%1' WHERE name = 'format'").arg(formatVersion);
    return statements << refreshCollation(isNew ? QString() : meta(connection, "collation"), dialect);
}

int depthOf(const Table* table)
{
    int depth = 0;
    for (const ColumnInfo& info : table->columns())
        if (info.shape.parent)
            depth = std::max(depth, 1 + depthOf(&info.shape.parent()));
    return depth;
}

} // namespace

void migrate(Connection& connection, const Tables& tables, Opening opening)
{
    const QStringList statements = plan(connection, tables, opening);
    if (statements.isEmpty())
        return;
    if (opening == Opening::ReadOnly)
        throw StoreError(StoreFault::LookBackOnly, "Soubor má tabulky starší verze programu a bez zápisu do něj ho "
                                                   "tato verze otevřít nemůže.");
    // On failure the connection is closed, which rolls back and frees the lock.
    if (!connection.tryLock(LockTable::companyKey, LockMode::Exclusive))
        throw StoreError(StoreFault::InUse);
    if (opening == Opening::Existing)
        connection.backUp();
    connection.begin();
    for (const QString& sql : statements)
        connection.execute({sql});
    connection.commit();
    connection.unlock(LockTable::companyKey, LockMode::Exclusive);
}

void emptyPostgres(Connection& connection, const Tables& tables)
{
    connection.begin();
    for (const Table* table : tables) {
        for (const QString& sql : dropKeptTotals(*table) + dropKeptKey(*table))
            connection.execute({sql});
        connection.execute({"DROP TABLE " + quoted(table->name()) + " CASCADE"});
        connection.execute({"DROP SEQUENCE " + quoted(table->name() + "_counter")});
    }
    connection.execute({"DROP TABLE kolt_meta, kolt_kept_totals, kolt_kept_changes"});
    connection.execute({"DROP FUNCTION kolt_upper, kolt_counter"});
    connection.commit();
}

Tables headersFirst(Tables tables)
{
    std::ranges::stable_sort(tables, {}, depthOf);
    return tables;
}

} // namespace kolt
