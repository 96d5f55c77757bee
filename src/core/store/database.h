#pragma once

#include "store/connection.h"
#include "store/location.h"
#include "store/query.h"
#include "store/record.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace kolt {

class LockTable;
class KeptStatements;
class SqlWriter;
struct DrawnLink;
struct HeldAdditions;
struct Statement;

/// `{Uct1::md01, Uct1::md01 + amount}`: what an update writes into a column.
struct Assignment {
    AnyColumn column;
    Term term;
};

/// `{Banucty::stav, amount}`: what add() puts on a number field.
struct Addition {
    AnyColumn column;
    Decimal amount;
};

/// When a transaction writes the additions to shared sums.
enum class Additions {
    AtOnce,   ///< each add() is one relative update
    AtCommit, ///< summed in memory for each record, and written once each, in key order, just before the commit
};

/// How the database makes the statements that it runs.
enum class Statements {
    /// the text of a select is kept for each shape of query and binds the query's values, and every statement is
    /// prepared once on the connection
    Kept,
    /// each is written from its query and parsed anew: the plain way, which tests compare the kept one with
    Afresh,
};

/// The database of one company, the same on SQLite and on PostgreSQL. Failures are thrown as StoreError.
class Database {
public:
    /// Opens or creates the database and adds the tables, columns and indexes that it lacks.
    Database(const Location& location, const Tables& tables, Opening opening = Opening::Existing);
    Database(const Database&) = delete;
    ~Database();

    /// Deletes a database that nobody has open.
    static void drop(const Location& location);

    const Tables& tables() const { return m_tables; }
    /// Opened only to be read: every write is refused.
    bool isReadOnly() const { return m_readOnly; }
    /// By a name in any case; null when there is no such table.
    const Table* findTable(const QString& name) const;

    // Reading records

    std::optional<Record> find(const Table& table, Id id);
    /// Like find(), for a record that has to exist.
    Record get(const Table& table, Id id);
    std::optional<Record> first(const Query& query);
    Records select(const Query& query);
    /// The rows that hang on a header, in the order of their ids.
    Records rowsOf(const Table& rows, Id header);
    /// Streams the records in constant memory. The visitor may use the database, but not write the table being read.
    void forEach(const Query& query, const std::function<void(const Record&)>& visit);
    /// The `count` records that follow `anchor` in the query's order, found by index however deep they lie.
    Records pageAfter(const Query& query, const Record& anchor, int count);

    // Reading computed values

    bool exists(const Query& query);
    int count(const Query& query);
    Decimal sum(const Term& number, const Query& query);
    Ids ids(const Query& query);
    /// The term for the first record or group; the empty value when there is none.
    Value value(const Term& term, const Query& query);
    /// One row of values for each record, or for each group.
    std::vector<Values> rows(const Query& query, const Terms& terms);
    void forEachRow(const Query& query, const Terms& terms, const std::function<void(const Values&)>& visit);
    /// A row for each combination of the `keys` that the records have: the keys and the sum of `number`, in no order.
    /// The database adds them up: a server by its grouping, a file in one pass, with a sum for each group in memory.
    /// Without keys it is the one sum of all the records, read on the same terms.
    std::vector<Values> sumsBy(const Query& query, const Terms& keys, const Term& number);
    /// sumsBy() over the rows of `rows` that hang on the headers of `headers`, grouped by the `headerKeys` of their
    /// header and by their own `keys`, in that order. A file reads the headers first and finds each row's among them,
    /// which takes a fraction of the time of joining every row to its header's record; a server joins them.
    std::vector<Values> sumsByHeader(const Query& headers, const Terms& headerKeys, const Query& rows,
                                     const Terms& keys, const Term& number);
    /// The sum of each of the `numbers` over the records, followed by the number of records. A file adds them all up
    /// in one step for each record, which for many sums takes a fraction of asking for each. Over a whole table that
    /// keeps the sums of the numbers (Table::keptTotals) they are read, not added up.
    Values totals(const Query& query, const Terms& numbers);

    // Writing

