// New and deleted rows of the rows, retentions and advances pages.

#include "invoices/issued/rows/row_entry.h"

#include "books/vat/vat_document_type.h"
#include "company/keys/invoicing.h"
#include "company/keys/vat.h"
#include "invoices/issued/advances/deductions.h"
#include "invoices/issued/retentions/retentions.h"
#include "invoices/issued/rows/sets.h"
#include "schema/stock.h"

#include <QScopedValueRollback>

namespace kolt {
namespace {

constexpr int noticeMs = 2000;

// Dates the stock movement of a new row. With a supply date of 5 March and datump on 7 March, the
// row gets 5 March; if both fall on the same day, datump is kept with its time. Without either,
// the document's date is used.
DateTime movementMoment(const Invoice& invoice)
{
    const Record& header = invoice.header;
    // When the invoice itself is about to issue the goods, a differing supply date is passed over.
    // That needs the company setting, a type that issues stock, and an invoice that is new or has
    // sources and no closed collective note.
    const bool issuesNow =
        invoice.company[lVrkOdpDleFak] && issuesStock(invoice.type()) &&
        (invoice.isNew() || (!invoice.sources.isEmpty() && header[field::souhrnna] != collectiveNote::closed));
    const Date supply = header[invoice.profile.rateDate];
    if (!issuesNow && !supply.isEmpty() && supply != header[field::datump].date())
        return DateTime(supply);
    return header[field::datump].isEmpty() ? DateTime(header[field::datum]) : header[field::datump];
}

/// The last warehouse that a row names, and the cost objects of the last row; the header's before any.
void inherit(const Invoice& invoice, Record& added)
{
    // The header's values go in first and the rows overwrite them in order, so the last suitable
    // row wins. The cost centre is set apart because the header keeps it under another field name.
    added.copy(invoice.header, {field::sklad, field::aktivita, field::zakazka, field::oscislo});
    added.set(field::stredisko, invoice.header[field::stred]);
    for (const Record& row : invoice.rows.records) {
        if (!row[field::sklad].isEmpty())
            added.copy(row, {field::sklad});
        // Component rows are left out here, though their warehouse still counts above.
        if (!isComponentRow(row))
            added.copy(row, {field::stredisko, field::aktivita, field::zakazka, field::oscislo});
    }
}

/// The company's most frequent rate, where the invoice computes VAT.
QString usualRate(const Invoice& invoice)
{
    if (!vatTypeOf(invoice.header).computesTax())
        return {};
    const VatRates rates = invoice.breakdown.rates();
    const VatCode usual = VatCode::parse(invoice.company[cVrkZakSazDph]);
    // A company rate that this invoice's rates do not admit gives way to the basic rate.
    return (rates.admits(usual) ? usual : VatCode(rates[Slot::Basic])).toString();
}

} // namespace

// Returns false so that a guard can tell the user and refuse in one statement.
bool RowEntry::notice(const QString& text) const
{
    invoice.oMsg.Info(text, {}, noticeMs);
    return false;
}

// Which checks apply depends on the collection, recognised by its address. Retentions skip the
// check of fixed amounts, and payments skip both that and the one for an issued note.
bool RowEntry::mayAdd(const Rows& rows) const
{
    const Record& header = invoice.header;
    const bool isRow = &rows == &invoice.rows;
    if ((isRow || &rows == &invoice.advances) && !amountsAreOpen())
        return notice(invoice.lJeVeet() ? "Řádek nelze přidat! Doklad byl předán do EET!"
                                        : "Řádek nelze přidat! Doklad byl zahrnut do přiznání DPH!");
    const bool isIssued = invoice.type() == TypFa::Skladova && !header[field::dodlist].isEmpty();
    if (isIssued && &rows != &invoice.payments && &rows != &invoice.advances)
        return notice("Řádek nelze přidat! K dokladu již byla vygenerovaná výdejka!");
    if (!isRow)
        return true;
    if (!codesAreOpen())
        return notice("Řádek nelze přidat! Faktura má vazbu na uzavřenou souhrnnou výdejku!");
    // A new invoice made from delivery notes still takes text rows, which textrow announces
    // through m_addsText.
    if (invoice.isNew() && isFromDeliveryNotes(invoice.type()) && !m_addsText)
        return notice("Řádek nelze přidat! Faktura má vazbu na dotaženou výdejku!");
    // A missing customer is thrown as a Refusal, unlike the brief notices above.
    if (invoice.type() == TypFa::Skladova && header[field::icoodb].isEmpty())
        throw Refusal("Není zadán odběratel!", invoice.profile.title);
    return true;
}

void RowEntry::complete(const Rows& rows, Record& row)
{
    if (&rows == &invoice.rows)
        completeRow(row);
    else if (&rows == &invoice.retentions)
        completeRetention(invoice, row);
}

void RowEntry::completeRow(Record& added)
{
    dejPoradiRadku(invoice.rows.records);
    // The row is numbered after the present count, so it gets 4 when there are three.
    added.set(field::pc, invoice.rows.size() + 1)
        .set(field::datump, movementMoment(invoice))
        .set(field::dan, usualRate(invoice));
    inherit(invoice, added);
    // A text row will have no item, so none is awaited for it.
    if (!m_addsText)
        items.await(added.id());
}

bool RowEntry::add(Rows& rows)
{
    // The guard comes first, so that a refused row does not begin an edit.
    if (!mayAdd(rows) || !invoice.editor.frmhlav::pridejv(rows))
        return false;
    if (&rows == &invoice.rows)
        invoice.editor.focus(invoice.textova() || m_addsText ? field::nazev : field::material, invoice.rows);
    else if (&rows == &invoice.retentions)
        invoice.editor.focus(Poh1poz::proc);
    return true;
}

bool RowEntry::takesItems() const
{
    return invoice.editor.view().rowsOfPage() == &invoice.rows && !invoice.textova();
}

void RowEntry::textrow()
{
    // mayAdd, completeRow and add read the flag while the editor adds the row. The rollback lowers
    // it again even if a Refusal is thrown on the way.
    const QScopedValueRollback addsText(m_addsText, true);
    invoice.editor.pridejv(invoice.rows);
}

bool RowEntry::removes(const Rows& rows) const
{
    return &rows == &invoice.rows || &rows == &invoice.retentions || &rows == &invoice.advances;
}

// Retentions may go even when the amounts are fixed. The test for an empty collection must stay
// ahead of the uses of row(), which dereferences the current row.
bool RowEntry::mayRemove(const Rows& rows) const
{
    if (&rows != &invoice.retentions && !amountsAreOpen())
        return notice(invoice.lJeVeet() ? "Řádek nelze vymazat! Doklad byl předán do EET!"
                                        : "Řádek nelze vymazat! Doklad byl zahrnut do přiznání DPH!");
    if (rows.isEmpty())
        return notice("Není vybrán řádek!");
    if (&rows != &invoice.rows)
        return true;
    if (!codesAreOpen())
        return notice("Řádek má vazbu na uzavřenou souhrnnou výdejku!");
    if (issuesStock(invoice.type()) && !row()[field::vydejka].isEmpty())
        return notice("Řádek má vazbu na vygenerovanou výdejku!");
    // notice returns false, so the row passes only if no delivery note fixes it.
    return !isFixedByDeliveryNote() || notice("Řádek má vazbu na dotaženou výdejku!");
}

bool RowEntry::remove(Rows& rows)
{
    // Beginning the edit reads the invoice again, and somebody may have changed it.
    if (!mayRemove(rows) || (!invoice.editor.luloz() && !(invoice.editor.zmena() && mayRemove(rows))))
        return false;
    // A set or any of its components is deleted as a whole: choosing one component removes the
    // set's row and the other components too. If the user declines, nothing is recomputed. The
    // address is compared first, so row() is not touched for retentions or advances.
    if (&rows != &invoice.rows || !(isSet(row()) || row()[field::idsada] != 0))
        rows.removeCurrent();
    else if (!VymazSlozenouKartu(invoice))
        return false;

    // Recomputing follows the deletion, by a different routine for each collection. Invoice rows
    // are renumbered before the totals.
    if (&rows == &invoice.advances) {
        sectizal(invoice);
    } else if (&rows == &invoice.retentions) {
        vyppozastavku(invoice);
    } else {
        dejPoradiRadku(rows.records);
        invoice.VypFaktur();
    }
    return true;
}

} // namespace kolt
