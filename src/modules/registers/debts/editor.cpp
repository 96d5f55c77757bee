/*
 * Fills in and checks the documents of a payable register that is edited on one card. A new
 * document passes through pridef, which sets the dates, the currency and the VAT type before it
 * repeats the kind used last. Before a save, validace runs the debt checks with the same kind
 * filter that the card's lookup offers.
 */
#include "registers/debts/editor.h"

#include "app/pickers/kinds.h"
#include "books/debt/debt_checks.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/vat.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

DebtEditor::DebtEditor(Aplikace& oApp, const PayableRegister& payable)
    : DebtDocumentEditor(oApp, payable, debtList(payable))
{
    cUserFilter = !Filter(field::archiv);
    opensOnLast = true;
    noun = nouns::zapis; // a register, not a code list
    if (&payable.documents == &Zav1::table())
        drawings = &shownRows(Zav1dz::table(), [this] { return db.rowsOf(Zav1dz::table(), header.id()); });
}

CodeSource DebtEditor::kinds() const
{
    return documentKinds(company, {payable.isReceivable() ? "FV" : "FP"});
}

void DebtEditor::pridef()
{
    DebtDocumentEditor::pridef();
    for (const Column<Date>& day : {field::datum, Zav1::vystavena, Zav1::dosla, Zav1::pripad, field::uskut})
        setIfKept(header, day, workingDate());
    header.set(field::splatnost, workingDate() + company[nVrkSplatDnu]).set(Zav1::foruhr, company[cVrkZakForUhr]);
    setIfKept(header, field::mena, company[UcetniMena]);
    setIfKept(header, field::kurz, 1);
    setIfKept(header, field::ex, company[lVrkPlatceDph] ? "D1" : "NE");

    // A last kind that the code list or the filter of this register no longer holds is not
    // repeated, and kindChosen is then not called.
    const QString lastKind = db.value(field::druh, Query(payable.documents).reversed()).text();
    if (db.exists(Cisdokl::druh == lastKind && kinds().filter)) {
        header.set(field::druh, lastKind);
        kindChosen();
    }
}

bool DebtEditor::validace()
{
    DebtChecks checks(document(), kinds().filter, false);
    refuseFirst(checks.make(DebtChecking::All));
    // Reaching this line is enough for a true result, so a failed check can stop the save only
    // from within refuseFirst.
    m_accepted = checks.acceptance();
    return true;
}

} // namespace kolt
