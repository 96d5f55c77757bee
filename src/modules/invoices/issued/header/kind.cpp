#include "invoices/issued/header/kind.h"

#include "app/pickers/kinds.h"
#include "company/keys/public_sector.h"
#include "invoices/issued/header/vat_type.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

void takeVatDefaults(Invoice& invoice, const Record& kind)
{
    Record& header = invoice.header;
    const QString type = kind[Cisdokl::ex2];
    if (const QString former = header[Poh1::ex]; !type.isEmpty() && type != former) {
        header.set(Poh1::ex, type);
        vatTypeChanged(invoice, former);
    }
    if (!type.isEmpty() || !kind[Cisdokl::kodpln2].isEmpty())
        header.set(Poh1::kodpln, kind[Cisdokl::kodpln2]);
}

} // namespace

CodeSource invoiceKinds(const Invoice& invoice)
{
    return documentKinds(invoice.company, {"FV", allowedKinds(invoice.company, invoice.editor.cPristup)});
}

bool lPravoDD(const Invoice& invoice)
{
    return allowedKinds(invoice.company, invoice.editor.cPristup).allows(invoice.header[Poh1::druh]);
}

void numberInvoice(Invoice& invoice, Numbering numbering)
{
    if (!invoice.isNew() || invoice.ArchivData)
        return;
    Record& header = invoice.header;
    const QString former = header[Poh1::doklad].trimmed();
    const QString number = AppKody::DejDoklad(invoice.company, header, numbering);
    header.set(Poh1::doklad, number);
    for (const auto& follower : {Poh1::variabil, Poh1::ecdd}) {
        const QString own = header[follower].trimmed();
        if (own == former || (own.isEmpty() && numbering == Numbering::Provisional))
            header.set(follower, number);
    }
}

void kindChanged(Invoice& invoice)
{
    numberInvoice(invoice, Numbering::Provisional);
    const auto kind = invoice.db.first(Cisdokl::druh == invoice.header[Poh1::druh]);
    if (kind && invoice.isNew())
        takeVatDefaults(invoice, *kind);
    if (kind && invoice.company[lVrkPovolitPap])
        invoice.header.copy(*kind, {Poh1::typzmenymd, Poh1::typzmenyd});
    dejpriznak(invoice);
}

} // namespace kolt
