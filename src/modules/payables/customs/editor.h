#pragma once

#include "app/lookup.h"
#include "documents/debt/debt_document.h"
#include "documents/debt/paid_and_posted.h"
#include "documents/header/partner_block.h"

namespace kolt {

inline constexpr auto customsTitle = "Evidence JSD";

/// The register of customs declarations: the documents of a customs office for imported goods, with the duty, the
/// excise duty and the VAT by rate that the office is owed, their payments and their posting. The creditor is the
/// office; the supplier only names whose goods they are. Over the archive the same editor is built with `archive`.
class frmZav_jcd : public DebtDocumentEditor {
public:
    frmZav_jcd(Aplikace& oApp, bool archive);

    PartnerBlock supplier;
    PartnerBlock office;
    EditedPayments paid;
    PostedLines journal;

    CodeSource kinds() const;
    Decimal zbyva() const { return header[field::kcs] - header[field::zaplkcs]; }

    // The rules of the fields
    void kindLeft();
    void invoiceLeft();
    /// A new declaration whose office already has one with the variable symbol.
    void checkDuplicate();
    void issueDateChanged();
    void taxPointChanged(const Value& former);
    void arrivalDateLeft();
    void deductionDateChanged();
    /// A base was typed in a taxed slot.
    void baseTyped(Slot slot);
    /// A tax, a duty or the type was typed: the total follows.
    void vypcelkem();

    /// The cash payment is offered to those who may write cash documents, outside the archive; others do not see it.
    bool offersCashPayment() const;
    bool mayPayInCash() const;
    void payInCash();
    /// The update of what is paid is offered to those who may edit declarations; others do not see it.
    bool offersPaymentUpdate() const;
    bool mayUpdatePayments() const;
    /// Takes the paid state of the declarations from a package of another installation that keeps them too.
    void aktzapl();

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

protected:
    void Init() override;
    void pohyb() override;
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void editBegan() override;
    bool validace() override;
    void faze6_inet(const Record& before) override;

private:
    void supplierTaken(const Record& partner);
    void numberNew();
    void markArchived(Record& record) const;
    /// Tells that a day falls in a closed year.
    void noteClosedYear(Date day, const QString& title) const;

    /// The kind of the newest declaration, proposed to a new one.
    QString cPoslDruh;
};

} // namespace kolt
