#pragma once

#include "base/progress.h"
#include "store/record.h"

#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <set>

namespace kolt {

class Company;

/// The periods of the accounts file: 0 holds the opening entries, 1 to 12 the months, 13 the closing operations.
inline constexpr int openingPeriod = 0;
inline constexpr int closingPeriod = 13;

/// The period of a journal document's `obdobi`. Any code but "00" to "12" counts as closing.
int periodOfCode(const QString& obdobi);
/// The fields of `uct1` that keep a period's turnovers.
Column<Decimal> debitTurnover(int period);
Column<Decimal> creditTurnover(int period);

/// The record of the accounts file that takes a line: that of its centre, or else the one without a centre.
std::optional<Record> najdiucet(Company& company, const QString& ucet, const QString& stred);

/// The debit balance with which a record of the accounts file began the year, by the way the books are opened.
Decimal openingState(const Company& company, const Record& account);
/// Sets the record's yearly turnovers and its balance from its other fields.
void sumUpAccount(const Company& company, Record& account);

/// What one account gains in each period.
struct Turnovers {
    std::array<Decimal, closingPeriod + 1> debit;
    std::array<Decimal, closingPeriod + 1> credit;
};

/// Collects how journal documents move the accounts file, and writes that in one go. Unapproved ones move nothing.
class TurnoverChange {
public:
    explicit TurnoverChange(Company& company) : m_company(company) {}

    void add(const Record& document, const Records& lines) { collect(document, lines, 1); }
    void subtract(const Record& document, const Records& lines) { collect(document, lines, -1); }
    /// By relative updates in the order of the ids, so that workstations neither lose amounts nor deadlock.
    void write();

private:
    using Key = std::pair<QString, QString>; ///< an account and a centre

    void collect(const Record& document, const Records& lines, int sign);
    /// The records that take the lines collected, those of all their accounts looked up at once.
    void lookUpAccounts();
    /// The record that takes a line of one account; one is made for an account that a filled file lacks, so that no
    /// line goes unsummed.
    std::optional<Id> accountOf(const QString& ucet, const QString& stred);
    std::optional<Id> addAccountFor(const QString& ucet, const QString& stred);

    Company& m_company;
    std::map<Key, Turnovers> m_byKey;
    std::map<Key, std::optional<Id>> m_accounts; ///< each record looked up once
};

/// The accounts file as the approved journal gives it.
struct RecomputedAccounts {
    Records stored;
    Records recomputed;         ///< the same records, in the same order
    std::set<QString> unplaced; ///< the accounts of which some line found no record
};

/// One pass over the journal that writes nothing, in memory that grows only with the accounts.
RecomputedAccounts computeTurnovers(Company& company, const Progress& progress = {});

/// Rebuilds the turnovers and balances in one transaction. Returns the faults of the journal, a line for each:
/// unapproved documents, documents outside the year, and accounts that are empty or not in the accounts file.
/// Call it also after adding or deleting records of the accounts file, since lines may then belong elsewhere.
QStringList recomputeTurnovers(Company& company, const Progress& progress = {});

} // namespace kolt
