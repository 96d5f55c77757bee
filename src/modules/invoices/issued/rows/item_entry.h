#pragma once

#include "app/pickers/items.h"
#include "invoices/issued/invoice.h"

#include <set>

namespace kolt {

/// Finds the stock card or the item of the small price list that the user means on the current row, and fills the row.
class ItemEntry {
public:
    explicit ItemEntry(Invoice& invoice) : m_invoice(invoice) {}

    /// The row has no item yet, but is no text row either.
    void await(Id row) { m_awaiting.insert(row); }
    void forgetAwaited() { m_awaiting.clear(); }
    /// Whether what is typed into the current row names an item.
    bool looksUp() const;

    void codeChanged();
    void nameChanged();
    void warehouseChanged();
    /// Opens the picker on a code.
    void pick(const QString& code);

private:
    Record& row() const { return *m_invoice.rows.current(); }
    CodeSource source() const;
    Column<QString> nameColumn() const;
    std::optional<Record> find(const Column<QString>& column, const QString& text) const;
    std::optional<Record> findByCode(bool offeredOnly) const;
    std::optional<Record> choose(const Column<QString>& by, const QString& start) const;
    void TestSklad() const;
    void dejdata(const std::optional<Record>& item);

    Invoice& m_invoice;
    std::set<Id> m_awaiting;
};

/// Refuses a warehouse from which the user may not issue goods.
void refuseForbiddenWarehouse(const Company& company, const QString& warehouse);

} // namespace kolt
