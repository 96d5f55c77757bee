// The cells of the current row. Adding and deleting are in row_actions.cpp.

#include "invoices/issued/rows/row_entry.h"

#include "books/totals/discounts.h"
#include "books/vat/vat_types.h"
#include "company/keys/invoicing.h"
#include "company/keys/restrictions.h"
#include "invoices/issued/rows/sets.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

#include <QScopeGuard>

namespace kolt {

// Both the awaited items and the cached modes belong to one edit; a mode kept longer could differ
// from the card's present setting.
void RowEntry::editBegan()
{
    items.forgetAwaited();
    m_serialNumberModes.clear();
}

bool RowEntry::amountsAreOpen() const
{
    // The date is taken from the stored invoice, so typing another date into the header neither
    // opens nor closes the amounts.
    return !invoice.lJeVeet() && !isInLockedVatReturn(invoice.editor.stored()[invoice.profile.rateDate]);
}

bool RowEntry::codesAreOpen() const
{
    return invoice.header[field::souhrnna] != collectiveNote::closed;
}

bool RowEntry::isFixedByDeliveryNote() const
{
    // Holds only until the invoice is first saved, and text rows are exempt.
    return invoice.isNew() && isFromDeliveryNotes(invoice.type()) && !isText();
}

bool RowEntry::itemIsOpen() const
{
    // The item of a set or of a component cannot be exchanged in place, since the rows of a set
    // depend on one another.
    return amountsAreOpen() && codesAreOpen() && !isComponentRow(row()) && !isSet(row()) && !isFixedByDeliveryNote();
}

bool RowEntry::quantityIsOpen() const
{
    if (!amountsAreOpen() || !codesAreOpen() || invoice.textova() || isComponentRow(row()) || isFixedByDeliveryNote() ||
        !invoice.header[field::dodlist].isEmpty())
        return false;
    // Picks components of the current set whose cards take serial numbers at issue; nested sets
    // are passed over.
    const auto isNumberedComponent = [this](const Record& other) {
        return other[field::idsada] == row().id() && !isSet(other) &&
               serialNumberMode(other) == serialNumbers::takenAtIssue;
    };
    // A set with such a component accepts a quantity only while it is zero. Once 2 is entered, the
    // cell closes. Ordinary rows and sets without such components stay open.
    return !isSet(row()) || row()[field::pocet].isZero() ||
           std::ranges::none_of(invoice.rows.records, isNumberedComponent);
}

bool RowEntry::priceIsOpen() const
{
    return amountsAreOpen() && codesAreOpen() && !isComponentRow(row()) &&
           (isText() || invoice.cenikovamala() || invoice.company[lVrkSklUprRadCen]);
}

bool RowEntry::rateIsOpen() const
{
    // Rows with an item have their rate closed when the document's prices include VAT; text rows
    // do not.
    return priceIsOpen() && (isText() || !invoice.header[field::lsdph]);
}

bool RowEntry::serialNumberIsOpen() const
{
    const int mode = serialNumberMode(row());
    // Numbers taken at issue can be entered only on a row that is not yet among the stored ones.
    return mode == serialNumbers::typed ||
           (mode == serialNumbers::takenAtIssue && !findById(invoice.rows.stored, row().id()));
}

bool RowEntry::isReturn() const
{
    return row()[field::pocet].isNegative() && !isFixedByDeliveryNote();
}

// Gives 0 for rows without a card and for price list invoices. Otherwise the card is queried once
// per edit and the answer is kept.
int RowEntry::serialNumberMode(const Record& row) const
{
    const Id card = row[field::idkarta];
    if (card == 0 || invoice.cenikovamala())
        return 0;
    if (!m_serialNumberModes.contains(card))
        m_serialNumberModes[card] = invoice.db.value(Sklkarta::nsn, Sklkarta::id == card).integer();
    return m_serialNumberModes[card];
}

void RowEntry::vypradek(PriceSource source)
{
    // An amount that turns out too wide is refused halfway.
    auto takeBack = qScopeGuard([this, header = invoice.header, typed = row()] {
        // Runs on leaving the function unless dismissed, so an exception from either recalculation
        // restores the header and the row as they were on entry.
        invoice.header = header;
        row() = typed;
    });
    DejCenuPJS(row(), source, invoice.textova());
    invoice.VypFaktur();
    takeBack.dismiss();
}

// The order matters: the quantity is first cut to what the stock allows, then the row and the
// invoice are computed from it, and last it is carried into the components.
void RowEntry::quantityChanged()
{
    if (isSet(row()))
        limitToStock();
    vypradek(PriceSource::Pocet);
    if (isSet(row()))
        ZmenKusySlozeneKarty(invoice);
}

void RowEntry::limitToStock()
{
    const SetStock stock = DejStavSlozeneKarty(invoice);
    // Sets without serial numbers are not limited. StavPj can be dereferenced because the serial
    // number flag is raised only after it has been given a value.
    if (!stock.lSKobsahujeSN || *stock.StavPj >= row()[field::pocet])
        return;
    // Cut off rather than rounded, so that 2.33337 becomes 2.3333 and never exceeds the stock.
    const Decimal available = stock.StavPj->truncated(4);
    invoice.oMsg.Vystraha(QString("Požadované množství je %1  stav na kartě je %2")
                              .arg(row()[field::pocet].toString(), available.toString()),
                          "Složená karta");
    row().set(field::pocet, available);
}

void RowEntry::rateChanged(RateEntry entry)
{
    // The check works on a copy, so a refused rate leaves the row unchanged.
    Record checked = row();
    try {
        acceptRowRate(invoice.company, invoice.header, invoice.rateDate(), checked, entry);
    } catch (const Refusal&) {
        // The grid gets a short notice through the editor; the refusal is passed on in either
        // case.
        if (entry == RateEntry::Grid)
            invoice.editor.entryNotice = "Zadejte znovu...";
        throw;
    }
    row() = checked;
    invoice.VypFaktur();
}

void RowEntry::rateLeft()
{
    if (invoice.profile.emptiedRateIsZero && row()[field::dan].isEmpty())
        row().set(field::dan, "0");
}

void RowEntry::vatTypeChanged() const
{
    if (!rowTypeFits(invoice.header, row()))
        throw Refusal("Nepovolený typ daňového dokladu");
}

bool RowEntry::discountIsOpen() const
{
    return amountsAreOpen() && invoice.company[nVrkDoklSlevyF] == DocumentDiscounts::Manual;
}

void RowEntry::discountChosen()
{
    Record& header = invoice.header;
    // Entries flagged rucni are not looked up. Without a match the percentage is set to zero and
    // the kind to foundPercent.
    const auto entry = invoice.db.first(Cisslev::prirazka == header[field::prirazka] && Cisslev::rucni == 0);
    if (entry && !header[field::prirazka].isEmpty()) {
        // The register speaks in the accounting currency.
        const Exchange rows = header[field::radkycizi] ? exchangeOf(invoice.company, header) : Exchange();
        const Decimal amount = (*entry)[Cisslev::castka];
        header.set(field::prirazkapr, (*entry)[Cisslev::proc]).set(field::prirazkaab, rows.toForeign(amount));
        // An entry with an amount counts as an amount discount even if it also has a percentage.
        header.set(field::prirazkat, amount.isZero() ? discountKind::typedPercent : discountKind::typedAmount);
    } else {
        header.set(field::prirazkapr, 0).set(field::prirazkat, discountKind::foundPercent);
    }
    invoice.VypFaktur();
}

void RowEntry::discountTyped(const char* kind)
{
    // Typing a discount drops the register code, so the header no longer names an entry that its
    // values may not match.
    invoice.header.set(field::prirazka, "").set(field::prirazkat, kind);
    invoice.VypFaktur();
}

} // namespace kolt
