#include "books/vat/typed_breakdown.h"

#include "books/currency.h"
#include "books/fields.h"
#include "books/totals/rounding.h"
#include "books/vat/tax.h"
#include "company/company.h"

namespace kolt {

TypedBreakdown::TypedBreakdown(Company& company, Record& header, BreakdownProfile profile, Answerer answerer)
    : company(company), header(header), m_profile(std::move(profile)), m_answerer(std::move(answerer))
{}

bool TypedBreakdown::isForeign() const
{
    return header.has(field::castka) && !isHomeCurrency(company, valueOr(header, field::mena));
}

VatRates TypedBreakdown::rates() const
{
    if (!usesEuRates(header))
        return ratesOf(company, header, header[m_profile.rateDate]);
    const QString country = header[field::kodsazeu];
    if (!m_euRates || m_euRates->first != country)
        m_euRates = {country, AppKody::DejSazbyEU(company, country)};
    return m_euRates->second;
}

bool TypedBreakdown::isTaxedType() const
{
    if (m_profile.taxedTypes.empty())
        return vatTypeOf(header).computesTax();
    return std::ranges::find(m_profile.taxedTypes, vatTypeOf(header)) != m_profile.taxedTypes.end();
}

bool TypedBreakdown::edz(Slot slot) const
{
    if (!m_profile.taxedTypes.empty())
        return !isTaxed(slot) || (isTaxedType() && !rates()[slot].isZero());
    if (isTaxed(slot))
        return vatTypeOf(header).has(VatType::RateBases) && !rates()[slot].isZero();
    return slot == Slot::Exempt || vatTypeOf(header) != VatDocumentType::otherCorrection();
}

bool TypedBreakdown::hasTax(Slot slot) const
{
    return isTaxedType() && !rates()[slot].isZero();
}

void TypedBreakdown::baseTyped(const BreakdownFields& currency, Slot slot)
{
    if (&currency != &leading()) {
        // A hand correction of the converted base: the totals follow the document's own currency.
        setIfKept(header, currency.remainingBase[slot], header[currency.base[slot]] - deducted(currency)[slot]);
        return;
    }
    deductAdvances();
    convert(&BreakdownFields::base, slot);
    convertRemaining(slot);
    if (isTaxed(slot))
        computeTax(slot, true);
    vypcelkemrozpis();
}

void TypedBreakdown::remainingTyped()
{
    vypcelkemrozpis();
}

void TypedBreakdown::taxTyped(const BreakdownFields& currency, Slot slot)
{
    if (&currency == &leading())
        convert(&BreakdownFields::tax, slot);
    vypcelkemrozpis();
}

void TypedBreakdown::vypdan()
{
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced})
        computeTax(slot, true);
    vypcelkemrozpis();
}

void TypedBreakdown::rateChanged()
{
    for (const Slot slot : allSlots) {
        convert(&BreakdownFields::base, slot);
        convertRemaining(slot);
        if (isTaxed(slot))
            convert(&BreakdownFields::tax, slot);
    }
    vypcelkemrozpis();
}

void TypedBreakdown::typeChanged()
{
    for (const Slot slot : taxedSlots)
        for (const BreakdownFields* currency : {&inHomeCurrency, &inDocumentCurrency}) {
            if (!edz(slot)) {
                header.set(currency->base[slot], 0);
                setIfKept(header, currency->remainingBase[slot], 0);
            }
            if (!hasTax(slot))
                header.set(currency->tax[slot], 0);
        }
    vypcelkemrozpis();
}

void TypedBreakdown::followAdvances()
{
    deductAdvances();
    for (const Slot slot : allSlots) {
        convert(&BreakdownFields::base, slot);
        if (isTaxed(slot))
            computeTax(slot, false);
    }
    vypcelkemrozpis();
}

void TypedBreakdown::vypcelkemrozpis()
{
    deductAdvances();
    const Decimal total =
        m_profile.total ? m_profile.total(header) : sum(charged(leading())) + sum(leading().tax.read(header));
    setIfKept(header, field::castka, total);
    header.set(field::kcs, isForeign() ? exchangeOf(company, header).toHome(total) : total);
    if (isForeign()) {
        balanceHomeCurrency();
    } else {
        inDocumentCurrency.write(header, inHomeCurrency.read(header));
        inDocumentCurrency.remainingBase.write(header, inHomeCurrency.remainingBase.read(header));
    }
    for (const BreakdownFields* currency : {&inHomeCurrency, &inDocumentCurrency})
        setIfKept(header, currency->totalWithAdvances,
                  valueOr(header, currency->total) + valueOr(header, currency->advances));
    setIfKept(header, field::zbyva, header[field::kcs] - header[field::zaplkcs]);
    setIfKept(header, field::zbyvac, valueOr(header, field::castka) - valueOr(header, field::zaplcastka));
    if (m_profile.totalled)
        m_profile.totalled();
}

