#pragma once

#include "app/register/frmhlav.h"
#include "books/money/balances.h"
#include "reports/blocks.h"

namespace kolt {

/// What the progress window of a recomputation of balances says.
struct BalanceRun {
    QString caption;
    /// While the documents are summed.
    QString reading;
    /// Where the run shows two bars, the first one's text: the second then reads the documents, and tells when it has
    /// done so.
    QString computing = {};
};

/// Rebuilds the balances of every cash register or bank account from the documents, with progress, and lists the
/// documents that it could not count and the accounts that went into the red.
void recomputeWithProgress(Aplikace& oApp, const Balances& balances, const BalanceRun& run);

/// What the registers of cash registers and of bank accounts share: a place where money is kept, with its balances in
/// the accounting currency and in its own. The user types only the openings and the settlement; documents move the
/// rest. An override calls the base.
class MoneyAccountEditor : public frmhlav {
public:
    MoneyAccountEditor(Aplikace& oApp, const QString& caption, const QString& area, const Balances& balances);

    const Balances& balances;

    /// Kept in another than the accounting currency; one without a currency counts as such.
    bool isForeign() const;
    /// Documents name it, so its code and its currency stay as they are.
    bool isUsed() const { return m_used; }
    bool mayChangeCode() const { return !m_used; }
    /// No other account has the code.
    bool codeIsFree() const;
    /// Sets the closing balances again after a change of an opening, the settlement or the currency. An account in
    /// the accounting currency has the same opening in both, and no settlement.
    void figuresChanged();

    /// The balances as a printed table, with the closing one in crowns beneath.
    paper::Block printedBalances(const QString& closing) const;
    /// Keeps the figures of an account in crowns in step, then saves.
    bool uloz() override;
    /// Not during an edit, and only for a user who may change the register.
    bool mayRecompute() const;
    /// Runs the recomputation of every account, after asking, and shows the new figures.
    void recompute(const QString& question, void (*run)(Aplikace&));

protected:
    /// Whether any document names an account by this code.
    virtual bool isNamed(const QString& code) const = 0;

    void editBegan() override;
    void defcopyrec() override;
    void faze4_fin() override;

private:
    bool m_used = false;
};

} // namespace kolt
