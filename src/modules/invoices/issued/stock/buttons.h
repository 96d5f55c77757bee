/*
 * Builds two buttons, each joining a StockIssue action with the condition that enables it. The
 * lambdas hold references, so the stock, rows and invoice must outlive the buttons.
 */
#pragma once

#include "app/register/register_layout.h"
#include "invoices/issued/rows/row_entry.h"
#include "invoices/issued/stock/stock_issue.h"

namespace kolt {

inline ExtraButton packagingButton(StockIssue& stock, const RowEntry& rows)
{
    // Offered only during an edit, since it adds rows.
    return {rows.invoice.profile.words.packaging, "package", [&stock] { stock.buton3(); },
            [&rows] { return rows.invoice.editor.luloz() && rows.takesItems() && rows.amountsAreOpen(); }};
}

inline ExtraButton issueNoteButton(StockIssue& stock, const Invoice& invoice)
{
    return {"Vygenerovat výdejku", "document-send", [&stock] { stock.buton8(); },
            [&invoice] { return !invoice.editor.luloz() && invoice.type() == TypFa::Skladova; }};
}

} // namespace kolt
