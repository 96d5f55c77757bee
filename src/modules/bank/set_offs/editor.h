#pragma once

#include "app/register/register_layout.h"
#include "books/currency.h"
#include "documents/last_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// The set-offs: each settles one receivable or payable of a partner against his counter-claim. Its number is typed,
/// and a new one proposes the last one's number, direction, kind and date of the set-off.
class frmZap1 : public MoneyEditor {
public:
    frmZap1(Aplikace& oApp, bool foreign);

    /// The register of set-offs in foreign currencies.
    const bool foreign;
    /// The amount in crowns follows a new currency, rate or amount.
    void recompute();
    /// An income is valued at the selling rate, an expense at the buying one.
    RateKind rateKind() const { return isReceipt() ? RateKind::Prodej : RateKind::Nakup; }
    /// The pairing is the user's to type, and the matching runs pair and pay: a pick only proposes what they pair by,
    /// and the symbol looks nothing up.
    bool pairsByPick() const override { return false; }
    bool looksUpSymbol() const override { return false; }

protected:
    void Init() override;
    void pridef() override;
    void tookPaidDocument(On on, const Record& before, Found found) override;
    bool validace() override;
    MoneyWriting writing() override;
    void faze6_inet(const Record& before) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

private:
    LastDocument m_last;
};

inline constexpr auto setOffsTitle = "Provedené zápočty";
inline constexpr auto foreignSetOffsTitle = "Provedené zahraniční zápočty";

RegisterLayout setOffsLayout(frmZap1& editor);

} // namespace kolt
