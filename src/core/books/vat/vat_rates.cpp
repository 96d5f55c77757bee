/*
 * Works out which VAT rates a document may carry and which slot each belongs to. The home rates
 * come from the company's settings, chosen by date, and the rates of an EU country come from its
 * row in a table of lists. ratesOf picks the source from the document's header, and the VatRates
 * that it returns keeps one main rate for each taxed slot beside the full lists that slotOf
 * searches.
 */
#include "books/vat/vat_rates.h"

#include "books/fields.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/invoices.h"
#include "schema/references.h"

namespace kolt {
namespace {

/// The settings that remember the last change of a slot's rate.
struct RateHistory {
    Slot slot;
    Setting<Decimal> current;
    Setting<Decimal> former;
    Setting<Date> changed;

    Decimal on(const Company& company, Date date) const
    {
        // The day of the change itself already has the current rate, and an empty date skips the
        // comparison.
        return company[!date.isEmpty() && date < company[changed] ? former : current];
    }
};

constexpr RateHistory basicRate{Slot::Basic, nVrkSazDph2, nVrkSazDph2Old, dVrkZmenaDph2};
constexpr RateHistory reducedRate{Slot::Reduced, nVrkSazDph1, nVrkSazDph1old, dVrkZmenaDph1};
constexpr RateHistory secondReducedRate{Slot::SecondReduced, nVrkSazDph3, nVrkSazDph3old, dVrkZmenaDph3};

/// Reads a list such as `"10.0", "5.5"`; where there is none, the one rate 0.
std::vector<Decimal> parseRates(QString list)
{
    std::vector<Decimal> rates;
    // A comma separates rates here, so a fraction needs a point: "10.0", "5.5" gives two rates.
    for (const QString& word : list.replace(QRegularExpression("[\",;]"), " ").split(' ', Qt::SkipEmptyParts))
        rates.push_back(AppKody::dph2val(word));
    // Never empty, because DejSazbyEU takes the front of each list as the main rate.
    return rates.empty() ? std::vector<Decimal>{0} : rates;
}

} // namespace

VatRates::VatRates(const Decimal& basic, const Decimal& reduced, const Decimal& secondReduced)
{
    m_main[Slot::Basic] = basic;
    m_main[Slot::Reduced] = reduced;
    m_main[Slot::SecondReduced] = secondReduced;
    // Basic goes first, so when reduced equals it, say 21 and 21, the rate is listed under basic
    // alone and slotOf gives the basic slot.
    add(Slot::Basic, basic).add(Slot::Reduced, reduced).add(Slot::SecondReduced, secondReduced);
}

VatRates& VatRates::add(Slot slot, const Decimal& rate)
{
    // A zero rate counts as admitted and so is never listed. That keeps the codes of rate 0 out of
    // the taxed slots in slotOf.
    if (!admits(VatCode(rate)))
        m_all[slot].push_back(rate);
    return *this;
}

Slot VatRates::slotOf(const VatCode& code) const
{
    for (const Slot slot : taxedSlots)
        if (std::ranges::count(m_all[slot], code.rate()) > 0)
            return slot;
    return code.isExempt() ? Slot::Exempt : Slot::Zero;
}

VatRates ratesOn(const Company& company, Date date)
{
    return {basicRate.on(company, date), reducedRate.on(company, date), secondReducedRate.on(company, date)};
}

VatRates ratesWithFormerOn(const Company& company, Date date)
{
    VatRates rates = ratesOn(company, date);
    // Either rate may be the one in force on the date, so both are added and add() drops the one
    // already listed. The main rates stay those of the date.
    for (const RateHistory& history : {basicRate, reducedRate, secondReducedRate})
        rates.add(history.slot, company[history.current]).add(history.slot, company[history.former]);
    return rates;
}

bool usesEuRates(const Record& document)
{
    // A registration type that names no country falls back to the home rates.
    return vatTypeOf(document).isEuRegistration() && !valueOr(document, field::kodsazeu).isEmpty();
}

bool admitsFormerRates(const Record& document)
{
    return valueOr(document, field::vicesazeb) || valueOr(document, field::dobropis);
}

VatRates ratesOf(Company& company, const Record& document, Date date)
{
    if (usesEuRates(document))
        return AppKody::DejSazbyEU(company, document[field::kodsazeu]);
    return admitsFormerRates(document) ? ratesWithFormerOn(company, date) : ratesOn(company, date);
}

Decimal AppKody::DejSazbuZvlastni(const Company& company, Date date)
{
    return secondReducedRate.on(company, date);
}

VatRates AppKody::DejSazbyEU(Company& company, const QString& country)
{
    const auto listed = company.db.first(Cissazeu::kod2 == country);
    // An unknown country leaves every main rate 0, and only codes of rate 0 are admitted.
    if (!listed)
        return {};
    PerSlot<std::vector<Decimal>> lists;
    lists[Slot::Basic] = parseRates((*listed)[Cissazeu::zakladni]);
    lists[Slot::Reduced] = parseRates((*listed)[Cissazeu::snizena]);
    lists[Slot::SecondReduced] = parseRates((*listed)[Cissazeu::zvysena]);

    // The three main rates claim their slots before any further rate is added. With the lists 20,
    // then 10 and 5, then 5, the rate 5 belongs to the second reduced slot, not to the reduced
    // one.
    VatRates rates(lists[Slot::Basic].front(), lists[Slot::Reduced].front(), lists[Slot::SecondReduced].front());
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced})
        for (const Decimal& rate : lists[slot])
            rates.add(slot, rate);
    return rates;
}

} // namespace kolt
