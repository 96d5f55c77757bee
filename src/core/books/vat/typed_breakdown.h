#pragma once

#include "books/conversation.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"

#include <functional>
#include <vector>

namespace kolt {

/// What the user is asked before a typed tax gives way to the one that its base gives, naming each reduced rate.
inline const PerSlot<QString> rateTaxQuestions = {{{"", "", "Přejete si přepočítat částku daně v první snížené sazbě?",
                                                    "Přejete si přepočítat částku daně v základní sazbě?",
                                                    "Přejete si přepočítat částku daně ve druhé snížené sazbě?"}}};

/// What sets one register's VAT breakdown apart from another's.
struct BreakdownProfile {
    /// The date whose rates apply.
    Column<Date> rateDate;
    /// Runs after the totals were computed from the breakdown.
    std::function<void()> totalled;
    /// The VAT document types that compute tax and take bases in the taxed slots; when empty, those whose traits say
    /// so. A register that names them takes zero-rate and exempt bases under every type.
    std::vector<VatDocumentType> taxedTypes;
    /// What the user is asked before a typed tax gives way to the one that its base gives.
    PerSlot<QString> taxQuestions = rateTaxQuestions;
    /// The accounting currency of a foreign document adds up to its converted total, the largest base taking the
    /// difference. Otherwise each base and tax is the conversion of its twin, unless advances are deducted.
    bool balancedHome = false;
    /// Where each base and tax is the conversion of its twin, the total in crowns is their sum until the user corrects
    /// one, as an issued invoice's is; otherwise it is the total converted, which the parts may miss by a heller.
    bool homeTotalOfParts = false;
    /// The document deducts paid advances, and so shows the bases that remain after them.
    bool deductsAdvances = true;
    /// The document's total, where it is not its charged bases and taxes.
    std::function<Decimal(const Record&)> total;
};

/// The VAT breakdown of a document's header, typed slot by slot. A foreign document is typed in its own currency, and
/// the accounting currency follows at its rate.
class TypedBreakdown {
public:
    /// A window's answerer asks the user before a typed tax is computed anew; without one the question refuses.
    TypedBreakdown(Company& company, Record& header, BreakdownProfile profile, Answerer answerer = {});

    Company& company;
    Record& header;

    /// A document that keeps no total of its own currency is kept in crowns, whatever currency it names.
    bool isForeign() const;
    bool deductsAdvances() const { return m_profile.deductsAdvances; }
    /// Advances of some amount are deducted, which the bases in crowns that remain are balanced against.
    bool holdsDeductedAdvances() const { return deducted(inHomeCurrency) != SlotAmounts(); }
    /// The fields of the currency that the document is typed in.
    const BreakdownFields& leading() const { return isForeign() ? inDocumentCurrency : inHomeCurrency; }
    /// The rates that the document admits. Cheap enough for a caption.
    VatRates rates() const;
    /// Whether the VAT document type and the rates let the slot have a base.
    bool edz(Slot slot) const;
    bool hasTax(Slot slot) const;

    /// The user has changed a base in the given currency.
    void baseTyped(const BreakdownFields& currency, Slot slot);
    /// The user has corrected a base in crowns that remains after the advances of a foreign document. The
    /// correction stands beside the base and leaves the totals as the document's currency gives them.
    void remainingTyped();
    /// The user has changed a tax.
    void taxTyped(const BreakdownFields& currency, Slot slot);
    /// The rates may have changed: computes the taxes anew, asking before a typed one is lost, and then the totals.
    void vypdan();
    /// The document's rate has changed: converts every base and tax of a foreign document anew, and then the totals.
    void rateChanged();
    /// The VAT document type has changed: clears the bases and taxes that it does not admit, and totals.
    void typeChanged();
    /// The deducted advances have changed: computes the taxes anew without asking, and then the totals.
    void followAdvances();
    /// The totals from the breakdown.
    void vypcelkemrozpis();
    /// False while a converted base that was corrected by hand waits for the matching correction of its tax.
    bool addsUp() const;
    /// A tax typed by hand that its base does not give, which the user has kept so far.
    bool keepsTypedTax(Slot slot) const;

private:
    bool isTaxedType() const;
    SlotAmounts charged(const BreakdownFields& currency) const;
    void balanceHomeCurrency();
    /// Each base and tax in crowns is the conversion of its twin: none was corrected by hand.
    bool isConverted() const;
    SlotAmounts deducted(const BreakdownFields& currency) const;
    void deductAdvances();
    void computeTax(Slot slot, bool ask);
    void convert(const SlotFields BreakdownFields::*family, Slot slot);
    void convertRemaining(Slot slot);

    BreakdownProfile m_profile;
    Answerer m_answerer;
    mutable std::optional<std::pair<QString, VatRates>> m_euRates; ///< of the country that was asked for last
};

} // namespace kolt
