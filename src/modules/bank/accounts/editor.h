#pragma once

#include "documents/money/account_register.h"

namespace kolt {

/// The company's own bank accounts, known everywhere by their one-character code.
class frmBanUcty : public MoneyAccountEditor {
public:
    explicit frmBanUcty(Aplikace& oApp);

    /// The home-banking parameters are not part of the trade edition.
    bool offersHomeBanking() const;
    /// The number box was left, with another number or the same.
    void numberLeft();
    /// The number was retyped: one that gives no IBAN of its own drops the IBAN of the number it replaces.
    void numberChanged(const Value& former);
    void recompute();

protected:
    bool validace() override;
    bool mayDelete(Locks&) override;
    bool isNamed(const QString& code) const override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;

private:
    /// Whether another account has the same value of this column in the same currency.
    bool isRepeatedInCurrency(const Column<QString>& column) const;
};

inline constexpr auto bankAccountsTitle = "Bankovní účty";

/// Rebuilds the balances of every bank account from the statements.
void Banka_1(Aplikace& oApp);

} // namespace kolt
