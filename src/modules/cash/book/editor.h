#pragma once

#include "books/sales/eet.h"
#include "books/totals/totals.h"
#include "cash/book/new_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// The cash book: receipts and expenditures of the cash registers. It leads a document along the record road of the
/// money documents and adds the rules of cash.
class frmPoklad : public MoneyEditor {
public:
    frmPoklad(Aplikace& oApp, bool archive);

    /// The goods rows, each under the item it was entered with.
    Rows& goodsRows;

    /// The company registers the sales of its receipts with the tax authority.
    bool registersSales() const;
    /// The document was registered, here or elsewhere, when the edit began.
    bool lPuvEet = false;
    /// Whether the user may tick the registration: on a receipt that was not registered yet.
    bool mayTickRegistration() const;
    /// The document came from another installation that registers its sale, so its amounts and rows stay.
    bool jeveet() const;
    bool amountsAreOpen() const override { return !jeveet(); }

    // Rules of the header

    /// A receipt or an expenditure takes the first kind of its group; a saved one only where its register numbers
    /// both from one series.
    void directionChanged(const Value& former);
    /// A new document takes the VAT type, the supply code and the claim that its kind proposes, and its totals follow.
    void kindChanged() override;
    /// Takes the rate of the new day, and makes it the day of supply and of the claim.
    void paymentDateChanged(const Value& former);
    void paymentDateLeft();
    /// Across the change of rates at the start of 2024, offers to compute the taxes anew.
    void supplyDateChanged(const Value& former);
    void supplyDateLeft();
    void deductionDateLeft();
    /// Zeroes what the type allows no more, and recomputes where it computes tax differently.
    void vatTypeChanged(const Value& former);
    /// The goods rows move to the rates of the new country.
    void euCountryChanged(const Value& former);
    /// Without a tax of its own, a self-assessed expenditure has no VAT type; with one, its taxes come back.
    void selfAssessmentTicked();
    void rateChanged();
    /// A name that the partners lack opens their picker, on an ordinary document.
    void partnerNameChanged();
    /// A new document made from its amounts including VAT. What a stored one was, no record keeps, so it counts as
    /// ordinary.
    bool isSimplified() const;
    /// A new document moves to another of the user's cash registers, and takes its currency where the user agrees.
    void cashRegisterChanged(const Value& former);
    /// The registers that the user may write into, to choose from.
    Options cashRegisterOptions() const;

    /// The goods rows' totals by rate, recomputed when the rows or what they depend on have changed.
    const Totals& goodsTotals();
    void goodsAmountChanged(const AnyColumn& column);
    /// False, after a warning, for a rate that the day of supply does not have.
    bool goodsRateChanged();

    /// Loads a goods receipt that the user picks into the current item of an expenditure: its rows become the item's
    /// goods rows, and their totals its amounts.
    void loadGoodsReceipt();

    /// Writes the self-assessment of VAT of a stored expenditure that is marked for it and has none yet.
    void selfAssess();
    bool maySelfAssess() const;

    bool pridejh() override;
    bool zkopiruj() override;
    /// A goods row of text alone.
    void textrow() override;
    bool allows(Tool tool) const override;
    bool pridejv(Rows& rows) override;
    bool vymazv(Rows& rows) override;
    void tisk() override;
    void tiskr() override;
    void suma() override;
    void grafy() override;
    void exdat() override;

protected:
    void Init() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void defcopyrec() override;
    bool mayEdit() override;
    void editBegan() override;
    bool acceptsPaidDocument(On on, const Record& paid) override;
    /// A document that carries goods receipts pays nothing else.
    bool mayPayDocuments() override;
    bool validace() override;
    bool faze1_test() override;
    /// The save registers the sale of a receipt that asks for it.
    MoneyWriting writing() override;
    void faze6_inet(const Record& before) override;

private:
    void takeCurrency(const QString& mena);

    NewCashDocuments m_newDocuments{*this};
    Eet m_eet{company};
    /// The goods row being added carries text alone.
    bool lTextRadek = false;
    /// The goods totals with what they were computed from.
    std::optional<std::pair<std::pair<Records, Record>, Totals>> m_goodsTotals;
};

/// Which documents a user may see: the kinds that the user may use in each direction, in the registers allowed.
Filter cashDocumentsAllowed(const Company& company);

} // namespace kolt