    /// A record without an id gets the next one.
    Id insert(Record& record);
    Id insert(Record&& record) { return insert(record); }
    /// Inserts a record whose `link` takes the next id of the table `linked`: the record names one that is written
    /// after it. Where the record has no id yet, both are drawn with the insert. Returns the record's id.
    Id insertLinking(Record& record, const Column<Id>& link, const Table& linked);
    /// insert() and insertLinking() that also draw the first id of each block, for the new rows that follow the
    /// record (insertRowsLater()): with the insert, where the record has no id yet.
    Id insert(Record& record, std::span<DrawnBlock> blocks);
    Id insertLinking(Record& record, const Column<Id>& link, const Table& linked, std::span<DrawnBlock> blocks);
    /// Inserts new rows of one table under the ids of a block drawn before, in their order: what writeRows() writes of
    /// rows that are all new. The last statement of them does not wait for its answer, as insertLater().
    void insertRowsLater(Records& rows, Id first);
    /// Writes every field.
    void update(const Record& record);
    /// Writes only the fields that differ from `before`, so that others' changes of the rest survive.
    void update(const Record& before, const Record& after);
    /// Returns the number of records changed, as does remove().
    int update(const Query& query, const std::vector<Assignment>& assignments);
    /// insert() and update() whose answer the caller does not wait for: within a transaction, a server may send them
    /// with the statement that follows, which then throws their failure, at the latest as the savepoint or the
    /// transaction around them ends. A record without an id waits for the one that it draws.
    void insertLater(Record& record);
    /// insertLater() of a new record that nobody looks up by its id: a server draws the id within the insert, which
    /// then waits for the statement that follows as well. The record learns no id.
    void insertLaterWithoutId(const Record& record);
    void updateLater(const Query& query, const std::vector<Assignment>& assignments);
    int remove(const Query& query);
    void remove(const Table& table, Id id);
    /// Adds to the fields of the records whose `key` is `value`, by a relative update, at once or at the commit as the
    /// transaction says. Until then a plain read sees the sums without it, and a read for update is not allowed.
    void add(const Table& table, const AnyColumn& key, const Value& value, const std::vector<Addition>& additions);
    /// While the transaction holds the additions back (Additions::AtCommit), the record that a run has looked up to
    /// add to by a key of its own, so that the next documents of the group add to it without looking it up again. It
    /// is forgotten with the savepoint that kept it, and at the commit, after which others' changes of the table show.
    std::optional<Id> heldTarget(const Table& table, const Values& key) const;
    /// Keeps it; nothing outside such a transaction.
    void holdTarget(const Table& table, const Values& key, Id id);
    /// Inserts, updates and deletes so that the stored rows `before` become `after`; the new rows of `after` take
    /// their ids in one block.
    void writeRows(const Records& before, Records& after);

    // Ids

    Id nextId(const Table& table) { return reserveIds(table, 1); }
    /// The first id of a block that nobody else will get.
    Id reserveIds(const Table& table, int count);
    Id lastId(const Table& table);
    /// Gives the rows without an id, all of one table, ids from one block in their order.
    void drawIdsOfNew(Records& rows);
    void setLastId(const Table& table, Id id);
    /// Moves the counter up to `id`, never down.
    void raiseLastId(const Table& table, Id id);

    // Transactions; see Transaction

    bool inTransaction() const { return m_depth > 0; }
    /// Runs the action when the outermost transaction has ended either way; at once when none is open.
    void afterTransaction(std::function<void()> action);

    /// Statements::Kept unless a test says otherwise.
    void makeStatements(Statements statements);

    /// Called before each statement and each commit. Tests throw from it to make the Nth one fail.
    std::function<void()> beforeStatement;

private:
    friend class Transaction;
    friend class Locks;

    Connection& connection();
    friend class Readings;

