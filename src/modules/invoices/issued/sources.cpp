#include "invoices/issued/sources.h"

#include "schema/advances.h"
#include "schema/stock.h"
#include "ui/grid.h"

namespace kolt {

namespace {

Filter advanceInvoiceOf(const Record& source)
{
    return Poh3::doklad == source[Poh1z::zalohy] && Poh3::doklad != "";
}

/// Rows that another invoice has taken stay with it.
void markIssueNote(Database& db, const Record& note, const Record& invoice)
{
    const QString number = invoice[Poh1::doklad];
    db.update(Sklpoh::id == note.id(), {{Sklpoh::cisfak, number},
                                        {Sklpoh::f_variab, invoice[Poh1::variabil]},
                                        {Sklpoh::vyfaktur, true},
                                        {Sklpoh::fakturovat, true}});
    db.update(Sklpohr::id_hlava == note.id() && oneOfTexts(Sklpohr::faktura, {"", note[Sklpoh::cisfak]}),
              {{Sklpohr::faktura, number}, {Sklpohr::vyfak, Sklpohr::pocetpj}});
}

} // namespace

void lockSources(const Invoice& invoice, Locks& locks)
{
    for (const Record& source : invoice.sources.records)
        for (const Id advanceInvoice : invoice.db.ids(advanceInvoiceOf(source)))
            locks.record(Poh3::table(), advanceInvoice, "Zálohová faktura");
}

void markSourcesInvoiced(const Invoice& invoice)
{
    Database& db = invoice.db;
    for (const Record& source : invoice.sources.records) {
        // A collective issue note belongs to many invoices, whose numbers its rows carry.
        const Filter ownNote = Sklpoh::pv == "V" && Sklpoh::doklad != "" && Sklpoh::souhrnna == "";
        if (const auto note = db.first(Sklpoh::doklad == source[Poh1z::dl_zbozi] && ownNote))
            markIssueNote(db, *note, invoice.header);
        db.update(advanceInvoiceOf(source), {{Poh3::konecnafa, invoice.header[Poh1::doklad]}});
    }
}

Page sourcesPage(Invoice& invoice, const Item& heading)
{
    const auto type = [&invoice] { return invoice.editor.hasRecord() ? captionOf(invoice.type()) : QString(); };
    // clang-format off
    return {"Zdr&oje", Stack{
        heading,
        Row{shownValue("Typ fakturace:", types::Name(60), type).width(55),
            field("Řádky faktury v cizí měně", Poh1::radkycizi).readOnly()},
        Grid(invoice.sources,
             {field(Poh1z::dl_zbozi), field(Poh1z::objednavky), field(Poh1z::zalohy), field(Poh1z::prodejky)}).readOnly(),
    }};
    // clang-format on
}

} // namespace kolt
