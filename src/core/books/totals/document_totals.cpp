/*
 * Recomputes a document's header from its rows and derives each row's amount for posting.
 * recomputeTotals reduces the rows to code, amount and discount flag, builds a profile from the
 * header and the settings, adds the discount, has computeTotals do the arithmetic and writes the
 * result back. The header is both input and output: the discount step may change its discount
 * fields before the totals are written. vypkcraduct works separately, row by row, from the
 * percentage that the header holds by then.
 */
#include "books/totals/document_totals.h"

#include "books/document/code_readings.h"
#include "books/fields.h"
#include "books/totals/discounts.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/code_lists.h"

namespace kolt {
namespace {

std::vector<TotalsRow> totalsRows(const Records& rows)
{
    std::vector<TotalsRow> summed;
    for (const Record& row : rows)
        if (!isComponentRow(row))
            summed.push_back({VatCode::parse(row[field::dan]), row[field::kcs], valueOr(row, field::zamezslevu)});
    return summed;
}

bool isPaidInCash(Company& company, const Record& header, CodeReadings* codes)
{
    const QString form = valueOr(header, field::foruhr);
    // A caller's `codes` spare the query; without them the payment form is read from the database.
    if (codes)
        return codes->paymentForm(form)[Cisuhr::hotovost];
    return company.db.value(Cisuhr::hotovost, Cisuhr::foruhr == form).flag();
}

void applyIn(const BreakdownFields& fields, Record& header, const CurrencyTotals& totals)
{
    // The base written here is the one before advances, while the tax beside it is only that on
    // what remains after them.
    fields.write(header, {totals.fullBase, totals.remaining.tax});
    fields.remainingBase.write(header, totals.remaining.base);
    fields.writeCorrections(header, totals.corrections);
    setIfKept(header, fields.rounding, totals.rounding);
    setIfKept(header, fields.total, totals.total);
    setIfKept(header, fields.totalWithAdvances, totals.total + valueOr(header, fields.advances));
}

Decimal exciseOf(const Records& rows)
{
    Decimal excise;
    // Component rows count here too, although totalsRows leaves them out of the amounts.
    for (const Record& row : rows)
        excise += valueOr(row, field::spotdanrad);
    return excise;
}

} // namespace

bool isComponentRow(const Record& row)
{
    const Id set = valueOr(row, field::idsada);
    // The row of the set bears its own id in `idsada`: with id 7, row 7 is the set and row 8 with
    // `idsada` 7 its component. Zero means no set.
    return set != 0 && set != row.id();
}

TotalsProfile totalsProfileOf(Company& company, const Record& header, Date rateDate, CodeReadings* codes)
{
    // The document's currency and the rows' currency are separate facts: a foreign invoice may
    // have rows priced in the accounting currency, which is why `rowsInForeign` comes from a field
    // of its own.
    const bool foreign = header[field::mena] != company[UcetniMena];
    const bool cash = isPaidInCash(company, header, codes);
    const Date date = header[field::datum];
    return {
        .rates = ratesOf(company, header, rateDate),
        .taxed = vatTypeOf(header).computesTax(),
        .fromGross = header[field::lsdph],
        .advances = inDocumentCurrency.readAdvances(header),
        .foreign = foreign,
        .rowsInForeign = header[field::radkycizi],
        .exchange = exchangeOf(company, header),
        .tax = TaxRule::ofCompany(company),
        .totalRounding = foreign ? company[nVrkZaokrZahVyd] : company[cash ? nVrkZaokrFakVydVH : nVrkZaokrFakVyd],
        .cash = cash,
        .spreadByWeight = company[lVrkZaokrRozdil],
        .roundingInBreakdown = date.isEmpty() || date >= roundingTaxedSince(),
    };
}

void applyTotals(Record& header, const Totals& totals)
{
    applyIn(inDocumentCurrency, header, totals.document);
    applyIn(inHomeCurrency, header, totals.home);
    // What is left to pay follows from the new totals less the payments already on the header, so
    // it must be set anew whenever the totals change.
    setIfKept(header, field::zbyva, totals.home.total - valueOr(header, field::zaplkcs));
    setIfKept(header, field::zbyvac, totals.document.total - valueOr(header, field::zaplcastka));
}

Totals recomputeTotals(Company& company, Record& header, const Records& rows, Date rateDate, DiscountSource discount,
                       CodeReadings* codes)
{
    const std::vector<TotalsRow> summed = totalsRows(rows);
    const Decimal discountable = discountableAmount(summed);
    // Must precede the discount, since the automatic entry is searched by this moment.
    fillDiscountMoment(header);

    TotalsProfile profile = totalsProfileOf(company, header, rateDate, codes);
    // Taking the stored discount leaves the header's discount fields alone, whereas the lookup may
    // rewrite code, kind, percentage and amount.
    profile.discount = discount == DiscountSource::Stored ? storedDiscount(header, discountable)
                                                          : dejPrirazkuDoklICO(company, header, discountable);
    const Totals totals = computeTotals(summed, profile);

    applyTotals(header, totals);
    setIfKept(header, field::spotdan, exciseOf(rows));
    // An amount typed before the rows waits for them.
    if (!discountable.isZero() || !hasDiscountAmount(header))
        header.set(field::prirazkaab, totals.discount);
    return totals;
}

void vypkcraduct(Company& company, const Record& header, Records& rows)
{
    const bool inCurrency = header[field::radkycizi];
    const Exchange exchange = inCurrency ? exchangeOf(company, header) : Exchange();
    const bool withVat = header[field::lsdph] && vatTypeOf(header).computesTax();
    // The percentage is used even where the discount was given as an amount; -10 makes the factor
    // 0.9.
    const Decimal factor = (100 + header[field::prirazkapr]) / 100;
    // Rows priced in another currency keep their tax to hellers.
    const TaxSide side = inCurrency ? TaxSide::Foreign : TaxSide::Home;
    for (Record& row : rows) {
        // The row of the set already has the whole amount, so posting its components as well would
        // count them twice.
        Decimal amount = isComponentRow(row) ? Decimal() : row[field::kcs];
        if (!row[field::zamezslevu])
            amount = (amount * factor).rounded();
        // Discount, conversion and VAT follow in this order with rounding at each step. Rows are
        // rounded singly, so their sum may differ from the header's bases by small amounts.
        if (inCurrency)
            amount = exchange.toHome(amount).rounded();
        if (withVat)
            amount -= taxWithin(amount, AppKody::dph2val(row[field::dan]), TaxRule::ofCompany(company), side);
        row.set(field::kcraduct, amount);
    }
}

Totals AppKody::vypfakturu(Company& company, Record& invoice, const Records& rows, DiscountSource discount)
{
    return recomputeTotals(company, invoice, rows, invoice[field::uskut], discount);
}

} // namespace kolt
