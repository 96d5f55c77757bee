#include "books/ledger/turnovers.h"

#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/ledger.h"

namespace kolt {
namespace {

bool opensByBalances(const Company& company)
{
    return company[nVrkZpusobOte] == LedgerOpening::ByBalances;
}

/// The id of the record that najdiucet() finds, read alone: a turnover needs nothing else of it. The record of the
/// centre and the one without a centre are looked for at once. 0 where there is none.
Id accountIdOf(Company& company, const QString& ucet, const QString& stred)
{
    const Query records = Query(Uct1::table()).where(Uct1::ucet == ucet && (Uct1::stred == stred || Uct1::stred == ""));
    Id withoutCentre = 0;
    for (const Values& found : company.db.rows(records, {idColumn, Uct1::stred})) {
        if (found[1].text() == stred)
            return found[0].integer();
        if (withoutCentre == 0)
            withoutCentre = found[0].integer();
    }
    return withoutCentre;
}

std::vector<Addition> additionsOf(const Company& company, const Turnovers& turnovers)
{
    // Each sum of the record is linear in its turnovers, so the sums of the change are the change of the sums.
    Record change(Uct1::table());
    for (int period = openingPeriod; period <= closingPeriod; ++period)
        change.set(debitTurnover(period), turnovers.debit[period])
            .set(creditTurnover(period), turnovers.credit[period]);
    sumUpAccount(company, change);

    std::vector<Addition> additions;
    for (const ColumnInfo& info : Uct1::table().columns())
        if (const Value& amount = change.value(info.column); !amount.isEmpty())
            additions.push_back({info.column, amount.number()});
    return additions;
}

} // namespace

int periodOfCode(const QString& obdobi)
{
    if (obdobi.size() != 2 || !obdobi[0].isDigit() || !obdobi[1].isDigit())
        return closingPeriod;
    return std::min(obdobi[0].digitValue() * 10 + obdobi[1].digitValue(), closingPeriod);
}

Column<Decimal> debitTurnover(int period)
{
    static constexpr std::array fields{Uct1::mdote, Uct1::md01, Uct1::md02, Uct1::md03, Uct1::md04,
                                       Uct1::md05,  Uct1::md06, Uct1::md07, Uct1::md08, Uct1::md09,
                                       Uct1::md10,  Uct1::md11, Uct1::md12, Uct1::mdzav};
    return fields.at(period);
}

Column<Decimal> creditTurnover(int period)
{
    static constexpr std::array fields{Uct1::dote, Uct1::d01, Uct1::d02, Uct1::d03, Uct1::d04, Uct1::d05, Uct1::d06,
                                       Uct1::d07,  Uct1::d08, Uct1::d09, Uct1::d10, Uct1::d11, Uct1::d12, Uct1::dzav};
    return fields.at(period);
}

std::optional<Record> najdiucet(Company& company, const QString& ucet, const QString& stred)
{
    if (ucet.isEmpty())
        return std::nullopt;
    const auto own = company.db.first(Uct1::ucet == ucet && Uct1::stred == stred);
    return own || stred.isEmpty() ? own : najdiucet(company, ucet, "");
}

Decimal openingState(const Company& company, const Record& account)
{
    return opensByBalances(company) ? account[Uct1::mdpoc] - account[Uct1::dpoc]
                                    : account[Uct1::mdote] - account[Uct1::dote];
}

void sumUpAccount(const Company& company, Record& account)
{
    Decimal debit;
    Decimal credit;
    for (int month = openingPeriod + 1; month < closingPeriod; ++month) {
        debit += account[debitTurnover(month)];
        credit += account[creditTurnover(month)];
    }
    const Decimal closing = account[Uct1::mdzav] - account[Uct1::dzav];
    account.set(Uct1::mdkon, debit).set(Uct1::dkon, credit);
    account.set(Uct1::zustatek, openingState(company, account) + debit - credit + closing);
}

void TurnoverChange::collect(const Record& document, const Records& lines, int sign)
{
    if (!document[Uct2::schvaleno])
        return;
    const int period = periodOfCode(document[Uct2::obdobi]);
    for (const Record& line : lines) {
        const Decimal amount = line[Uct2r::kcs] * sign;
        m_byKey[{line[Uct2r::md], line[Uct2r::stred]}].debit[period] += amount;
        m_byKey[{line[Uct2r::d], line[Uct2r::stred]}].credit[period] += amount;
    }
}

void TurnoverChange::lookUpAccounts()
{
    Database& db = m_company.db;
    std::vector<Key> unknown;
    QStringList accounts;
    QStringList centres{QString()};
    for (const auto& [key, turnovers] : m_byKey) {
        if (m_accounts.contains(key))
            continue;
        // A group of documents whose turnovers are held back to its commit adds to the records that it found first.
        if (const std::optional<Id> held = db.heldTarget(Uct1::table(), {key.first, key.second})) {
            m_accounts[key] = *held;
            continue;
        }
        unknown.push_back(key);
        accounts << key.first;
        centres << key.second;
    }
    if (unknown.empty())
        return;
    // Each named once in the statement, whose plan a list of one value four times only misleads.
    accounts.removeDuplicates();
    centres.removeDuplicates();
    std::map<Key, Id> found; // the first record of each account and centre
    const Query records = Query(Uct1::table())
                              .where(oneOfTexts(Uct1::ucet, accounts) && oneOfTexts(Uct1::stred, centres))
                              .orderBy(idColumn);
    for (const Values& record : db.rows(records, {idColumn, Uct1::ucet, Uct1::stred}))
        found.try_emplace({record[1].text(), record[2].text()}, record[0].integer());
    for (const Key& key : unknown) {
        const auto own = found.find(key);
        const auto withoutCentre = found.find({key.first, QString()});
        if (key.first.isEmpty())
            m_accounts[key] = std::nullopt;
        else if (own != found.end() || withoutCentre != found.end())
            m_accounts[key] = (own != found.end() ? own : withoutCentre)->second;
        else // looked up again, as a record made for a key before it may take it
            m_accounts[key] = accountOf(key.first, key.second);
        if (const std::optional<Id> account = m_accounts[key])
            db.holdTarget(Uct1::table(), {key.first, key.second}, *account);
    }
}

std::optional<Id> TurnoverChange::accountOf(const QString& ucet, const QString& stred)
{
    const Id account = accountIdOf(m_company, ucet, stred);
    return account != 0 ? std::optional(account) : addAccountFor(ucet, stred);
}

std::optional<Id> TurnoverChange::addAccountFor(const QString& ucet, const QString& stred)
{
    // An empty file is generated from the whole chart when its window first opens, and recomputed then.
    if (ucet.isEmpty() || !m_company.db.exists(Uct1::table()))
        return std::nullopt;
    // As the synchronisation adds them: an account missing from the file gets its record without a centre, and an
    // account kept on other centres only gets the line's centre.
    const bool keptOnCentres = m_company.db.exists(Uct1::ucet == ucet);
    return m_company.db.insert(Record(Uct1::table())
                                   .set(Uct1::ucet, ucet)
                                   .set(Uct1::stred, keptOnCentres ? stred : "")
                                   .set(Uct1::zauct, true));
}

void TurnoverChange::write()
{
    lookUpAccounts();
    std::map<Id, Turnovers> byAccount;
    for (const auto& [key, turnovers] : std::exchange(m_byKey, {}))
        if (const std::optional<Id> account = m_accounts.at(key)) {
            Turnovers& sum = byAccount[*account];
            for (int period = openingPeriod; period <= closingPeriod; ++period) {
                sum.debit[period] += turnovers.debit[period];
                sum.credit[period] += turnovers.credit[period];
            }
        }
    for (const auto& [id, turnovers] : byAccount)
        if (const auto additions = additionsOf(m_company, turnovers); !additions.empty())
            m_company.db.add(Uct1::table(), Uct1::id, id, additions);
}

} // namespace kolt
