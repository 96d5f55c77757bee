/*
 * Fills an accounts file with the pairs of account and centre that it lacks. The entry points
 * decide which accounts and centres are wanted, from the chart, the list of centres or the
 * accounts already there, and hand them to one collector, which drops the pairs already present.
 * The collector holds a transaction from its creation until write(), so the reading of present
 * pairs, the inserts and any recomputing of turnovers succeed or fail together. Nothing is stored
 * unless write() is called.
 */
#include "books/ledger/generation.h"

#include "books/ledger/turnovers.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "schema/code_lists.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

// One element, not an empty list: add() makes a record for each element, so an empty list would
// leave the account without any record.
const QStringList noCentre{""};

// Grouping gives each code once, however many records share it.
QStringList codesIn(Database& db, const AnyColumn& code, const Query& records)
{
    QStringList codes;
    for (const Values& row : db.rows(records.groupBy({code}), {code}))
        codes << row[0].text();
    return codes;
}

QStringList allCentres(Database& db)
{
    return codesIn(db, Cisstred::stred, Cisstred::table());
}

// With CostsAndRevenuesOnCentres, account 501 goes on centres, while 221 gets its single record
// without one.
bool isKeptOnCentres(const QString& ucet, GenerationMode mode)
{
    return mode == GenerationMode::AllOnCentres ||
           (mode == GenerationMode::CostsAndRevenuesOnCentres && isCostOrRevenue(ucet));
}

/// Collects the records that an accounts file lacks, and inserts them with one block of ids.
class NewAccounts {
public:
    // The transaction is a member, so it is open before the constructor's body reads the present
    // pairs.
    NewAccounts(Company& company, const Table& file) : m_company(company), m_file(file), m_transaction(company.db)
    {
        for (const Values& row : company.db.rows(file, {Uct1::ucet, Uct1::stred}))
            m_present.emplace(row[0].text(), row[1].text());
    }

    void add(const QString& ucet, const QStringList& centres, const QString& name = {})
    {
        for (const QString& stred : centres) {
            // One call both tests and remembers the pair, so a pair added twice in the same run is
            // also inserted only once.
            if (!m_present.emplace(ucet, stred).second)
                continue;
            Record& record = m_records.emplace_back(m_file).set(Uct1::ucet, ucet).set(Uct1::stred, stred);
            if (record.has(Uct6::nazev))
                record.set(Uct6::nazev, name);
        }
    }

    void write()
    {
        // Leaving here skips the commit, which is harmless as nothing was written.
        if (m_records.empty())
            return;
        QStringList accounts;
        // Three new records take the reserved id and the two after it, in the order in which they
        // were added.
        Id id = m_company.db.reserveIds(m_file, static_cast<int>(m_records.size()));
        for (Record& record : m_records) {
            m_company.db.insert(record.set(idColumn, id++));
            accounts << record[Uct1::ucet];
        }
        // An account added on several centres is in the list once for each of them.
        accounts.removeDuplicates();
        // Runs before the commit, so that the new records never stand without the turnovers that
        // belong to them.
        if (m_file == Uct1::table())
            placeJournalLines(m_company, accounts);
        m_transaction.commit();
    }

private:
    Company& m_company;
    const Table& m_file;
    Transaction m_transaction;
    std::set<std::pair<QString, QString>> m_present;
    Records m_records;
};

QStringList accountsToSynchronise(Database& db, const Synchronisation& wanted)
{
    const auto inRange = [&](const AnyColumn& ucet) {
        return Query(*ucet.table())
            .where(wanted.allAccounts ? Filter() : between(ucet, wanted.cUctyOd, wanted.cUctyDo));
    };
    if (wanted.kind == Synchronisation::PresentOnCentres)
        return codesIn(db, Uct1::ucet, inRange(Uct1::ucet));
    // An account with any record in uct1 counts as present, so FromChart does not give one kept
    // only on centres a further record without a centre.
    const Filter absent = !oneOf(Uctosn::ucet, Uct1::ucet, Uct1::table());
    return codesIn(db, Uctosn::ucet,
                   inRange(Uctosn::ucet).where(wanted.kind == Synchronisation::FromChart ? absent : Filter()));
}

QStringList centresToSynchronise(Database& db, const Synchronisation& wanted)
{
    if (wanted.kind == Synchronisation::FromChart)
        return noCentre;
    QStringList centres = allCentres(db);
    if (wanted.kind == Synchronisation::PresentOnCentres && !wanted.allCentres) {
        const QString first = wanted.cStredOd.trimmed();
        const QString last = wanted.cStredDo.trimmed();
        // The upper bound is compared by its own length: with "12" as the last, "125" stays
        // because it begins with "12", and "13" goes. An empty bound limits nothing on its side.
        centres.removeIf([&](const QString& stred) { return stred < first || stred.left(last.size()) > last; });
    }
    return centres;
}

} // namespace

GenerationMode proposedGenerationMode(const Company& company)
{
    const OrganisationType type = company[nVrkTypOrg];
    return type == OrganisationType::PublicSector || type == OrganisationType::NonProfit
               ? GenerationMode::WithoutCentres
               : GenerationMode::CostsAndRevenuesOnCentres;
}

bool isCostOrRevenue(const QString& ucet)
{
    return ucet.startsWith('5') || ucet.startsWith('6');
}

bool isOffBalance(const Company& company, const QString& ucet)
{
    return company[nVrkTypOrg] == OrganisationType::PublicSector && ucet.startsWith('9');
}

void prvgener(Company& company, GenerationMode mode)
{
    NewAccounts added(company, Uct1::table());
    const QStringList centres = allCentres(company.db);
    // Accounts of class 9 are left out here, except for a non-profit organisation, which has them
    // in uct1 with the others.
    for (const QString& ucet : codesIn(company.db, Uctosn::ucet, Uctosn::table()))
        if (!ucet.startsWith('9') || company[nVrkTypOrg] == OrganisationType::NonProfit)
            added.add(ucet, isKeptOnCentres(ucet, mode) ? centres : noCentre);
    added.write();
}

void novyucetgener(Company& company, const Record& chartAccount, GenerationMode mode)
{
    const QString ucet = chartAccount[Uctosn::ucet];
    NewAccounts added(company, isOffBalance(company, ucet) ? Uct6::table() : Uct1::table());
    added.add(ucet, isKeptOnCentres(ucet, mode) ? allCentres(company.db) : noCentre, chartAccount[Uctosn::nazev]);
    added.write();
}

void synchronise(Company& company, const Synchronisation& wanted)
{
    // Created before the lists are read, so that its transaction covers those reads too.
    NewAccounts added(company, Uct1::table());
    const QStringList centres = centresToSynchronise(company.db, wanted);
    for (const QString& ucet : accountsToSynchronise(company.db, wanted))
        added.add(ucet, centres);
    added.write();
}

void placeJournalLines(Company& company, const QStringList& accounts)
{
    // Either side of a journal line is enough. The recomputing is for the whole company, not just
    // for these accounts, hence the test first.
    if (company.db.exists(oneOfTexts(Uct2r::md, accounts) || oneOfTexts(Uct2r::d, accounts)))
        recomputeTurnovers(company);
}

} // namespace kolt
