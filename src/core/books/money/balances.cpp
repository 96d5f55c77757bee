/*
 * Keeps the receipts, expenditures and closing balances stored with cash registers, currencies and
 * bank accounts in step with their documents. A Balances description names the tables, columns and
 * fault texts, so the same routines serve all three. moveBalance() applies the difference between
 * two versions of a document, while the recounting functions sum all counted documents and derive
 * the accounts anew. Both ways must count the same documents and use the same closing formula, or
 * a recount would change balances that saves had built up. Amounts run on two sides throughout,
 * home for kcs and own for castka.
 */
#include "books/money/balances.h"

#include "books/money/money_direction.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/currencies.h"
#include "store/database.h"

#include <algorithm>
#include <map>

namespace kolt {

namespace {

const QString noDirection = "není uvedeno, zda se jedná o příjem či výdej.";

QString cashFault(const Record& document, bool registerExists)
{
    // The missing direction is reported first, so a document gets one fault even when its register
    // is missing too. An empty text means no fault.
    if (document[field::pv].isEmpty())
        return noDirection;
    if (registerExists)
        return {};
    return document[field::uct].isEmpty() ? "není uvedena pokladna." : "neexistující pokladna.";
}

QString cashOverdraft(const Record& account)
{
    // Judged by the own side, stavc, and not by the home balance.
    return account[Pokladny::stavc].isNegative() ? "Stav pokladny " + account[field::uct] + " se dostal do mínusu."
                                                 : QString();
}

QString foreignCashFault(const Record& document, bool currencyExists)
{
    if (document[field::pv].isEmpty())
        return noDirection;
    if (document[field::mena].isEmpty())
        return "není uvedena měna.";
    return currencyExists ? QString() : "měna " + document[field::mena] + " neexistuje v Kurzovním lístku.";
}

QString foreignCashOverdraft(const Record& currency)
{
    // Either side below zero is enough, so a currency can be reported for its kc balance while its
    // own amount is still positive.
    return currency[Kurzy::stav].isNegative() || currency[Kurzy::stavkc].isNegative()
               ? "Stav měny " + currency[Kurzy::mena] + " se dostal do mínusu."
               : QString();
}

QString bankFault(const Record& entry, bool accountExists)
{
    if (!accountExists)
        return "neexistující bankovní účet.";
    // The direction is not tested here: the fallback relies on faultyDocuments() passing only
    // documents with an empty direction, an empty code or an unlisted code.
    return entry[field::uct].isEmpty() ? "není uveden bankovní účet." : noDirection;
}

QString bankOverdraft(const Record& account)
{
    // An account with uver set may be negative without a report.
    return account[Banucty::stav].isNegative() && !account[Banucty::uver]
               ? "Bankovní účet " + account[field::uct] + " se dostal do záporného stavu."
               : QString();
}

Query countedDocuments(const Balances& balances)
{
    // Must select the same documents as counts(), which applies the rule to a record in memory.
    // Change the two together.
    const Query current = Query(balances.documents).where(!field::archiv);
    return balances.countsClosedPeriods ? current : current.where(!field::stara);
}

bool counts(const Balances& balances, const Record& document)
{
    return !document[field::archiv] && (balances.countsClosedPeriods || !document[field::stara]);
}

struct Turnover {
    void add(MoneyDirection pv, const Decimal& amount)
    {
        // A document with neither direction adds to neither sum, so it moves no balance;
        // faultyDocuments() reports the empty ones.
        if (pv == MoneyDirection::In)
            receipts += amount;
        else if (pv == MoneyDirection::Out)
            expenditures += amount;
    }

