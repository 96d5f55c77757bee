#pragma once

#include "documents/debt/debt_document.h"
#include "documents/debt/paid_and_posted.h"
#include "documents/header/partner_block.h"
#include "documents/last_document.h"

namespace kolt {

inline constexpr auto advancesTitle = "Evidence přijatých zálohových faktur";

/// The register of received advance invoices: pro-forma invoices of suppliers, paid before the delivery. Each has a VAT
/// breakdown typed by rate in crowns and in its own currency; in tax records it is posted as an expected entry.
class frmZav3 : public DebtDocumentEditor {
public:
    explicit frmZav3(Aplikace& oApp);

    PartnerBlock supplier;
    EditedPayments paid;
    PostedLines journal;
    /// The kind, currency and own bank account that a new invoice proposes.
    LastDocument last;

    bool isCzk() const { return !isForeign(); }
    /// Whether the posting page is there at all: only tax records post these invoices.
    bool isPosted() const;

    // The rules of the fields
    void supplierTaken(const Record& partner);
    /// A new invoice whose supplier already has one with the variable symbol.
    void checkDuplicate();
    void issueDateChanged(const Value& former);
    void arrivalDateChanged();

    bool mayPayInCash() const;
    void payInCash();
    bool mayUpdatePayments() const;
    /// Takes the paid state of the invoices from a package of another installation that keeps them too.
    void aktzapl();
    /// Reads advance invoices that suppliers sent as ISDOC files.
    void xmltofakt();
    bool mayImport() const;

    void tisk() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

protected:
    void Init() override;
    void pohyb() override;
    void pridef() override;
    void defcopyrec() override;
    void editBegan() override;
    bool validace() override;
    void faze6_inet(const Record& before) override;

private:
};

} // namespace kolt
