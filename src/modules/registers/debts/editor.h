#pragma once

#include "app/lookup.h"
#include "documents/debt/debt_document.h"

namespace kolt {

/// A register of receivables or payables that has no window of its own yet: its documents have no rows, and are
/// entered by hand on one card; only money documents pay them.
class DebtEditor : public DebtDocumentEditor {
public:
    DebtEditor(Aplikace& oApp, const PayableRegister& payable);

    CodeSource kinds() const;

    /// The tax advances that a received invoice deducts, as the take-over from the predecessor keeps them; none of
    /// another register.
    Rows* drawings = nullptr;

protected:
    void pridef() override;
    bool validace() override;
};

/// The list and the card of a register that has no window of its own yet.
CodeList debtList(const PayableRegister& payable);

} // namespace kolt
