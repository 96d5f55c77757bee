#pragma once

#include "documents/last_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// The bank statements. Each entry is one movement on one of the company's own accounts; its rows pay the
/// receivables and payables of the other registers.
class frmBanka : public MoneyEditor {
public:
    frmBanka(Aplikace& oApp, bool archive);

    /// The entry's account is kept in the accounting currency.
    bool isHomeAccount() const;
    /// Takes the account's currency, rate and foreign-currency mark, and another account than the last entry's also
    /// the beginning of its statement numbers.
    void accountChanged();
    /// A new value date offers its listed rate.
    void valueDateChanged();
    /// The amount in crowns follows a new rate.
    void rateChanged();
    /// The accounts of the entry's partner, read whenever the partner changes.
    const Records& partnerAccounts() const { return m_partnerAccounts; }
    /// While editing, the partner's accounts are offered in place of a typed number that is not theirs.
    bool offersPartnerAccounts() const;
    /// Takes the IBAN and BIC of the partner's account that was chosen.
    void partnerAccountChosen();
    /// A typed IBAN that is a partner's main one fills what is still empty of him; another opens the partner picker.
    void ibanChanged();
    /// The part of the account's statement numbers that they all begin with.
    QString dej_prefix(const QString& uct) const;

    /// The extra button: reads an electronic statement and saves its movements as entries.
    void importStatement();

protected:
    void pohyb() override;
    void pridef() override;
    void defcopyrec() override;
    bool validace() override;
    void takePartner(On on, const Record& partner) override;
    void tookPaidDocument(On on, const Record& before, Found found) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

private:
    /// Continues the account's newest statement: its number and value date.
    void continueStatementOf(const QString& uct);
    void takeAccount(const Record& account);
    void readPartnerAccounts();

    /// What a new entry proposes: the direction, kind and account of the entry last shown or saved.
    LastDocument m_last;
    Records m_partnerAccounts;
};

inline constexpr auto bankTitle = "Bankovní výpisy";

} // namespace kolt
