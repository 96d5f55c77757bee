#pragma once

#include "invoices/prints/invoice_form.h"

namespace kolt {

class Aplikace;

/// What the print-options dialog is told of the invoice.
struct PrintOptionsRequest {
    QString cTitulek;          ///< the dialog's caption
    CustomerKind nTypFakt;     ///< domestic or foreign
    QString cTypDD;            ///< VAT document type
    bool lTextova = false;     ///< a text invoice, whose rows are no items to add up
    bool lLzePrepoc = false;   ///< a conversion into euros makes sense
    bool lNelzeTiskKc = false; ///< the invoice has no totals in another currency to show in crowns
};

/// The print-options dialog `Dlg_Fak`: the switches of this one print. False when the user cancels.
bool Dlg_Fak(Aplikace& oApp, const PrintOptionsRequest& request, InvoicePrint& print);

} // namespace kolt
