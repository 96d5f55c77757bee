/*
 * Runs the register of ledger accounts: it checks and saves single records, and starts the
 * operations that fill or change the whole file. Those operations share one course: check the
 * right to edit, ask through a dialog, work behind a waiting window and reload the register. The
 * choice of opening columns is made once in the constructor, and sorting, balances and the printed
 * outputs all read it from there. Turnovers are recomputed by Uct_1, which follows a generation on
 * opening and a takeover from last year without a further question.
 */
#include "ledger/accounts/editor.h"

#include "app/dialogs/frmteplo.h"
#include "app/register/transfer_road.h"
#include "books/ledger/accounts_file.h"
#include "books/ledger/turnovers.h"
#include "books/transfer/registers.h"
#include "company/keys/periods.h"
#include "ledger/accounts/dialogs.h"
#include "ledger/accounts/recomputation.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

constexpr auto updateTitle = "Aktualizace z diskety";

TransferRoad roadOfLastYear(Aplikace& oApp)
{
    Transfer transfer = transfers::accounts();
    // Runs on a package that is to be imported and stops the update by an exception when it holds
    // no accounts table. The hook is set on a local copy, so the transfer offered in the
    // constructor does without it.
    transfer.imp3_upr = [](Company&, Package& package) {
        if (!package.has(Uct1::table()))
            throw Refusal("Zdrojový soubor nebyl nalezen, aktualizace nebude provedena!", updateTitle);
    };
    return {oApp, transfer, false};
}

QString waitingText(const OpeningUpdate& update)
{
    // Expects at least one of the two updates to be on; takeOverLastYear returns earlier when
    // neither is.
    if (update.lAktPoc && update.lAktMin)
        return "Aktualizuji počáteční stavy a minulé období. Čekejte....";
    return update.lAktPoc ? "Aktualizuji počáteční stavy. Čekejte...." : "Aktualizuji minulé období. Čekejte....";
}

} // namespace

