#pragma once

#include "base/value.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace kolt {

class Table;
class Filter;

/// The identity of a record within its table; 0 is none.
using Id = int;
using Ids = std::vector<Id>;

/// A field, addressed by its name. The column of one table therefore also reads the field of that name in a twin
/// table, and code shared by several registers can work on any table that has the field.
class AnyColumn {
public:
    using TableOf = const Table& (*)();

    /// The name must outlive the column.
    constexpr explicit AnyColumn(std::string_view name, TableOf table = nullptr)
        : m_name(name), m_key(keyOf(name)), m_table(table)
    {}

    QString name() const { return QString::fromLatin1(m_name.data(), m_name.size()); }
    constexpr std::uint64_t key() const { return m_key; }
    /// The table that declared the column; null for a column declared for several tables.
    const Table* table() const { return m_table ? &m_table() : nullptr; }
    constexpr bool sameName(const AnyColumn& other) const { return m_key == other.m_key; }

    static constexpr std::uint64_t keyOf(std::string_view name)
    {
        std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
        for (const char letter : name)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        return hash;
    }

private:
    std::string_view m_name;
    std::uint64_t m_key;
    TableOf m_table;
};

/// A column whose values have the C++ type `T`.
template <class T>
struct Column : AnyColumn {
    using Held = T;
    using AnyColumn::AnyColumn;
};

using Columns = std::vector<AnyColumn>;

/// What a field can hold.
struct Shape {
    Type type = Type::Text;
    int width = 0;                       ///< characters of a text (0: unlimited), or all digits of a number
    int scale = 0;                       ///< decimal places of a number
    bool czechOrder = false;             ///< a name sorts as in a dictionary, a code by character
    AnyColumn::TableOf parent = nullptr; ///< the header that a row hangs on and is deleted with

    /// The value as a field keeps it: a text without trailing blanks, a number rounded to the scale.
    /// A number or a text that is too wide, or a text with a NUL, is a Refusal that names the field by `caption`.
    Value fit(const Value& value, const QString& caption) const;
    /// The start of a text that fits the width, never half of a surrogate pair, without NULs and trailing blanks.
    QString cut(QString text) const;
    /// Whether a number, rounded to the scale, has no more digits before the point than the field keeps.
    bool holds(const Decimal& number) const;

    bool operator==(const Shape&) const = default;
};

enum Indexing { Plain, Indexed };

/// A field as its table declares it.
struct ColumnInfo {
    ColumnInfo(AnyColumn column, Shape shape, const char* caption = "", Indexing indexing = Plain);

    AnyColumn column;
    QString name;
    Shape shape;
    QString caption; ///< for the user; empty for an internal field
    bool indexed;

    QString captionOrName() const { return caption.isEmpty() ? name : caption; }
};

/// An index over several columns.
struct Index {
    Index(std::initializer_list<AnyColumn> columns) : columns(columns) {}
    Columns columns;
};

/// An index over a condition on the fields of one record, such as a comparison of two of them, or over an amount
/// computed from them, which no index over the fields themselves serves. It holds no constants; the index is known in
/// the database by its name.
struct TermIndex {
    TermIndex(const char* name, const Filter& condition);
    QString name;
    std::shared_ptr<const Filter> condition;
};

/// The number fields whose sums over the whole table the database keeps, with the count of records, as records are
/// written, so that the totals of an unfiltered list are read and not added up.
struct KeptTotals {
    KeptTotals(std::initializer_list<AnyColumn> columns) : columns(columns) {}
    Columns columns;
};

/// Text fields by which sums over the table are grouped: on PostgreSQL the database keeps a whole number for each
/// combination of them that the records hold, and sums grouped by them compare that number in place of the texts.
struct KeptKey {
    KeptKey(std::initializer_list<AnyColumn> columns) : columns(columns) {}
    Columns columns;
};

/// What a table's declaration adds after its fields.
using TableFeature = std::variant<Index, TermIndex, KeptTotals, KeptKey>;

/// The description of a table. Its first column is always `id`.
class Table {
public:
    Table(const char* name, const char* caption, std::vector<ColumnInfo> columns,
          std::vector<TableFeature> features = {});
    Table(const Table&) = delete;

    const QString& name() const { return m_name; }
    const QString& caption() const { return m_caption; }
    const std::vector<ColumnInfo>& columns() const { return m_columns; }
    const std::vector<Index>& indexes() const { return m_indexes; }
    const std::vector<TermIndex>& termIndexes() const { return m_termIndexes; }
    /// The fields whose sums the database keeps; none where it keeps no count either.
    const Columns& keptTotals() const { return m_keptTotals; }
    /// The text fields whose combinations the database numbers; none where it numbers nothing.
    const Columns& keptKey() const { return m_keptKey; }

    bool has(const AnyColumn& column) const { return m_slots[placeOf(column.key())].position >= 0; }
    /// A column that the table lacks is a programming error.
    int position(const AnyColumn& column) const;
    const ColumnInfo& info(const AnyColumn& column) const { return m_columns[position(column)]; }
    /// For names that come from files or from the user, in any case; null when there is no such field.
    const ColumnInfo* find(const QString& name) const;
    /// The column by which a row hangs on its header; null in a header table.
    const ColumnInfo* parentLink() const;

    bool operator==(const Table& other) const { return this == &other; }

private:
    /// A place of the table of positions: a column's key and its position, or no position where the place is free.
    struct Slot {
        std::uint64_t key = 0;
        int position = -1;
    };

    /// The place of the key, or the free one where it would go. The table is at most half full, so that a key is
    /// found in a probe or two, as every field that a record reads or writes is.
    std::size_t placeOf(std::uint64_t key) const
    {
        for (std::size_t at = key & m_slotMask;; at = (at + 1) & m_slotMask)
            if (m_slots[at].position < 0 || m_slots[at].key == key)
                return at;
    }

    QString m_name;
    QString m_caption;
    std::vector<ColumnInfo> m_columns;
    std::vector<Index> m_indexes;
    std::vector<TermIndex> m_termIndexes;
    Columns m_keptTotals;
    Columns m_keptKey;
    std::vector<Slot> m_slots; ///< a power of two of them, by the keys' lower bits
    std::size_t m_slotMask = 0;
};

using Tables = std::vector<const Table*>;

/// The `id` of whichever table.
inline constexpr Column<Id> idColumn{"id"};

} // namespace kolt
