/*
 * Keeps the dates, the exchange rate and the VAT rates of an invoice in step when a field is left
 * or changed. The handlers find the new value already in the header and compare it with the former
 * one that they are given. A new day of issue goes through dejdatumy(), which may move the supply
 * date and then calls supplyDateLeft() itself, just as leaving that field would. Amounts are
 * recomputed by VypFaktur(), or by the breakdown alone where the figures were typed.
 */
#include "invoices/issued/header/terms.h"

#include "books/invoice/checks.h"
#include "books/invoice/home_breakdown.h"
#include "books/invoice/new_invoice.h"
#include "books/payments/payment_terms.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "company/keys/sales_registration.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/advances/deductions.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

void offerRateOf(Invoice& invoice, const Column<Date>& date)
{
    // The amounts are recomputed only if offerListedRate() returns true. The rate is not offered
    // at all while lJeVeet() holds.
    if (!invoice.lJeVeet() && offerListedRate(invoice.editor, invoice.header[date]))
        exchangeRateChanged(invoice);
}

// Compares the rates of the former day with those of the day that now counts, slot by slot, and
// only for the taxed slots. One differing slot is enough.
bool ratesDiffer(Invoice& invoice, Date former)
{
    const VatRates before = ratesOf(invoice.company, invoice.header, former);
    const VatRates after = ratesOf(invoice.company, invoice.header, invoice.rateDate());
    return std::ranges::any_of(taxedSlots, [&](Slot slot) { return before[slot] != after[slot]; });
}

/// A typed breakdown is left alone unless the new day of the supply has other VAT rates.
void followVatRates(Invoice& invoice, Date former)
{
    if (!ratesDiffer(invoice, former))
        return;
    if (!invoice.isWithoutRows())
        return invoice.VypFaktur();
    // When the new day has no second reduced rate, the amounts of that slot are cleared in both
    // currencies before the tax is worked out again.
    if (invoice.breakdown.rates()[Slot::SecondReduced].isZero())
        invoice.header.clear(
            {field::zaklad3, field::zakzal3, field::dan3, field::zaklad3c, field::zakzal3c, field::dan3c});
    invoice.breakdown.vypdan();
}

} // namespace

bool rateFollowsSupply(const Invoice& invoice)
{
    return invoice.company[lVrkTuzemPlneni] && vatTypeOf(invoice.header).isDomestic();
}

Date exchangeRateDate(const Invoice& invoice)
{
    const Date supplied = invoice.header[field::uskut];
    // Say an invoice is issued on 5 March for a supply of 28 February. If the rate follows the
    // supply, 28 February counts; if it does not, or the supply date is still empty, 5 March does.
    return rateFollowsSupply(invoice) && !supplied.isEmpty() ? supplied : invoice.header[field::vystavena];
}

void dejdatumy(Invoice& invoice)
{
    Record& header = invoice.header;
    const Date issued = header[field::vystavena];
    const Date supplied = header[field::uskut];
    header.set(field::splatnost, dueDateOf(invoice.company, invoice.profile, header));
    if (!invoice.profile.hasSupplyDate) // its rates are those of the day of issue
        return;
    // An empty supply date takes the day of issue, and a credit note's may not lie after it:
    // issued on 10 May with 15 May entered, it moves back to 10 May. The date held before is
    // passed on, so that supplyDateLeft() sees the change and adjusts the rates.
    if (supplied.isEmpty() || (valueOr(header, field::dobropis) && issued < supplied)) {
        header.set(field::uskut, issued);
        supplyDateLeft(invoice, supplied);
    }
    // In a foreign currency the accounting date follows the issue; in the home currency
    // supplyDateLeft() ties it to the supply.
    if (invoice.isForeign())
        header.set(field::pripad, issued);
    if (valueOr(header, field::dobropis) && header[field::dobrdat].isEmpty() && invoice.tax() > 0)
        header.set(field::dobrdat, issued);
}

/// An advance invoice's breakdown takes the rates of its new day of issue, asking before a tax typed by hand gives way,
/// whatever its rows say: they are not priced again, and the save refuses a row whose rate that day lacks.
void followIssueRates(Invoice& invoice)
{
    if (vatTypeOf(invoice.header).isEuRegistration())
        return;
    if (invoice.breakdown.rates()[Slot::SecondReduced].isZero())
        invoice.header.clear(
            {field::zaklad3, field::zakzal3, field::dan3, field::zaklad3c, field::zakzal3c, field::dan3c});
    invoice.breakdown.vypdan();
}

