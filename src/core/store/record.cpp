/*
 * Holds a record as a list of values parallel to its table's columns, so a column's position in
 * the table is also the index of its value. Writes to single fields all end in setValue(), which
 * fits the value to the column first. RecordChanges uses the same positions to store just the
 * values that differ from a base record, and needs that base again to rebuild the whole.
 */
#include "store/record.h"

#include "base/error.h"

#include <algorithm>
#include <ostream>

namespace kolt {

Record::Record(const Table& table) : m_table(&table)
{
    m_values.reserve(table.columns().size());
    for (const ColumnInfo& info : table.columns())
        m_values.push_back(Value::empty(info.shape.type));
}

Record::Record(const Table& table, Values values) : m_table(&table), m_values(std::move(values))
{
    KOLT_ASSERT(m_values.size() == table.columns().size());
}

RecordChanges::RecordChanges(const Record& base, const Record& record)
{
    // Both records must share one Table object, as the loop below pairs their values by position
    // alone.
    KOLT_ASSERT(&base.table() == &record.table());
    // The same value is of the same type, and a number of the same scale too.
    const auto same = [](const Value& one, const Value& other) {
        // Equality alone is not enough, because on() must restore the value exactly: 1.5 in place
        // of 1.50 counts as a change.
        return one.type() == other.type() && one == other &&
               (one.type() != Type::Number || one.toPlain() == other.toPlain());
    };
    for (std::size_t at = 0; at < record.values().size(); ++at)
        if (!same(record.values()[at], base.values()[at]))
            m_changed.emplace_back(static_cast<int>(at), record.values()[at]);
    m_changed.shrink_to_fit();
}

// Expects the base that the changes were taken from. Fields that did not differ are not stored, so
// another base would silently supply its own values for them.
Record RecordChanges::on(const Record& base) const
{
    Values values = base.values();
    for (const auto& [at, value] : m_changed)
        values[static_cast<std::size_t>(at)] = value;
    return {base.table(), std::move(values)};
}

Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

Record& Record::setValue(const AnyColumn& column, const Value& value)
{
    const int position = m_table->position(column);
    const ColumnInfo& info = m_table->columns()[position];
    // What is stored is the result of fit(), which may differ from the value passed in. The
    // constructor that takes ready values skips this step.
    m_values[position] = info.shape.fit(value, info.captionOrName());
    return *this;
}

Record& Record::setCut(const Column<QString>& column, const QString& text)
{
    return setValue(column, m_table->info(column).shape.cut(text));
}

QString Record::shown(const AnyColumn& column) const
{
    return value(column).toCzech(m_table->info(column).shape.scale);
}

Record& Record::clear(const Columns& columns)
{
    for (const AnyColumn& column : columns)
        setValue(column, Value::empty(value(column).type()));
    return *this;
}

// Unlike clear(), tests for each column first, so one list of columns can serve tables that have
// only some of them.
Record& Record::clearKept(const Columns& columns)
{
    for (const AnyColumn& column : columns)
        if (has(column))
            setValue(column, Value::empty(value(column).type()));
    return *this;
}

// Values are fitted again to this table's columns: 1.26 copied into a field with one decimal
// becomes 1.3.
Record& Record::copy(const Record& source, const Columns& columns)
{
    for (const AnyColumn& column : columns)
        setValue(column, source.value(column));
    return *this;
}

Record& Record::copyMatching(const Record& source)
{
    for (const ColumnInfo& info : m_table->columns()) {
        // A copy keeps its own id and parent link, so it does not take on the identity of the
        // source or move under its header.
        const bool isIdentity = info.column.sameName(idColumn) || info.shape.parent;
        // has() must come before value(), which looks the column up in the source. Empty source
        // fields are copied too, and overwrite what was here.
        if (!isIdentity && source.has(info.column) && source.value(info.column).type() == info.shape.type)
            setValue(info.column, source.value(info.column));
    }
    return *this;
}

bool Record::differs(const Record& other, const Columns& columns) const
{
    return std::ranges::any_of(columns, [&](const AnyColumn& column) { return value(column) != other.value(column); });
}

bool Record::operator==(const Record& other) const
{
    // Tables are compared by address, so equal values in records of two tables do not make them
    // equal.
    return m_table == other.m_table && m_values == other.m_values;
}

Decimal sum(const Records& records, const Column<Decimal>& column)
{
    Decimal total;
    for (const Record& record : records)
        total += record[column];
    return total;
}

const Record* findById(const Records& records, Id id)
{
    // A linear search that returns the first match. The pointer leads into the vector, so it holds
    // only until the vector reallocates or is destroyed.
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

Record* findById(Records& records, Id id)
{
    // Casting const away is legitimate here because the caller's vector is itself not const.
    return const_cast<Record*>(findById(std::as_const(records), id));
}

std::ostream& operator<<(std::ostream& stream, const Record& record)
{
    stream << record.table().name().toStdString();
    for (const ColumnInfo& info : record.table().columns())
        if (!record.value(info.column).isEmpty())
            stream << ' ' << info.name.toStdString() << '=' << record.value(info.column);
    return stream;
}

} // namespace kolt
