#pragma once

#include "books/vat_rates.h"

#include <functional>

namespace kolt {

/// What sets one register's VAT breakdown apart from another's.
struct BreakdownProfile {
    /// The date whose rates apply.
    Column<Date> rateDate;
    /// Runs after the totals were computed from the breakdown.
    std::function<void()> totalled;
};

/// The VAT breakdown of a document's header, typed slot by slot. A foreign document is typed in its own currency, and
/// the accounting currency follows at its rate.
class TypedBreakdown {
public:
    TypedBreakdown(Company& company, Record& header, BreakdownProfile profile);

    Company& company;
    Record& header;

    bool isForeign() const;
    /// The fields of the currency that the document is typed in.
    const BreakdownFields& leading() const { return isForeign() ? inDocumentCurrency : inHomeCurrency; }
    /// The rates that the document admits. Cheap enough for a caption.
    VatRates rates() const;
    /// Whether the VAT document type and the rates let the slot have a base.
    bool edz(Slot slot) const;
    bool hasTax(Slot slot) const;

    /// The user has changed a base in the given currency.
    void baseTyped(const BreakdownFields& currency, Slot slot);
    /// The user has changed a tax.
    void taxTyped(const BreakdownFields& currency, Slot slot);
    /// The rates may have changed: computes the taxes anew, asking before a typed one is lost, and then the totals.
    void vypdan();
    /// The deducted advances have changed: computes the taxes anew without asking, and then the totals.
    void followAdvances();
    /// The totals from the breakdown.
    void vypcelkemrozpis();
    /// False while a converted base that was corrected by hand waits for the matching correction of its tax.
    bool addsUp() const;
    /// A tax typed by hand that its base does not give, which the user has kept so far.
    bool keepsTypedTax(Slot slot) const;

private:
    void balanceHomeCurrency();
    SlotAmounts deducted(const BreakdownFields& currency) const;
    void deductAdvances();
    void computeTax(Slot slot, bool ask);
    void convert(const SlotFields BreakdownFields::*family, Slot slot);

    BreakdownProfile m_profile;
    mutable std::optional<std::pair<QString, VatRates>> m_euRates; ///< of the country that was asked for last
};

} // namespace kolt
