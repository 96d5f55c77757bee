/*
 * Saves, deletes and recomputes records of the accounts file, keeping their balances in step with
 * the journal. Both deletions run bylpohyb in the same transaction as the removal. A save writes
 * the user's fields first and makes the balance afterwards from the record read back under a lock.
 */
#include "books/ledger/accounts_file.h"

#include "base/error.h"
#include "books/ledger/generation.h"
#include "books/ledger/turnovers.h"
#include "company/company.h"
#include "schema/ledger.h"
#include "store/database.h"

namespace kolt {

void bylpohyb(Database& db, const QString& ucet, const std::optional<QString>& stred, const QString& title)
{
    // No centre at all leaves the filter open to every centre, whereas a blank centre is a value
    // to match.
    const Filter records = Uct1::ucet == ucet && (stred ? Uct1::stred == *stred : Filter());
    const Filter lines = (Uct2r::md == ucet || Uct2r::d == ucet) && (stred ? Uct2r::stred == *stred : Filter());
    // Each side is tested by itself, not their difference, so 500 debit against 500 credit still
    // blocks the deletion. Journal lines with a zero amount do not.
    const std::pair<Filter, const char*> obstacles[] = {
        {records && (Uct1::mdkon != 0 || Uct1::dkon != 0), "Zůstatek tohoto účtu není nulový. "},
        {records && (Uct1::mdpoc != 0 || Uct1::dpoc != 0), "Počáteční stav tohoto účtu není nulový. "},
        {records && (Uct1::mdmin != 0 || Uct1::dmin != 0), "Minulé období tohoto účtu není nulové. "},
        {lines && Uct2r::kcs != 0, "K tomuto účtu existuje záznam v účetním deníku. "},
    };
    QString reasons;
    // The search goes on after the first hit, so the user reads all the reasons in one message.
    for (const auto& [amounts, reason] : obstacles)
        if (db.exists(amounts))
            reasons += reason;
    if (!reasons.isEmpty())
        throw Refusal(reasons + "Účet nelze vymazat!", title);
}

void writeAccount(Company& company, const Record& began, Record& account)
{
    Database& db = company.db;
    const bool isNew = began.id() == 0;
    Transaction transaction(db);
    if (isNew)
        db.insert(account);
    else
        db.update(began, account);
    // The lock comes before the summing, so that turnovers posted while the window was open are
    // counted and not overwritten.
    const Record written = *db.first(Query(Uct1::id == account.id()).forUpdate());
    Record summed = written;
    sumUpAccount(company, summed);
    db.update(written, summed);
    if (isNew)
        placeJournalLines(company, {account[Uct1::ucet]});
    transaction.commit();
    account = summed;
}

void deleteAccount(Company& company, const Record& account, const QString& title)
{
    Transaction transaction(company.db);
    // The centre is passed as a value even when blank, so the account's records under other
    // centres do not block this one.
    bylpohyb(company.db, account[Uct1::ucet], account[Uct1::stred], title);
    company.db.remove(Uct1::table(), account.id());
    transaction.commit();
}

void deleteAccountsOf(Company& company, const QString& ucet, const QString& title)
{
    Transaction transaction(company.db);
    bylpohyb(company.db, ucet, std::nullopt, title); // again, as a posting may have come meanwhile
    company.db.remove(Uct1::ucet == ucet);
    transaction.commit();
}

QStringList recomputeAccounts(Company& company, const Ids& duplicates, const Progress& progress)
{
    Transaction transaction(company.db);
    // The duplicates go first, so that the turnovers are rebuilt on the records that remain; if
    // the rebuilding throws, the commit is not reached.
    company.db.remove(oneOfIds(Uct1::id, duplicates));
    QStringList faults = recomputeTurnovers(company, progress);
    transaction.commit();
    return faults;
}

} // namespace kolt
