#pragma once

#include "company/keys/invoice_print.h"
#include "invoices/prints/words.h"
#include "reports/blocks.h"

namespace kolt {

/// What the rows of a printed invoice show.
struct RowsLayout {
    InvoiceLayout columns = InvoiceLayout::WithVat;
    bool paysVat = true;
    bool pricesIncludeVat = false;
    bool cumulated = false;   ///< rows of one item at one price are printed as one
    bool nonZeroOnly = false; ///< rows of stock cards without quantity and amount are left out
    bool withNotes = true;    ///< a row's note and reverse-charge code stand under its name
    QString currency;         ///< of the rows' prices
};

/// The rows of a stored invoice in their order.
Records invoiceRows(Company& company, const Record& invoice);

/// The rows as a table whose captions repeat on every page. A component of a set is printed within its set.
paper::Block rowsTable(const Records& rows, const InvoiceWords& words, const RowsLayout& layout);

} // namespace kolt
