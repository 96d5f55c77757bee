#include "store/postgres.h"

#include "store/sql_writer.h"
#include "store/store_error.h"

#include <QScopeGuard>

#include <libpq-fe.h>
#include <poll.h>

#include <chrono>
#include <functional>
#include <set>
#include <tuple>
#include <unordered_map>

namespace kolt {

namespace {

constexpr int streamBatch = 2000;
constexpr std::size_t maxPrepared = 2000; // texts beyond it, as of lists of varying length, are parsed each time

/// Whether a statement is worth keeping prepared for the rest of the session.
enum class Reuse { Prepared, Once };
constexpr auto sessionOptions = "-c DateStyle=ISO -c lock_timeout=10s -c client_min_messages=error -c jit=off";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

StoreFault faultOf(const QByteArray& sqlState)
{
    static const std::map<QByteArray, StoreFault> faults = {
        {"55P03", StoreFault::Busy},     {"40P01", StoreFault::Busy},          {"53100", StoreFault::DiskFull},
        {"25006", StoreFault::ReadOnly}, {"42501", StoreFault::AccessRefused}, {"XX001", StoreFault::Damaged},
        {"XX002", StoreFault::Damaged},  {"42P04", StoreFault::AlreadyExists}, {"22003", StoreFault::TooLarge}};
    const auto found = faults.find(sqlState);
    return found == faults.end() ? StoreFault::Other : found->second;
}

/// The server writes numbers, dates and moments in plain ASCII, as Value::fromPlain() reads them.
Value cellValue(const char* text, int length, const Shape& shape)
{
    switch (shape.type) {
    case Type::Flag:
        return *text == 't';
    case Type::Integer:
        return std::atoi(text);
    case Type::Number:
        return Decimal::parse(QString::fromLatin1(text, length)).value_or(Decimal());
    case Type::Date:
        return Date::fromIso(QString::fromLatin1(text, length));
    case Type::DateTime:
        return DateTime::fromIso(QString::fromLatin1(text, length));
    case Type::Text:
        break;
    }
    return QString::fromUtf8(text, length);
}

/// The function's call for the `number`th parameter.
QString lockCall(const char* function, LockMode mode, std::size_t number = 1)
{
    return QString("%1%2($%3::bigint)").arg(function, mode == LockMode::Shared ? "_shared" : "").arg(number);
}

bool succeeded(const Result& result)
{
    const ExecStatusType status = PQresultStatus(result.get());
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

/// One connection to the server, with the statements prepared on it.
class Session {
public:
    /// Connects with the session's own options; a refusal is thrown as what the server's words mean.
    Session(const DatabaseServer& server, const char* options)
    {
        const QByteArray host = server.host.toUtf8(), port = QByteArray::number(server.port);
        const QByteArray name = server.database.toUtf8(), user = server.user.toUtf8();
        const QByteArray password = server.password.toUtf8();
        const char* const keys[] = {"host",
                                    "port",
                                    "dbname",
                                    "user",
                                    "password",
                                    "options",
                                    "client_encoding",
                                    "connect_timeout",
                                    "keepalives_idle",
                                    "tcp_user_timeout",
                                    nullptr};
        const char* const values[] = {host, port, name, user, password, options, "UTF8", "8", "30", "30000", nullptr};
        m_handle.reset(PQconnectdbParams(keys, values, 0));
        if (!isConnected())
            throw StoreError(refusal(server), ServerSaid{lastError()});
    }

    PGconn* handle() const { return m_handle.get(); }
    bool isConnected() const { return PQstatus(m_handle.get()) == CONNECTION_OK; }
    QString lastError() const { return QString::fromUtf8(PQerrorMessage(m_handle.get())).trimmed(); }

    /// Connects again with the same parameters. What the old session held, it let go of.
    void reset()
    {
        PQreset(m_handle.get());
        m_prepared.clear();
        m_named = 0;
        m_sentAt = {};
    }

    /// A statement with parameters is parsed once for each connection and kept under a name of its own, so that a
    /// save of many rows does not have the server read the same text again for each; the server's own plan cache
    /// decides whether it plans the statement once or for each set of values.
    Result send(const Statement& statement, Reuse reuse = Reuse::Prepared)
    {
        return std::move(sendAll({statement}, {}, reuse).back());
    }

    /// Sends the statements after those `before` them, all in one round trip, and returns the result of each of
    /// those before and then of each statement. Once one has failed, the server skips the rest, which fail too.
    /// Where none has parameters and none is a read, they go as one text, whose failure is told as that of the last. A
    /// read is prepared even without parameters, as the same few are asked for again and again.
    std::vector<Result> sendAll(const std::vector<Statement>& statements, const std::vector<Statement>& before = {},
                                Reuse reuse = Reuse::Prepared)
    {
        m_sentAt = std::chrono::steady_clock::now();
        const auto plain = [](const Statement& each) { return each.parameters.empty() && each.results.empty(); };
        if (statements.size() == 1 && plain(statements.front()) && std::ranges::all_of(before, plain)) {
            QByteArray text;
            for (const Statement& command : before)
                text += command.sql.toUtf8() + "; ";
            std::vector<Result> results;
            for (std::size_t i = 0; i < before.size(); ++i)
                results.emplace_back(PQmakeEmptyPGresult(m_handle.get(), PGRES_COMMAND_OK), PQclear);
            results.emplace_back(PQexec(m_handle.get(), text + statements.front().sql.toUtf8()), PQclear);
            return results;
        }
        std::vector<Bound> bound;
        bound.reserve(before.size() + statements.size()); // the requests keep references to them
        std::vector<Request> requests;
        for (const Statement& each : before) {
            bound.emplace_back(each);
            requests.push_back(plain(each) ? commandRequest(bound.back()) : request(bound.back(), Reuse::Prepared));
        }
        for (const Statement& each : statements) {
            bound.emplace_back(each);
            requests.push_back(plain(each) ? commandRequest(bound.back()) : request(bound.back(), reuse));
        }
        return pipelined(requests);
    }

    /// Statements prepared before stay prepared; without keeping, none is prepared from now on.
    void keepPrepared(bool keep) { m_keepsPrepared = keep; }

    /// Whether the server may have ended the session, as far as can be told without asking it: a session that the
    /// server ends says so before it goes, and an idle one is told nothing else.
    bool mayHaveEnded() const
    {
        if (!isConnected())
            return true;
        pollfd said{PQsocket(m_handle.get()), POLLIN, 0};
        return poll(&said, 1, 0) != 0;
    }

    /// Whether the session is known to be alive: it has not said that it ends, and has answered a moment ago. A
    /// session lost without a word, as by a broken network, is kept by the server with its locks for far longer, until
    /// the server's own checks of the connection find it gone.
    bool surelyAlive() const
    {
        return isConnected() && std::chrono::steady_clock::now() - m_sentAt < std::chrono::seconds(1) &&
               !mayHaveEnded();
    }

private:
    /// A statement's text and its values as the server reads them, kept while it is sent.
    struct Bound {
        explicit Bound(const Statement& statement) : sql(statement.sql.toUtf8())
        {
            for (const Parameter& parameter : statement.parameters)
                texts.push_back(storedText(parameter.value));
            values.assign(texts.begin(), texts.end());
        }

        int count() const { return static_cast<int>(values.size()); }

        QByteArray sql;
        std::vector<QByteArray> texts;
        std::vector<const char*> values; ///< the texts' data, which a copy or a move of them shares
    };

    /// Something sent in a pipeline: it queues its requests of the server and tells how many, or 0 where it could
    /// not; `done` learns whether they all succeeded.
    struct Request {
        std::function<int()> queue;
        std::function<void(bool succeeded)> done;
    };

    /// The request of a command without parameters, which is not worth preparing.
    Request commandRequest(const Bound& bound)
    {
        return {[session = m_handle.get(), &bound] {
                    return PQsendQueryParams(session, bound.sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
                },
                {}};
    }

    /// The request of a statement: prepared under a name of its own unless `reuse` says otherwise or too many are.
    Request request(const Bound& bound, Reuse reuse)
    {
        PGconn* session = m_handle.get();
        const auto known = m_prepared.find(bound.sql);
        if (reuse == Reuse::Once || !m_keepsPrepared || (known == m_prepared.end() && m_prepared.size() >= maxPrepared))
            return {[session, &bound] {
                        return PQsendQueryParams(session, bound.sql, bound.count(), nullptr, bound.values.data(),
                                                 nullptr, nullptr, 0);
                    },
                    {}};
        if (known != m_prepared.end())
            return {[session, &bound, name = known->second] {
                        return PQsendQueryPrepared(session, name, bound.count(), bound.values.data(), nullptr, nullptr,
                                                   0);
                    },
                    {}};
        // A name is never given twice, as one whose statement failed may have been prepared all the same.
        const QByteArray name = "kolt" + QByteArray::number(++m_named);
        return {[session, &bound, name] {
                    return PQsendPrepare(session, name, bound.sql, bound.count(), nullptr) &&
                                   PQsendQueryPrepared(session, name, bound.count(), bound.values.data(), nullptr,
                                                       nullptr, 0)
                               ? 2
                               : 0;
                },
                [this, sql = bound.sql, name](bool succeeded) {
                    if (succeeded)
                        m_prepared.emplace(sql, name);
                }};
    }

    /// Sends the requests all in one round trip and returns the result of each: that of the first of its own that
    /// failed, or else its last.
    std::vector<Result> pipelined(const std::vector<Request>& requests)
    {
        PGconn* session = m_handle.get();
        std::vector<Result> outcomes;
        for (std::size_t i = 0; i < requests.size(); ++i)
            outcomes.emplace_back(nullptr, PQclear);
        if (PQenterPipelineMode(session)) {
            std::vector<std::size_t> owners; // the request of each of the server's answers, in their order
            bool queued = true;
            for (std::size_t i = 0; i < requests.size() && queued; ++i) {
                const int count = requests[i].queue();
                owners.insert(owners.end(), count, i);
                queued = count > 0;
            }
            if (queued && PQpipelineSync(session))
                collect(owners, outcomes);
            if (!PQexitPipelineMode(session)) // a connection that broke on the way
                while (const Result rest{PQgetResult(session), PQclear})
                    ;
        }
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (!outcomes[i])
                outcomes[i] = {PQmakeEmptyPGresult(session, PGRES_FATAL_ERROR), PQclear};
            if (requests[i].done)
                requests[i].done(succeeded(outcomes[i]));
        }
        return outcomes;
    }

    /// Reads the answers of a pipeline up to the mark of its synchronisation: each answer is followed by a null.
    void collect(const std::vector<std::size_t>& owners, std::vector<Result>& outcomes)
    {
        PGconn* session = m_handle.get();
        for (std::size_t answered = 0; answered <= owners.size() && PQstatus(session) == CONNECTION_OK;) {
            Result result{PQgetResult(session), PQclear};
            if (!result) {
                ++answered;
            } else if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) {
                break;
            } else if (answered < owners.size()) {
                Result& outcome = outcomes[owners[answered]];
                if (!outcome || succeeded(outcome))
                    outcome = std::move(result);
            }
        }
    }

    /// Why the server would not take the connection. Its words are those of its own language, which is most often
    /// English; a password that it was given and did not accept is known in any language.
    StoreFault refusal(const DatabaseServer& server) const
    {
        const QString said = lastError();
        if (said.contains("too many clients") || said.contains("too many connections") ||
            said.contains("connection slots are reserved"))
            return StoreFault::TooManyConnections;
        if (said.contains("database \"" + server.database + "\" does not exist"))
            return StoreFault::Missing;
        if (PQconnectionNeedsPassword(m_handle.get()) || PQconnectionUsedPassword(m_handle.get()) ||
            said.contains("password") || said.contains("role \"" + server.user + "\" does not exist"))
            return StoreFault::LoginRefused;
        return StoreFault::Unreachable;
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_handle{nullptr, PQfinish};
    std::unordered_map<QByteArray, QByteArray> m_prepared; ///< the name each prepared statement's text has
    bool m_keepsPrepared = true;
    int m_named = 0;
    std::chrono::steady_clock::time_point m_sentAt; ///< of the last request, which was answered unless it broke
};

/// The server keeps the locks of a session in one table of its own, and ends every transaction, and every statement
/// that locks more than a few things (as a write of a table with many indexes does, each index being one), by
/// looking through that whole table. Held in the session that works, the locks of a run over many documents would
/// make each of its writes slower by all of them, and the run grow with the square of the documents. So each
/// workstation holds its locks in a session of their own, which does nothing else and is not to be ended for being
/// idle: an edit holds its lock for as long as the window is open.
constexpr auto lockingOptions = "-c lock_timeout=10s -c client_min_messages=error "
                                "-c idle_in_transaction_session_timeout=0 -c idle_session_timeout=0";

class Postgres final : public Connection {
public:
    explicit Postgres(const DatabaseServer& server) : m_server(server), m_session(server, sessionOptions) {}

    /// From now on, and after each reconnection, works as the role that owns the database, where this login is one
    /// of its members: whatever one member creates, the others may then use.
    void workAsOwner()
    {
        m_asOwner = true;
        takeOwnersRole();
    }

    Dialect dialect() const override { return Dialect::Postgres; }

    int execute(const Statement& statement) override { return std::atoi(PQcmdTuples(run(statement).get())); }

    /// Within a transaction the write waits for the statement that follows; outside one it goes at once.
    void executeLater(const Statement& statement, const Failure& failed) override
    {
        if (!m_inTransaction)
            return Connection::executeLater(statement, failed);
        m_heldBack.push_back({statement, failed, true});
    }

    void read(const Statement& statement, const RowVisitor& visit) override { readCounting(statement, visit); }

    void readTogether(const std::vector<Statement>& statements, const std::vector<RowVisitor>& visits) override
    {
        const std::vector<Result> results =
            runSending([&](const std::vector<Statement>& before) { return m_session.sendAll(statements, before); });
        for (std::size_t i = 0; i < statements.size(); ++i)
            visitRows(statements[i], results[i], visits[i]);
    }

    void stream(const Statement& statement, const RowVisitor& visit) override
    {
        const QString cursor = QString("stream%1").arg(++m_cursors);
        run({"DECLARE " + cursor + " NO SCROLL CURSOR WITH HOLD FOR " + statement.sql, statement.parameters},
            Reuse::Once); // each cursor has a name of its own
        const auto close = qScopeGuard([&] { send({"CLOSE " + cursor}); });
        const Statement fetch{QString("FETCH %1 FROM %2").arg(streamBatch).arg(cursor), {}, statement.results};
        while (readCounting(fetch, visit, Reuse::Once) == streamBatch) { // of a cursor of its own
        }
    }

    std::vector<Values> sumsBy(const Statement& lines) override
    {
        // A sum over a whole journal is rare and long, and grouping costs the server half as much again as reading
        // the lines: this statement takes a parallel worker for each threefold of a megabyte of a table, within what
        // the server allows, where others take one for each threefold of eight megabytes and two at most. It is also
        // planned for its values each time, which costs a fraction of a millisecond: a plan kept for any values
        // cannot tell how many records a condition leaves, and where every document of a company is approved it takes
        // "not unapproved" for none of them and seeks the lines of each document in turn, ten times as long.
        run({"SELECT set_config('max_parallel_workers_per_gather', current_setting('max_parallel_workers'), false), "
             "set_config('min_parallel_table_scan_size', '1MB', false), "
             "set_config('plan_cache_mode', 'force_custom_plan', false)"});
        const auto usual = qScopeGuard([&] {
            send({"RESET max_parallel_workers_per_gather; RESET min_parallel_table_scan_size; RESET plan_cache_mode"});
        });
        const QString keys = keyNames(lines).join(", ");
        std::vector<Values> groups;
        const QString grouped = keys.isEmpty() ? "SELECT coalesce(sum(amount), 0) FROM lines"
                                               : "SELECT " + keys + ", sum(amount) FROM lines GROUP BY " + keys;
        readCounting(
            {withLines(lines) + grouped, lines.parameters, lines.results},
            [&](Values& row) { groups.push_back(std::move(row)); }, planning(lines));
        return groups;
    }

    std::vector<Values> sumsUnderHeaders(const Statement&, const Statement&) override
    {
        programmingError("the server joins the rows to their headers in sumsBy()");
    }

    Values totals(const Statement& amounts) override
    {
        QStringList sums = keyNames(amounts) << "amount";
        for (QString& name : sums)
            name = "coalesce(sum(" + name + "), 0)";
        std::vector<Shape> shapes = amounts.results;
        shapes.push_back({Type::Integer});
        Values totals;
        readCounting(
            {withLines(amounts) + "SELECT " + sums.join(", ") + ", count(*) FROM lines", amounts.parameters, shapes},
            [&](Values& row) { totals = std::move(row); }, planning(amounts));
        return totals;
    }

    void begin() override
    {
        // A lock session found ended before the work begins is connected again with its locks, or the work refused.
        if (m_locking && m_locking->mayHaveEnded() && !succeeded(m_locking->send({"SELECT 1"})))
            lockAgain();
        // The transaction begins on the server with its first statement, in the same round trip.
        m_inTransaction = true;
        m_beginHeldBack = true;
    }

    void commit() override
    {
        // The work relied on its locks until now: they must not have died under it.
        if (m_locking && !m_locksLapsed) {
            if (!m_lockingInTransaction && m_letGoLater.empty() && !m_locking->surelyAlive())
                m_locking->send({"SELECT 1"});
            letGoNow();
            m_locksLapsed = !m_locking->isConnected();
        }
        if (m_locksLapsed) {
            rollback();
            if (m_locksLost || !m_locking->isConnected())
                lockAgain(); // for the work that follows
            throw StoreError(StoreFault::ConnectionLost);
        }
        if (m_beginHeldBack && !holdsWrites()) { // nothing was asked of the server
            m_beginHeldBack = false;
            m_heldBack.clear();
            endTransaction();
            return;
        }
        // The commit lets go of every savepoint; the rest of what is held back goes with the next statement.
        std::erase_if(m_heldBack, [](const Held& held) { return held.statement.sql.startsWith("RELEASE "); });
        // A failed transaction or a dead connection shows here, while the outcome is still certain.
        if (!m_heldBack.empty() || PQtransactionStatus(m_session.handle()) != PQTRANS_INTRANS ||
            !m_session.surelyAlive())
            run({"SELECT 1"});
        try {
            run({"COMMIT"});
        } catch (const StoreError& error) {
            throw error.fault() == StoreFault::ConnectionLost ? StoreError(StoreFault::CommitUnknown) : error;
        }
        endTransaction();
    }

    void rollback() noexcept override
    {
        m_heldBack.clear();
        if (!std::exchange(m_beginHeldBack, false))
            send({"ROLLBACK"});
        if (m_locking)
            letGoNow();
        endTransaction();
    }

    /// Savepoints wait for the statement that follows them, and go with it; one that nothing followed is dropped.
    /// Writes held back go before a savepoint is made or let go of, so that their failure is that of the work within
    /// it; a rollback drops them, as they all followed the last savepoint.
    void savepoint(const QString& name) override { hold("SAVEPOINT " + name); }

    /// A failure that a deeper level caught, as one of a write held back thrown as the next savepoint began, leaves
    /// the transaction failed: the savepoint is not let go of as if its work had been done. One that a deeper level
    /// rolled back is undone by that level's rollback, which waits to go first.
    void releaseSavepoint(const QString& name) override
    {
        if (!holdsWrites() && !holdsRollback() && PQtransactionStatus(m_session.handle()) == PQTRANS_INERROR)
            throw m_failure.value_or(StoreError(StoreFault::Other));
        if (!dropEmptySavepoint(name))
            hold("RELEASE SAVEPOINT " + name);
    }

    void rollbackToSavepoint(const QString& name) override
    {
        std::erase_if(m_heldBack, [](const Held& held) { return held.write; });
        if (!dropEmptySavepoint(name)) {
            hold("ROLLBACK TO SAVEPOINT " + name);
            hold("RELEASE SAVEPOINT " + name);
        }
    }

    Id drawIds(const Table& table, int count) override { return moveCounter(table, count, 0) - count + 1; }

    /// The counters move within the insert, which gives the ids back: one round trip, where drawing first took two.
    /// The first record's id parameter names the counter, and each later one's is its distance from the first; the
    /// link's parameter names its own.
    Id insertDrawingIds(const Table& table, Statement insert, int count, int rows, DrawnLink* link,
                        std::span<DrawnBlock> blocks) override
    {
        KOLT_ASSERT(blocks.empty() || rows == 1);
        const std::size_t columns = insert.parameters.size() / rows;
        const int linkColumn = link ? link->column : 0;
        auto [sql, isNew] =
            m_insertsDrawingIds.try_emplace({table.name(), rows, linkColumn, static_cast<int>(blocks.size())});
        if (isNew) {
            const QString step = QString("$%1::integer").arg(insert.parameters.size() + 1);
            const QString before = QString("kolt_counter($1, %1, 0) - %1").arg(step); // the id before the block
            // One record takes its id in place; more take theirs from the block that is drawn once for them all.
            const auto idOf = [&](int row, const QString& place) {
                return rows == 1 ? before + " + 1"
                                 : "(SELECT last FROM drawn) + " + (row == 0 ? "1" : place + "::integer");
            };
            const QString linked = QString("kolt_counter($%1, 1, 0)").arg(linkColumn + 1);
            sql->second = (rows == 1 ? QString() : "WITH drawn AS (SELECT " + before + " AS last) ") +
                          SqlWriter::insertSql(table, rows, idOf, linkColumn, linked) + " RETURNING " +
                          quoted(idColumn.name());
            if (link)
                sql->second += ", " + quoted(table.columns()[linkColumn].name);
            // Each block's counter and count follow the step.
            for (std::size_t block = 0; block < blocks.size(); ++block) {
                const std::size_t counter = insert.parameters.size() + 2 + 2 * block;
                sql->second +=
                    QString(", kolt_counter($%1, $%2::integer, 0) - $%2::integer + 1").arg(counter).arg(counter + 1);
            }
        }
        insert.sql = sql->second;
        insert.parameters.front() = {table.name() + "_counter"};
        for (int row = 1; row < rows; ++row)
            insert.parameters[row * columns] = {row + 1};
        if (link)
            insert.parameters[linkColumn] = {link->of.name() + "_counter"};
        insert.parameters.push_back({count});
        for (const DrawnBlock& block : blocks) {
            insert.parameters.push_back({block.of.name() + "_counter"});
            insert.parameters.push_back({block.count});
        }
        const Result inserted = run(insert);
        Id first = std::atoi(PQgetvalue(inserted.get(), 0, 0));
        for (int row = 1; row < PQntuples(inserted.get()); ++row)
            first = std::min<Id>(first, std::atoi(PQgetvalue(inserted.get(), row, 0)));
        if (link)
            link->drawn = std::atoi(PQgetvalue(inserted.get(), 0, 1));
        for (std::size_t block = 0; block < blocks.size(); ++block)
            blocks[block].first = std::atoi(PQgetvalue(inserted.get(), 0, int(block) + (link ? 2 : 1)));
        return first;
    }

    /// Within a transaction the insert draws the id itself and waits with the writes held back, so that it goes with
    /// the statement that follows.
    void insertDrawingIdLater(const Table& table, Statement insert, const Failure& failed) override
    {
        if (!m_inTransaction)
            return Connection::insertDrawingIdLater(table, std::move(insert), failed);
        auto [sql, isNew] = m_insertsDrawingIdLater.try_emplace(table.name());
        if (isNew)
            sql->second =
                SqlWriter::insertSql(table, 1, [](int, const QString&) { return QString("kolt_counter($1, 1, 0)"); });
        insert.sql = sql->second;
        insert.parameters.front() = {table.name() + "_counter"};
        executeLater(insert, failed);
    }

    Id lastId(const Table& table) override { return moveCounter(table, 0, 0); }

    void setLastId(const Table& table, Id id, bool onlyUpwards) override
    {
        if (onlyUpwards)
            moveCounter(table, 0, id);
        else
            run({"SELECT setval($1, $2)", {{table.name() + "_counter"}, {id}}});
    }

    bool tryLock(std::int64_t key, LockMode mode) override { return tryLocks({{key, mode}}) == 1; }

    /// All in one statement, whose cases try each key only once those before it are taken, and give the number taken.
    /// A key that the work let go of and the lock session still holds is taken again without asking.
    std::size_t tryLocks(const std::vector<std::pair<std::int64_t, LockMode>>& keys) override
    {
        std::vector<std::size_t> asked;                        // the places of the keys that the server is asked for
        std::set<std::pair<std::int64_t, LockMode>> stillHeld; // the others, which the statement does not let go of
        for (std::size_t n = 0; n < keys.size(); ++n)
            if (m_letGoLater.erase(keys[n]) != 0)
                stillHeld.insert(keys[n]);
            else
                asked.push_back(n);
        // Those not taken again are let go of later after all, unless they died with their session on the way.
        const auto letGoLater = qScopeGuard([&, lapses = m_lockLapses] {
            if (m_lockLapses == lapses)
                m_letGoLater.insert(stillHeld.begin(), stillHeld.end());
        });
        std::size_t granted = 0;
        if (!asked.empty()) {
            Statement statement;
            QString taken = QString::number(asked.size());
            for (std::size_t n = asked.size(); n-- > 0;) {
                const auto& [key, mode] = keys[asked[n]];
                statement.parameters.insert(statement.parameters.begin(), {QString::number(key)});
                taken = QString("CASE WHEN %1 THEN %2 ELSE %3 END")
                            .arg(lockCall("pg_try_advisory_lock", mode, n + 1), taken, QString::number(n));
            }
            statement.sql = "SELECT " + taken;
            granted = std::atoi(PQgetvalue(runLocking(statement).get(), 0, 0));
        }
        const std::size_t count = granted < asked.size() ? asked[granted] : keys.size();
        for (std::size_t n = 0; n < count; ++n) {
            stillHeld.erase(keys[n]);
            m_locks.insert(keys[n]);
        }
        return count;
    }

    /// All in one statement, which tries every key whatever became of the others and gives a digit for each. A key
    /// that the work let go of and the lock session still holds is taken again without asking.
    std::vector<bool> tryEachLock(const std::vector<std::pair<std::int64_t, LockMode>>& keys) override
    {
        std::vector<bool> taken(keys.size(), false);
        std::vector<std::size_t> asked;
        std::set<std::pair<std::int64_t, LockMode>> stillHeld;
        for (std::size_t n = 0; n < keys.size(); ++n)
            if (m_letGoLater.erase(keys[n]) != 0)
                stillHeld.insert(keys[n]);
            else
                asked.push_back(n);
        const auto letGoLater = qScopeGuard([&, lapses = m_lockLapses] {
            if (m_lockLapses == lapses)
                m_letGoLater.insert(stillHeld.begin(), stillHeld.end());
        });
        QByteArray granted;
        if (!asked.empty()) {
            QStringList numbers, shared;
            for (const std::size_t n : asked) {
                numbers << QString::number(keys[n].first);
                shared << (keys[n].second == LockMode::Shared ? "true" : "false");
            }
            const Result result =
                runLocking({"SELECT string_agg(CASE WHEN (CASE WHEN shared THEN pg_try_advisory_lock_shared(key) "
                            "ELSE pg_try_advisory_lock(key) END) THEN '1' ELSE '0' END, '' ORDER BY place) "
                            "FROM unnest($1::bigint[], $2::boolean[]) WITH ORDINALITY AS asked(key, shared, place)",
                            {{'{' + numbers.join(',') + '}'}, {'{' + shared.join(',') + '}'}}});
            granted = PQgetvalue(result.get(), 0, 0);
        }
        for (std::size_t i = 0; i < asked.size(); ++i)
            taken[asked[i]] = i < std::size_t(granted.size()) && granted[qsizetype(i)] == '1';
        for (std::size_t n = 0; n < keys.size(); ++n)
            if (taken[n] || stillHeld.contains(keys[n])) {
                taken[n] = true;
                stillHeld.erase(keys[n]);
                m_locks.insert(keys[n]);
            }
        return taken;
    }

    /// Within a transaction the lock session lets go of the keys with its next statement, or as the transaction ends:
    /// a run that locks a partner for each of its documents spares a round trip for each, and one that locks the
    /// same partner again keeps him. Outside one it lets go of them at once.
    void unlock(std::int64_t key, LockMode mode) noexcept override { unlock({{key, mode}}); }

    int lockLapses() const override { return m_lockLapses; }

    void confirmLocks() override
    {
        if (m_locking && !m_locking->surelyAlive() && !succeeded(m_locking->send({"SELECT 1"})))
            lockAgain();
    }

    void unlock(const std::vector<std::pair<std::int64_t, LockMode>>& keys) noexcept override
    {
        for (const auto& key : keys) {
            m_locks.erase(key);
            m_letGoLater.insert(key);
        }
        if (!m_inTransaction)
            letGoNow();
    }

    void keepPrepared(bool keep) override { m_session.keepPrepared(keep); }

    StoredLayout layout() override
    {
        return readLayout(*this,
                          "SELECT relname, attname FROM pg_class t JOIN pg_attribute ON attrelid = t.oid "
                          "WHERE relkind = 'r' AND relnamespace = current_schema()::regnamespace "
                          "AND attnum > 0 AND NOT attisdropped",
                          "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()");
    }

    void backUp() override {} // the server's changes of layout are transactional, and its backups are its own

private:
    bool isConnected() const { return m_session.isConnected(); }
    QString lastError() const { return m_session.lastError(); }
    /// Sends a statement whose outcome nobody asks, as of a cursor closed; what is held back waits for the next one.
    Result send(const Statement& statement, Reuse reuse = Reuse::Prepared) { return m_session.send(statement, reuse); }

    /// What waits for the next statement of the transaction under way: a savepoint command, or a write.
    struct Held {
        Statement statement;
        Failure failed;
        bool write = false;
    };

    bool holdsWrites() const { return std::ranges::any_of(m_heldBack, &Held::write); }
    /// Whether a savepoint's rollback waits to be sent: one that a failure within it left the transaction failed by.
    bool holdsRollback() const
    {
        return std::ranges::any_of(
            m_heldBack, [](const Held& held) { return held.statement.sql.startsWith("ROLLBACK TO SAVEPOINT "); });
    }

    /// Each statement of the lock session outside a transaction is one, and the server looks at every lock that the
    /// session holds whenever a transaction ends: a statement for each key would take time that grows with the square
    /// of the keys. Both modes go in one. None where nothing waits to be let go of.
    std::vector<Statement> lettingGo()
    {
        if (m_letGoLater.empty())
            return {};
        QStringList exclusive, shared;
        for (const auto& [key, mode] : std::exchange(m_letGoLater, {}))
            (mode == LockMode::Shared ? shared : exclusive) << QString::number(key);
        return {{"SELECT (SELECT count(pg_advisory_unlock(key)) FROM unnest($1::bigint[]) AS key), "
                 "(SELECT count(pg_advisory_unlock_shared(key)) FROM unnest($2::bigint[]) AS key)",
                 {{'{' + exclusive.join(',') + '}'}, {'{' + shared.join(',') + '}'}}}};
    }

    /// Lets go of what the work let go of, and ends the lock session's transaction, in one round trip.
    void letGoNow() noexcept
    {
        if (!lockingReady()) { // they died with their session
            m_letGoLater.clear();
            m_lockingInTransaction = false;
            return;
        }
        std::vector<Statement> statements = lettingGo();
        if (m_lockingInTransaction)
            statements.insert(statements.begin(), {"COMMIT"}); // its locks are apart from transactions either way
        m_lockingInTransaction = false;
        if (!statements.empty())
            m_locking->sendAll(statements);
    }

    /// Holds a savepoint command back, or sends it at once with the writes held before it.
    void hold(const QString& command)
    {
        if (holdsWrites())
            run({command});
        else
            m_heldBack.push_back({{command}, {}, false});
    }

    /// Forgets the savepoint where no statement has followed it yet. Returns whether it did.
    bool dropEmptySavepoint(const QString& name)
    {
        if (m_heldBack.empty() || m_heldBack.back().statement.sql != "SAVEPOINT " + name)
            return false;
        m_heldBack.pop_back();
        return true;
    }

    /// Where this login is a member of the group that owns the database, takes the group's role; where it is not,
    /// remembers the group, so that a refused write can name it.
    void takeOwnersRole()
    {
        m_ownersRole.clear();
        m_outsiderOf.clear();
        const Result owner =
            m_session.send({"SELECT quote_ident(pg_get_userbyid(datdba)), pg_get_userbyid(datdba), "
                            "pg_has_role(datdba, 'MEMBER') FROM pg_database "
                            "WHERE datname = current_database() AND pg_get_userbyid(datdba) <> current_user"});
        if (PQntuples(owner.get()) != 1)
            return;
        const QString group = QString::fromUtf8(PQgetvalue(owner.get(), 0, 1));
        if (*PQgetvalue(owner.get(), 0, 2) != 't') {
            m_outsiderOf = group;
            return;
        }
        const Result taken{PQexec(m_session.handle(), QByteArray("SET ROLE ") + PQgetvalue(owner.get(), 0, 0)),
                           PQclear};
        if (PQresultStatus(taken.get()) != PGRES_COMMAND_OK)
            throw StoreError(StoreFault::ReadOnly, ServerSaid{lastError()});
        m_ownersRole = group;
    }

    /// What the administrator of the server is to do for a login outside the company's group.
    QString outsideGroup(const QString& group) const
    {
        const QString login = QString::fromUtf8(PQuser(m_session.handle()));
        return QString(
                   "Uživatel serveru %1 není členem skupiny %2, které firma na serveru patří. Správce serveru ho do "
                   "ní přidá příkazem GRANT %2 TO %1.")
            .arg(login, group);
    }

    /// Runs a statement in the working session, after what waits for it: the beginning of the transaction, where it
    /// is the first of one, and savepoints.
    Result run(const Statement& statement, Reuse reuse = Reuse::Prepared)
    {
        return std::move(runSending([&](const std::vector<Statement>& before) {
                             return m_session.sendAll({statement}, before, reuse);
                         }).front());
    }

    /// Sends on the working session what `send` sends after the statements that it is given to send first, which
    /// it answers first, and throws the first failure among the results; returns the results of its own.
    std::vector<Result> runSending(const std::function<std::vector<Result>(const std::vector<Statement>& before)>& send)
    {
        const bool idle = !begunOnServer();
        if (idle) {
            if (!isConnected())
                reconnect();
            if (m_locksLost)
                lockAgain();
        }
        const std::vector<Held> heldBack = std::exchange(m_heldBack, {});
        std::vector<Statement> before;
        if (m_beginHeldBack)
            for (const QString& command : beginning())
                before.push_back({command});
        const std::size_t begun = before.size();
        for (const Held& held : heldBack)
            before.push_back(held.statement);
        const auto sent = [&] { return send(before); };
        std::vector<Result> results = sent();
        if (!isConnected() && idle) { // the server restarted while the workstation was idle
            reconnect();
            results = sent();
        }
        const auto firstFailed = std::ranges::find_if(results, [](const Result& result) { return !succeeded(result); });
        if (std::exchange(m_beginHeldBack, false) && firstFailed != results.end() && refusedAsOutsider(*firstFailed))
            throw StoreError(StoreFault::ReadOnly, outsideGroup(m_ownersRole));
        for (std::size_t i = 0; i < results.size(); ++i) {
            const Held* held = i >= begun && i < before.size() ? &heldBack[i - begun] : nullptr;
            try {
                results[i] = checked(m_session, std::move(results[i]));
            } catch (const StoreError& error) {
                throwFailure(error, held ? held->failed : Failure());
            }
        }
        results.erase(results.begin(), results.begin() + std::ptrdiff_t(before.size()));
        return results;
    }

    /// Throws the failure of a statement, in the words of `failed` where it has its own, and keeps it for a release
    /// of a savepoint that a deeper level's catching lets follow.
    [[noreturn]] void throwFailure(const StoreError& error, const Failure& failed)
    {
        m_failure = error;
        try {
            if (failed)
                failed(error);
        } catch (const StoreError& worded) {
            m_failure = worded;
            throw;
        }
        throw error;
    }

    bool begunOnServer() const { return m_inTransaction && !m_beginHeldBack; }

    /// The session took the group's role when it connected, and keeps it after the administrator takes the login out
    /// of the group; so each transaction takes it again, which only a member may.
    QStringList beginning() const
    {
        if (m_ownersRole.isEmpty())
            return {"BEGIN"};
        return {"BEGIN", "SET LOCAL ROLE " + quoted(m_ownersRole)};
    }

    /// Whether a transaction's first statement failed as the login is no longer a member of the group; its
    /// transaction is ended.
    bool refusedAsOutsider(const Result& result)
    {
        if (m_ownersRole.isEmpty() || succeeded(result) || !isConnected() ||
            faultOf(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE)) != StoreFault::AccessRefused)
            return false;
        m_session.send({"ROLLBACK"});
        const Result member = m_session.send({"SELECT pg_has_role(session_user, current_user, 'MEMBER')"});
        return succeeded(member) && *PQgetvalue(member.get(), 0, 0) != 't';
    }

    /// Runs a statement of the locks in their session, which is opened with the first of them. While the work is in
    /// a transaction, so is the lock session, as the locks of a run over many documents are taken inside its
    /// transaction: each statement outside one would end one, and look through every lock held.
    Result runLocking(const Statement& statement)
    {
        if (!m_locking)
            m_locking = std::make_unique<Session>(m_server, lockingOptions);
        else if (m_locksLost || !m_locking->isConnected())
            lockAgain();
        if (m_inTransaction && !m_lockingInTransaction) {
            Result begun = m_locking->send({"BEGIN"});
            if (!succeeded(begun) && !m_locking->isConnected())
                lockAgain();
            checked(*m_locking, std::move(begun));
            m_lockingInTransaction = true;
        }
        Result result = std::move(m_locking->sendAll({statement}, lettingGo()).back());
        if (!succeeded(result) && !m_locking->isConnected()) {
            lockAgain();
            result = m_locking->send(statement);
        }
        return checked(*m_locking, std::move(result));
    }

    /// Whether the lock session can let go of locks. A failed statement has failed its transaction, which would let
    /// go of nothing: it is ended first.
    bool lockingReady() noexcept
    {
        if (!m_locking || !m_locking->isConnected())
            return false;
        if (PQtransactionStatus(m_locking->handle()) == PQTRANS_INERROR) {
            m_locking->send({"ROLLBACK"});
            m_lockingInTransaction = false;
        }
        return true;
    }

    /// Returns a result that succeeded, else throws what went wrong.
    Result checked(const Session& session, Result result) const
    {
        if (succeeded(result))
            return result;
        if (!session.isConnected())
            throw StoreError(StoreFault::ConnectionLost);
        const StoreFault fault = faultOf(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE));
        // The connection's words gather those of every request of a round trip; the result's are its own.
        QString said = QString::fromUtf8(PQresultErrorMessage(result.get())).trimmed();
        if (said.isEmpty())
            said = session.lastError();
        if (fault == StoreFault::Other) // only the server's words say what went wrong
            throw StoreError(fault, said);
        if (fault == StoreFault::AccessRefused && !m_outsiderOf.isEmpty())
            throw StoreError(fault, outsideGroup(m_outsiderOf));
        throw StoreError(fault, ServerSaid{said});
    }

