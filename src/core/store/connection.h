#pragma once

#include "store/store_error.h"
#include "store/table.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <span>

namespace kolt {

enum class Dialect { Sqlite, Postgres };

/// A value bound to a statement. SQLite keeps a number as a count of its last decimal place, hence the scale.
struct Parameter {
    Value value;
    int scale = 0;
};

/// A column of a record being inserted that takes a new id of another table, drawn with the record's own: the record
/// names one that is written after it.
struct DrawnLink {
    int column; ///< its position in the record's table
    const Table& of;
    Id drawn = 0;
};

/// A block of new ids of another table drawn with a record's insert, for its new rows that are written after it.
struct DrawnBlock {
    const Table& of;
    int count;
    Id first = 0;
};

/// A statement, with "$1", "$2" ... where its parameters go.
struct Statement {
    QString sql;
    std::vector<Parameter> parameters;
    std::vector<Shape> results;
};

using RowVisitor = std::function<void(Values& row)>;

enum class LockMode { Shared, Exclusive };

/// What a database has now.
struct StoredLayout {
    std::map<QString, QStringList> columns; ///< by table
    QStringList indexes;
};

/// All that differs between the two databases, apart from a few words of SQL. Failures are thrown as StoreError.
class Connection {
public:
    virtual ~Connection() = default;

    virtual Dialect dialect() const = 0;

    /// Returns the number of records changed.
    virtual int execute(const Statement& statement) = 0;
    /// What a write that was answered later makes of its failure: it may throw another error in its place.
    using Failure = std::function<void(const StoreError& error)>;
    /// Runs a write of the transaction under way whose answer nobody waits for. A server may send it with the
    /// statement that follows, in the same order, and throw its failure from that statement, after `failed` has
    /// seen it; it never goes past the next savepoint, the end of one or the commit.
    virtual void executeLater(const Statement& statement, const Failure& failed)
    {
        try {
            execute(statement);
        } catch (const StoreError& error) {
            if (failed)
                failed(error);
            throw;
        }
    }
    /// For a result that fits in memory.
    virtual void read(const Statement& statement, const RowVisitor& visit) = 0;
    /// read() of each statement in turn, with its visitor; a server answers them all in one round trip.
    virtual void readTogether(const std::vector<Statement>& statements, const std::vector<RowVisitor>& visits)
    {
        for (std::size_t i = 0; i < statements.size(); ++i)
            read(statements[i], visits[i]);
    }
    /// For a result of any size. The visitor may run other statements.
    virtual void stream(const Statement& statement, const RowVisitor& visit) = 0;
    /// Adds up the last column of the statement's rows for each combination of the others, and returns a row of the
    /// keys and their sum for each, in no order. The statement has no order.
    virtual std::vector<Values> sumsBy(const Statement& lines) = 0;
    /// sumsBy() over rows that hang on headers, grouped by the keys of the header and then by those of the row:
    /// `headers` gives each header's id and keys, `rows` each row's header id, keys and amount. A row whose header
    /// `headers` leaves out counts nowhere. Only a file reads the headers apart; a server joins them in sumsBy().
    virtual std::vector<Values> sumsUnderHeaders(const Statement& headers, const Statement& rows) = 0;
    /// Adds up each column of the statement's rows, all in one pass, and returns their sums followed by the number
    /// of rows. The statement has no order.
    virtual Values totals(const Statement& amounts) = 0;

    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    /// A transaction within the one under way, by its name; see Transaction. A server may hold these back and send
    /// them with the statement that follows, in the same order, where each would otherwise be a round trip of its own.
    virtual void savepoint(const QString& name) { execute({"SAVEPOINT " + name}); }
    virtual void releaseSavepoint(const QString& name) { execute({"RELEASE SAVEPOINT " + name}); }
    /// Undoes what followed the savepoint, and lets go of it.
    virtual void rollbackToSavepoint(const QString& name)
    {
        execute({"ROLLBACK TO SAVEPOINT " + name});
        releaseSavepoint(name);
    }