// The opening columns are initialised from opensByBalances, so that member has to stay declared
// before them in the class.
frmUct1::frmUct1(Aplikace& oApp)
    : frmhlav(oApp, accountsTitle, Uct1::table(), "Uct"),
      opensByBalances(company[nVrkZpusobOte] == LedgerOpening::ByBalances),
      openingDebit(opensByBalances ? Uct1::mdpoc : Uct1::mdote),
      openingCredit(opensByBalances ? Uct1::dpoc : Uct1::dote)
{
    pickerCaption = "Vyhledejte účet:";
    shortCaption = "SOUB.UC";
    sortBy(Uct1::ucet);
    showTools({Tool::copydok, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::accounts());
    noun = nouns::ucet.inRegister("souboru");
}

void frmUct1::Init()
{
    // The order matters: a picker or a user without the right to edit is never asked, and the
    // recomputation runs only after the file was really filled.
    if (!isPicker() && mayChangeFile() && offerGeneration())
        Uct_1(oApp);
}

void frmUct1::pohyb()
{
    // nameOf reads these names and not the database, so a change in the chart shows only after the
    // next call.
    m_names = accountNames(db);
}

// Account and centre back each other up, so that records equal in one are ordered by the other.
// The opening state and the previous period sort by their net amount: 500 debit and 200 credit
// take their place as 300.
Terms frmUct1::sortKeys(const AnyColumn& column) const
{
    if (column.sameName(Uct1::ucet))
        return {Uct1::ucet, Uct1::stred};
    if (column.sameName(Uct1::stred))
        return {Uct1::stred, Uct1::ucet};
    if (column.sameName(openingDebit))
        return {openingDebit - openingCredit};
    if (column.sameName(Uct1::mdmin))
        return {Uct1::mdmin - Uct1::dmin};
    return {column};
}

Decimal frmUct1::balanceAfter(int period) const
{
    // For openingPeriod the loop doesn't run and the result is the opening state alone. With an
    // opening of 1000 debit and 300 credit, then turnovers of 200/50 and 0/100, the balance goes
    // from 700 to 850 and then to 750.
    Decimal balance = header[openingDebit] - header[openingCredit];
    for (int passed = openingPeriod + 1; passed <= period; ++passed)
        balance += header[debitTurnover(passed)] - header[creditTurnover(passed)];
    return balance;
}

void frmUct1::defcopyrec()
{
    header = Record(Uct1::table()).copy(header, {idColumn, Uct1::ucet, Uct1::stred});
}

bool frmUct1::validace()
{
    const QString ucet = header[Uct1::ucet];
    const QString stred = header[Uct1::stred];
    // All the complaints are gathered first, so the user sees every one of them in a single
    // attempt to save.
    QStringList warnings;
    if (ucet.isEmpty())
        warnings << "Číslo účtu nemůže být prázdné!";
    // The record's own id is left out, or saving an existing account again would count as a
    // duplicate. An empty account number skips this test and the next one, as its own warning is
    // enough.
    if (!ucet.isEmpty() && db.exists(Uct1::ucet == ucet && Uct1::stred == stred && Uct1::id != header.id()))
        warnings << "Tento účet již bylo do souboru zaveden.";
    if (!ucet.isEmpty() && !db.exists(Uctosn::ucet == ucet))
        warnings << "Číslo účtu nebylo nalezeno v Účtové osnově!";
    // A blank centre is valid and stands for an account kept without centres.
    if (!stred.isEmpty() && !db.exists(Cisstred::stred == stred))
        warnings << "Středisko nebylo nalezeno v Seznamu středisek!";
    for (const QString& warning : warnings)
        oMsg.Vystraha(warning, accountsTitle);
    return warnings.isEmpty();
}

void frmUct1::writeAll()
{
    writeAccount(company, stored(), header);
}

bool frmUct1::mayDelete(Locks&)
{
    // Refuses by an exception and not by returning false. The centre is passed even when blank, so
    // amounts of the same account on other centres don't block the deletion.
    bylpohyb(db, header[Uct1::ucet], header[Uct1::stred], accountsTitle);
    return true;
}

void frmUct1::deleteRecord()
{
    deleteAccount(company, header, accountsTitle);
}

bool frmUct1::mayChangeFile() const
{
    return !isEditing() && nPravo() >= level::edit;
}

bool frmUct1::mayTakeOverLastYear() const
{
    return company.oUPrava.Muzu_tam("Uct_hl");
}

bool frmUct1::offerGeneration()
{
    // The file is tested first, so the question appears only over an empty one. Both a refusal
    // here and a cancelled choice of mode give false.
    if (db.exists(Uct1::table()) || !oMsg.lAnoNe("V souboru účtů není dosud zaveden žádný účet!\n\n"
                                                 "Přejete si jej automaticky naplnit na základě Účtové osnovy?",
                                                 true, accountsTitle))
        return false;
    const auto mode = Dlg_Uct1(oApp);
    if (mode) {
        const frmteplo waiting(oApp, "Generuji soubor účtů. Čekejte...");
        prvgener(company, *mode);
    }
    return mode.has_value();
}

void frmUct1::recompute()
{
    requireEditRight();
    // The result isn't needed: the question about turnovers follows in either case, and the reload
    // at the end also shows accounts generated just now when the user declines it.
    offerGeneration();
    if (oMsg.lAnoNe("Přejete si přepočítat obrat jednotlivých účtů na základě Účetního deníku ?", true, accountsTitle))
        Uct_1(oApp, Duplicates::OfferDeletion);
    reload();
}

void frmUct1::takeOverLastYear()
{
    requireEditRight();
    const auto update = Dlg_Uct1p(oApp);
    if (!update)
        return;
    if (!update->lAktPoc && !update->lAktMin)
        return oMsg.Info("Aktualizace počátečních stavů ani minulého období nebude provedena.", updateTitle);

    // Written by the work through a reference and read after update returns; it stays 0 when the
    // work never ran, and then no message appears.
    int added = 0;
    const auto work = [&](Package lastYear, const Progress&) {
        const frmteplo waiting(oApp, waitingText(*update));
        added = aktpoc(company, lastYear[Uct1::table()], *update);
        return QStringList();
    };
    roadOfLastYear(oApp).update(work, DeletedRecords::Skipped);
    if (added > 0)
        oMsg.Info(QString("Do souboru účtů bylo přidáno %1 nových účtů.").arg(added), "Aktualizace");
    // Runs whether or not any account was added, since the takeover may have changed amounts of
    // accounts that were already there.
    Uct_1(oApp);
    reload();
}

void frmUct1::synchroniseWithCentres()
{
    requireEditRight();
    if (const auto wanted = Dlg_Uct1s(oApp)) {
        // The waiting window lives only in this block, so it is gone before the register reloads.
        const frmteplo waiting(oApp, "Synchronizace účtů a středisek");
        synchronise(company, *wanted);
    }
    reload();
}

} // namespace kolt