// Only the first refusal is reported, even if several rows are refused.
bool rowRatesAllowed(Invoice& invoice)
{
    const QStringList refused = refusedRowRates(invoice.document(), invoice.breakdown.rates());
    if (refused.isEmpty())
        return true;
    invoice.oMsg.Vystraha(refused.front(), QString());
    invoice.editor.view().showRows(invoice.rows);
    return false;
}

void issueDateLeft(Invoice& invoice, const Value& former)
{
    const Record& header = invoice.header;
    const bool changed = former.date() != header[field::vystavena];
    const bool lacksDates =
        header[field::splatnost].isEmpty() ||
        (invoice.profile.hasSupplyDate &&
         (header[field::uskut].isEmpty() || (invoice.isForeign() && header[field::pripad].isEmpty())));
    // The dates are also set again without a new day of issue when one is missing, when this is a
    // credit note, or when the field differs from what was stored.
    if (changed || lacksDates || valueOr(header, field::dobropis) || invoice.editor.isChanged({field::vystavena}))
        dejdatumy(invoice);
    // The rates follow only after dejdatumy(), and not when the date was empty before, as there is
    // then no earlier day to move from.
    if (changed && !invoice.profile.hasSupplyDate && !former.isEmpty())
        followIssueRates(invoice);
    if (changed && !rateFollowsSupply(invoice))
        offerRateOf(invoice, field::vystavena);
    if (invoice.profile.testsRowRatesFirst)
        rowRatesAllowed(invoice);
}

void supplyDateLeft(Invoice& invoice, const Value& former)
{
    Record& header = invoice.header;
    noteClosedYear(invoice, field::uskut,
                   valueOr(header, field::dobropis) ? "Datum opravy" : "Datum uskutečnění zdanitelného plnění");
    if (header[field::uskut].isEmpty())
        return;
    // This comes before the test for a change, so the accounting date is restored even when the
    // supply date was left as it was.
    if (!invoice.isForeign())
        header.set(field::pripad, header[field::uskut]);
    if (former.date() == header[field::uskut])
        return;
    followVatRates(invoice, former.date());
    if (!former.isEmpty() && rateFollowsSupply(invoice))
        offerRateOf(invoice, field::uskut);
}

void paymentFormChanged(Invoice& invoice, const Value& former)
{
    Record& header = invoice.header;
    const Record form = paymentFormOf(invoice.company, header[field::foruhr]);
    // A stored invoice that is registered or belongs to a closed period keeps its EET flag
    // whatever the new form says.
    const bool keepsRegistration = !invoice.isNew() && (invoice.lPuvEet() || invoice.isOfClosedPeriod());
    if (invoice.company[lVrkEetEvid] && !keepsRegistration)
        header.set(field::eet, invoice.profile.registersByPaymentForm && form[Cisuhr::eet]);
    dejdatumy(invoice);
    // Cash is rounded in its own way.
    if (form[Cisuhr::hotovost] != paymentFormOf(invoice.company, former.text())[Cisuhr::hotovost])
        invoice.VypFaktur();
}

void exchangeRateChanged(Invoice& invoice)
{
    // The advances take the new currency data first, and a typed breakdown is converted to crowns,
    // so that the final recomputation works with current figures.
    carryCurrencyIntoAdvances(invoice);
    if (invoice.isWithoutRows())
        RozpisDoKc(invoice.company, invoice.header);
    invoice.VypFaktur();
}

void noteClosedYear(const Invoice& invoice, const Column<Date>& date, const QString& title)
{
    constexpr int daysToIssue = 15;
    const Date day = invoice.header[date];
    // The date may lie up to 15 days before the closing date without a note. With books closed on
    // 31 December, 16 December gives exactly that day and is noted, while 17 December gives 1
    // January and is not. The note does not stop the user.
    if (!day.isEmpty() && day + daysToIssue <= invoice.company[dVrkUzaverka])
        invoice.oMsg.Info("Tento den spadá do minulé účetní závěrky.", title);
}

void vypcelnice(Invoice& invoice)
{
    Record& header = invoice.header;
    // With an advance deducted, the amount to pay is not the value of the goods.
    if (inDocumentCurrency.advanceBase.read(header) != SlotAmounts())
        return;
    // A zero amount is filled in without asking, since nothing would be lost.
    if (header[field::celnkcs].isZero() ||
        invoice.oMsg.lAnoNe("Přejete si přepočítat částku Kč dle kurzu celnice?", true, "Přepočet na Kč"))
        header.set(field::celnkcs, AppKody::Castka_Cizi_Kc(invoice.company, header[field::castka], header[field::mena],
                                                           header[field::celnkurz]));
}

} // namespace kolt
