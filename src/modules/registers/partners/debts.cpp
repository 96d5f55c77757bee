/*
 * Runs the debt recomputation for the whole partner register in one transaction, with a progress
 * window, so that a store error before the commit ends in a message and no commit.
 */
#include "registers/partners/debts.h"

#include "app/aplikace.h"
#include "app/dialogs/frmteplo.h"
#include "books/partners/debts.h"
#include "schema/partners.h"
#include "store/locks.h"
#include "store/store_error.h"

namespace kolt {

void CisIco_1(Aplikace& oApp)
{
    Company& company = oApp.company();
    Locks locks(company.db);
    // Taken before the window opens, so a busy register costs the user only a warning.
    if (!locks.tryTable(Cisico::table()))
        return company.oMsg.Vystraha("Operaci nejde provést kvůli síťovému souběhu. Opakujte operaci později.",
                                     "Bohužel!");
    frmteplo window(oApp, "Výpočet dluhů jednotlivých firem...");
    window.ZapisAkci("Probíhá výpočet dluhů jednotlivých firem. Čekejte...");
    int done = 0;
    const auto step = [&](const QString& text) {
        window.ZapisAkci(text);
        // The extra step stands for the commit: with 9 steps the last report reads 9 of 10, not
        // full.
        window.KresliTeplo(++done, stepsOfDebtRecomputation() + 1);
    };
    try {
        Transaction transaction(company.db);
        recomputeDebts(company, company.workingDate(), step);
        window.ZapisAkci(
            "Probíhá ukládání do číselníku organizací. Čekejte...\nZávěrečné ukládání může chvíli trvat...");
        transaction.commit();
    } catch (const StoreError&) {
        company.oMsg.Info("Nepodařilo se uložit změny!", "Chyba");
    }
}

} // namespace kolt
