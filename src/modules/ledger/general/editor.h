#pragma once

#include "documents/last_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// General accounting documents: free documents whose rows carry their own accounts and VAT, and may each pay a
/// receivable or payable. In the tax-records edition they are the non-cash operations.
class frmUct5 : public MoneyEditor {
public:
    frmUct5(Aplikace& oApp, bool archive);

    bool isOutsideVat() const { return direction() == MoneyDirection::Neither; }
    bool keepsTaxRecords() const;
    /// The ticks KR, HV and "Ztráta" are offered: not in tax records, not outside VAT.
    bool offersDifferenceTicks() const;
    bool mayTickExchangeDifference() const;
    bool mayTickRounding() const;
    bool mayTickLoss() const;
    /// After a tick of KR or HV: clears the loss when neither holds, and offers to turn negative zero-rate bases.
    void differenceTicked();
    void directionChanged();
    void vatTypeChanged();
    /// Before the deduction date is typed it follows the date of the supply; the taxes follow its rates.
    void supplyDateLeft();
    /// Tells of a deduction date that falls into a year already closed.
    void deductionDateLeft();
    /// Outside the editing, with the right to the opening balances, unless they are entered as initial states.
    bool mayLoadOpeningEntries() const;
    void loadOpeningEntries();
    /// Documents from another program's table file.
    void importTable();

protected:
    void pridef() override;
    void defcopyrec() override;
    bool zkopiruj() override;
    void editBegan() override;
    bool validace() override;
    void faze6_inet(const Record& before) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;

private:
    /// The direction and the kind of the last new document, for the next one.
    LastDocument m_last;
};

/// "Všeobecné účetní doklady", or "Nepeněžní operace" in tax records.
QString generalDocumentsTitle(const Company& company);

} // namespace kolt
