/*
 * Computes a document's VAT breakdown and totals from plain rows and a profile, without touching
 * the database or a header. The rows are summed into groups by slot and rate, and the groups then
 * pass through discount, conversion and advances in that order, each step filling fields that the
 * next one reads. Tax is computed per group on what remains after advances, not per row. Finally
 * closeAt sets the total to pay and, where the profile says so, books the rounding difference into
 * bases and taxes so that they add up to it.
 */
#include "books/totals/totals.h"

namespace kolt {
namespace {

using AppKody::Desetniky;

/// The rows of one rate. Its amounts include VAT where the rows do.
struct RateGroup {
    Slot slot;
    Decimal rate;
    Decimal rows; ///< in the rows' currency
    Decimal discountable;
    Decimal inDocument;
    Decimal inHome;
    Decimal advance; ///< in the document's currency
    Decimal advanceBase;
};

using RateGroups = std::vector<RateGroup>;

// Finds the group or adds an empty one. Adding may move the vector's elements, so a reference from
// an earlier call must not be used after the next one.
RateGroup& groupOf(RateGroups& groups, Slot slot, const Decimal& rate)
{
    for (RateGroup& group : groups)
        if (group.slot == slot && group.rate == rate)
            return group;
    return groups.emplace_back(RateGroup{slot, rate});
}

RateGroups sumRows(const std::vector<TotalsRow>& rows, const VatRates& rates)
{
    RateGroups groups;
    for (const TotalsRow& row : rows) {
        const Slot slot = rates.slotOf(row.code);
        // Rows in an untaxed slot share one group at rate zero, whatever rate their code names.
        RateGroup& group = groupOf(groups, slot, isTaxed(slot) ? row.code.rate() : 0);
        group.rows += row.amount;
        if (!row.noDiscount)
            group.discountable += row.amount;
    }
    return groups;
}

/// Returns what the discount came to.
Decimal applyDiscount(RateGroups& groups, const Discount& discount, const Decimal& discountable)
{
    std::vector<Decimal> parts;
    // For a percentage these are the final parts; for an amount they are only the weights by which
    // it is split below.
    for (const RateGroup& group : groups)
        parts.push_back(discount.amount ? group.discountable : group.discountable * discount.percent / 100);
    // With nothing discountable the amount is left unapplied. apportion would put all of it on one
    // group, and would fail its assertion on a document without rows.
    if (discount.amount)
        parts = discountable.isZero() ? std::vector<Decimal>(groups.size()) : apportion(*discount.amount, parts);

    Decimal applied;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Decimal before = groups[i].rows;
        groups[i].rows = (before + parts[i]).rounded();
        // Counts the change between rounded sums, so the reported discount agrees with the groups:
        // 33.33 less 10 percent is 29.997, hence 30.00, and the discount is -3.33.
        applied += groups[i].rows - before.rounded();
    }
    return applied;
}

/// The accounting currency always follows from the document's, even where the rows were priced in it.
void convertRows(RateGroups& groups, const TotalsProfile& profile)
{
    for (RateGroup& group : groups) {
        // The home amount is converted back from the rounded document amount. At 25 to one, a row
        // sum of 99.99 becomes 4.00 and returns as 100.00.
        group.inDocument = profile.rowsInForeign ? group.rows : profile.exchange.toForeign(group.rows).rounded();
        group.inHome = profile.exchange.toHome(group.inDocument).rounded();
    }
}

/// Of the rates that the rows have in the slot, the one nearest to that at which the advance was taxed.
Decimal rateForAdvance(const RateGroups& groups, Slot slot, const Decimal& advanceRate, const VatRates& rates)
{
    std::vector<Decimal> candidates;
    for (const RateGroup& group : groups)
        if (group.slot == slot)
            candidates.push_back(group.rate);
    // Without rows in the slot the profile's rates for it stand in, and without those the
    // advance's own rate, rounded to a whole percent.
    if (candidates.empty())
        candidates = rates.all(slot);
    if (candidates.empty())
        return advanceRate.rounded(0);
    return std::ranges::min(candidates, {}, [&](const Decimal& rate) { return (rate - advanceRate).abs(); });
}

void deductAdvances(RateGroups& groups, const TotalsProfile& profile)
{
    for (const Slot paidIn : allSlots) {
        const Decimal& base = profile.advances.base[paidIn];
        const Decimal& tax = profile.advances.tax[paidIn];
        // The advance's rate is derived by dividing by its base, so a zero base has to be skipped.
        if (base.isZero())
            continue;
        // Where the profile has a single rate, an advance taxed at the reduced one is deducted
        // from the basic slot.
        const Slot slot = paidIn == Slot::Reduced && profile.rates.jednaSazbaDPH() ? Slot::Basic : paidIn;
        // The tax was rounded, so its rate is only approximate: 20.97 on 100 is matched to 21. An
        // advance without matching rows opens a group of its own, whose remainder is then
        // negative.
        RateGroup& group = groupOf(groups, slot, rateForAdvance(groups, slot, tax * 100 / base, profile.rates));
        // The advance is taken with or without VAT, as the rows are, so that it can be subtracted
        // from them; its net base is kept apart for the full base.
        group.advance += profile.fromGross ? base + tax : base;
        group.advanceBase += base;
    }
}

/// An amount of a group, split into its base and its VAT.
Breakdown taxed(const Decimal& amount, const RateGroup& group, const TotalsProfile& profile, TaxSide side)
{
    Decimal tax;
    if (profile.taxed)
        tax = profile.fromGross ? taxWithin(amount, group.rate, profile.tax, side)
                                : taxOn(amount, group.rate, profile.tax, side);
    Breakdown split;
    // With VAT inside, the base is the remainder, so base and tax give back the amount exactly.
    split.base[group.slot] = profile.fromGross ? amount - tax : amount;
    split.tax[group.slot] = tax;
    return split;
}

/// Sets the total, and books its difference from the bases and taxes into them.
void closeAt(CurrencyTotals& totals, const Decimal& total, const SlotAmounts& weights, const Spreading& spreading,
             const TotalsProfile& profile)
{
    totals.total = total;
    // The difference is recorded in either case. When it stays outside the breakdown, bases and
    // taxes add up to the total only together with it.
    totals.rounding = total - totals.remaining.total();
    if (!profile.roundingInBreakdown)
        return;
    totals.corrections = AppKody::halire(totals.rounding, weights, profile.rates, spreading);
    totals.remaining += totals.corrections;
    for (const Slot slot : allSlots)
        totals.fullBase[slot] += totals.corrections.base[slot];
}

CurrencyTotals totalsInDocumentCurrency(const RateGroups& groups, const TotalsProfile& profile)
{
    const TaxSide side = profile.foreign ? TaxSide::Foreign : TaxSide::Home;
    CurrencyTotals totals;
    SlotAmounts weights;
    for (const RateGroup& group : groups) {
        const Decimal remaining = group.inDocument - group.advance;
        const Breakdown split = taxed(remaining, group, profile, side);
        totals.remaining += split;
        // The deducted base is added back: 1000 net less an advance of 400 leaves a base of 600
        // and a full base of 1000.
        totals.fullBase[group.slot] += split.base[group.slot] + group.advanceBase;
        weights[group.slot] += remaining;
    }
    const Spreading spreading{profile.spreadByWeight && !profile.cash, profile.taxed, profile.tax, side};
    closeAt(totals, Desetniky(totals.remaining.total(), profile.totalRounding), weights, spreading, profile);
    return totals;
}

CurrencyTotals totalsInHomeCurrency(const RateGroups& groups, const Decimal& documentTotal,
                                    const TotalsProfile& profile)
{
    CurrencyTotals totals;
    for (const RateGroup& group : groups) {
        // The difference is converted as one amount and rounded once, rather than subtracting two
        // rounded conversions.
        const Decimal remaining = profile.exchange.toHome(group.inDocument - group.advance).rounded();
        totals.remaining += taxed(remaining, group, profile, TaxSide::Home);
        totals.fullBase[group.slot] += taxed(group.inHome, group, profile, TaxSide::Home).base[group.slot];
    }
    const SlotAmounts weights = totals.remaining.base;
    const Spreading spreading{profile.spreadByWeight, profile.taxed, profile.tax};
    // The home total is the converted document total and is not rounded to a step again; any gap
    // between it and the separately converted groups becomes the home rounding.
    closeAt(totals, profile.exchange.toHome(documentTotal).rounded(), weights, spreading, profile);
    return totals;
}

} // namespace

Decimal discountableAmount(const std::vector<TotalsRow>& rows)
{
    Decimal amount;
    for (const TotalsRow& row : rows)
        if (!row.noDiscount)
            amount += row.amount;
    return amount;
}

Totals computeTotals(const std::vector<TotalsRow>& rows, const TotalsProfile& profile)
{
    Totals totals;
    RateGroups groups = sumRows(rows, profile.rates);
    totals.discount = applyDiscount(groups, profile.discount, discountableAmount(rows));
    convertRows(groups, profile);
    deductAdvances(groups, profile);
    totals.document = totalsInDocumentCurrency(groups, profile);
    // A document in the accounting currency has one set of totals, copied so that both sides agree
    // to the last heller.
    totals.home = profile.foreign ? totalsInHomeCurrency(groups, totals.document.total, profile) : totals.document;
    for (const TotalsRow& row : rows)
        if (!profile.rates.admits(row.code))
            totals.atUnknownRates += row.amount;
    return totals;
}

} // namespace kolt
