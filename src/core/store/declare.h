#pragma once

#include "store/filter.h"

/// The types that a table's declaration gives its fields.
namespace kolt::types {

template <class T>
struct Of : Shape {
    using Held = T;
};

/// A text that compares and sorts by character: a code, a document number, an account.
constexpr Of<QString> Code(int width)
{
    return {{Type::Text, width}};
}

/// A text that sorts in Czech order.
constexpr Of<QString> Name(int width)
{
    return {{Type::Text, width, 0, true}};
}

/// `digits` counts the decimal places too, and is 18 at most.
constexpr Of<Decimal> Number(int digits, int scale)
{
    return {{Type::Number, digits, scale}};
}

constexpr Of<int> Integer(int digits)
{
    return {{Type::Integer, digits}};
}

/// A small number that the code knows by the names of an enumeration.
template <class Enum>
inline constexpr Of<Enum> Choice{{Type::Integer, 2}};

/// The link of a row to its header in the table `Header`. It is indexed, and the row is deleted with the header.
template <class Header>
inline constexpr Of<Id> Parent{{Type::Integer, 10, 0, false, &Header::table}};

inline constexpr auto Memo = Name(0);
inline constexpr auto Money = Number(15, 2);
inline constexpr auto Price = Number(16, 4);
inline constexpr auto Quantity = Number(14, 4);
inline constexpr auto Rate = Number(9, 3); ///< an exchange rate
inline constexpr auto Link = Integer(10);  ///< the id of a record elsewhere, which may be gone
inline constexpr Of<bool> Flag{{Type::Flag}};
inline constexpr Of<Date> Day{{Type::Date}};
inline constexpr Of<DateTime> Moment{{Type::DateTime}};

} // namespace kolt::types

#define KOLT_COLUMN_(name, type, ...) static constexpr Column<decltype(types::type)::Held> name{#name, &table};
#define KOLT_COLUMN_INFO_(name, type, ...) ColumnInfo(name, types::type __VA_OPT__(, ) __VA_ARGS__),

#define KOLT_DEFINE_TABLE_(Struct, name, FIELDS, caption, ...)                                                         \
    const Table& Struct::table()                                                                                       \
    {                                                                                                                  \
        static const Table description(#name, caption, {KOLT_COLUMN_INFO_(id, Link) FIELDS(KOLT_COLUMN_INFO_)},        \
                                       {__VA_ARGS__});                                                                 \
        return description;                                                                                            \
    }

// The descriptions are compiled once, in the file that defines KOLT_DEFINE_TABLES before it includes them.
#ifdef KOLT_DEFINE_TABLES
#define KOLT_TABLE_DEFINITION_ KOLT_DEFINE_TABLE_
#else
#define KOLT_TABLE_DEFINITION_(...)
#endif

#define KOLT_TABLE_STRUCT_(Struct, FIELDS)                                                                             \
    struct Struct {                                                                                                    \
        static const Table& table();                                                                                   \
        KOLT_COLUMN_(id, Link)                                                                                         \
        FIELDS(KOLT_COLUMN_)                                                                                           \
    };

/// Declares the table `name`, as `Struct::table()` and a typed column `Struct::field` for `id` and each field.
/// `FIELDS(F)` lists `F(field, Type[, "caption"[, Indexed]])`; each `Index{a, b}` after the caption adds an index, and
/// `KeptTotals{a, b}` has the database keep the sums of those fields, `KeptKey{a, b}` a number for each combination of
/// those texts (see Table).
#define KOLT_TABLE(Struct, name, FIELDS, caption, ...)                                                                 \
    KOLT_TABLE_STRUCT_(Struct, FIELDS) KOLT_TABLE_DEFINITION_(Struct, name, FIELDS, caption, __VA_ARGS__)

/// The same for records that are never stored, such as the lines of a dialog's grid.
#define KOLT_MEMORY_TABLE(Struct, name, FIELDS)                                                                        \
    KOLT_TABLE_STRUCT_(Struct, FIELDS) inline KOLT_DEFINE_TABLE_(Struct, name, FIELDS, "")
