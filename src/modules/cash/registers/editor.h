#pragma once

#include "documents/money/account_register.h"

namespace kolt {

/// The cash registers: where cash is kept, with its number series and balances.
class frmPokladny : public MoneyAccountEditor {
public:
    explicit frmPokladny(Aplikace& oApp);

    /// The branch of a register stays once its cash book has documents.
    bool mayChangeBranch() const { return !isUsed(); }
    bool registersSales() const;
    /// The identifiers for the registration of sales: the register's own where the company allows them.
    QString premises() const;
    QString device() const;

    /// A number series brings its branch along, while the register may still change it.
    void seriesChanged(const Column<QString>& series);
    void recompute();

protected:
    void pridef() override;
    bool mayEdit() override;
    bool validace() override;
    bool mayDelete(Locks&) override;
    bool isNamed(const QString& code) const override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;

private:
    /// Refuses a user whom the administrator keeps out of this register.
    void requireAccess(const QString& code) const;
};

inline constexpr auto cashRegistersTitle = "Pokladny";

/// Rebuilds the balances of every cash register from the cash book.
void Poklad_1(Aplikace& oApp);

} // namespace kolt
