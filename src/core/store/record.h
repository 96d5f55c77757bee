#pragma once

#include "store/table.h"

namespace kolt {

/// One record of a table, as a value: `invoice[Poh1::kcs]` reads a field, `invoice.set(Poh1::kcs, total)` writes it.
class Record {
public:
    /// A record with every field empty.
    explicit Record(const Table& table);
    /// A record as the database holds it, with a value for each column.
    Record(const Table& table, Values values);
    Record(const Record&);
    Record(Record&&) noexcept;
    Record& operator=(const Record&);
    Record& operator=(Record&&) noexcept;
    ~Record();

    const Table& table() const { return *m_table; }
    Id id() const { return m_values.front().integer(); }
    bool has(const AnyColumn& column) const { return m_table->has(column); }

    /// The result is const so that assigning to it, which would be lost, does not compile.
    template <class T>
    const T operator[](const Column<T>& column) const
    {
        return value(column).template as<T>();
    }

    /// Rounds a number to the field's scale; refuses a number or a text that is too wide, and a text with a NUL.
    template <class T>
    Record& set(const Column<T>& column, const typename Column<T>::Held& value)
    {
        return setValue(column, Value(value));
    }

    /// Keeps what fits of a text that the program composes itself, where only its start matters; the caller says
    /// why in a comment. Text read from outside or typed goes through `set`, which refuses what does not fit.
    Record& setCut(const Column<QString>& column, const QString& text);

    Record& add(const Column<Decimal>& column, const Decimal& amount) { return set(column, (*this)[column] + amount); }

    // For code that does not know the field's type.
    const Value& value(const AnyColumn& column) const { return m_values[m_table->position(column)]; }
    Record& setValue(const AnyColumn& column, const Value& value);
    const Values& values() const { return m_values; }
    /// The field as people read it.
    QString shown(const AnyColumn& column) const;

    Record& clear(const Columns& columns);
    /// Clears those of the columns that the table has.
    Record& clearKept(const Columns& columns);
    /// Takes the given fields from a record of any table that has them.
    Record& copy(const Record& source, const Columns& columns);
    /// Takes every field that has the same name and type in `source`, except `id` and the link to the header.
    Record& copyMatching(const Record& source);
    bool differs(const Record& other, const Columns& columns) const;

    bool operator==(const Record& other) const;

private:
    const Table* m_table;
    Values m_values;
};

using Records = std::vector<Record>;

/// A record kept as the values in which it differs from another of its table, its base: many records that share
/// most of their values, as the entries of one imported statement, hold little each.
class RecordChanges {
public:
    RecordChanges() = default;
    RecordChanges(const Record& base, const Record& record);

    /// The record: the base with the changes.
    Record on(const Record& base) const;
    bool operator==(const RecordChanges&) const = default;

private:
    std::vector<std::pair<int, Value>> m_changed; ///< by the position of the column
};

Decimal sum(const Records& records, const Column<Decimal>& column);
/// The record with that id, or null.
const Record* findById(const Records& records, Id id);
Record* findById(Records& records, Id id);

std::ostream& operator<<(std::ostream& stream, const Record& record);

} // namespace kolt