    Decimal receipts;
    Decimal expenditures;
};

struct AccountTurnover {
    Turnover home;
    Turnover own;
};

using Turnovers = std::map<QString, AccountTurnover>;

Turnovers changeOf(const Balances& balances, const Record* before, const Record* after)
{
    Turnovers change;
    // The old version is taken off and the new one added: a receipt raised from 100 to 130 gives
    // -100 + 130 = 30. A null pointer stands for a version that does not exist, as before an
    // insertion or after a deletion.
    for (const auto& [document, sign] : {std::pair{before, -1}, {after, 1}}) {
        if (!document || !counts(balances, *document))
            continue;
        // When the code changes, the map gets two entries: the old account loses the amount and
        // the new one gains it.
        AccountTurnover& account = change[(*document)[balances.key]];
        account.home.add(directionOf(*document), (*document)[balances.home.amount] * sign);
        account.own.add(directionOf(*document), (*document)[balances.own.amount] * sign);
    }
    return change;
}

Turnovers storedTurnovers(Database& db, const Balances& balances)
{
    Turnovers turnovers;
    db.forEachRow(countedDocuments(balances).groupBy({balances.key, field::pv}),
                  {balances.key, field::pv, sumOf(balances.home.amount), sumOf(balances.own.amount)},
                  [&](const Values& group) {
                      // The groups of one account, one for each direction, meet in the same entry.
                      AccountTurnover& account = turnovers[group[0].text()];
                      account.home.add(parseDirection(group[1].text()), group[2].number());
                      account.own.add(parseDirection(group[1].text()), group[3].number());
                  });
    return turnovers;
}

Record recomputed(const Balances& balances, Record account, const AccountTurnover& turnover)
{
    account.set(balances.home.receipts, turnover.home.receipts).set(balances.own.receipts, turnover.own.receipts);
    account.set(balances.home.expenditures, turnover.home.expenditures);
    account.set(balances.own.expenditures, turnover.own.expenditures);
    // Must come last, as it derives the closing balances from the sums just set.
    konstav(balances, account);
    return account;
}

std::vector<UncountedDocument> faultyDocuments(Database& db, const Balances& balances, const Records& accounts)
{
    QStringList known;
    for (const Record& account : accounts)
        known << account[balances.key];
    // The database picks out the suspects, so that sound documents need not be read.
    const Filter suspect = field::pv == QString() || balances.key == QString() || !oneOfTexts(balances.key, known);

    std::vector<UncountedDocument> faults;
    db.forEach(countedDocuments(balances).where(suspect), [&](const Record& document) {
        const bool listed = known.contains(document[balances.key]);
        // A suspect without a fault text is dropped: a cash document with an empty code passes if
        // a register with an empty code is listed.
        if (const QString fault = balances.faultOf(document, listed); !fault.isEmpty())
            faults.push_back({document[field::doklad], fault, document[balances.key], listed});
    });
    return faults;
}

} // namespace

const Balances& cashBalances()
{
    static const Balances balances{
        .documents = Poklad::table(),
        .accounts = Pokladny::table(),
        .key = field::uct,
        .home = {field::kcs, Pokladny::pocstav, Pokladny::prijem, Pokladny::vydej, Pokladny::stav},
        .own = {field::castka, Pokladny::pocstavc, Pokladny::prijemc, Pokladny::vydejc, Pokladny::stavc},
        .settlement = Pokladny::roczuct,
        .countsClosedPeriods = false,
        .faultOf = cashFault,
        .overdraftOf = cashOverdraft,
    };
    return balances;
}

const Balances& foreignCashBalances()
{
    // The plain column names are the own side here and those in kc the home side. In Pokladny it
    // is the other way round: plain names are home, and those ending in c are own.
    static const Balances balances{
        .documents = Poklad_z::table(),
        .accounts = Kurzy::table(),
        .key = field::mena,
        .home = {field::kcs, Kurzy::pocstavkc, Kurzy::prijemkc, Kurzy::vydejkc, Kurzy::stavkc},
        .own = {field::castka, Kurzy::pocstav, Kurzy::prijem, Kurzy::vydej, Kurzy::stav},
        .settlement = Kurzy::roczuctkc,
        .countsClosedPeriods = false,
        .faultOf = foreignCashFault,
        .overdraftOf = foreignCashOverdraft,
    };
    return balances;
}

const Balances& bankBalances()
{
    // Unlike the two cash descriptions, this one also counts documents marked stara, so the
    // openings of bank accounts must not already contain them.
    static const Balances balances{
        .documents = Banka::table(),
        .accounts = Banucty::table(),
        .key = field::uct,
        .home = {field::kcs, Banucty::pocstav, Banucty::prijem, Banucty::vydej, Banucty::stav},
        .own = {field::castka, Banucty::pocstavzah, Banucty::prijemzahr, Banucty::vydejzahr, Banucty::stavzahr},
        .settlement = Banucty::roczuct,
        .countsClosedPeriods = true,
        .faultOf = bankFault,
        .overdraftOf = bankOverdraft,
    };
    return balances;
}

void moveBalance(Database& db, const Balances& balances, const Record* before, const Record* after)
{
    // The map yields the codes in ascending order, so two saves that each touch the same two
    // accounts reach them in the same order.
    for (const auto& [code, change] : changeOf(balances, before, after)) {
        std::vector<Addition> additions;
        for (const auto& [side, turnover] : {std::pair{balances.home, change.home}, {balances.own, change.own}}) {
            additions.push_back({side.receipts, turnover.receipts});
            additions.push_back({side.expenditures, turnover.expenditures});
            // The closing balance moves by the same difference that konstav() would find, since
            // opening and settlement do not change here.
            additions.push_back({side.closing, turnover.receipts - turnover.expenditures});
        }
        // A document saved again with the same amounts, as a run pairs it, leaves its account alone.
        if (std::ranges::all_of(additions, [](const Addition& addition) { return addition.amount.isZero(); }))
            continue;
        db.add(balances.accounts, balances.key, code, additions);
    }
}

Decimal effectOnBalance(const Balances& balances, const Record& document)
{
    // A document that does not count leaves the map empty, and the look-up then gives a zero
    // turnover.
    const Turnover effect = changeOf(balances, nullptr, &document)[document[balances.key]].own;
    return effect.receipts - effect.expenditures;
}

// Gives the own-side balance as it would be with this version of the document saved. With 500 kept
// and a stored receipt of 100 changed to an expenditure of 50, it gives 500 - 100 - 50 = 350. If
// the document moves to another account, only the new account's share is read, and the old version
// is not taken off there.
Decimal dej_stav(Database& db, const Balances& balances, const Record& document)
{
    const QString code = document[balances.key];
    const std::optional<Record> stored = db.find(balances.documents, document.id());
    const Turnover change = changeOf(balances, stored ? &*stored : nullptr, &document)[code].own;
    const Value kept = db.value(balances.own.closing, Query(balances.accounts).where(balances.key == code));
    return kept.number() + change.receipts - change.expenditures;
}

void konstav(const Balances& balances, Record& account)
{
    for (const Balances::Side& side : {balances.home, balances.own})
        account.set(side.closing, account[side.opening] + account[side.receipts] - account[side.expenditures]);
    // Added after the loop, which would otherwise overwrite it, and to the home side only. Opening
    // 100, receipts 50, expenditures 30 and settlement 5 close at 125 at home.
    account.add(balances.home.closing, account[balances.settlement]);
}

void clearBalances(const Balances& balances, Record& account)
{
    // The openings and the settlement go too, and a recount does not bring them back: it sets only
    // receipts, expenditures and closing balances.
    for (const Balances::Side& side : {balances.home, balances.own})
        account.clear({side.opening, side.receipts, side.expenditures, side.closing});
    account.clear({balances.settlement});
}

// Renews the closing balances from the stored sums without reading documents, which suffices when
// only the opening or the settlement has changed. An unknown id changes nothing.
void restateClosingBalances(Database& db, const Balances& balances, Id account)
{
    const std::optional<Record> stored = db.first(Query(balances.accounts).where(idColumn == account).forUpdate());
    if (!stored)
        return;
    Record restated = *stored;
    konstav(balances, restated);
    db.update(*stored, restated);
}

RecountFaults recountBalances(Database& db, const Balances& balances, const Progress& progress)
{
    Transaction transaction(db);
    // The accounts are held before the documents are summed, so a save under way counts once: here, or by itself.
    const Records accounts = db.select(Query(balances.accounts).orderBy(balances.key).forUpdate());
    Turnovers turnovers = storedTurnovers(db, balances);
    RecountFaults faults{.documents = faultyDocuments(db, balances, accounts)};
    for (std::size_t done = 0; done < accounts.size(); ++done) {
        const Record& kept = accounts[done];
        // An account without documents gets a zero turnover from the map, so sums left over from
        // earlier documents are reset. Its opening and settlement are kept.
        const Record account = recomputed(balances, kept, turnovers[kept[balances.key]]);
        db.update(kept, account);
        // Accounts in order add an empty text here, removed after the loop.
        faults.overdrafts << balances.overdraftOf(account);
        progress(static_cast<qint64>(done + 1), static_cast<qint64>(accounts.size()));
    }
    transaction.commit();
    faults.overdrafts.removeAll(QString());
    return faults;
}

QStringList recomputeBalances(Database& db, const Balances& balances, const Progress& progress)
{
    const RecountFaults faults = recountBalances(db, balances, progress);
    QStringList lines;
    for (const UncountedDocument& document : faults.documents)
        lines << "Doklad č." + document.number + ": " + document.fault;
    return lines + faults.overdrafts;
}

// Writes nothing and takes no hold on the accounts. Gives the stored and the recounted record of
// each account where the two differ in any field.
std::vector<std::pair<Record, Record>> recountedAccounts(Database& db, const Balances& balances)
{
    Turnovers turnovers = storedTurnovers(db, balances);
    std::vector<std::pair<Record, Record>> accounts;
    for (const Record& kept : db.select(balances.accounts))
        if (Record account = recomputed(balances, kept, turnovers[kept[balances.key]]); account != kept)
            accounts.emplace_back(kept, std::move(account));
    return accounts;
}

QStringList accountsOutOfBalance(Database& db, const Balances& balances)
{
    QStringList codes;
    for (const auto& [kept, recounted] : recountedAccounts(db, balances))
        codes << kept[balances.key];
    return codes;
}

std::optional<std::pair<Record, Record>> recomputeAccount(Database& db, const Balances& balances, const QString& code)
{
    // No transaction is opened here, so the hold on the account lasts through the summing only
    // within a transaction of the caller.
    const std::optional<Record> kept = db.first(Query(balances.accounts).where(balances.key == code).forUpdate());
    if (!kept)
        return std::nullopt;
    // The documents of every account are summed, though only one entry is used.
    Turnovers turnovers = storedTurnovers(db, balances);
    Record account = recomputed(balances, *kept, turnovers[code]);
    db.update(*kept, account);
    // The pair is returned even when the recount changed nothing; no value means that the account
    // does not exist.
    return std::pair{*kept, std::move(account)};
}

} // namespace kolt
