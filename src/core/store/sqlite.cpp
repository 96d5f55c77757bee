#include "store/sqlite.h"

#include "base/error.h"
#include "base/text.h"
#include "store/lock_file.h"
#include "store/store_error.h"

#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <unordered_map>

namespace kolt {

namespace {

constexpr int applicationId = 0x4b6f6c74; // "Kolt"
/// The mark of a company's file whose company has moved elsewhere; its table kolt_moved says where.
constexpr int movedApplicationId = 0x4b6f6d76; // "Komv"
constexpr int busyTimeoutMs = 10'000;
constexpr std::size_t maxCachedStatements = 300;

/// What kolt_fit() says of a number wider than its column.
constexpr const char* tooLargeMark = "numeric field overflow";

/// The check that fails where a sum that the file keeps of a table outgrows its whole number.
constexpr const char* keptTotalCheck = "typeof(total) = 'integer'";

/// A sum of scaled numbers. Each is below 10^18, so no file holds rows enough to overflow it.
using WideSum = __int128;

bool fitsWholeNumber(WideSum sum)
{
    return sum >= std::numeric_limits<std::int64_t>::min() && sum <= std::numeric_limits<std::int64_t>::max();
}

/// The digits of a sum, as sum() gives one that a whole number of SQLite cannot hold.
std::string digitsOf(WideSum sum)
{
    const bool negative = sum < 0;
    std::string digits;
    do {
        const int digit = static_cast<int>(sum % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        sum /= 10;
    } while (sum != 0);
    return negative ? "-" + digits : digits;
}

/// The sum from its digits; nothing where the text is not such digits.
std::optional<WideSum> wideSumOf(std::string_view text)
{
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    if (text.empty() || text.size() > 37) // no sum of 64-bit numbers that a file holds has more digits
        return std::nullopt;
    WideSum sum = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        sum = sum * 10 + (negative ? -(digit - '0') : digit - '0');
    }
    return sum;
}

/// The sum of scaled numbers as a number of the scale. A sum that the program's numbers cannot hold exactly is
/// refused, where it would otherwise be rounded.
Decimal decimalOf(WideSum units, int scale)
{
    constexpr std::int64_t split = 1'000'000'000'000'000'000; // 10^18
    if (fitsWholeNumber(units))
        return Decimal::fromScaled(static_cast<std::int64_t>(units), scale);
    constexpr WideSum held = WideSum(split) * split / 100; // 10^34: all the digits of the program's numbers
    if (units >= held || units <= -held)
        throw StoreError(StoreFault::TooLarge, "Součet má víc číslic, než program udrží.");
    return Decimal::fromScaled(static_cast<std::int64_t>(units / split), scale - 18) +
           Decimal::fromScaled(static_cast<std::int64_t>(units % split), scale);
}

/// kolt_fit(number, bound): the scaled number, unless it reaches the bound of its column's digits. A sum beyond a
/// whole number of 64 bits comes as its digits, and SQLite's own arithmetic goes on past them in floating point:
/// either is wider than every column.
void fitNumber(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (const int type = sqlite3_value_type(arguments[0]); type == SQLITE_TEXT || type == SQLITE_FLOAT)
        return sqlite3_result_error(context, tooLargeMark, -1);
    const std::int64_t number = sqlite3_value_int64(arguments[0]);
    const std::int64_t bound = sqlite3_value_int64(arguments[1]);
    if (number >= bound || number <= -bound)
        return sqlite3_result_error(context, tooLargeMark, -1);
    sqlite3_result_value(context, arguments[0]);
}

StoreFault faultOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
        return StoreFault::Busy;
    case SQLITE_FULL:
        return StoreFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return StoreFault::ReadOnly;
    case SQLITE_CORRUPT:
        return StoreFault::Damaged;
    case SQLITE_NOTADB:
        return StoreFault::Foreign;
    default:
        // A quota or a size limit arrives as a failed write.
        return code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_SHMSIZE ? StoreFault::DiskFull : StoreFault::Other;
    }
}

