#pragma once

#include "books/vat/vat_code.h"
#include "books/vat/vat_slots.h"

namespace kolt {

class Company;

/// The VAT rates that a document may carry, and the slot that each belongs to.
class VatRates {
public:
    VatRates() = default;
    /// One rate for each taxed slot; 0 where there is none.
    VatRates(const Decimal& basic, const Decimal& reduced, const Decimal& secondReduced);

    /// Admits a further rate. One that a slot already has stays in that slot.
    VatRates& add(Slot slot, const Decimal& rate);

    /// The slot's main rate in percent, or 0.
    const Decimal& operator[](Slot slot) const { return m_main[slot]; }
    /// Every rate that falls into the slot.
    const std::vector<Decimal>& all(Slot slot) const { return m_all[slot]; }
    /// Whether the code is exempt, blank, zero or one of the rates.
    bool admits(const VatCode& code) const { return code.rate().isZero() || isTaxed(slotOf(code)); }
    /// A rate that is not admitted falls into the zero slot.
    Slot slotOf(const VatCode& code) const;
    /// The reduced and the basic rate are one and the same, so the reduced slot stays empty.
    bool jednaSazbaDPH() const { return m_main[Slot::Reduced] == m_main[Slot::Basic]; }

private:
    SlotAmounts m_main;
    PerSlot<std::vector<Decimal>> m_all;
};

/// The home rates in force on a day; for the empty date, the current ones.
VatRates ratesOn(const Company& company, Date date);
/// The same, admitting also the rates from the other side of their last change.
VatRates ratesWithFormerOn(const Company& company, Date date);
/// Whether the document is taxed at the rates of the EU country that it names.
bool usesEuRates(const Record& document);
/// Whether a document admits the home rates from before their last change beside the current ones: a credit note, and
/// one under "Povolit staré sazby".
bool admitsFormerRates(const Record& document);
/// The rates of a document of any register: its EU country's, or the home rates on `date`, with the former ones
/// on a credit note and under "Povolit staré sazby".
VatRates ratesOf(Company& company, const Record& document, Date date);

/// The VAT on a net amount; not rounded.
inline Decimal vatOn(const Decimal& net, const Decimal& rate)
{
    return net * rate / 100;
}

/// The VAT within a gross amount; not rounded. Unlike a product with the coefficient rate / (rate + 100),
/// it is exact on half a heller.
inline Decimal vatWithin(const Decimal& gross, const Decimal& rate)
{
    return gross * rate / (rate + 100);
}

namespace AppKody {

/// The second reduced home rate on a day; 0 while there is none.
Decimal DejSazbuZvlastni(const Company& company, Date date = {});
/// The rates of an EU country; none for an unknown one.
VatRates DejSazbyEU(Company& company, const QString& country);

} // namespace AppKody
} // namespace kolt