    SqlWriter writer() const;
    /// The rows of each statement, all read together.
    std::vector<std::vector<Values>> readTogether(const std::vector<Statement>& statements);
    void writeHeldAdditions();
    /// Runs a statement that writes the table. One that writes a table keeping totals is part of a transaction, whose
    /// commit folds the changes of the sums that the database recorded.
    int write(const Table& table, const Statement& statement);
    int write(const Table& table, const std::function<int(Connection&)>& statements);
    /// write() of a statement whose answer nobody waits for, of `records` records where the number is known.
    void writeLater(const Table& table, const Statement& statement, std::optional<int> records,
                    const Connection::Failure& failed);
    /// Where a table keeping totals is written within a transaction, so that its commit folds them.
    void noteKeptWritten(const Table& table, int records);
    /// The statement of update() and what its failure means, as its server's words cannot name a field computed.
    std::pair<Statement, Connection::Failure> updateStatement(const Query& query,
                                                              const std::vector<Assignment>& assignments);
    /// Inserts a record without an id, which takes the first of a block of `count` new ones; returns that id.
    Id insertFirstOf(Record& record, int count);
    /// Inserts records of one table without ids in one statement. They take ids from `first` on, or else the first
    /// of a block of `count` new ones, which the statement draws; returns their first id.
    Id insertNew(std::span<Record> records, Id first, int count, std::span<DrawnBlock> blocks = {});
    Statement insertStatement(std::span<const Record> records);
    void foldKeptChanges();
    void tidyKeptChanges();

    Tables m_tables;
    bool m_readOnly;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<LockTable> m_locks;
    std::unique_ptr<KeptStatements> m_keptStatements;
    int m_depth = 0;
    /// The level of a joined transaction that was rolled back, whose work only a rollback of a level below can undo.
    std::optional<int> m_undoneJoined;
    std::unique_ptr<HeldAdditions> m_held; ///< within a transaction with Additions::AtCommit
    std::vector<std::function<void()>> m_afterTransaction;
    std::vector<const Table*> m_keptWritten; ///< the tables keeping totals that the transaction has written
    int m_keptRecordsWritten = 0;            ///< and the number of their records that it wrote
    /// The insert statement of each table and number of records that has been written, made once: a run writes many
    /// records of few tables.
    std::map<std::pair<const Table*, int>, QString> m_insertSql;
};

/// Readings that reach the database together: each reads what the Database's reading of the same name reads, and a
/// server answers them all in one round trip, where each alone would take one. read() hands each its records, in the
/// order asked; where one fails, it throws that failure and hands nothing.
class Readings {
public:
    explicit Readings(Database& database);
    Readings(const Readings&) = delete;
    ~Readings();

    void first(const Query& query, std::function<void(std::optional<Record>)> take);
    void select(const Query& query, std::function<void(Records)> take);
    void rows(const Query& query, const Terms& terms, std::function<void(std::vector<Values>)> take);
    void read();

private:
    Database& m_database;
    std::vector<Statement> m_statements;
    std::vector<std::function<void(std::vector<Values>)>> m_takers;
};

/// What a transaction begun inside another one is.
enum class Nesting {
    Savepoint, ///< undone alone by its rollback, so that its caller can refuse it and go on
    /// a part of its caller's, where every rollback of it comes with an error that ends its caller's too: it costs the
    /// server no savepoint, and once it is rolled back, no transaction around it may commit until one with a savepoint
    /// of its own, or the outermost, is rolled back
    Joined,
};

/// All or nothing, for the length of a scope. Without commit() it rolls back. Inside another one it is a savepoint,
/// or part of that one (Nesting::Joined).
class Transaction {
public:
    /// Additions::AtCommit serves a run that saves many documents: on PostgreSQL every update of a row leaves a version
    /// that the next update within the transaction steps over, so updating a balance for each document is quadratic.
    explicit Transaction(Database& database, Additions additions = Additions::AtOnce,
                         Nesting nesting = Nesting::Savepoint);
    Transaction(Database& database, Nesting nesting) : Transaction(database, Additions::AtOnce, nesting) {}
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    QString name() const { return "level" + QString::number(m_level); }
    void end();

    Database& m_database;
    int m_level;
    bool m_joined = false;           ///< within its caller's, without a savepoint
    bool m_holdsAdditions = false;   ///< the outermost transaction that holds them back
    std::size_t m_heldBefore = 0;    ///< what a rollback of this savepoint keeps of them
    std::size_t m_targetsBefore = 0; ///< and of the records kept to add to
    bool m_open = true;
};

} // namespace kolt
