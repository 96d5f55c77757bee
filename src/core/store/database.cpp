#include "store/database.h"

#include "store/kept_keys.h"
#include "store/kept_totals.h"
#include "store/lock_table.h"
#include "store/migration.h"
#include "store/node.h"
#include "store/postgres.h"
#include "store/sql_writer.h"
#include "store/sqlite.h"
#include "store/store_error.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace kolt {

namespace {

void sumInto(std::vector<Addition>& sums, const Addition& addition)
{
    const auto same =
        std::ranges::find_if(sums, [&](const Addition& sum) { return sum.column.sameName(addition.column); });
    if (same == sums.end())
        sums.push_back(addition);
    else
        same->amount += addition.amount;
}

} // namespace

/// The additions that a transaction holds back, in the order made, so that a rolled-back savepoint drops its own.
struct HeldAdditions {
    struct Held {
        const Table* table;
        AnyColumn key;
        Value value;
        std::vector<Addition> additions;
    };

    bool touches(const Table& table) const
    {
        return std::ranges::any_of(held, [&](const Held& each) { return *each.table == table; });
    }

    /// A record that the run looks up to add to, kept by a key of its own.
    struct Target {
        const Table* table;
        Values key;
        Id id;
    };

    std::vector<Held> held;
    std::vector<Target> targets; ///< in the order kept, so that a rollback drops those of its savepoint
    /// Of each open level of the transaction, what its rollback keeps of `held`.
    std::map<int, std::size_t> floors;

    /// What a level that commits added joins its parent's: an addition to a record that the parent added to in its
    /// last few joins that one, so that a run of many documents adding to one balance holds one addition to it. The
    /// sums written at the commit are the same; a rollback of the parent drops both, as it would have.
    void joinParent(int level, std::size_t from)
    {
        constexpr std::size_t looked = 8; // a run adding to many records looks no further back than this
        const auto parent = floors.find(level - 1);
        if (parent == floors.end())
            return;
        for (std::size_t at = from; at < held.size();) {
            const Held& added = held[at];
            const std::size_t first = std::max(parent->second, at > looked ? at - looked : 0);
            std::optional<std::size_t> same;
            for (std::size_t before = at; before > first && !same; --before)
                if (const Held& earlier = held[before - 1];
                    *earlier.table == *added.table && earlier.key.sameName(added.key) && earlier.value == added.value)
                    same = before - 1;
            if (!same) {
                ++at;
                continue;
            }
            for (const Addition& addition : added.additions)
                sumInto(held[*same].additions, addition);
            held.erase(held.begin() + std::ptrdiff_t(at));
        }
    }
};

namespace {

QString captionOf(const Table& table)
{
    return table.caption().isEmpty() ? table.name() : table.caption();
}

/// How many records of the table one insert takes: both servers take some 30 000 parameters, and texts of a few
/// dozen records are still kept prepared.
std::ptrdiff_t recordsPerInsert(const Table& table)
{
    constexpr std::ptrdiff_t parameters = 30'000, records = 50;
    return std::clamp<std::ptrdiff_t>(parameters / std::ssize(table.columns()), 1, records);
}

/// A number wider than its column is refused before the statement, as the server would refuse it and a file would
/// keep it.
void requireFits(const Table& table, const ColumnInfo& info, const Value& value)
{
    const bool isNumber = value.type() == Type::Number || value.type() == Type::Integer;
    if (!isNumber || info.shape.holds(value.number()))
        return;
    throw StoreError(StoreFault::TooLarge,
                     QString("Tabulka „%1“, údaj „%2“: %3.")
                         .arg(captionOf(table), info.captionOrName(), value.number().toCzech(info.shape.scale)));
}

std::unique_ptr<Connection> connectTo(const Location& location, Opening opening)
{
    if (const auto* file = std::get_if<DatabaseFile>(&location))
        return openSqlite(*file, opening);
    KOLT_ASSERT(opening != Opening::ReadOnly); // only a moved file is looked into
    return openPostgres(std::get<DatabaseServer>(location), opening);
}

Query byId(const Table& table, Id id)
{
    return Query(table).where(idColumn == id);
}

} // namespace

