#pragma once

#include "app/register/register_layout.h"
#include "invoices/issued/rows/row_entry.h"
#include "invoices/issued/stock/stock_issue.h"

namespace kolt {

inline ExtraButton packagingButton(StockIssue& stock, const RowEntry& rows)
{
    const QString tooltip =
        rows.invoice.profile.isTaxDocument ? "Výpočet obalů." : "Automatický výpočet obalů k zadanému zboží.";
    return {tooltip, "package", [&stock] { stock.buton3(); },
            [&rows] { return rows.invoice.editor.luloz() && rows.takesItems() && rows.amountsAreOpen(); }};
}

inline ExtraButton issueNoteButton(StockIssue& stock, const Invoice& invoice)
{
    return {"Vygenerovat výdejku", "document-send", [&stock] { stock.buton8(); },
            [&invoice] { return !invoice.editor.luloz() && invoice.type() == TypFa::Skladova; }};
}

} // namespace kolt
