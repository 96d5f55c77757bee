#pragma once

#include "app/lookup.h"
#include "app/register/code_list.h"
#include "books/payable_registers.h"
#include "books/vat_slots.h"

namespace kolt {

/// A register of receivables or payables whose documents have no rows. A document is entered by hand, numbered and
/// posted here; only money documents pay it.
class DebtEditor : public CodeListEditor {
public:
    DebtEditor(Aplikace& oApp, const PayableRegister& payable);

    const PayableRegister& payable;
    Rows& payments;

    CodeSource kinds() const;
    /// Whether the amount is typed as a VAT breakdown in the document's own currency, and not as one sum in crowns.
    bool hasBreakdown() const { return header.has(field::castka); }
    bool isForeign() const;
    /// The rate of a slot on the day of the supply.
    Decimal vatRate(Slot slot) const;

    void kindChosen();
    void partnerChosen();
    void currencyChosen();
    void baseTyped(Slot slot);
    /// Derives the totals, and the breakdown in crowns, from what was typed.
    void sumUp();

protected:
    void pridef() override;
    bool mayEdit() override;
    bool validace() override;
    void faze2_cisl() override;
    void faze3_save() override;
    void zauctuj() override;
    bool mayDelete(Locks&) override;
    void deleteDependents() override;

private:
    Date supplyDate() const;
};

/// The column that holds what is to be paid; of a recurring payment, one instalment.
Column<Decimal> amountToPay(const PayableRegister& payable);
QString rightsAreaOf(const PayableRegister& payable);
CodeList debtList(const PayableRegister& payable);

} // namespace kolt
