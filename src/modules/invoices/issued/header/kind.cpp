#include "invoices/issued/header/kind.h"

#include "app/pickers/kinds.h"
#include "books/invoice/storing.h"
#include "company/keys/public_sector.h"
#include "invoices/issued/header/vat_type.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

void takeVatDefaults(Invoice& invoice, const Record& kind)
{
    Record& header = invoice.header;
    const QString type = kind[Cisdokl::ex2];
    if (const QString former = header[field::ex]; !type.isEmpty() && type != former) {
        header.set(field::ex, type);
        vatTypeChanged(invoice, former);
    }
    if (!type.isEmpty() || !kind[Cisdokl::kodpln2].isEmpty())
        setIfKept(header, Poh1::kodpln, kind[Cisdokl::kodpln2]);
}

} // namespace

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
    if (kind && invoice.isNew())
        takeVatDefaults(invoice, *kind);
    if (kind && invoice.company[lVrkPovolitPap] && invoice.header.has(Poh1::typzmenymd))
        invoice.header.copy(*kind, {Poh1::typzmenymd, Poh1::typzmenyd});
    dejpriznak(invoice);
}

} // namespace kolt
