#include "ledger/accounts/recomputation.h"

#include "app/aplikace.h"
#include "app/dialogs/frmteplo.h"
#include "books/ledger/accounts_file.h"
#include "books/ledger/turnovers.h"
#include "books/transfer/package.h"
#include "ledger/accounts/checks.h"
#include "schema/ledger.h"
#include "store/locks.h"

namespace kolt {

namespace {

QString deletionQuestion(int count)
{
    const char* const records = count == 1  ? "duplicitní záznam"
                                : count < 5 ? "duplicitní záznamy"
                                            : "duplicitních záznamů";
    return QString("Soubor účtů obsahuje %1 %2 (účet + středisko). Mám %3 vymazat?")
        .arg(QString::number(count), records, count == 1 ? "ho" : "je");
}

/// Lists the duplicate records, and gives those that the user wants deleted.
Ids vymazduplicity(Aplikace& oApp)
{
    const Records duplicates = duplicateAccounts(oApp.company().db);
    if (duplicates.empty())
        return {};
    frmteplo list(oApp, "Duplicity účtů (účet + středisko)");
    for (const Record& account : duplicates)
        list.ZapisTextChyby(QString("Duplicitní účet + středisko:     %1 + %2")
                                .arg(account[Uct1::ucet], -6)
                                .arg(account[Uct1::stred], -5));
    list.Chyba();
    return oApp.oMsg.lAnoNe(deletionQuestion(list.nPocChyb()), false, "Soubor účtů") ? idsIn(duplicates) : Ids();
}

} // namespace

void Uct_1(Aplikace& oApp, Duplicates duplicates)
{
    Company& company = oApp.company();
    Locks locks(company.db);
    if (!locks.tryTable(Uct1::table()))
        return company.oMsg.Vystraha("Operaci nejde provést kvůli síťovému souběhu. Opakujte operaci později.",
                                     "Bohužel!");
    const Ids deleted = duplicates == Duplicates::OfferDeletion ? vymazduplicity(oApp) : Ids();

    frmteplo window(oApp, "Výpočet obratu jednotlivých účtů...");
    window.ZapisAkci("Načítám údaje z Účetního deníku. Čekejte...");
    const QStringList faults = recomputeAccounts(company, deleted, window.progress());
    locks.release();

    for (const QString& fault : faults + kontrzakstr(company.db))
        window.ZapisTextChyby(fault);
    window.ZapisAkci("Výpočet byl ukončen.");
    window.Chyba();
}

} // namespace kolt
