#include "invoices/issued/invoice.h"

#include "books/payments.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/sales_registration.h"
#include "invoices/issued/rows/amounts.h"

namespace kolt {

Invoice::Invoice(frmhlav& editor, OpenedFrom openedFrom, bool archive)
    : editor(editor), company(editor.company), db(editor.db), oMsg(editor.oMsg), cVolanoZ(openedFrom),
      ArchivData(archive), header(editor.header), rows(editor.ownRows(Poh1r::table())),
      payments(editor.ownRows(Poh1p::table())), retentions(editor.ownRows(Poh1poz::table())),
      sources(editor.ownRows(Poh1z::table())), advances(editor.ownRows(Poh1dz::table())),
      breakdown(company, header, {Poh1::uskut, [this] { header.set(Poh1::zaplaceno, isSettled(company, header)); }}),
      lCMzCZK(company[lVrkFakvCMzCZK])
{}

bool Invoice::isForeign() const
{
    return !isHomeCurrency(company, header[Poh1::mena]);
}

bool Invoice::lPuvEet() const
{
    const Record& stored = editor.stored();
    return company[lVrkEetEvid] && stored[Poh1::eet] && (stored[Poh1::id_eet] != 0 || stored[Poh1::prihranoi]);
}

bool Invoice::lJeVeet() const
{
    return company[lVrkEetEvid] && editor.stored()[Poh1::eet] && editor.stored()[Poh1::prihranoi];
}

void Invoice::markArchived(Record& record) const
{
    for (const auto& flag : {Poh1::stara, Poh1::starde, Poh1::archiv})
        setIfKept(record, flag, ArchivData);
}

void Invoice::VypFaktur(DiscountSource discount)
{
    if (isWithoutRows())
        return breakdown.vypcelkemrozpis();
    nDPHundef = AppKody::vypfakturu(company, header, rows.records, discount).atUnknownRates;
    vypkcraduct(company, header, rows.records);
    if (company[lVrkDanEvid])
        header.set(Poh1::zaplaceno, isCovered(company, header));
}

} // namespace kolt