int collateCzech(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    return compareCzech(QStringView(static_cast<const char16_t*>(left), leftBytes / 2),
                        QStringView(static_cast<const char16_t*>(right), rightBytes / 2));
}

void upperCase(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray upper = QString::fromUtf8(text).toUpper().toUtf8();
    sqlite3_result_text(context, upper.constData(), static_cast<int>(upper.size()), SQLITE_TRANSIENT);
}

void appendBytes(std::string& to, const void* bytes, std::size_t size)
{
    to.append(static_cast<const char*>(bytes), size);
}

/// Compares the few bytes of keys without a call.
bool sameBytes(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
        return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] != right[i])
            return false;
    return true;
}

/// A key's stored bytes, led by their length, as the groups of kolt_sums() are known by them. As a blob, text comes
/// straight from the page, without a copy to end it with a zero.
void appendKey(std::string& to, const void* bytes, int size)
{
    const auto length = static_cast<std::uint32_t>(size);
    appendBytes(to, &length, sizeof length);
    appendBytes(to, bytes, length);
}

/// What kolt_sums(amount, key1, ... keyN) gathers: the sum of the whole-number amounts for each combination of the
/// keys, under the keys' bytes as appendKey() writes them. It grows with the groups, not with the rows.
class GroupSums {
public:
    /// Adds the amount to the group of the keys, led by the bytes of keys already written.
    void add(std::int64_t amount, std::string_view leading, sqlite3_value** keys, int count)
    {
        m_values.resize(count);
        for (int i = 0; i < count; ++i) {
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(keys[i])); // before its size, as asked
            m_values[i] = std::string_view(bytes, sqlite3_value_bytes(keys[i]));
        }
        // The lines of a document often fall one after another into the same group, which is then not looked up.
        if (!m_last || !isKeyOf(m_last->first, leading)) {
            m_key.assign(leading);
            for (const std::string_view value : m_values)
                appendKey(m_key, value.data(), static_cast<int>(value.size()));
            m_last = &*m_sums.try_emplace(m_key, 0).first;
        }
        m_last->second += amount;
    }
    /// The groups in one blob: each group's keys, followed by its sum.
    std::string groups() const
    {
        std::string result;
        for (const auto& [key, sum] : m_sums) {
            result += key;
            appendBytes(result, &sum, sizeof sum);
        }
        return result;
    }

private:
    /// Whether the group's key is that of the row's values, led by those bytes.
    bool isKeyOf(std::string_view key, std::string_view leading) const
    {
        if (!key.starts_with(leading))
            return false;
        key.remove_prefix(leading.size());
        for (const std::string_view value : m_values) {
            std::uint32_t length = 0;
            if (key.size() < sizeof length)
                return false;
            std::memcpy(&length, key.data(), sizeof length);
            key.remove_prefix(sizeof length);
            if (length != value.size() || !sameBytes(key.substr(0, length), value))
                return false;
            key.remove_prefix(length);
        }
        return key.empty();
    }

    std::unordered_map<std::string, WideSum> m_sums;
    std::pair<const std::string, WideSum>* m_last = nullptr; ///< the group of the row before
    std::vector<std::string_view> m_values;                  ///< the row's keys, as SQLite holds them
    std::string m_key;                                       ///< the row's, kept for its capacity
};

/// The headers among which kolt_header_sums() finds each row's, as runs of headers of ids one after another that share
/// their keys' bytes, of which the few combinations are kept once. The documents of a journal taken in one go lie in
/// a few runs however many they are; a run takes no more than a header took on its own.
class Headers {
public:
    void add(std::int64_t id, sqlite3_value** keys, int count)
    {
        m_keys.clear();
        for (int i = 0; i < count; ++i) {
            const void* bytes = sqlite3_value_blob(keys[i]); // before its size, as SQLite asks
            appendKey(m_keys, bytes, sqlite3_value_bytes(keys[i]));
        }
        // Headers one after another mostly share their keys, as the documents of a month their period.
        if (!m_runs.empty()) {
            Run& last = m_runs.back();
            if (id == last.first + last.count && last.count < std::numeric_limits<std::uint32_t>::max() &&
                sameBytes(*m_combinations[last.combination], m_keys)) {
                ++last.count;
                return;
            }
        }
        const auto [combination, added] = m_numbers.try_emplace(m_keys, std::uint32_t(m_combinations.size()));
        if (added)
            m_combinations.push_back(&combination->first);
        m_runs.push_back({id, 1, combination->second});
    }
    /// Sorts the runs, where the headers did not come in the order of their ids. Each id is one header's, so no two
    /// runs overlap.
    void ready()
    {
        if (!std::ranges::is_sorted(m_runs, {}, &Run::first))
            std::ranges::sort(m_runs, {}, &Run::first);
    }

