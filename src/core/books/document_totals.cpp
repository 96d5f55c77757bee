/*
 * Works out the totals of an invoice or advance invoice from its rows and writes them into the
 * header in memory, in the document's currency and the home one. The rows are first reduced to
 * those that count, then the header and the company's settings give a profile of rates, rounding
 * and discount, and computeTotals turns the two into amounts. The two entry points at the end
 * differ only in the date by which the VAT rates are chosen.
 */
#include "books/document_totals.h"

#include "books/discounts.h"
#include "books/fields.h"
#include "books/vat_types.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"

namespace kolt {
namespace {

// Parts of a set are left out, because the set's own row carries the price and the sum would count
// it twice.
std::vector<TotalsRow> totalsRows(const Records& rows)
{
    std::vector<TotalsRow> summed;
    for (const Record& row : rows)
        if (!isComponentRow(row))
            summed.push_back({VatCode::parse(row[field::dan]), row[field::kcs], valueOr(row, Poh1r::zamezslevu)});
    return summed;
}

bool isPaidInCash(Database& db, const Record& header)
{
    return db.value(Cisuhr::hotovost, Cisuhr::foruhr == valueOr(header, Poh1::foruhr)).flag();
}

// The deducted advances are read from the header, not computed, so they must be there beforehand:
// a total of 800 with advances of 200 gives 1000 with advances.
void applyIn(const BreakdownFields& fields, Record& header, const CurrencyTotals& totals)
{
    fields.write(header, {totals.fullBase, totals.remaining.tax});
    fields.remainingBase.write(header, totals.remaining.base);
    fields.writeCorrections(header, totals.corrections);
    setIfKept(header, fields.rounding, totals.rounding);
    setIfKept(header, fields.total, totals.total);
    setIfKept(header, fields.totalWithAdvances, totals.total + valueOr(header, fields.advances));
}

// Unlike the totals, this sums the parts of sets too.
Decimal exciseOf(const Records& rows)
{
    Decimal excise;
    for (const Record& row : rows)
        excise += valueOr(row, Poh1r::spotdanrad);
    return excise;
}

} // namespace

bool isComponentRow(const Record& row)
{
    const Id set = valueOr(row, Poh1r::idsada);
    // With set 7, row 8 is a part, while row 7 is the set itself and counts; 0 means no set.
    return set != 0 && set != row.id();
}

// The discount is left for the caller to fill in. A foreign currency decides the rounding before
// cash does, and a document without a date is treated as one under the newer rounding rule.
TotalsProfile totalsProfileOf(Company& company, const Record& header, Date rateDate)
{
    const bool foreign = header[field::mena] != company[UcetniMena];
    const bool cash = isPaidInCash(company.db, header);
    const Date date = header[field::datum];
    return {
        .rates = ratesOf(company, header, rateDate),
        .taxed = AppKody::PocDan(header[field::ex]),
        .fromGross = header[Poh1::lsdph],
        .advances = inDocumentCurrency.readAdvances(header),
        .foreign = foreign,
        .rowsInForeign = header[Poh1::radkycizi],
        .exchange = exchangeOf(company, header),
        .tax = TaxRule::ofCompany(company),
        .totalRounding = foreign ? company[nVrkZaokrZahVyd] : company[cash ? nVrkZaokrFakVydVH : nVrkZaokrFakVyd],
        .cash = cash,
        .spreadByWeight = company[lVrkZaokrRozdil],
        .roundingInBreakdown = date.isEmpty() || date >= roundingTaxedSince(),
    };
}

// Amounts already paid come from the header: a total of 1210 with 500 paid leaves 710, and an
// overpayment leaves a negative rest.
void applyTotals(Record& header, const Totals& totals)
{
    applyIn(inDocumentCurrency, header, totals.document);
    applyIn(inHomeCurrency, header, totals.home);
    setIfKept(header, field::zbyva, totals.home.total - valueOr(header, field::zaplkcs));
    setIfKept(header, field::zbyvac, totals.document.total - valueOr(header, field::zaplcastka));
}

Totals recomputeTotals(Company& company, Record& header, const Records& rows, Date rateDate, DiscountSource discount)
{
    const std::vector<TotalsRow> summed = totalsRows(rows);
    const Decimal discountable = discountableAmount(summed);
    fillDiscountMoment(header);

    TotalsProfile profile = totalsProfileOf(company, header, rateDate);
    // A stored discount is taken from the header; otherwise it is worked out anew for the company
    // and document.
    profile.discount = discount == DiscountSource::Stored ? storedDiscount(header, discountable)
                                                          : dejPrirazkuDoklICO(company, header, discountable);
    const Totals totals = computeTotals(summed, profile);

    applyTotals(header, totals);
    setIfKept(header, Poh1::spotdan, exciseOf(rows));
    // An amount typed before the rows waits for them.
    if (!discountable.isZero() || !hasDiscountAmount(header))
        header.set(Poh1::prirazkaab, totals.discount);
    return totals;
}

Totals AppKody::vypfakturu(Company& company, Record& invoice, const Records& rows, DiscountSource discount)
{
    return recomputeTotals(company, invoice, rows, invoice[Poh1::uskut], discount);
}

Totals AppKody::vypzalohu(Company& company, Record& invoice, const Records& rows, DiscountSource discount)
{
    return recomputeTotals(company, invoice, rows, invoice[Poh1::vystavena], discount);
}

} // namespace kolt
