#pragma once

#include "books/money/money_direction.h"
#include "documents/last_document.h"

namespace kolt {

class MoneyEditor;

/// The kinds of a new cash document.
enum class TypPok {
    Vydaj = 1,              ///< an expenditure whose VAT the user enters
    Prijem = 2,             ///< the same receipt
    ZjednodusenyVydaj = 3,  ///< an expenditure computed from its amounts including VAT
    ZjednodusenyPrijem = 4, ///< the same receipt
};

/// What the user chooses for a new cash document.
struct CashChoice {
    TypPok nTypFa = TypPok::Prijem;
    /// The cash register.
    QString cPokladna;
    /// Its currency, and the rate of the working date.
    QString cMena;
    Decimal nKurz;
    /// The amounts including VAT, by rate, of a simplified document.
    Decimal nCastka22, nCastka5, nCastka3, nCastka0;
};

/// Which way the money of a new document of the kind goes.
MoneyDirection directionOf(TypPok type);
bool isSimplified(TypPok type);

/// The dialog of a new cash document. It begins with `choice` and leaves the answers there. False when it is cancelled.
bool Dlg_Pok(Aplikace& oApp, CashChoice& choice);

/// What a window's new cash documents start with: the choice of the dialog, then the values of the last document.
class NewCashDocuments {
public:
    explicit NewCashDocuments(MoneyEditor& editor);

    /// Takes the values of the newest document of the window.
    void recallLast();
    /// Asks what the document is to be. False when the user gives up.
    bool ask();
    /// Fills the empty header.
    void fillDefaults();
    /// After a new document was saved.
    void remember(const Record& saved);

    const CashChoice& choice() const { return m_choice; }

private:
    /// The dialog proposes the register and the direction of the last document.
    void chooseAsLast();
    QString usableKind();
    void fillSimplified();

    MoneyEditor& m_editor;
    CashChoice m_choice;
    /// The last document's kind, direction, register, VAT type, deduction right, supply code, currency and rate.
    LastDocument m_last;
};

} // namespace kolt