    /// A server that restarted ended the lock session too: the locks are taken again before the work goes on.
    void reconnect()
    {
        m_session.reset(); // and its prepared statements died with it
        if (!isConnected())
            throw StoreError(StoreFault::Unreachable, ServerSaid{lastError()});
        if (m_asOwner)
            takeOwnersRole();
        if (m_locking && !succeeded(m_locking->send({"SELECT 1"})))
            lockAgain();
    }

    /// The locks died with their session. Work goes on only when all of them are ours again; a transaction under way
    /// did part of its work without them, and fails.
    void lockAgain()
    {
        ++m_lockLapses;
        m_locksLost = true;
        m_lockingInTransaction = false;
        const bool underWay = begunOnServer(); // else the transaction has done nothing yet
        if (underWay)
            m_locksLapsed = true;
        m_locking->reset();
        m_letGoLater.clear(); // they died with the session
        if (!m_locking->isConnected())
            throw StoreError(StoreFault::Unreachable, ServerSaid{m_locking->lastError()});
        m_locksLost = !retakeLocks();
        if (m_locksLost)
            throw StoreError(StoreFault::Busy);
        if (underWay)
            throw StoreError(StoreFault::ConnectionLost);
    }

    /// Tries every lock held again, each mode in one statement. Returns whether all of them were taken.
    bool retakeLocks()
    {
        for (const LockMode mode : {LockMode::Exclusive, LockMode::Shared}) {
            QStringList numbers;
            for (const auto& [key, held] : m_locks)
                if (held == mode)
                    numbers << QString::number(key);
            if (numbers.isEmpty())
                continue;
            const Result missed = m_locking->send(
                {QString("SELECT count(*) FILTER (WHERE NOT pg_try_advisory_lock%1(key)) FROM unnest($1::bigint[]) "
                         "AS key")
                     .arg(mode == LockMode::Shared ? "_shared" : ""),
                 {{'{' + numbers.join(',') + '}'}}});
            if (PQresultStatus(missed.get()) != PGRES_TUPLES_OK || std::atoi(PQgetvalue(missed.get(), 0, 0)) != 0)
                return false;
        }
        return true;
    }

