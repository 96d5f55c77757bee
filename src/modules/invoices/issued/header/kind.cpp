/*
 * Offers the kinds a user may give an invoice and carries a change of kind through its number, VAT
 * type and change types. The pick list and the rights check both rest on allowedKinds() for the
 * editor's cPristup, so they agree on what is allowed.
 */
#include "invoices/issued/header/kind.h"

#include "app/pickers/kinds.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/storing.h"
#include "company/keys/public_sector.h"
#include "invoices/issued/header/vat_type.h"
#include "schema/kinds.h"

namespace kolt {

CodeSource invoiceKinds(const Invoice& invoice)
{
    return documentKinds(invoice.company, {"FV", allowedKinds(invoice.company, invoice.editor.cPristup)});
}

bool lPravoDD(const Invoice& invoice)
{
    return allowedKinds(invoice.company, invoice.editor.cPristup).allows(invoice.header[field::druh]);
}

void kindChanged(Invoice& invoice)
{
    numberInvoice(invoice.document(), Numbering::Provisional, invoice.isNew() && !invoice.ArchivData);
    const auto kind = invoice.db.first(Cisdokl::druh == invoice.header[field::druh]);
    // The former type is read first, because takeVatDefaultsOfKind() may overwrite it and
    // vatTypeChanged() has to compare the two. A stored invoice keeps its VAT type.
    if (const QString former = invoice.header[field::ex];
        kind && invoice.isNew() && takeVatDefaultsOfKind(invoice.header, *kind))
        vatTypeChanged(invoice, former);
    if (kind && invoice.company[lVrkPovolitPap] && invoice.header.has(Poh1::typzmenymd))
        invoice.header.copy(*kind, {Poh1::typzmenymd, Poh1::typzmenyd});
    dejpriznak(invoice);
}

} // namespace kolt