Database::Database(const Location& location, const Tables& tables, Opening opening)
    : m_tables(tables), m_readOnly(opening == Opening::ReadOnly), m_connection(connectTo(location, opening)),
      m_locks(std::make_unique<LockTable>(*m_connection)),
      m_keptStatements(std::make_unique<KeptStatements>(m_connection->dialect()))
{
    if (!m_locks->tryLock({this, this}, LockTable::companyKey, LockMode::Shared))
        throw StoreError(StoreFault::InUse);
    migrate(*m_connection, tables, opening);
}

Database::~Database() = default;

void Database::drop(const Location& location)
{
    if (const auto* file = std::get_if<DatabaseFile>(&location))
        dropSqlite(*file);
    else
        dropPostgres(std::get<DatabaseServer>(location));
}

const Table* Database::findTable(const QString& name) const
{
    for (const Table* table : m_tables)
        if (table->name().compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return nullptr;
}

void Database::makeStatements(Statements statements)
{
    m_keptStatements->keep(statements == Statements::Kept);
    m_connection->keepPrepared(statements == Statements::Kept);
}

Connection& Database::connection()
{
    if (beforeStatement)
        beforeStatement();
    return *m_connection;
}

SqlWriter Database::writer() const
{
    return SqlWriter(m_connection->dialect());
}

std::optional<Record> Database::find(const Table& table, Id id)
{
    return id == 0 ? std::nullopt : first(byId(table, id));
}

Record Database::get(const Table& table, Id id)
{
    auto record = find(table, id);
    if (!record)
        throw StoreError(StoreFault::RecordGone, table.caption());
    return std::move(*record);
}

std::optional<Record> Database::first(const Query& query)
{
    Records records = select(query.limit(1));
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

Records Database::select(const Query& query)
{
    // What is read to be rewritten must not miss what is held back.
    KOLT_ASSERT(!query.isForUpdate() || !m_held || !m_held->touches(query.table()));
    Records records;
    connection().read(m_keptStatements->selectRecords(query),
                      [&](Values& row) { records.emplace_back(query.table(), std::move(row)); });
    return records;
}

Records Database::rowsOf(const Table& rows, Id header)
{
    KOLT_ASSERT(rows.parentLink());
    return select(Query(rows).where(rows.parentLink()->column == header));
}

void Database::forEach(const Query& query, const std::function<void(const Record&)>& visit)
{
    connection().stream(m_keptStatements->selectRecords(query),
                        [&](Values& row) { visit(Record(query.table(), std::move(row))); });
}

// First those that equal the anchor in all keys but the last, then in all but the last two, and so on.
// Each step is one range of an index, which a single condition with ORs would not be.
Records Database::pageAfter(const Query& query, const Record& anchor, int count)
{
    const std::vector<SortKey> keys = query.fullOrder();
    Values at;
    for (const SortKey& key : keys) {
        const auto& column = key.term.node().column;
        const bool isOwn = column && (!column->table() || query.joins().empty() || *column->table() == query.table());
        at.push_back(isOwn ? anchor.value(*column) : value(key.term, query.where(idColumn == anchor.id())));
    }

    Records page;
    for (std::size_t equal = keys.size(); equal-- > 0 && std::ssize(page) < count;) {
        Filter step =
            keys[equal].direction == Direction::Ascending ? keys[equal].term > at[equal] : keys[equal].term < at[equal];
        for (std::size_t i = 0; i < equal; ++i)
            step = step && keys[i].term == at[i];
        // The keys held equal order nothing. Left in, they keep SQLite from reading an index over a computed key in
        // its order, and it sorts every record of that value instead.
        Query ordered = query;
        if (query.groups().empty()) {
            ordered = query.unordered();
            for (std::size_t i = equal; i < keys.size(); ++i)
                ordered = ordered.orderBy(keys[i].term, keys[i].direction);
        }
        for (Record& record : select(ordered.where(step).limit(count - static_cast<int>(page.size()))))
            page.push_back(std::move(record));
    }
    return page;
}

bool Database::exists(const Query& query)
{
    bool found = false;
    const Statement statement = writer().selectAny(query);
    connection().read(statement, [&](Values&) { found = true; });
    return found;
}

int Database::count(const Query& query)
{
    return value(countOf(), query).integer();
}

Decimal Database::sum(const Term& number, const Query& query)
{
    return value(sumOf(number), query).number();
}

Ids Database::ids(const Query& query)
{
    Ids ids;
    connection().read(m_keptStatements->select(query, {idColumn}),
                      [&](Values& row) { ids.push_back(row[0].integer()); });
    return ids;
}

Value Database::value(const Term& term, const Query& query)
{
    const Statement statement = m_keptStatements->select(query.limit(1), {term});
    Value result = Value::empty(statement.results[0].type);
    connection().read(statement, [&](Values& row) { result = row[0]; });
    return result;
}

std::vector<std::vector<Values>> Database::readTogether(const std::vector<Statement>& statements)
{
    std::vector<std::vector<Values>> read(statements.size());
    std::vector<RowVisitor> visits;
    for (std::vector<Values>& rows : read)
        visits.push_back([&rows](Values& row) { rows.push_back(std::move(row)); });
    for (std::size_t i = 1; i < statements.size() && beforeStatement; ++i)
        beforeStatement(); // each statement may fail, as each read alone may; connection() asks for the last
    connection().readTogether(statements, visits);
    return read;
}

Readings::Readings(Database& database) : m_database(database) {}

Readings::~Readings() = default;

void Readings::first(const Query& query, std::function<void(std::optional<Record>)> take)
{
    select(query.limit(1), [take = std::move(take)](Records records) {
        take(records.empty() ? std::nullopt : std::optional(std::move(records.front())));
    });
}

void Readings::select(const Query& query, std::function<void(Records)> take)
{
    KOLT_ASSERT(!query.isForUpdate() || !m_database.m_held || !m_database.m_held->touches(query.table()));
    m_statements.push_back(m_database.m_keptStatements->selectRecords(query));
    m_takers.push_back([&table = query.table(), take = std::move(take)](std::vector<Values> rows) {
        Records records;
        for (Values& row : rows)
            records.emplace_back(table, std::move(row));
        take(std::move(records));
    });
}

void Readings::rows(const Query& query, const Terms& terms, std::function<void(std::vector<Values>)> take)
{
    m_statements.push_back(m_database.m_keptStatements->select(query, terms));
    m_takers.push_back(std::move(take));
}

void Readings::read()
{
    std::vector<std::vector<Values>> read = m_database.readTogether(m_statements);
    for (std::size_t i = 0; i < m_takers.size(); ++i)
        m_takers[i](std::move(read[i]));
    m_statements.clear();
    m_takers.clear();
}

std::vector<Values> Database::rows(const Query& query, const Terms& terms)
{
    std::vector<Values> rows;
    connection().read(m_keptStatements->select(query, terms), [&](Values& row) { rows.push_back(std::move(row)); });
    return rows;
}

namespace {

bool isFieldOf(const Term& key, const Table& table, const AnyColumn& field)
{
    const Node& node = key.node();
    return node.kind == Node::Kind::Column && node.column->sameName(field) && node.column->table() == &table;
}

/// The tables of the query, its own and those that it always joins, whose kept key the keys hold, each field once.
std::vector<const Table*> keyedAmong(const Query& query, const Terms& keys)
{
    std::vector<const Table*> tables{&query.table()};
    for (const Join& join : query.joins())
        if (!join.optional)
            tables.push_back(join.table);
    std::erase_if(tables, [&](const Table* table) {
        const auto once = [&](const AnyColumn& field) {
            return std::ranges::count_if(keys, [&](const Term& key) { return isFieldOf(key, *table, field); }) == 1;
        };
        return table->keptKey().empty() || !std::ranges::all_of(table->keptKey(), once);
    });
    return tables;
}

/// The combinations of the table's kept key that have the numbers, by number.
std::unordered_map<int, Values> combinations(Connection& connection, const Table& table, const std::set<int>& numbers)
{
    QStringList names;
    std::vector<Shape> shapes{{Type::Integer}};
    for (const AnyColumn& field : table.keptKey()) {
        names << quoted(field.name());
        shapes.push_back(table.info(field).shape);
    }
    QStringList listed;
    for (const int number : numbers)
        listed << QString::number(number);
    std::unordered_map<int, Values> found;
    connection.read({QString("SELECT id, %1 FROM %2 WHERE id IN (%3)")
                         .arg(names.join(", "), quoted(keysTable(table)), listed.join(", ")),
                     {},
                     shapes},
                    [&](Values& row) { found.emplace(row[0].integer(), Values(row.begin() + 1, row.end())); });
    return found;
}

} // namespace

std::vector<Values> Database::sumsBy(const Query& query, const Terms& keys, const Term& number)
{
    Terms terms = keys;
    terms.push_back(number);
    const std::vector<const Table*> keyed =
        m_connection->dialect() == Dialect::Postgres ? keyedAmong(query, keys) : std::vector<const Table*>();
    if (keyed.empty())
        return connection().sumsBy(m_keptStatements->select(query, terms, RowOrder::Any));

    // Grouped by the numbers of the rows' combinations of the kept keys and by the other keys; the few groups then
    // get the combinations' texts back, in the places of the keys that asked for them.
    struct Source {
        int column;     ///< of the grouped statement: a table's number, or another key
        int field = -1; ///< of the table's combination, for a key that the number stands for
    };
    std::vector<Source> sources;
    Terms others;
    for (const Term& key : keys) {
        Source source{static_cast<int>(keyed.size() + others.size())};
        for (std::size_t table = 0; table < keyed.size(); ++table) {
            const Columns& fields = keyed[table]->keptKey();
            const auto field = std::ranges::find_if(
                fields, [&](const AnyColumn& each) { return isFieldOf(key, *keyed[table], each); });
            if (field != fields.end())
                source = {static_cast<int>(table), static_cast<int>(field - fields.begin())};
        }
        if (source.field < 0)
            others.push_back(key);
        sources.push_back(source);
    }
    others.push_back(number);
    const std::vector<Values> groups = connection().sumsBy(writer().selectKeptKeys(query, keyed, others));
    if (groups.empty())
        return {};

    std::vector<std::unordered_map<int, Values>> combined;
    for (std::size_t table = 0; table < keyed.size(); ++table) {
        std::set<int> numbers;
        for (const Values& group : groups)
            numbers.insert(group[table].integer());
        combined.push_back(combinations(connection(), *keyed[table], numbers));
    }
    std::vector<Values> sums;
    sums.reserve(groups.size());
    for (const Values& group : groups) {
        Values row;
        for (const Source& source : sources) {
            if (source.field < 0) {
                row.push_back(group[source.column]);
                continue;
            }
            const auto combination = combined[source.column].find(group[source.column].integer());
            if (combination == combined[source.column].end())
                programmingError("a record of " + keyed[source.column]->name() + " has a number of no combination");
            row.push_back(combination->second[source.field]);
        }
        row.push_back(group.back());
        sums.push_back(std::move(row));
    }
    return sums;
}

std::vector<Values> Database::sumsByHeader(const Query& headers, const Terms& headerKeys, const Query& rows,
                                           const Terms& keys, const Term& number)
{
    const ColumnInfo* parent = rows.table().parentLink();
    KOLT_ASSERT(parent && &parent->shape.parent() == &headers.table() && headers.joins().empty());
    const AnyColumn headerId("id", parent->shape.parent);
    Terms allKeys = headerKeys;
    allKeys.insert(allKeys.end(), keys.begin(), keys.end());
    if (m_connection->dialect() != Dialect::Sqlite || allKeys.empty()) // one sum has no groups to gather
        return sumsBy(rows.join(headers.table(), headerId == parent->column).where(headers.filter()), allKeys, number);

    Terms headerTerms{headerId};
    headerTerms.insert(headerTerms.end(), headerKeys.begin(), headerKeys.end());
    Terms rowTerms{parent->column};
    rowTerms.insert(rowTerms.end(), keys.begin(), keys.end());
    rowTerms.push_back(number);
    return connection().sumsUnderHeaders(m_keptStatements->select(headers, headerTerms, RowOrder::Any),
                                         m_keptStatements->select(rows, rowTerms, RowOrder::Any));
}

Values Database::totals(const Query& query, const Terms& numbers)
{
    KOLT_ASSERT(!numbers.empty());
    if (const auto kept = readKeptTotals(query, numbers)) {
        Values totals;
        connection().read(*kept, [&](Values& row) { totals = std::move(row); });
        return totals;
    }
    return connection().totals(m_keptStatements->select(query, numbers, RowOrder::Any));
}

void Database::forEachRow(const Query& query, const Terms& terms, const std::function<void(const Values&)>& visit)
{
    connection().stream(m_keptStatements->select(query, terms), visit);
}

Id Database::insert(Record& record)
{
    if (record.id() == 0)
        return insertFirstOf(record, 1);
    write(record.table(), insertStatement(std::span(&record, 1)));
    return record.id();
}

Id Database::insert(Record& record, std::span<DrawnBlock> blocks)
{
    if (record.id() == 0)
        return insertNew(std::span(&record, 1), 0, 1, blocks);
    for (DrawnBlock& block : blocks)
        block.first = reserveIds(block.of, block.count);
    return insert(record);
}

Id Database::insertLinking(Record& record, const Column<Id>& link, const Table& linked)
{
    return insertLinking(record, link, linked, {});
}

Id Database::insertLinking(Record& record, const Column<Id>& link, const Table& linked, std::span<DrawnBlock> blocks)
{
    if (record.id() != 0) {
        record.set(link, nextId(linked));
        return insert(record, blocks);
    }
    const Statement statement = insertStatement(std::span(&record, 1));
    DrawnLink drawn{record.table().position(link), linked};
    Id id = 0;
    write(record.table(), [&](Connection& connection) {
        id = connection.insertDrawingIds(record.table(), statement, 1, 1, &drawn, blocks);
        return 1;
    });
    record.set(idColumn, id).set(link, drawn.drawn);
    return id;
}

void Database::insertRowsLater(Records& rows, Id first)
{
    if (rows.empty())
        return;
    const Table& table = rows.front().table();
    KOLT_ASSERT(std::ranges::all_of(rows, [&](const Record& row) { return row.id() == 0 && row.table() == table; }));
    for (Id id = first; Record & row : rows)
        row.set(idColumn, id++);
    // As many in a statement as writeRows() puts in one. Only the last waits for the statement that follows, so that
    // the rows of a long document are not all held in memory.
    for (auto row = rows.begin(); row != rows.end();) {
        const auto end = row + std::min<std::ptrdiff_t>(rows.end() - row, recordsPerInsert(table));
        const Statement statement = insertStatement(std::span<const Record>(row, end));
        if (end == rows.end())
            writeLater(table, statement, int(end - row), {});
        else
            write(table, statement);
        row = end;
    }
}

Id Database::insertFirstOf(Record& record, int count)
{
    return insertNew(std::span(&record, 1), 0, count);
}

Id Database::insertNew(std::span<Record> records, Id first, int count, std::span<DrawnBlock> blocks)
{
    KOLT_ASSERT(blocks.empty() || (first == 0 && records.size() == 1));
    KOLT_ASSERT(!records.empty() && std::ranges::all_of(records, [&](const Record& record) {
        return record.id() == 0 && &record.table() == &records.front().table();
    }));
    const Table& table = records.front().table();
    const int rows = int(records.size());
    if (first != 0) {
        for (Id id = first; Record & record : records)
            record.set(idColumn, id++);
        write(table, insertStatement(records));
        return first;
    }
    const Statement statement = insertStatement(records);
    write(table, [&](Connection& connection) {
        first = connection.insertDrawingIds(table, statement, count, rows, nullptr, blocks);
        return rows;
    });
    for (Id id = first; Record & record : records)
        record.set(idColumn, id++);
    return first;
}

Statement Database::insertStatement(std::span<const Record> records)
{
    const Table& table = records.front().table();
    const auto& columns = table.columns();
    for (const Record& record : records)
        for (std::size_t i = 1; i < columns.size(); ++i)
            requireFits(table, columns[i], record.values()[i]);
    auto [kept, isNew] = m_insertSql.try_emplace({&table, int(records.size())});
    if (isNew)
        kept->second = SqlWriter::insertSql(table, int(records.size()));
    return writer().insert(records, kept->second);
}

void Database::update(const Record& record)
{
    update(get(record.table(), record.id()), record);
}

void Database::update(const Record& before, const Record& after)
{
    KOLT_ASSERT(before.table() == after.table() && before.id() == after.id());
    std::vector<Assignment> changes;
    const auto& columns = after.table().columns();
    for (std::size_t i = 1; i < columns.size(); ++i)
        if (before.values()[i] != after.values()[i])
            changes.push_back({columns[i].column, after.values()[i]});
    if (!changes.empty() && update(byId(after.table(), after.id()), changes) == 0)
        throw StoreError(StoreFault::RecordGone, after.table().caption());
}

std::pair<Statement, Connection::Failure> Database::updateStatement(const Query& query,
                                                                    const std::vector<Assignment>& assignments)
{
    QStringList computed; // what only the database knows the result of
    for (const auto& [column, term] : assignments) {
        const ColumnInfo& info = query.table().info(column);
        if (term.node().kind == Node::Kind::Constant)
            requireFits(query.table(), info, term.node().values[0]);
        else
            computed << "„" + info.captionOrName() + "“";
    }
    Connection::Failure failed;
    if (!computed.isEmpty())
        failed = [caption = captionOf(query.table()), computed](const StoreError& error) {
            if (error.fault() != StoreFault::TooLarge)
                return;
            const QString fields =
                computed.size() == 1 ? "údaj " + computed.front() : "jeden z údajů " + computed.join(", ");
            throw StoreError(StoreFault::TooLarge, QString("Tabulka „%1“, %2.").arg(caption, fields));
        };
    return {writer().update(query, assignments), std::move(failed)};
}

int Database::update(const Query& query, const std::vector<Assignment>& assignments)
{
    const auto [statement, failed] = updateStatement(query, assignments);
    try {
        return write(query.table(), statement);
    } catch (const StoreError& error) {
        if (failed)
            failed(error);
        throw;
    }
}

void Database::updateLater(const Query& query, const std::vector<Assignment>& assignments)
{
    const auto [statement, failed] = updateStatement(query, assignments);
    writeLater(query.table(), statement, std::nullopt, failed);
}

void Database::insertLater(Record& record)
{
    if (record.id() == 0)
        insertFirstOf(record, 1);
    else
        writeLater(record.table(), insertStatement(std::span(&record, 1)), 1, {});
}

void Database::insertLaterWithoutId(const Record& record)
{
    KOLT_ASSERT(record.id() == 0);
    if (!inTransaction() || !record.table().keptTotals().empty()) {
        Record inserted = record;
        insert(inserted);
        return;
    }
    connection().insertDrawingIdLater(record.table(), insertStatement(std::span(&record, 1)), {});
}

int Database::remove(const Query& query)
{
    return write(query.table(), writer().remove(query));
}

int Database::write(const Table& table, const Statement& statement)
{
    return write(table, [&](Connection& connection) { return connection.execute(statement); });
}

int Database::write(const Table& table, const std::function<int(Connection&)>& statements)
{
    if (table.keptTotals().empty())
        return statements(connection());
    if (!inTransaction()) {
        Transaction transaction(*this);
        const int changed = write(table, statements);
        transaction.commit();
        return changed;
    }
    const int changed = statements(connection());
    noteKeptWritten(table, changed);
    return changed;
}

void Database::noteKeptWritten(const Table& table, int records)
{
    if (std::ranges::find(m_keptWritten, &table) == m_keptWritten.end())
        m_keptWritten.push_back(&table);
    m_keptRecordsWritten += records;
}

// Where the commit must know how many records of a table keeping totals were written, the write waits for its answer.
void Database::writeLater(const Table& table, const Statement& statement, std::optional<int> records,
                          const Connection::Failure& failed)
{
    const bool keepsTotals = !table.keptTotals().empty();
    if (!inTransaction() || (keepsTotals && !records)) {
        try {
            write(table, statement);
        } catch (const StoreError& error) {
            if (failed)
                failed(error);
            throw;
        }
        return;
    }
    connection().executeLater(statement, failed);
    if (keepsTotals)
        noteKeptWritten(table, *records);
}

// A few saves leave little, which the server's own vacuum frees in time; an import leaves a change for each record.
void Database::tidyKeptChanges()
{
    constexpr int manyRecords = 1000;
    const auto tidying = kolt::tidyKeptChanges(m_connection->dialect());
    if (!tidying || std::exchange(m_keptRecordsWritten, 0) < manyRecords)
        return;
    try {
        m_connection->execute(*tidying);
    } catch (const StoreError&) {
        // The transaction has been committed; what is left to free waits for the server's vacuum.
    }
}

// Table by table in the order of their names, so that two workstations take the kept rows in the same order.
void Database::foldKeptChanges()
{
    std::ranges::sort(m_keptWritten, {}, &Table::name);
    for (const Table* table : std::exchange(m_keptWritten, {}))
        if (const auto folding = kolt::foldKeptChanges(*table, m_connection->dialect()))
            connection().execute(*folding);
}

void Database::remove(const Table& table, Id id)
{
    remove(byId(table, id));
}

void Database::add(const Table& table, const AnyColumn& key, const Value& value, const std::vector<Addition>& additions)
{
    if (m_held) {
        m_held->held.push_back({&table, key, value, additions});
        return;
    }
    std::vector<Assignment> assignments;
    for (const Addition& addition : additions)
        assignments.push_back({addition.column, addition.column + Term(addition.amount)});
    update(Query(table).where(key == value), assignments);
}

std::optional<Id> Database::heldTarget(const Table& table, const Values& key) const
{
    if (!m_held)
        return std::nullopt;
    const auto kept = std::ranges::find_if(m_held->targets, [&](const HeldAdditions::Target& target) {
        return *target.table == table && target.key == key;
    });
    return kept == m_held->targets.end() ? std::nullopt : std::optional(kept->id);
}

void Database::holdTarget(const Table& table, const Values& key, Id id)
{
    if (m_held && !heldTarget(table, key))
        m_held->targets.push_back({&table, key, id});
}

// Table by table in the order first touched and record by record in key order, as the saves of single documents go.
void Database::writeHeldAdditions()
{
    const std::unique_ptr<HeldAdditions> held = std::move(m_held);
    std::vector<const HeldAdditions::Held*> targets; // the first addition to each table and key column
    std::map<std::pair<std::size_t, Value>, std::vector<Addition>> sums;
    for (const HeldAdditions::Held& each : held->held) {
        auto target = std::ranges::find_if(targets, [&](const HeldAdditions::Held* first) {
            return *first->table == *each.table && first->key.sameName(each.key);
        });
        if (target == targets.end())
            target = targets.insert(target, &each);
        std::vector<Addition>& sum = sums[{target - targets.begin(), each.value}];
        for (const Addition& addition : each.additions)
            sumInto(sum, addition);
    }
    for (const auto& [record, sum] : sums)
        add(*targets[record.first]->table, targets[record.first]->key, record.second, sum);
}

void Database::writeRows(const Records& before, Records& after)
{
    std::map<Id, const Record*> stored;
    for (const Record& row : before)
        stored[row.id()] = &row;
    const int fresh = int(std::ranges::count_if(after, [](const Record& row) { return row.id() == 0; }));
    Id next = 0; // of the block of the new rows, which the first of them draws in its insert
    for (auto row = after.begin(); row != after.end();) {
        if (row->id() == 0) {
            KOLT_ASSERT(row->table() == after.front().table());
            // New rows that follow one another go in together, a statement taking as many as the server allows.
            const auto run = std::find_if(row, after.end(), [](const Record& later) { return later.id() != 0; });
            const auto end = row + std::min<std::ptrdiff_t>(run - row, recordsPerInsert(row->table()));
            next = insertNew(std::span(row, end), next, fresh) + (end - row);
            row = end;
            continue;
        }
        if (const auto old = stored.extract(row->id()))
            update(*old.mapped(), *row);
        else
            insert(*row);
        ++row;
    }
    for (const auto& [id, row] : stored)
        remove(row->table(), id);
}

void Database::drawIdsOfNew(Records& rows)
{
    const auto isNew = [](const Record& row) { return row.id() == 0; };
    const auto count = std::ranges::count_if(rows, isNew);
    if (count == 0)
        return;
    const Table& table = std::ranges::find_if(rows, isNew)->table();
    Id id = reserveIds(table, int(count));
    for (Record& row : rows)
        if (isNew(row)) {
            KOLT_ASSERT(&row.table() == &table);
            row.set(idColumn, id++);
        }
}

Id Database::reserveIds(const Table& table, int count)
{
    KOLT_ASSERT(count > 0);
    return connection().drawIds(table, count);
}

Id Database::lastId(const Table& table)
{
    return connection().lastId(table);
}

void Database::setLastId(const Table& table, Id id)
{
    connection().setLastId(table, id, false);
}

void Database::raiseLastId(const Table& table, Id id)
{
    connection().setLastId(table, id, true);
}

void Database::afterTransaction(std::function<void()> action)
{
    if (inTransaction())
        m_afterTransaction.push_back(std::move(action));
    else
        action();
}

Transaction::Transaction(Database& database, Additions additions, Nesting nesting)
    : m_database(database), m_level(database.m_depth), m_joined(m_level > 0 && nesting == Nesting::Joined)
{
    if (m_level == 0)
        database.connection().begin();
    else if (!m_joined)
        database.connection().savepoint(name());
    ++database.m_depth;
    if (additions == Additions::AtCommit && !database.m_held) {
        database.m_held = std::make_unique<HeldAdditions>();
        m_holdsAdditions = true;
    }
    m_heldBefore = database.m_held ? database.m_held->held.size() : 0;
    m_targetsBefore = database.m_held ? database.m_held->targets.size() : 0;
    if (database.m_held)
        database.m_held->floors[m_level] = m_heldBefore;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    if (m_holdsAdditions)
        m_database.m_held.reset();
    else if (HeldAdditions* held = m_database.m_held.get()) {
        held->held.erase(held->held.begin() + std::ptrdiff_t(m_heldBefore), held->held.end());
        // What it kept to add to is forgotten with it, as a record that it made is gone.
        held->targets.erase(held->targets.begin() + std::ptrdiff_t(m_targetsBefore), held->targets.end());
    }
    // What a joined transaction wrote stays until a level with a savepoint of its own is undone.
    if (m_joined) {
        m_database.m_undoneJoined = std::min(m_level, m_database.m_undoneJoined.value_or(m_level));
        end();
        return;
    }
    if (m_database.m_undoneJoined > m_level)
        m_database.m_undoneJoined.reset();
    try {
        if (m_level == 0) {
            m_database.m_connection->rollback();
        } else {
            m_database.m_connection->rollbackToSavepoint(name());
        }
    } catch (const StoreError&) {
        // The database has dropped the whole transaction; the connection refuses to go on with it.
    }
    end();
}

void Transaction::commit()
{
    KOLT_ASSERT(m_open && m_database.m_depth == m_level + 1);
    KOLT_ASSERT(!m_database.m_undoneJoined); // it would keep part of what a rolled-back transaction wrote
    if (m_holdsAdditions)
        m_database.writeHeldAdditions();
    else if (m_database.m_held)
        m_database.m_held->joinParent(m_level, m_heldBefore);
    if (m_level == 0) {
        m_database.foldKeptChanges();
        m_database.connection().commit();
        m_database.tidyKeptChanges();
    } else if (!m_joined) {
        m_database.connection().releaseSavepoint(name());
    }
    end();
}

void Transaction::end()
{
    m_open = false;
    if (m_database.m_held)
        m_database.m_held->floors.erase(m_level);
    m_database.m_depth = m_level;
    if (m_level != 0)
        return;
    m_database.m_keptWritten.clear(); // what a rollback dropped
    m_database.m_keptRecordsWritten = 0;
    for (const auto& action : std::exchange(m_database.m_afterTransaction, {}))
        action();
}

} // namespace kolt
