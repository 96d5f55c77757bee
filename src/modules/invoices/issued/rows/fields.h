#pragma once

#include "invoices/issued/rows/row_entry.h"

namespace kolt {

/// The fields of the current row with their rules, which the grid and the detail panel share.
class RowFields {
public:
    explicit RowFields(RowEntry& entry) : m_entry(entry), m_invoice(entry.invoice) {}

    Field warehouse() const;
    Field code() const;
    Field name() const;
    Field unit(const QString& caption) const;
    Field quantity(const QString& caption) const;
    /// A price, a percentage or an amount that the row's others follow.
    Field priced(const QString& caption, const Column<Decimal>& column, PriceSource source) const;
    Field rate(RateEntry place) const;
    Field account(const QString& caption, const Column<QString>& column) const;
    Field vatType() const;
    /// A code of another register. An unknown one opens the picker, and stays if the user picks nothing.
    Field coded(const QString& caption, const Column<QString>& column, const CodeSource& source) const;
    Field changeType(const QString& caption, const Column<QString>& column) const;

    /// A condition on the rules of the rows.
    Condition when(bool (RowEntry::*holds)() const) const;

private:
    Field itemField(const QString& caption, const Column<QString>& column, void (ItemEntry::*changed)()) const;

    RowEntry& m_entry;
    Invoice& m_invoice;
};

} // namespace kolt
