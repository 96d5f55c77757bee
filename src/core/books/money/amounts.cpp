/*
 * Keeps the amounts of a money document consistent after one of them changes. amountChanged()
 * takes an edited column: followBreakdown() derives the tax and the home-currency twins,
 * VypCelkem() then renews the totals, and a changed row ends in SectiRadky(). Whether the record's
 * table has VAT base columns decides between working from a breakdown and converting a single
 * amount. ExJeOsNe() reduces the header and rows to a zero-rate amount where the header allows
 * nothing else.
 */
#include "books/money/amounts.h"

#include "books/currency.h"
#include "books/money/rows.h"
#include "books/totals/rounding.h"
#include "books/vat/tax.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"

namespace kolt {

namespace {

bool isHome(const BreakdownFields& side)
{
    // The sides are told apart by the name of their total column alone.
    return side.total.sameName(field::kcs);
}

Decimal toHome(MoneyDocument document, const Decimal& amount)
{
    return exchangeOf(document.company, document.header).toHome(amount);
}

/// Zero when the document computes no tax.
Decimal rateOf(MoneyDocument document, Slot slot)
{
    return pocdan(document.header) ? ratesOf(document.company, document.header, document.header[field::uskut])[slot]
                                   : 0;
}

TaxRule taxRuleOf(MoneyDocument document)
{
    // Both conditions are needed: a receipt in such a book still follows the company's rule.
    const bool asOnTheReceipt = document.book.taxRules.expendituresToHellers && document.isExpenditure();
    return asOnTheReceipt ? TaxRule::toHellers() : TaxRule::ofCompany(document.company);
}

TaxSide taxSideOf(const BreakdownFields& side)
{
    return isHome(side) ? TaxSide::Home : TaxSide::Foreign;
}

bool mayOverwriteTax(MoneyDocument document, Slot slot, const BreakdownFields& side)
{
    QString rate = "v základní sazbě";
    if (slot != Slot::Basic)
        rate = isHome(side) ? "ve snížené sazbě" : "v snížené sazbě";
    if (slot == Slot::SecondReduced && document.book.taxRules.namesSecondReducedRate)
        rate = "ve 2. snížené sazbě";
    return document.ask("Přejete si přepočítat částku daně " + rate + '?', true,
                        isHome(side) ? "Přepočet DPH v Kč" : "Přepočet DPH v CM");
}

void convertAmount(MoneyDocument document, Record& record)
{
    // The question comes up only for a foreign document whose kcs is already filled. A refusal
    // keeps that kcs; a home document is converted without asking.
    if (!document.isForeign() || record[field::kcs].isZero() ||
        document.ask("Přejete si přepočítat částku Kč?", true, "Přepočet na Kč"))
        record.set(field::kcs, toHome(document, record[field::castka]));
}

void totalBreakdown(MoneyDocument document, Record& record)
{
    const Breakdown home = inHomeCurrency.read(record);
    // In a home-currency document the home breakdown also counts as the document's own, and is
    // copied to the document-currency columns below.
    const Breakdown own = document.isForeign() ? inDocumentCurrency.read(record) : home;
    if (allowsOnlyZeroRate(document.header)) {
        const Decimal castka = own.base[Slot::Zero];
        const Decimal kcs = home.base[Slot::Zero];
        // A zero-rate home base that is already filled is kept; only a zero one is converted from
        // castka.
        setPlainAmount(record, castka, kcs.isZero() ? toHome(document, castka) : kcs);
        return;
    }
    inDocumentCurrency.write(record, own);
    setIfKept(record, field::castka, own.total());
    // Converted from the document total, not added up from the home breakdown.
    record.set(field::kcs, toHome(document, own.total()));
}

/// True when the column is a base or a tax; the tax of a base and the twins in the accounting currency have followed.
bool followBreakdown(MoneyDocument document, Record& record, const AnyColumn& column)
{
    for (const BreakdownFields* side : {&inHomeCurrency, &inDocumentCurrency}) {
        for (const Slot slot : allSlots) {
            const bool isBase = column.sameName(side->base[slot]);
            if (!isBase && !column.sameName(side->tax[slot]))
                continue;
            // The tax must be settled before the conversions below, which read it from the record,
            // also when the user kept a typed one.
            if (isBase && isTaxed(slot))
                VypDan(document, record, slot, *side);
            if (isBase && !isHome(*side))
                record.set(inHomeCurrency.base[slot], toHome(document, record[side->base[slot]]));
            if (isTaxed(slot) && !isHome(*side))
                record.set(inHomeCurrency.tax[slot], toHome(document, record[side->tax[slot]]));
            return true;
        }
    }
    // Another column leaves the totals alone in amountChanged().
    return false;
}

} // namespace

bool allowsOnlyZeroRate(const Record& header)
{
    return vatTypeOf(header).isOutsideVat();
}

bool pocdan(const Record& header)
{
    return vatTypeOf(header) != VatDocumentType::reverseCharge() && !valueOr(header, field::dph);
}

Decimal dejDan(MoneyDocument document, Slot slot, const Decimal& base, const BreakdownFields& side)
{
    return taxOn(base, rateOf(document, slot), taxRuleOf(document), taxSideOf(side));
}

void VypDan(MoneyDocument document, Record& record, Slot slot, const BreakdownFields& side, TypedTax typed)
{
    const Decimal base = record[side.base[slot]];
    const Decimal tax = record[side.tax[slot]];
    // No question is asked when the caller overwrites, when there is no tax yet, or on the foreign
    // side of a document that computes no tax, where rateOf() gives zero.
    const bool atOnce = typed == TypedTax::Overwrite || tax.isZero() || (!isHome(side) && !pocdan(document.header));
    const bool fits = taxFits(tax, base, rateOf(document, slot), taxRuleOf(document), taxSideOf(side));
    // A typed tax that fits is kept silently, one that does not fit is replaced only if the user
    // agrees.
    if (atOnce || (!fits && mayOverwriteTax(document, slot, side)))
        record.set(side.tax[slot], dejDan(document, slot, base, side));
}

void VypCelkem(MoneyDocument document, Record& record)
{
    if (inHomeCurrency.base.isIn(record.table()))
        totalBreakdown(document, record);
    else
        convertAmount(document, record);
    // In another pairing currency the pairing amount stays as it is, since the total would be in
    // the wrong currency.
    if (valueOr(record, field::pmena) == document.currency())
        record.set(field::pcastka, totalOf(record));
}

void amountChanged(MoneyDocument document, Record& record, const AnyColumn& column)
{
    const bool hasBreakdown = inHomeCurrency.base.isIn(record.table());
    // Without a breakdown only castka triggers the totals, so a kcs typed by hand is not converted
    // over.
    if (hasBreakdown ? followBreakdown(document, record, column) : column.sameName(field::castka))
        VypCelkem(document, record);
    // The rows are summed after a change of any column of a row, and only once the row's own
    // totals are renewed. A change of the header does not sum them.
    if (!document.isHeader(record))
        SectiRadky(document);
}

void ExJeOsNe(MoneyDocument document)
{
    if (!allowsOnlyZeroRate(document.header))
        return;
    // Each record is reduced from its own zero-rate base; the header is not summed from the rows
    // here.
    VypCelkem(document, document.header);
    for (Record& row : document.rows)
        VypCelkem(document, row);
}

void setPlainAmount(Record& record, const Decimal& castka, const Decimal& kcs)
{
    const auto write = [&](const BreakdownFields& side, const Decimal& amount) {
        Breakdown plain;
        // The other slots and all taxes keep their initial values, so writing the whole breakdown
        // clears what the record held there.
        plain.base[Slot::Zero] = amount;
        side.write(record, plain);
        setIfKept(record, side.total, amount);
    };
    write(inDocumentCurrency, castka);
    write(inHomeCurrency, kcs);
}

} // namespace kolt
