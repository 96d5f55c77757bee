#pragma once

#include "base/progress.h"
#include "books/fields.h"

namespace kolt {

class Database;

/// The balances that a table of accounts keeps of the documents of one register.
struct Balances {
    /// The figures of an account in one currency.
    struct Side {
        Column<Decimal> amount; ///< the field of a document that counts
        Column<Decimal> opening, receipts, expenditures, closing;
    };

    const Table& documents;
    const Table& accounts;
    Column<QString> key; ///< names the account in both tables
    Side home;
    Side own;                   ///< in the account's currency
    Column<Decimal> settlement; ///< of exchange differences; a part of the home balance only
    bool countsClosedPeriods;   ///< the archive never counts

    /// Why a document without a direction or without a known account is left out; empty to say nothing.
    QString (*faultOf)(const Record& document, bool accountExists);
    /// What to say of an account that is in the red; empty for any other.
    QString (*overdraftOf)(const Record& account);
};

const Balances& cashBalances();
/// The cash in each foreign currency, kept in the currency list.
const Balances& foreignCashBalances();
const Balances& bankBalances();

/// Takes a document's stored state out of its account and puts the new one in, by relative updates within the caller's
/// transaction. Either is null when the document is added or deleted.
void moveBalance(Database& db, const Balances& balances, const Record* before, const Record* after);

/// What the document adds to the balance of its account, in the account's own currency.
Decimal effectOnBalance(const Balances& balances, const Record& document);
/// The balance of the document's account in its own currency, as it will be with the document saved.
Decimal dej_stav(Database& db, const Balances& balances, const Record& document);

/// Sets the closing balances of an account from its other figures.
void konstav(const Balances& balances, Record& account);
/// Empties every figure of an account: openings, turnovers, closings and the settlement.
void clearBalances(const Balances& balances, Record& account);
/// Sets the closing balances of a stored account from its figures as they are stored now, within the caller's
/// transaction, because documents saved meanwhile have moved its turnovers.
void restateClosingBalances(Database& db, const Balances& balances, Id account);

/// A document that its account's balance leaves out, by its number, and why; the account that it names, and whether
/// that is listed.
struct UncountedDocument {
    QString number;
    QString fault;
    QString account;
    bool accountListed = false;
};

/// What a recomputation found: the documents that it left out, then the accounts that went below zero.
struct RecountFaults {
    std::vector<UncountedDocument> documents;
    QStringList overdrafts;
};

/// Rebuilds every account from the documents in one transaction, telling the progress account by account. Returns the
/// faults found, one line each.
QStringList recomputeBalances(Database& db, const Balances& balances, const Progress& progress = {});
/// The same, with the faults as they were found.
RecountFaults recountBalances(Database& db, const Balances& balances, const Progress& progress = {});

/// The accounts that a recomputation would change, each as it is stored and as its documents make it, by their codes.
std::vector<std::pair<Record, Record>> recountedAccounts(Database& db, const Balances& balances);
/// The codes of the accounts that a recomputation would change.
QStringList accountsOutOfBalance(Database& db, const Balances& balances);

/// Rebuilds one account from the documents within the caller's transaction, as recomputeBalances() does, and gives it
/// as it was and as it now is; nothing where the account is not there.
std::optional<std::pair<Record, Record>> recomputeAccount(Database& db, const Balances& balances, const QString& code);

} // namespace kolt
