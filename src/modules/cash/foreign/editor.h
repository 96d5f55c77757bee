#pragma once

#include "books/currency.h"
#include "documents/last_document.h"
#include "documents/money/money_editor.h"

namespace kolt {

/// The types of a new document.
enum class TypPokz {
    Vydaj = 1,  ///< an expenditure
    Prijem = 2, ///< a receipt
};

/// What the user chooses for a new document of the foreign-currency cash book.
struct ForeignCashChoice {
    TypPokz nTypFa = TypPokz::Vydaj;
    QString cMena;
    Decimal nKurz;
};

/// The dialog of a new document. It begins with `choice` and leaves the answers there. False when it is cancelled.
bool Dlg_Pokz(Aplikace& oApp, ForeignCashChoice& choice);

/// The cash book in foreign currencies: one receipt or expenditure a record, without items, whose cash is kept per
/// currency in the currency list. Its header alone is paired, and pays only in the tax-records edition.
class frmPoklad_z : public MoneyEditor {
public:
    frmPoklad_z(Aplikace& oApp, bool archive);

    /// Receipts take the cash buying rate, expenditures the selling one.
    RateKind rateKind() const { return isExpenditure() ? RateKind::Prodej : RateKind::Nakup; }
    /// A new payment date brings its listed rate.
    void paymentDateChanged();
    /// Tells of a day that falls into a closed year.
    void paymentDateLeft() const;
    /// The amount in crowns follows a new rate.
    void rateChanged();
    /// Only tax records pair by a pick or by the variable symbol; full books keep the pairing as the user types it.
    bool pairsByPick() const override;
    bool looksUpSymbol() const override { return pairsByPick(); }
    /// The registers that a document of its direction may name as paired.
    Options pairingRegisters() const;

protected:
    void Init() override;
    bool pridejh() override;
    void pridef() override;
    bool zkopiruj() override;
    void defcopyrec() override;
    void kindChanged() override;
    void kindPicked(const Record& kind) override;
    bool validace() override;
    void faze6_inet(const Record& before) override;
    void tookPaidDocument(On on, const Record& before, Found found) override;

    void tisk() override;
    void tiskr() override;
    void suma() override;
    void exdat() override;
    void grafy() override;

private:
    ForeignCashChoice m_choice;
    /// The direction, kind, VAT type, supply code and currency of the last document; its rate only once one is saved.
    LastDocument m_last;
};

inline constexpr auto foreignCashTitle = "Valutový pokladní deník";

} // namespace kolt
