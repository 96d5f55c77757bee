/*
 * Walks a sorted list while holding one gapless stretch of it in memory. A move that leaves the
 * stretch finds a record and passes it to loadAround, which starts anew from that record. The two
 * loads then ask for the records after the outermost one, going upwards through the reversed
 * query. Their flags are false in an empty list, which keeps front() and back() from being called
 * there.
 */
#include "ui/browser.h"

namespace kolt {

namespace {

constexpr int pageSize = 60;
constexpr int maxLoaded = 1500;

} // namespace

void Browser::setQuery(const Query& query)
{
    m_query = query;
    loadAround(std::nullopt);
}

void Browser::first()
{
    loadAround(m_database.first(m_query));
}

void Browser::last()
{
    loadAround(m_database.first(m_query.reversed()));
}

void Browser::step(int count)
{
    // Trimming in a load may have dropped the current record, so it is looked up again.
    if (!findById(m_loaded, m_current) && !goTo(m_current))
        return first();
    const auto target = [&] { return findById(m_loaded, m_current) - m_loaded.data() + count; };
    // The record is copied because loadAround clears the list that holds it. The target is then
    // counted afresh: step(-1) from index 0 gives -1, and 59 once 60 earlier records are in.
    if (target() < 0 || target() >= std::ssize(m_loaded))
        loadAround(Record(*findById(m_loaded, m_current)));
    m_current = m_loaded[std::clamp<std::ptrdiff_t>(target(), 0, std::ssize(m_loaded) - 1)].id();
}

bool Browser::goTo(Id id)
{
    const auto record = m_database.first(m_query.unordered().where(idColumn == id));
    if (record)
        loadAround(record);
    return record.has_value();
}

bool Browser::seek(const AnyColumn& column, const QString& typed, Date near)
{
    const Shape& shape = (m_query.table().has(column) ? m_query.table() : *column.table()).info(column).shape;
    const Term sought = m_query.fullOrder().front().term;
    // The search runs upwards even for a descending list, so the first hit is the nearest value at
    // or above the typed one.
    const Query ascending =
        m_query.fullOrder().front().direction == Direction::Ascending ? m_query : m_query.reversed();
    const auto from = [&](const Value& value) { return m_database.first(ascending.where(sought >= value)); };

    // Small letters sort first among names. A code is tried as typed, and then in capitals.
    const auto value = Value::parse(shape.type, shape.czechOrder ? typed.toLower() : typed, near);
    if (!value)
        return true;
    auto found = from(*value);
    const bool isCode = shape.type == Type::Text && !shape.czechOrder;
    if (isCode && !m_database.value(sought, ascending.where(sought >= *value)).text().startsWith(typed))
        found = from(typed.toUpper());
    loadAround(found ? found : m_database.first(ascending.reversed()));
    return found.has_value();
}

void Browser::reload()
{
    const Record* loaded = findById(m_loaded, m_current);
    const std::optional<Record> former = loaded ? std::optional(*loaded) : std::nullopt;
    if (goTo(m_current))
        return;
    // The vanished record still marks its place, and the one after it becomes current.
    const Records next = former ? m_database.pageAfter(m_query, *former, 1) : Records();
    if (next.empty())
        last();
    else
        loadAround(next.front());
}

void Browser::loadEarlier()
{
    if (!m_hasEarlier)
        return;
    const Records page = m_database.pageAfter(m_query.reversed(), m_loaded.front(), pageSize);
    // If exactly 60 records remained, one more read comes back empty and clears the flag.
    m_hasEarlier = std::ssize(page) == pageSize;
    m_loaded.insert(m_loaded.begin(), page.rbegin(), page.rend());
    if (std::ssize(m_loaded) > maxLoaded) {
        m_loaded.erase(m_loaded.begin() + maxLoaded, m_loaded.end());
        m_hasLater = true;
    }
}

void Browser::loadLater()
{
    if (!m_hasLater)
        return;
    const Records page = m_database.pageAfter(m_query, m_loaded.back(), pageSize);
    m_hasLater = std::ssize(page) == pageSize;
    m_loaded.insert(m_loaded.end(), page.begin(), page.end());
    if (std::ssize(m_loaded) > maxLoaded) {
        m_loaded.erase(m_loaded.begin(), m_loaded.end() - maxLoaded);
        m_hasEarlier = true;
    }
}

void Browser::loadAround(const std::optional<Record>& record)
{
    m_loaded.clear();
    m_current = record ? record->id() : 0;
    // Both flags start true so that both loads run, giving at most 60 + 1 + 60 records.
    m_hasEarlier = m_hasLater = record.has_value();
    if (record)
        m_loaded.push_back(*record);
    loadEarlier();
    loadLater();
}

} // namespace kolt
