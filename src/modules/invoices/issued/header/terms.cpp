#include "invoices/issued/header/terms.h"

#include "books/payment_terms.h"
#include "books/vat_types.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "company/keys/sales_registration.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/advances/deductions.h"
#include "invoices/vat_breakdown.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

void offerRateOf(Invoice& invoice, const Column<Date>& date)
{
    if (!invoice.lJeVeet() && offerListedRate(invoice.editor, invoice.header[date]))
        exchangeRateChanged(invoice);
}

bool ratesDiffer(Invoice& invoice, Date former)
{
    const VatRates before = ratesOf(invoice.company, invoice.header, former);
    const VatRates after = ratesOf(invoice.company, invoice.header, invoice.header[Poh1::uskut]);
    return std::ranges::any_of(taxedSlots, [&](Slot slot) { return before[slot] != after[slot]; });
}

/// A typed breakdown is left alone unless the new day of the supply has other VAT rates.
void followVatRates(Invoice& invoice, Date former)
{
    if (!ratesDiffer(invoice, former))
        return;
    if (!invoice.isWithoutRows())
        return invoice.VypFaktur();
    if (invoice.breakdown.rates()[Slot::SecondReduced].isZero())
        invoice.header.clear({Poh1::zaklad3, Poh1::zakzal3, Poh1::dan3, Poh1::zaklad3c, Poh1::zakzal3c, Poh1::dan3c});
    invoice.breakdown.vypdan();
}

} // namespace

bool rateFollowsSupply(const Invoice& invoice)
{
    return invoice.company[lVrkTuzemPlneni] && vatTypeIs(invoice.header[Poh1::ex], VatType::Domestic);
}

Date exchangeRateDate(const Invoice& invoice)
{
    const Date supplied = invoice.header[Poh1::uskut];
    return rateFollowsSupply(invoice) && !supplied.isEmpty() ? supplied : invoice.header[Poh1::vystavena];
}

void dejdatumy(Invoice& invoice)
{
    Record& header = invoice.header;
    const Date issued = header[Poh1::vystavena];
    const Date supplied = header[Poh1::uskut];
    header.set(Poh1::splatnost,
               issued + AppKody::dejSplatDnu(invoice.company, header[Poh1::foruhr], header[Poh1::icoodb]));
    if (supplied.isEmpty() || (header[Poh1::dobropis] && issued < supplied)) {
        header.set(Poh1::uskut, issued);
        supplyDateLeft(invoice, supplied);
    }
    if (invoice.isForeign())
        header.set(Poh1::pripad, issued);
    if (header[Poh1::dobropis] && header[Poh1::dobrdat].isEmpty() && invoice.tax() > 0)
        header.set(Poh1::dobrdat, issued);
}

void issueDateLeft(Invoice& invoice, const Value& former)
{
    const Record& header = invoice.header;
    const bool changed = former.date() != header[Poh1::vystavena];
    const bool lacksDates = header[Poh1::splatnost].isEmpty() || header[Poh1::uskut].isEmpty() ||
                            (invoice.isForeign() && header[Poh1::pripad].isEmpty());
    if (changed || lacksDates || header[Poh1::dobropis] || invoice.editor.isChanged({Poh1::vystavena}))
        dejdatumy(invoice);
    if (changed && !rateFollowsSupply(invoice))
        offerRateOf(invoice, Poh1::vystavena);
}

void supplyDateLeft(Invoice& invoice, const Value& former)
{
    Record& header = invoice.header;
    noteClosedYear(invoice, Poh1::uskut,
                   header[Poh1::dobropis] ? "Datum opravy" : "Datum uskutečnění zdanitelného plnění");
    if (header[Poh1::uskut].isEmpty())
        return;
    if (!invoice.isForeign())
        header.set(Poh1::pripad, header[Poh1::uskut]);
    if (former.date() == header[Poh1::uskut])
        return;
    followVatRates(invoice, former.date());
    if (!former.isEmpty() && rateFollowsSupply(invoice))
        offerRateOf(invoice, Poh1::uskut);
}

void paymentFormChanged(Invoice& invoice, const Value& former)
{
    Record& header = invoice.header;
    const Record form = paymentFormOf(invoice.company, header[Poh1::foruhr]);
    const bool keepsRegistration = !invoice.isNew() && (invoice.lPuvEet() || invoice.isOfClosedPeriod());
    if (invoice.company[lVrkEetEvid] && !keepsRegistration)
        header.set(Poh1::eet, form[Cisuhr::eet]);
    dejdatumy(invoice);
    // Cash is rounded in its own way.
    if (form[Cisuhr::hotovost] != paymentFormOf(invoice.company, former.text())[Cisuhr::hotovost])
        invoice.VypFaktur();
}

void exchangeRateChanged(Invoice& invoice)
{
    carryCurrencyIntoAdvances(invoice);
    if (invoice.isWithoutRows())
        RozpisDoKc(invoice.company, invoice.header);
    invoice.VypFaktur();
}

void noteClosedYear(const Invoice& invoice, const Column<Date>& date, const QString& title)
{
    constexpr int daysToIssue = 15;
    const Date day = invoice.header[date];
    if (!day.isEmpty() && day + daysToIssue <= invoice.company[dVrkUzaverka])
        invoice.oMsg.Info("Tento den spadá do minulé účetní závěrky.", title);
}

void vypcelnice(Invoice& invoice)
{
    Record& header = invoice.header;
    // With an advance deducted, the amount to pay is not the value of the goods.
    if (inDocumentCurrency.advanceBase.read(header) != SlotAmounts())
        return;
    if (header[Poh1::celnkcs].isZero() ||
        invoice.oMsg.lAnoNe("Přejete si přepočítat částku Kč dle kurzu celnice?", true, "Přepočet na Kč"))
        header.set(Poh1::celnkcs, AppKody::Castka_Cizi_Kc(invoice.company, header[Poh1::castka], header[Poh1::mena],
                                                          header[Poh1::celnkurz]));
}

} // namespace kolt