    void endTransaction()
    {
        m_inTransaction = false;
        m_lockingInTransaction = false;
        m_locksLapsed = false;
    }

    /// A sum is planned each time, as sumsBy() tells why: one without values would be planned only once, were it
    /// prepared.
    static Reuse planning(const Statement& sum) { return sum.parameters.empty() ? Reuse::Once : Reuse::Prepared; }

    int readCounting(const Statement& statement, const RowVisitor& visit, Reuse reuse = Reuse::Prepared)
    {
        return visitRows(statement, run(statement, reuse), visit);
    }

    static int visitRows(const Statement& statement, const Result& result, const RowVisitor& visit)
    {
        const int count = PQntuples(result.get());
        for (int line = 0; line < count; ++line) {
            Values row;
            row.reserve(statement.results.size());
            for (int i = 0; i < std::ssize(statement.results); ++i)
                row.push_back(cellValue(PQgetvalue(result.get(), line, i), PQgetlength(result.get(), line, i),
                                        statement.results[i]));
            visit(row);
        }
        return count;
    }

    Id moveCounter(const Table& table, int step, Id atLeast)
    {
        const Statement statement{"SELECT kolt_counter($1, $2, $3)", {{table.name() + "_counter"}, {step}, {atLeast}}};
        return std::atoi(PQgetvalue(run(statement).get(), 0, 0));
    }

