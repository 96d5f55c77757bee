/*
 * Carries last year's account balances into this year's accounts file. aktpoc() first zeroes the
 * columns that the update covers, then adds each saved record to the one with the same account and
 * centre, or inserts one where there is none. After that, one account may absorb what the openings
 * differ by, and recomputeTurnovers() runs last, as balances may build on the openings. All of it
 * shares one transaction.
 */
#include "books/ledger/opening_update.h"

#include "books/ledger/generation.h"
#include "books/ledger/turnovers.h"
#include "company/company.h"
#include "schema/ledger.h"
#include "store/locks.h"

namespace kolt {

namespace {

struct Sides {
    Decimal debit;
    Decimal credit;
};

Sides onOneSide(const Decimal& balance)
{
    // A balance of -250 gives debit 0 and credit 250.
    return balance > 0 ? Sides{balance, 0} : Sides{0, -balance};
}

Decimal openingOf(const Record& account)
{
    return account[Uct1::mdpoc] - account[Uct1::dpoc];
}

Decimal turnoverOf(const Record& account)
{
    return account[Uct1::mdkon] - account[Uct1::dkon];
}

Sides newOpening(const Record& saved, const OpeningUpdate& update)
{
    if (update.costsAndRevenuesOpenAtZero && isCostOrRevenue(saved[Uct1::ucet]))
        return {};
    // Both sides are taken as they stand here, without netting them as onOneSide() does.
    if (update.nCoKonPoc != SavedState::Closing)
        return {saved[Uct1::mdpoc], saved[Uct1::dpoc]};
    // With lOld the turnovers already hold the opening, so adding it would count it twice.
    // Otherwise an opening of 100 debit with turnovers of 50 debit and 180 credit gives 100 - 130
    // = -30, a credit of 30.
    return onOneSide(update.lOld ? turnoverOf(saved) : openingOf(saved) + turnoverOf(saved));
}

Sides newPreviousPeriod(const Record& saved, const OpeningUpdate& update)
{
    if (update.previousOnlyOfCostsAndRevenues && !isCostOrRevenue(saved[Uct1::ucet]))
        return {};
    if (update.nCoKonMin == SavedState::PreviousPeriod)
        return {saved[Uct1::mdmin], saved[Uct1::dmin]};
    return onOneSide(update.nCoKonMin == SavedState::Closing ? openingOf(saved) + turnoverOf(saved) : openingOf(saved));
}

/// By adding, so that a pair that the saved file holds twice loses nothing.
void takeOver(Record& account, const Record& saved, const OpeningUpdate& update)
{
    // A part that is not updated adds zeros, so its present amounts stay.
    const Sides opening = update.lAktPoc ? newOpening(saved, update) : Sides();
    const Sides previous = update.lAktMin ? newPreviousPeriod(saved, update) : Sides();
    account.add(Uct1::mdpoc, opening.debit).add(Uct1::dpoc, opening.credit);
    account.add(Uct1::mdmin, previous.debit).add(Uct1::dmin, previous.credit);
}

/// The difference goes to one record of the account: that without a centre, or else that of its first centre.
void balanceOpenings(Database& db, const QString& resultAccount)
{
    const Decimal difference = db.sum(Uct1::mdpoc - Uct1::dpoc, Uct1::table());
    const auto account = db.first(Query(Uct1::ucet == resultAccount.trimmed()).orderBy(Uct1::stred));
    if (!account || difference.isZero())
        return;
    // If all openings sum to 40 debit and this account holds 10 debit, it gets 10 - 40 = -30, a
    // credit of 30, and the sum becomes zero.
    const Sides balanced = onOneSide(openingOf(*account) - difference);
    db.update(*account, Record(*account).set(Uct1::mdpoc, balanced.debit).set(Uct1::dpoc, balanced.credit));
}

} // namespace

int aktpoc(Company& company, const Records& saved, const OpeningUpdate& update)
{
    Database& db = company.db;
    Locks locks(db);
    locks.table(Uct1::table());
    Transaction transaction(db);
    // Needed because takeOver() adds. Accounts that the saved file lacks also end at zero.
    if (update.lAktPoc)
        db.update(Uct1::table(), {{Uct1::mdpoc, 0}, {Uct1::dpoc, 0}});
    if (update.lAktMin)
        db.update(Uct1::table(), {{Uct1::mdmin, 0}, {Uct1::dmin, 0}});

    int added = 0;
    for (const Record& lastYear : saved) {
        // Looked up afresh for each saved record, so the second of a pair finds the record
        // inserted for the first.
        const auto present = db.first(Uct1::ucet == lastYear[Uct1::ucet] && Uct1::stred == lastYear[Uct1::stred]);
        Record account = present ? *present : Record(Uct1::table()).copy(lastYear, {Uct1::ucet, Uct1::stred});
        takeOver(account, lastYear, update);
        if (present) {
            db.update(*present, account);
        } else {
            db.insert(account);
            ++added;
        }
    }
    if (update.lAktPoc && update.resultAccount)
        balanceOpenings(db, *update.resultAccount);
    recomputeTurnovers(company);
    transaction.commit();
    return added;
}

} // namespace kolt
