#pragma once

#include "app/register/frmhlav.h"
#include "ledger/chart/account_names.h"
#include "schema/ledger.h"

namespace kolt {

/// The accounts file: the turnovers of each account, alone or by centres. They come from the journal; the user enters
/// only the opening balance and the previous period.
class frmUct1 : public frmhlav {
public:
    explicit frmUct1(Aplikace& oApp);

    const bool opensByBalances;
    /// The pair of fields that holds the opening state.
    const Column<Decimal> openingDebit;
    const Column<Decimal> openingCredit;

    QString nameOf(const Record& account) const { return m_names.value(account[Uct1::ucet]); }
    /// The balance at the end of a period.
    Decimal balanceAfter(int period) const;

    bool mayChangeFile() const;
    bool mayTakeOverLastYear() const;
    void recompute();
    void takeOverLastYear();
    void synchroniseWithCentres();

protected:
    void Init() override;
    void pohyb() override;
    Terms sortKeys(const AnyColumn& column) const override;
    void defcopyrec() override;
    bool validace() override;
    void writeAll() override;
    bool mayDelete(Locks& locks) override;
    void deleteRecord() override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;

private:
    /// Offers to fill an empty file from the chart. True when it was filled.
    bool offerGeneration();

    AccountNames m_names;
};

inline constexpr auto accountsTitle = "Soubor účtů";

} // namespace kolt