    DatabaseServer m_server; ///< for the lock session, which connects with the first lock
    Session m_session;       ///< the session that works
    std::unique_ptr<Session> m_locking;
    std::set<std::pair<std::int64_t, LockMode>> m_locks;
    /// Let go of by the work, and held by the lock session until its next statement or the end of the transaction.
    std::set<std::pair<std::int64_t, LockMode>> m_letGoLater;
    bool m_inTransaction = false;
    bool m_beginHeldBack = false; ///< the transaction under way has not yet begun on the server
    bool m_lockingInTransaction = false;
    bool m_locksLost = false;   ///< some of the locks were not ours again after their session died
    bool m_locksLapsed = false; ///< the lock session died during the transaction under way
    int m_lockLapses = 0;       ///< how many times the lock session was found dead
    bool m_asOwner = false;
    QString m_ownersRole; ///< the group whose role the session took
    QString m_outsiderOf; ///< the group that owns the database, where this login is not its member
    int m_cursors = 0;
    std::vector<Held> m_heldBack;        ///< for the next statement of the transaction under way
    std::optional<StoreError> m_failure; ///< the last that a statement of the working session threw
    /// by table, number of records, the column of a link drawn with them and the number of blocks drawn beside, its
    /// insert that draws their ids
    std::map<std::tuple<QString, int, int, int>, QString> m_insertsDrawingIds;
    /// by table, its insert of one record that draws its id and returns nothing
    std::map<QString, QString> m_insertsDrawingIdLater;
};

void administer(DatabaseServer server, const QString& sql)
{
    server.database = "postgres";
    Postgres(server).execute({sql});
}

/// Gives a new company's database to the group of the people who work in it, made first where the server lacks it,
/// and makes the one who creates the company a member.
void giveToGroup(Postgres& database, const DatabaseServer& server)
{
    const QString group = server.group.trimmed().isEmpty() ? server.database : server.group.trimmed();
    const auto holds = [&](const QString& sql) {
        bool found = false;
        database.read({sql, {{group}}, {{Type::Flag}}}, [&](Values& row) { found = row[0].flag(); });
        return found;
    };
    if (!holds("SELECT true FROM pg_roles WHERE rolname = $1"))
        database.execute({"CREATE ROLE " + quoted(group) + " NOLOGIN"});
    if (!holds("SELECT pg_has_role($1, 'MEMBER')"))
        database.execute({"GRANT " + quoted(group) + " TO CURRENT_USER"});
    // A database that belongs to another role, as one that the server's administrator prepared, stays with it.
    if (holds("SELECT $1 <> current_user AND pg_get_userbyid(datdba) = current_user FROM pg_database "
              "WHERE datname = current_database()"))
        database.execute({"ALTER DATABASE " + quoted(server.database) + " OWNER TO " + quoted(group)});
}

} // namespace

std::unique_ptr<Connection> openPostgres(const DatabaseServer& server, Opening opening)
{
    std::unique_ptr<Postgres> database;
    try {
        database = std::make_unique<Postgres>(server);
    } catch (const StoreError& error) {
        // A server that speaks another language reports a missing database in words that we do not recognise.
        if (opening == Opening::Existing || error.fault() == StoreFault::LoginRefused ||
            error.fault() == StoreFault::TooManyConnections)
            throw;
        administer(server, "CREATE DATABASE " + quoted(server.database) + " TEMPLATE template0 ENCODING 'UTF8'");
        database = std::make_unique<Postgres>(server);
    }
    if (opening == Opening::New)
        giveToGroup(*database, server);
    database->workAsOwner();
    return database;
}

void dropPostgres(const DatabaseServer& server)
{
    administer(server, "DROP DATABASE IF EXISTS " + quoted(server.database));
}

} // namespace kolt