    /// The header's keys; null for a header not among them.
    const std::string* keysOf(std::int64_t id) const
    {
        // The last run that begins at or before the id.
        const auto after = std::ranges::upper_bound(m_runs, id, {}, &Run::first);
        if (after == m_runs.begin())
            return nullptr;
        const Run& run = *std::prev(after);
        return id - run.first < run.count ? m_combinations[run.combination] : nullptr;
    }

private:
    /// The `count` headers of the ids from `first` on, with the same keys.
    struct Run {
        std::int64_t first;
        std::uint32_t count;
        std::uint32_t combination;
    };

    std::unordered_map<std::string, std::uint32_t> m_numbers;
    std::vector<const std::string*> m_combinations;
    std::vector<Run> m_runs;
    std::string m_keys; ///< the header's, kept for its capacity
};

/// kolt_headers(id, key1, ... keyN) keeps each header among the function's Headers, which SQLite hands over in one
/// step for each, where a row of a result would cost it more.
void addHeader(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    try {
        static_cast<Headers*>(sqlite3_user_data(context))
            ->add(sqlite3_value_int64(arguments[0]), arguments + 1, count - 1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void finishHeaders(sqlite3_context* context)
{
    static_cast<Headers*>(sqlite3_user_data(context))->ready();
    sqlite3_result_null(context);
}

/// The state of an aggregate, which SQLite keeps as a pointer. Taken with `create` the first time, it is made there,
/// and null only where memory ran out.
template <class State>
State* stateOf(sqlite3_context* context, bool create)
{
    auto** state = static_cast<State**>(sqlite3_aggregate_context(context, create ? sizeof(State*) : 0));
    if (state && !*state && create)
        *state = new (std::nothrow) State;
    return state ? *state : nullptr;
}

void addToGroup(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    try {
        GroupSums* groups = stateOf<GroupSums>(context, true);
        if (!groups)
            throw std::bad_alloc();
        groups->add(sqlite3_value_int64(arguments[0]), {}, arguments + 1, count - 1);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

/// What kolt_header_sums(amount, header, key1, ... keyN) gathers: the sums of kolt_sums(), the keys led by those of
/// the row's header, which the function's Headers hold. Rows come mostly in the order of their headers, so the last
/// header found is asked first.
struct HeaderGroupSums : GroupSums {
    std::optional<std::int64_t> header;
    const std::string* headerKeys = nullptr;
};

void addToHeaderGroup(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    try {
        HeaderGroupSums* groups = stateOf<HeaderGroupSums>(context, true);
        if (!groups)
            throw std::bad_alloc();
        if (const std::int64_t header = sqlite3_value_int64(arguments[1]); header != groups->header) {
            groups->header = header;
            groups->headerKeys = static_cast<const Headers*>(sqlite3_user_data(context))->keysOf(header);
        }
        if (groups->headerKeys)
            groups->add(sqlite3_value_int64(arguments[0]), *groups->headerKeys, arguments + 2, count - 2);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

/// The groups in one blob, as GroupSums::groups() gives them. SQLite calls this also when the statement stops early,
/// so the state is always freed here.
template <class State>
void finishGroups(sqlite3_context* context)
{
    const std::unique_ptr<State> state(stateOf<State>(context, false));
    try {
        const std::string result = state ? state->groups() : std::string();
        sqlite3_result_blob64(context, result.data(), result.size(), SQLITE_TRANSIENT);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

/// What sum() gathers in place of SQLite's own, which fails past 64 bits: whole numbers exactly in 128 bits, and any
/// other number as SQLite adds it, in floating point.
struct ExactSum {
    WideSum whole = 0;
    double inexact = 0;
    bool isInexact = false;
    bool hasValues = false;
};

// SQLite aligns what it keeps for an aggregate to 8 bytes, too few for 128 bits, so it keeps a pointer.
void addToSum(sqlite3_context* context, int, sqlite3_value** arguments)
{
    auto** state = static_cast<ExactSum**>(sqlite3_aggregate_context(context, sizeof(ExactSum*)));
    if (!state || (!*state && !(*state = new (std::nothrow) ExactSum)))
        return sqlite3_result_error_nomem(context);
    ExactSum* sum = *state;
    const int type = sqlite3_value_numeric_type(arguments[0]);
    if (type == SQLITE_NULL)
        return;
    sum->hasValues = true;
    if (type == SQLITE_INTEGER && !sum->isInexact)
        sum->whole += sqlite3_value_int64(arguments[0]);
    else if (type == SQLITE_INTEGER)
        sum->inexact += static_cast<double>(sqlite3_value_int64(arguments[0]));
    else if (!std::exchange(sum->isInexact, true))
        sum->inexact = static_cast<double>(sum->whole) + sqlite3_value_double(arguments[0]);
    else
        sum->inexact += sqlite3_value_double(arguments[0]);
}

/// Null without values, as SQLite's own; a whole number beyond 64 bits as its digits, which kolt_fit() refuses and a
/// column of numbers reads back exactly.
void finishSum(sqlite3_context* context)
{
    auto** state = static_cast<ExactSum**>(sqlite3_aggregate_context(context, 0));
    const std::unique_ptr<ExactSum> sum(state ? *state : nullptr);
    if (!sum || !sum->hasValues)
        return sqlite3_result_null(context);
    if (sum->isInexact)
        return sqlite3_result_double(context, sum->inexact);
    if (fitsWholeNumber(sum->whole))
        return sqlite3_result_int64(context, static_cast<std::int64_t>(sum->whole));
    const std::string digits = digitsOf(sum->whole);
    sqlite3_result_text(context, digits.data(), static_cast<int>(digits.size()), SQLITE_TRANSIENT);
}

/// A value from the bytes that SQLite keeps, or gives as text, for a column of the shape.
Value storedValue(QByteArrayView bytes, const Shape& shape)
{
    switch (shape.type) {
    case Type::Number:
        return Decimal::fromScaled(bytes.toLongLong(), shape.scale);
    case Type::Integer:
        return bytes.toInt();
    case Type::Flag:
        return bytes.toInt() != 0;
    default:
        QString text = bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
        return shape.type == Type::Text ? Value(std::move(text)) : Value::fromPlain(shape.type, text);
    }
}

/// What kolt_totals(amount1, ... amountN) gathers: the sum of each whole-number amount, and the number of rows.
struct Totals {
    std::vector<WideSum> sums;
    WideSum rows = 0;
};

void addToTotals(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    auto** state = static_cast<Totals**>(sqlite3_aggregate_context(context, sizeof(Totals*)));
    try {
        if (!state)
            throw std::bad_alloc();
        if (!*state)
            *state = new Totals{std::vector<WideSum>(count)};
        for (int i = 0; i < count; ++i)
            (*state)->sums[i] += sqlite3_value_int64(arguments[i]);
        ++(*state)->rows;
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

/// The sums and then the number of rows in one blob; no blob where there were no rows.
void finishTotals(sqlite3_context* context)
{
    auto** state = static_cast<Totals**>(sqlite3_aggregate_context(context, 0));
    const std::unique_ptr<Totals> totals(state ? *state : nullptr);
    if (!totals)
        return sqlite3_result_null(context);
    totals->sums.push_back(totals->rows);
    const auto bytes = static_cast<int>(totals->sums.size() * sizeof(WideSum));
    sqlite3_result_blob(context, totals->sums.data(), bytes, SQLITE_TRANSIENT);
}

/// Reads the result of kolt_totals() back into the sums in their shapes and the number of rows.
Values totalsOf(QByteArrayView blob, const std::vector<Shape>& shapes)
{
    Values totals;
    for (std::size_t i = 0; i <= shapes.size(); ++i) {
        WideSum sum = 0;
        if (!blob.isEmpty()) {
            KOLT_ASSERT(blob.size() >= qsizetype(sizeof sum));
            std::memcpy(&sum, blob.data(), sizeof sum);
            blob = blob.sliced(sizeof sum);
        }
        if (i < shapes.size() && shapes[i].type == Type::Number)
            totals.push_back(decimalOf(sum, shapes[i].scale));
        else
            totals.push_back(static_cast<int>(sum));
    }
    return totals;
}

/// The blob of an aggregate's result.
QByteArrayView blobOf(sqlite3_stmt* result)
{
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(result, 0));
    return QByteArrayView(blob, sqlite3_column_bytes(result, 0));
}

/// Reads the result of kolt_sums() back into rows of the keys and the sum.
std::vector<Values> groupsOf(QByteArrayView blob, const std::vector<Shape>& shapes)
{
    const auto take = [&](auto& value) {
        KOLT_ASSERT(blob.size() >= qsizetype(sizeof value));
        std::memcpy(&value, blob.data(), sizeof value);
        blob = blob.sliced(sizeof value);
    };
    std::vector<Values> groups;
    while (!blob.isEmpty()) {
        Values& group = groups.emplace_back();
        for (std::size_t i = 0; i + 1 < shapes.size(); ++i) {
            std::uint32_t size = 0;
            take(size);
            group.push_back(storedValue(blob.first(size), shapes[i]));
            blob = blob.sliced(size);
        }
        WideSum sum = 0;
        take(sum);
        group.push_back(decimalOf(sum, shapes.back().scale));
    }
    return groups;
}

int bind(sqlite3_stmt* statement, int index, const Parameter& parameter)
{
    const Value& value = parameter.value;
    if (value.type() == Type::Number || value.type() == Type::Integer)
        return sqlite3_bind_int64(statement, index, value.number().toScaled(parameter.scale));
    if (value.type() == Type::Flag)
        return sqlite3_bind_int(statement, index, value.flag());
    const QByteArray text = storedText(value);
    return sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

/// A number of the shape: a sum beyond 64 bits comes as its digits. Where SQLite's own arithmetic has gone on past
/// them in floating point, the result is no longer exact, and it is refused.
Decimal numberOf(sqlite3_stmt* statement, int index, const Shape& shape)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_FLOAT:
        throw StoreError(StoreFault::TooLarge, "Výsledek výpočtu má víc číslic, než program udrží.");
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        if (const auto sum = wideSumOf(text))
            return decimalOf(*sum, shape.scale);
        break;
    }
    default:
        break;
    }
    return Decimal::fromScaled(sqlite3_column_int64(statement, index), shape.scale);
}

Value columnValue(sqlite3_stmt* statement, int index, const Shape& shape)
{
    switch (shape.type) {
    case Type::Number:
        return numberOf(statement, index, shape);
    case Type::Integer:
        return sqlite3_column_int(statement, index);
    case Type::Flag:
        return sqlite3_column_int(statement, index) != 0;
    default:
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return storedValue(bytes, shape);
    }
}

void checkPlace(const QString& path, Opening opening)
{
    const QFileInfo file(path);
    if (opening == Opening::New && file.exists())
        throw StoreError(StoreFault::AlreadyExists, path);
    if (opening != Opening::New && !file.isFile())
        throw StoreError(StoreFault::Missing, path);
    if (isNetworkFileSystem(QStorageInfo(file.absolutePath()).fileSystemType()))
        throw StoreError(StoreFault::NetworkFolder, path);
    if (opening != Opening::ReadOnly && file.exists() && !(file.isWritable() && file.permission(QFile::WriteOwner)))
        throw StoreError(StoreFault::ReadOnly, path);
}

class Sqlite final : public Connection {
public:
    Sqlite(const QString& path, Opening opening) : m_path(path), m_readOnly(opening == Opening::ReadOnly)
    {
        checkPlace(path, opening);
        sqlite3* handle = nullptr;
        const int flags = (m_readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE) |
                          SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX |
                          (opening == Opening::New ? SQLITE_OPEN_CREATE : 0);
        // An immutable file is read without a lock and without the side files of a journal, which would change it.
        const QByteArray name =
            m_readOnly ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1"
                       : path.toUtf8();
        const int code = sqlite3_open_v2(name.constData(), &handle, flags, nullptr);
        m_handle.reset(handle);
        check(code);
        sqlite3_busy_timeout(handle, busyTimeoutMs);
        check(sqlite3_create_collation(handle, "czech", SQLITE_UTF16_ALIGNED, nullptr, collateCzech));
        check(sqlite3_create_function(handle, "kolt_upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperCase,
                                      nullptr, nullptr));
        check(sqlite3_create_function(handle, "kolt_fit", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fitNumber,
                                      nullptr, nullptr));
        // Replaces SQLite's own sum() in every statement, so that a sum of amounts is exact however large it grows.
        check(sqlite3_create_function(handle, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, addToSum,
                                      finishSum));
        check(sqlite3_create_function(handle, "kolt_sums", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                      addToGroup, finishGroups<GroupSums>));
        check(sqlite3_create_function(handle, "kolt_headers", -1, SQLITE_UTF8, &m_headers, nullptr, addHeader,
                                      finishHeaders));
        check(sqlite3_create_function(handle, "kolt_header_sums", -1, SQLITE_UTF8, &m_headers, nullptr,
                                      addToHeaderGroup, finishGroups<HeaderGroupSums>));
        check(sqlite3_create_function(handle, "kolt_totals", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                      addToTotals, finishTotals));
        // Nothing is written before the file is known to be ours.
        if (opening == Opening::New)
            execute({QString("PRAGMA application_id = %1").arg(applicationId)});
        else if (const int id = integer({"PRAGMA application_id"}); id == movedApplicationId && !m_readOnly)
            throw StoreError(StoreFault::Moved, movedTo());
        else if (id != applicationId && id != movedApplicationId)
            throw StoreError(StoreFault::Foreign, path);
        for (const char* pragma : {"foreign_keys = ON", "cache_size = -16000"})
            execute({QString("PRAGMA ") + pragma});
        if (!m_readOnly)
            for (const char* pragma : {"journal_mode = WAL", "synchronous = FULL"})
                execute({QString("PRAGMA ") + pragma});
        // A file that is only looked into is written by nobody, so nothing is locked and no side file is made.
        if (!m_readOnly)
            m_locks.emplace(path);
    }

    Dialect dialect() const override { return Dialect::Sqlite; }

    int execute(const Statement& statement) override
    {
        read(statement, [](Values&) {});
        return sqlite3_changes(m_handle.get());
    }

    void read(const Statement& statement, const RowVisitor& visit) override
    {
        Values row;
        row.reserve(statement.results.size());
        run(statement, [&](sqlite3_stmt* result) {
            row.clear();
            for (int i = 0; i < std::ssize(statement.results); ++i)
                row.push_back(columnValue(result, i, statement.results[i]));
            visit(row);
        });
    }

    void stream(const Statement& statement, const RowVisitor& visit) override { read(statement, visit); }

    // Sorting the rows into groups takes several times as long as reading them once, which kolt_sums() does.
    std::vector<Values> sumsBy(const Statement& lines) override
    {
        std::vector<Values> groups;
        if (lines.results.size() == 1) {
            read({withLines(lines) + "SELECT coalesce(sum(amount), 0) FROM lines", lines.parameters, lines.results},
                 [&](Values& row) { groups.push_back(std::move(row)); });
            return groups;
        }
        const QString sql =
            withLines(lines) + "SELECT kolt_sums(amount, " + keyNames(lines).join(", ") + ") FROM lines";
        run({sql, lines.parameters}, [&](sqlite3_stmt* result) { groups = groupsOf(blobOf(result), lines.results); });
        return groups;
    }

    // Joining every row to its header's record reads the header again for each row, which takes longer than
    // reading all the headers once and finding each row's among them in memory.
    std::vector<Values> sumsUnderHeaders(const Statement& headers, const Statement& rows) override
    {
        const auto forget = qScopeGuard([&] { m_headers = {}; });
        QStringList names;
        for (std::size_t i = 0; i < headers.results.size(); ++i)
            names << 'h' + QString::number(i);
        const QString each = names.join(", ");
        run({"WITH headers (" + each + ") AS (" + headers.sql + ") SELECT kolt_headers(" + each + ") FROM headers",
             headers.parameters},
            [](sqlite3_stmt*) {});

        const QString sql =
            withLines(rows) + "SELECT kolt_header_sums(amount, " + keyNames(rows).join(", ") + ") FROM lines";
        std::vector<Shape> shapes(headers.results.begin() + 1, headers.results.end());
        shapes.insert(shapes.end(), rows.results.begin() + 1, rows.results.end());
        std::vector<Values> groups;
        run({sql, rows.parameters}, [&](sqlite3_stmt* result) { groups = groupsOf(blobOf(result), shapes); });
        return groups;
    }

    Values totals(const Statement& amounts) override
    {
        const QString names = (keyNames(amounts) << "amount").join(", ");
        Values totals;
        run({withLines(amounts) + "SELECT kolt_totals(" + names + ") FROM lines", amounts.parameters},
            [&](sqlite3_stmt* result) { totals = totalsOf(blobOf(result), amounts.results); });
        return totals;
    }

    void begin() override
    {
        execute({m_readOnly ? "BEGIN" : "BEGIN IMMEDIATE"});
        m_inTransaction = true;
    }

    void commit() override
    {
        execute({"COMMIT"});
        m_inTransaction = false;
    }

    void rollback() noexcept override
    {
        m_inTransaction = false;
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    Id drawIds(const Table& table, int count) override { return storeCounter(table, count, "last + $2") - count + 1; }

    Id lastId(const Table& table) override
    {
        return integer({"SELECT last FROM kolt_counter WHERE name = $1", {{table.name()}}});
    }

    void setLastId(const Table& table, Id id, bool onlyUpwards) override
    {
        storeCounter(table, id, onlyUpwards ? "max(last, $2)" : "$2");
    }

    bool tryLock(std::int64_t key, LockMode mode) override { return !m_locks || m_locks->tryLock(key, mode); }
    void unlock(std::int64_t key, LockMode mode) noexcept override
    {
        if (m_locks)
            m_locks->unlock(key, mode);
    }

    void keepPrepared(bool keep) override
    {
        m_keepsPrepared = keep;
        m_cache.clear();
    }

    StoredLayout layout() override
    {
        return readLayout(*this,
                          "SELECT t.name, c.name FROM sqlite_schema t, pragma_table_info(t.name) c "
                          "WHERE t.type = 'table'",
                          "SELECT name FROM sqlite_schema WHERE type = 'index'");
    }

    void backUp() override
    {
        if (m_readOnly)
            throw StoreError(StoreFault::LookBackOnly);
        QString copy;
        for (int number = 1; copy.isEmpty() || QFile::exists(copy); ++number)
            copy = QString("%1.backup-%2").arg(m_path).arg(number);
        execute({"VACUUM INTO $1", {{copy}}});
    }

private:
    using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    int check(int code) const
    {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
            return code;
        const StoreFault fault = faultOf(code);
        if (fault == StoreFault::Other && std::strcmp(sqlite3_errmsg(m_handle.get()), tooLargeMark) == 0)
            throw StoreError(StoreFault::TooLarge);
        if (code == SQLITE_CONSTRAINT_CHECK && std::strstr(sqlite3_errmsg(m_handle.get()), keptTotalCheck))
            throw StoreError(StoreFault::TooLarge, "Celkový součet údaje v evidenci by byl větší, než soubor firmy "
                                                   "udrží.");
        throw StoreError(fault, fault == StoreFault::Other ? sqlite3_errmsg(m_handle.get()) : m_path);
    }

    /// Runs the statement and shows the visitor each row of its result.
    void run(const Statement& statement, const std::function<void(sqlite3_stmt*)>& visit)
    {
        // After some errors SQLite rolls back by itself. Going on would write the rest outside any transaction.
        if (m_inTransaction && sqlite3_get_autocommit(m_handle.get()))
            throw StoreError(StoreFault::Other, "Zápis byl přerušen a nic nebylo změněno.");
        Prepared prepared = take(statement.sql);
        if (m_readOnly && !sqlite3_stmt_readonly(prepared.get()))
            throw StoreError(StoreFault::LookBackOnly);
        const auto giveBack = qScopeGuard([&] { keep(statement.sql, std::move(prepared)); });
        for (int i = 0; i < std::ssize(statement.parameters); ++i)
            check(bind(prepared.get(), i + 1, statement.parameters[i]));
        while (check(sqlite3_step(prepared.get())) == SQLITE_ROW)
            visit(prepared.get());
    }

    /// A statement leaves the cache while it runs, so that a visitor may run the same one.
    Prepared take(const QString& sql)
    {
        if (auto cached = m_cache.extract(sql))
            return std::move(cached.mapped());
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().replace('$', '?').constData(), -1, &prepared, nullptr));
        return {prepared, sqlite3_finalize};
    }

    void keep(const QString& sql, Prepared prepared)
    {
        if (!m_keepsPrepared)
            return;
        sqlite3_reset(prepared.get());
        if (m_cache.size() >= maxCachedStatements)
            m_cache.clear();
        m_cache.emplace(sql, std::move(prepared));
    }

    int integer(Statement statement)
    {
        int result = 0;
        statement.results = {{Type::Integer}};
        read(statement, [&](Values& row) { result = row[0].integer(); });
        return result;
    }

    Id storeCounter(const Table& table, int number, const QString& formula)
    {
        return integer(
            {"INSERT INTO kolt_counter VALUES ($1, $2) ON CONFLICT DO UPDATE SET last = " + formula + " RETURNING last",
             {{table.name()}, {number}}});
    }

public:
    /// Marks the file as that of a company that has moved, whatever name it is given later.
    void markMoved(const QString& whereTo)
    {
        begin();
        execute({"CREATE TABLE IF NOT EXISTS kolt_moved (note TEXT NOT NULL)"});
        execute({"DELETE FROM kolt_moved"});
        execute({"INSERT INTO kolt_moved VALUES ($1)", {{whereTo}}});
        execute({QString("PRAGMA application_id = %1").arg(movedApplicationId)});
        commit();
    }

private:
    QString movedTo()
    {
        QString note;
        read({"SELECT note FROM kolt_moved", {}, {{Type::Text}}}, [&](Values& row) { note = row[0].text(); });
        return note;
    }

    QString m_path;
    bool m_readOnly;
    std::optional<LockFile> m_locks;
    Headers m_headers; ///< those of sumsUnderHeaders() while it runs, which kolt_header_sums() reads
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_handle{nullptr, sqlite3_close};
    std::unordered_map<QString, Prepared> m_cache;
    bool m_keepsPrepared = true;
    bool m_inTransaction = false;
};

} // namespace

std::unique_ptr<Connection> openSqlite(const DatabaseFile& file, Opening opening)
{
    return std::make_unique<Sqlite>(file.path, opening);
}

void markMoved(const DatabaseFile& file, const QString& whereTo)
{
    Sqlite(file.path, Opening::Existing).markMoved(whereTo);
}

void dropSqlite(const DatabaseFile& file)
{
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(file.path + suffix);
    for (const QString& locks : LockFile::paths(file.path))
        QFile::remove(locks);
}

bool isNetworkFileSystem(const QByteArray& type)
{
    static const QByteArrayList remote = {
        "nfs",  "nfs4",  "cifs",       "smb3",           "smbfs",           "afs",
        "ceph", "davfs", "fuse.sshfs", "fuse.glusterfs", "fuse.gvfsd-fuse", "fuse.rclone"};
    return remote.contains(type);
}

} // namespace kolt
