#pragma once

#include "store/filter.h"
#include "store/record.h"

#include <any>

namespace kolt {

/// What a caller tells a register that it opens as a picker.
struct Prenosy {
    /// The register's name.
    QString window;
    /// The picker opens on the first record that begins with this, or else on the next one.
    QString start;
    /// The column that `start` is sought in; without one, the column that the register picks by.
    std::optional<AnyColumn> by;
    /// Narrows the list.
    Filter cFilter;
    /// What only this register understands: a small struct, declared with its picker in app/pickers/.
    std::any details;
    /// The picker's caption, where the caller asks for something of its own; else the register's.
    QString caption;
    /// Of the records that `start` matches (all of them where it is empty), the picker opens on the first that meets
    /// the first of these that any meets, such as what is still to pay; where none does, as `start` leads.
    std::vector<Filter> preferred;
    /// Where `start` sorts after every record, the list stands past the last one, on no record; OK is there always,
    /// and on no record it chooses nothing. Otherwise the list stands on its last record, and OK waits for one.
    bool standsPastTheEnd = false;
};

/// What the user has picked.
struct Picked {
    Record record;
    /// The current row, when the pick was made on a page of rows.
    std::optional<Record> row;

    template <class T>
    const T operator[](const Column<T>& column) const
    {
        return record[column];
    }
};

} // namespace kolt
