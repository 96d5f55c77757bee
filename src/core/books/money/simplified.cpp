/*
 * Turns gross amounts per VAT slot into bases and taxes and writes them into the document's
 * header. The tax is taken out of each gross amount and the base is what remains. A document in a
 * foreign currency is split twice, once in its own currency and once from amounts converted to
 * crowns, and only the crown split is then balanced against the converted total.
 */
#include "books/money/simplified.h"

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/totals/rounding.h"
#include "books/vat/tax.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"

namespace kolt {

namespace {

/// The rates of the first place that takes up a difference.
constexpr std::array takingDifference{Slot::Basic, Slot::Reduced, Slot::SecondReduced, Slot::Zero, Slot::Exempt};

/// Each taxed amount split into the tax within it and the rest; `foreign` rounds the tax to hellers.
Breakdown split(MoneyDocument document, const SlotAmounts& gross, bool foreign)
{
    const VatRates rates = ratesOf(document.company, document.header, document.header[field::uskut]);
    Breakdown breakdown;
    breakdown.base = gross;
    // Without pocdan the whole gross amount stays in the bases.
    if (!pocdan(document.header))
        return breakdown;
    const TaxSide side = foreign ? TaxSide::Foreign : TaxSide::Home;
    for (const Slot slot : taxedSlots) {
        breakdown.tax[slot] = taxWithin(gross[slot], rates[slot], TaxRule::ofCompany(document.company), side);
        // Taken as the remainder, so base and tax add up to the gross amount however the tax was
        // rounded.
        breakdown.base[slot] = gross[slot] - breakdown.tax[slot];
    }
    return breakdown;
}

/// Puts the difference between the total and the parts into the first slot in use.
void balance(Breakdown& breakdown, const Decimal& total, bool computesTax)
{
    // Two parts of 253.583 round to 253.58 each, but their total of 507.166 rounds to 507.17, so
    // 0.01 is left to place.
    const Decimal difference = total - breakdown.total();
    for (const Slot slot : takingDifference) {
        if (breakdown.base[slot].isZero())
            continue;
        (computesTax && isTaxed(slot) ? breakdown.tax[slot] : breakdown.base[slot]) += difference;
        return;
    }
}

} // namespace

void zjednoduseny_doklad(MoneyDocument document, const SlotAmounts& gross)
{
    SlotAmounts amounts = gross;
    if (allowsOnlyZeroRate(document.header)) {
        amounts = {};
        // Summed from gross, since amounts has just been cleared.
        amounts[Slot::Zero] = sum(gross);
    }
    Record& header = document.header;
    const Decimal total = sum(amounts);
    const auto toHome = [&](const Decimal& amount) {
        return AppKody::Castka_Cizi_Kc(document.company, amount, header[field::mena], header[field::kurz]).rounded(2);
    };

    Breakdown home;
    if (document.isForeign()) {
        const Breakdown own = split(document, amounts, true);
        inDocumentCurrency.write(header, own);
        header.set(field::castka, total);
        SlotAmounts converted;
        for (const Slot slot : allSlots)
            converted[slot] = toHome(amounts[slot]);
        home = split(document, converted, false);
        balance(home, toHome(total), pocdan(header));
    } else {
        home = split(document, amounts, false);
        inDocumentCurrency.write(header, home);
        setIfKept(header, field::castka, total);
    }
    inHomeCurrency.write(header, home);
    // Read after balancing, so it includes the rounding difference.
    header.set(field::kcs, home.total());
}

} // namespace kolt