    /// Advances the table's counter by `count` and returns the first id of the block.
    virtual Id drawIds(const Table& table, int count) = 0;
    /// Runs SqlWriter::insert()'s statement of `rows` records without ids, which get the first ids of a block of
    /// `count` drawn as drawIds() draws them, in their order; returns the first. The `link` of a single record, where
    /// given, gets the next id of its table drawn the same way, and so do the `blocks` drawn with a single record. A
    /// server may draw them within the insert.
    virtual Id insertDrawingIds(const Table& table, Statement insert, int count, int rows = 1,
                                DrawnLink* link = nullptr, std::span<DrawnBlock> blocks = {})
    {
        const Id first = drawIds(table, count);
        const std::size_t columns = insert.parameters.size() / rows;
        for (int row = 0; row < rows; ++row)
            insert.parameters[row * columns].value = first + row;
        if (link)
            insert.parameters[link->column].value = link->drawn = drawIds(link->of, 1);
        for (DrawnBlock& block : blocks)
            block.first = drawIds(block.of, block.count);
        execute(insert);
        return first;
    }
    /// Runs the insert of one record without an id, which gets the next id as insertDrawingIds() gives it, as
    /// executeLater() runs a write: nobody learns the id. A server may draw it within the insert, and send the insert
    /// with the statement that follows.
    virtual void insertDrawingIdLater(const Table& table, Statement insert, const Failure& failed)
    {
        insert.parameters.front().value = drawIds(table, 1);
        executeLater(insert, failed);
    }
    virtual Id lastId(const Table& table) = 0;
    virtual void setLastId(const Table& table, Id id, bool onlyUpwards) = 0;

    /// Locks are tried once, are apart from transactions and die with the connection.
    /// A connection takes a key at most once in each mode.
    virtual bool tryLock(std::int64_t key, LockMode mode) = 0;
    /// Tries the locks in their order, as tryLock() each, until one fails, and returns how many it took.
    virtual std::size_t tryLocks(const std::vector<std::pair<std::int64_t, LockMode>>& keys)
    {
        std::size_t taken = 0;
        while (taken < keys.size() && tryLock(keys[taken].first, keys[taken].second))
            ++taken;
        return taken;
    }
    /// Tries each lock on its own, as tryLock() does, and tells of each whether it was taken.
    virtual std::vector<bool> tryEachLock(const std::vector<std::pair<std::int64_t, LockMode>>& keys)
    {
        std::vector<bool> taken;
        for (const auto& [key, mode] : keys)
            taken.push_back(tryLock(key, mode));
        return taken;
    }
    virtual void unlock(std::int64_t key, LockMode mode) noexcept = 0;
    /// How many times the locks died with their session and were taken again; a file's die only with the process.
    virtual int lockLapses() const { return 0; }
    /// Makes sure that the locks held are alive now, taking them again where their session died.
    virtual void confirmLocks() {}
    /// Lets go of several keys at once.
    virtual void unlock(const std::vector<std::pair<std::int64_t, LockMode>>& keys) noexcept
    {
        for (const auto& [key, mode] : keys)
            unlock(key, mode);
    }

    /// Whether statements are prepared once and kept for the connection's life, as they are unless a test compares
    /// them with statements parsed anew each time.
    virtual void keepPrepared(bool keep) = 0;

    virtual StoredLayout layout() = 0;
    /// Keeps a copy of the data before the layout changes, where the data is a file.
    virtual void backUp() = 0;
};

/// A value as both databases take it in text. The empty date is the first day of year 1.
QByteArray storedText(const Value& value);

/// The names k1 ... kN that the keys of sumsBy()'s statement take in withLines().
QStringList keyNames(const Statement& lines);
/// "WITH lines (k1, ..., kN, amount) AS (...) ": sumsBy()'s statement, named for a query over its rows.
QString withLines(const Statement& lines);

/// Reads a layout by two statements, which list pairs of table and column, and the names of indexes.
StoredLayout readLayout(Connection& connection, const QString& columnsSql, const QString& indexesSql);

} // namespace kolt
