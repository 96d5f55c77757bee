#pragma once

#include "app/lookup.h"
#include "documents/debt/debt_charts.h"
#include "documents/debt/debt_document.h"
#include "documents/debt/paid_and_posted.h"
#include "documents/header/partner_block.h"

namespace kolt {

/// What sets the other receivables apart from the other payables; the rest is one register.
struct OtherDebts {
    const PayableRegister& payable;
    /// The rights area.
    QString area;
    /// Of the messages.
    QString title;
    /// Of one document, as it is printed.
    QString documentTitle;
    /// Of the document kinds.
    QString kindGroup;
    QString partnerCaption;
    QString subjectCaption;
    QString symbolCaption;
    /// A new document's accounting case is dated with the working date; otherwise the user types it.
    bool datesCase = false;
    /// An empty variable symbol takes the document number.
    bool symbolFollowsNumber = false;
    /// A copy goes to the variable symbol first, which the save asks about where it is missing.
    bool asksForSymbol = false;
    /// The flag of the change types of the public-sector statement that the register offers.
    Column<bool> changeTypes;
    DebtChartProfile charts;
};

const OtherDebts& otherReceivables();
const OtherDebts& otherPayables();

/// The window of other receivables or of other payables, or of their archive: documents that are no invoices, of one
/// amount in the accounting currency, with a partner, a due date, their payments and their posting.
class OtherDebtEditor : public DebtDocumentEditor {
public:
    OtherDebtEditor(Aplikace& oApp, const OtherDebts& side, bool archive);

    const OtherDebts& side;
    PostedLines journal;
    EditedPayments paidBy;
    PartnerBlock partner;

    /// What remains to pay.
    Decimal zbyva() const { return header[field::kcs] - header[field::zaplkcs]; }
    bool isCreditNote() const { return header[field::kcs] < Decimal(); }
    CodeSource kinds() const;

    void kindLeft();
    /// The due date of a new document, by the partner and the payment form.
    void offerDueDate();
    /// A receivable without a variable symbol takes the number that the user passes; an empty number is refused.
    void numberPassed();
    /// The variable symbol of a receivable takes the number typed in the archive, whatever it held.
    void numberTyped();

protected:
    void pohyb() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void defcopyrec() override;
    void editBegan() override;
    bool validace() override;
    void suma() override;
    void grafy() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void faze6_inet(const Record& before) override;

private:
    void partnerTaken(const Record& card);
    void partnerNamed(const Record& card);
    /// Proposes a new document the next number of its kind's series, outside the archive.
    void numberNew();
    void markArchived(Record& record) const;

    /// The kind of the last new document saved in this window.
    QString cPoslDruh;
};

} // namespace kolt
