#include "invoices/issued/editor.h"

#include "books/credit.h"
#include "books/numbering.h"
#include "company/keys/currency.h"
#include "invoices/issued/advances/drawing.h"
#include "invoices/issued/rows/rate_checks.h"
#include "schema/kinds.h"

namespace kolt {

frmPoh1::frmPoh1(Aplikace& oApp, OpenedFrom openedFrom, bool archive)
    : frmhlav(oApp, "Evidence vydaných faktur", Poh1::table(), openedFrom == OpenedFrom::Receivables ? "Poh1" : "Fak1"),
      invoice(*this, openedFrom, archive), journal(*this, archive)
{
    opensOnLast = true;
    sortBy(Poh1::datum);
    showTools({Tool::textrow});
    setTooltips({{Tool::pridejh, "Nová faktura"}, {Tool::zmena, "Oprava faktury"}});
}

bool frmPoh1::allows(Tool tool) const
{
    return frmhlav::allows(tool) && (tool != Tool::textrow || rowEntry.takesItems());
}

// Rows of the pages

bool frmPoh1::pridejv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requirePosted();
    return rowEntry.add(rows);
}

void frmPoh1::pridefRow(Rows& rows, Record& row)
{
    if (&rows == &journal.rows)
        journal.complete(row);
    rowEntry.complete(rows, row);
}

bool frmPoh1::vymazv(Rows& rows)
{
    if (&rows == &journal.rows)
        journal.requireRight();
    return rowEntry.removes(rows) ? rowEntry.remove(rows) : frmhlav::vymazv(rows);
}

// Beginning an edit

void frmPoh1::pridef()
{
    const Date today = workingDate();
    header.set(Poh1::typfa, invoice.cVolanoZ == OpenedFrom::Receivables ? TypFa::TextovaPoh : TypFa::Textova)
        .set(Poh1::mena, company[UcetniMena])
        .set(Poh1::kurz, 1)
        .set(Poh1::ex, "D1")
        .set(Poh1::datum, today)
        .set(Poh1::vystavena, today)
        .set(Poh1::uskut, today)
        .set(Poh1::pripad, today)
        .set(Poh1::splatnost, today)
        .setValue(Poh1::druh, db.value(Cisdokl::druh, Cisdokl::skupina == "FV"));
}

void frmPoh1::editBegan()
{
    invoice.nDPHundef = 0;
    rowEntry.editBegan();
}

// The save

bool frmPoh1::validace()
{
    return kontrdphrad(invoice) && stock.offerPackaging();
}

void frmPoh1::faze0_zamkni(Locks& locks)
{
    lockDeducted(invoice, locks);
    stock.prepare(locks);
}

bool frmPoh1::faze1_test()
{
    return true;
}

void frmPoh1::faze2_cisl()
{
    if (lpridanoh())
        header.set(Poh1::doklad, AppKody::DejDoklad(company, header, Numbering::Final));
}

void frmPoh1::faze3_save()
{
    stock.write();
    AppKody::ZapisKreditPoh(company, lpridanoh() ? std::nullopt : std::optional(stored()), header);
}

void frmPoh1::zauctuj() {}

void frmPoh1::faze4_fin()
{
    writeDrawing(invoice);
}

void frmPoh1::faze6_inet(const Record&) {}

} // namespace kolt