bool TypedBreakdown::addsUp() const
{
    // Without advances a base in crowns that remains may be corrected beside the base, which still makes the total.
    const SlotAmounts bases =
        deducted(inHomeCurrency) == SlotAmounts() ? inHomeCurrency.base.read(header) : charged(inHomeCurrency);
    const Decimal parts = sum(bases) + sum(inHomeCurrency.tax.read(header));
    return parts == header[field::kcs];
}

/// The bases that the tax is charged on: less the deducted advances, where the table keeps those apart.
SlotAmounts TypedBreakdown::charged(const BreakdownFields& currency) const
{
    const SlotFields& bases = currency.remainingBase.isIn(header.table()) ? currency.remainingBase : currency.base;
    return bases.read(header);
}

/// With deducted advances, or where the profile asks for it, makes the accounting currency of a foreign document add
/// up to its converted total; the largest base takes the difference. Otherwise each base and tax stays the conversion
/// of its own twin.
void TypedBreakdown::balanceHomeCurrency()
{
    const Exchange exchange = exchangeOf(company, header);
    const Breakdown foreign{charged(inDocumentCurrency), inDocumentCurrency.tax.read(header)};
    const SlotAmounts advances = deducted(inHomeCurrency);
    Breakdown home = inHomeCurrency.read(header);
    if (advances == SlotAmounts() && !m_profile.balancedHome) {
        // The bases in crowns that remain follow their twins where those change; one corrected by hand stays.
        // Each converted on its own, the parts may miss the converted total by a heller, which the crowns of the
        // books may not: they are the total. Corrected by hand, they are held against it.
        if (m_profile.homeTotalOfParts && !m_profile.total && isConverted())
            header.set(field::kcs, home.total());
        return;
    }
    // Advances were received at a rate of their own, so only what remains is converted.
    for (const Slot slot : allSlots)
        home.base[slot] = exchange.toHome(foreign.base[slot] + foreign.tax[slot]).rounded() - home.tax[slot];
    const Slot largest = largestOf(foreign.base);
    home.base[largest] += header[field::kcs] - home.total();

    inHomeCurrency.remainingBase.write(header, home.base);
    home += Breakdown{.base = advances};
    inHomeCurrency.base.write(header, home.base);
}

bool TypedBreakdown::isConverted() const
{
    const Exchange exchange = exchangeOf(company, header);
    const auto converted = [&](const SlotFields& home, const SlotFields& foreign, Slot slot) {
        return header[home[slot]] == exchange.toHome(header[foreign[slot]]).rounded();
    };
    return std::ranges::all_of(allSlots, [&](Slot slot) {
        return converted(inHomeCurrency.base, inDocumentCurrency.base, slot) &&
               (!isTaxed(slot) || converted(inHomeCurrency.tax, inDocumentCurrency.tax, slot));
    });
}

SlotAmounts TypedBreakdown::deducted(const BreakdownFields& currency) const
{
    SlotAmounts advances = currency.advanceBase.read(header);
    if (rates().jednaSazbaDPH())
        advances[Slot::Basic] += std::exchange(advances[Slot::Reduced], 0);
    return advances;
}

void TypedBreakdown::deductAdvances()
{
    Breakdown remaining = leading().read(header);
    remaining -= Breakdown{.base = deducted(leading())};
    leading().remainingBase.write(header, remaining.base);
}

bool TypedBreakdown::keepsTypedTax(Slot slot) const
{
    const Decimal rate = hasTax(slot) ? rates()[slot] : Decimal();
    const Decimal typed = header[leading().tax[slot]];
    const Decimal base = header[leading().base[slot]] - deducted(leading())[slot];
    return isTaxed(slot) && !rate.isZero() && !typed.isZero() &&
           !taxFits(typed, base, rate, TaxRule::ofTypedBreakdown(company),
                    isForeign() ? TaxSide::Foreign : TaxSide::Home);
}

void TypedBreakdown::computeTax(Slot slot, bool ask)
{
    const Decimal rate = hasTax(slot) ? rates()[slot] : Decimal();
    const Decimal base = header[leading().base[slot]] - deducted(leading())[slot];
    if (ask && !rate.isZero() && !header[leading().tax[slot]].isZero()) {
        if (!keepsTypedTax(slot) || !kolt::ask(m_answerer, m_profile.taxQuestions[slot], true, "Přepočet DPH"))
            return;
    }
    header.set(leading().tax[slot],
               taxOn(base, rate, TaxRule::ofTypedBreakdown(company), isForeign() ? TaxSide::Foreign : TaxSide::Home));
    convert(&BreakdownFields::tax, slot);
}

/// Where no advances are deducted, the base in crowns that remains is the base itself.
void TypedBreakdown::convertRemaining(Slot slot)
{
    if (isForeign() && inHomeCurrency.remainingBase.isIn(header.table()) && deducted(inHomeCurrency) == SlotAmounts())
        header.set(inHomeCurrency.remainingBase[slot], header[inHomeCurrency.base[slot]]);
}

void TypedBreakdown::convert(const SlotFields BreakdownFields::*family, Slot slot)
{
    if (isForeign())
        header.set((inHomeCurrency.*family)[slot],
                   exchangeOf(company, header).toHome(header[(inDocumentCurrency.*family)[slot]]));
}

} // namespace kolt
