#pragma once

#include "books/invoice/row_amounts.h"
#include "books/invoice/row_rates.h"
#include "documents/breakdown/breakdown_table.h"
#include "invoices/issued/rows/item_entry.h"

namespace kolt {

/// The rules of the rows page: new and deleted rows, which cells of the current row are open, and what follows from
/// typing into them.
class RowEntry {
public:
    explicit RowEntry(Invoice& invoice) : invoice(invoice), items(invoice) {}

    Invoice& invoice;
    ItemEntry items;
    /// The current row is shown in detail, in place of the grid.
    bool DetailRad = false;
    RoundingView roundingView = RoundingView::Included;

    void editBegan();

    // The editor passes on the rows of whichever page. A guard that says no has told the user why.

    /// Adds a record, beginning an edit if need be, and goes where its typing starts.
    bool add(Rows& rows);
    /// Gives a new record its defaults.
    void complete(const Rows& rows, Record& row);
    /// The rows page is shown, and its rows are items rather than texts.
    bool takesItems() const;
    /// Adds a row without an item to an invoice of items.
    void textrow();
    /// Whether `remove` is the way to delete from these rows.
    bool removes(const Rows& rows) const;
    /// Deletes the current row, retention or deduction, and recomputes what it entered.
    bool remove(Rows& rows);

    // The cells of the current row

    /// The amounts are not fixed by a VAT return or a registered sale.
    bool amountsAreOpen() const;
    bool codesAreOpen() const;
    bool itemIsOpen() const;
    bool quantityIsOpen() const;
    bool priceIsOpen() const;
    bool rateIsOpen() const;
    bool serialNumberIsOpen() const;
    /// Goods come back, so their batch, place and serial number may be typed.
    bool isReturn() const;

    /// Recomputes the current row from the value that was set, and then the invoice.
    void vypradek(PriceSource source);
    void quantityChanged();
    /// Checks the rate typed in the grid or in the detail panel.
    void rateChanged(RateEntry entry);
    void rateLeft();
    void vatTypeChanged() const;

    // The discount on the whole invoice

    bool discountIsOpen() const;
    void discountChosen();
    void discountTyped(const char* kind);

private:
    Record& row() const { return *invoice.rows.current(); }
    bool isText() const { return row()[field::typ] == TypKarty::Text; }
    bool isFixedByDeliveryNote() const;
    bool mayAdd(const Rows& rows) const;
    bool mayRemove(const Rows& rows) const;
    bool notice(const QString& text) const;
    void completeRow(Record& added);
    int serialNumberMode(const Record& row) const;
    void limitToStock();

    bool m_addsText = false;
    mutable std::map<Id, int> m_serialNumberModes; ///< by card, so that a cell's state costs no query
};

} // namespace kolt
