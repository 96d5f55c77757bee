#pragma once

#include "books/currency.h"
#include "documents/last_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// The statements of the company's accounts in foreign currencies: one movement a record, without rows. An entry
/// names what it pays in its own pairing fields alone, and is posted as one amount in crowns.
class frmBanka_z : public MoneyEditor {
public:
    explicit frmBanka_z(Aplikace& oApp);

    /// Receipts take the cash buying rate, expenditures the selling one.
    RateKind rateKind() const { return isExpenditure() ? RateKind::Prodej : RateKind::Nakup; }
    /// A new payment date brings its listed rate.
    void paymentDateChanged();
    /// The amount in crowns follows a new amount, currency or rate.
    void vypcelkem();
    /// A typed account number or IBAN of a partner fills what is still empty of him; another opens the picker.
    void partnerAccountChanged(const Column<QString>& column);
    /// The pairing registers offered for the entry's direction.
    Options pairingRegisters() const;

protected:
    void Init() override;
    bool pridejh() override;
    void pridef() override;
    bool validace() override;
    void faze6_inet(const Record& before) override;
    void takePartner(On on, const Record& partner) override;
    void tookPaidDocument(On on, const Record& before, Found found) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

private:
    /// The direction, kind, statement number, account, payment date and currency of the last new entry saved; the
    /// number and the account also of the newest entry when the window opens.
    LastDocument m_last;
};

inline constexpr auto foreignBankTitle = "Valutové bankovní výpisy";

} // namespace kolt
