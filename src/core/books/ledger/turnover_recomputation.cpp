#include "books/ledger/turnovers.h"
#include "company/business_year.h"
#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/ledger.h"

namespace kolt {
namespace {

/// The look-up of najdiucet() over an accounts file held in memory.
class AccountIndex {
public:
    explicit AccountIndex(const Records& accounts)
    {
        // Of duplicates the first counts, so it is entered last.
        for (int position = static_cast<int>(accounts.size()) - 1; position >= 0; --position)
            m_positions[accounts[position][Uct1::ucet]][accounts[position][Uct1::stred]] = position;
        m_positions.remove("");
    }

    std::optional<int> find(const QString& ucet, const QString& stred) const
    {
        const auto centres = m_positions.constFind(ucet);
        if (centres == m_positions.cend())
            return std::nullopt;
        auto found = centres->constFind(stred);
        if (found == centres->cend())
            found = centres->constFind(QString());
        return found == centres->cend() ? std::nullopt : std::optional(*found);
    }

private:
    QHash<QString, QHash<QString, int>> m_positions;
};

/// Led by the documents, so that the indexes give the order of the faulty lines and nothing has to be sorted.
Query approvedLines()
{
    return Query(Uct2::table()).join(Uct2r::table(), Uct2r::id_hlava == Uct2::id).where(Uct2::schvaleno);
}

/// The approved documents as they lie. The approval is not compared with a value, which would let SQLite lead with
/// the index of the approved documents and seek each from there.
Query approvedDocuments()
{
    return Uct2::schvaleno != false;
}

Record withTurnovers(const Company& company, Record account, const Turnovers& turnovers)
{
    for (int period = openingPeriod; period <= closingPeriod; ++period)
        account.set(debitTurnover(period), turnovers.debit[period])
            .set(creditTurnover(period), turnovers.credit[period]);
    sumUpAccount(company, account);
    return account;
}

QString documentName(const Value& zdroj, const Value& doklad)
{
    return zdroj.text() + " - doklad č." + doklad.text();
}

QStringList unapprovedDocuments(Database& db)
{
    QStringList faults;
    // Compared with a value, so that the index finds the few among all the documents.
    const Query unapproved = Query(Uct2::schvaleno == false).orderBy(Uct2::zdroj).orderBy(Uct2::doklad);
    for (const Values& row : db.rows(unapproved, {Uct2::zdroj, Uct2::doklad}))
        faults << documentName(row[0], row[1]) + " : je neschválený.";
    return faults;
}

QStringList documentsOutsideTheYear(Company& company)
{
    // Before or after the year, which the index of the day finds, where "not within" would read every document.
    const int count = company.db.count(Uct2::datpripad < DejHRod(company) || Uct2::datpripad > DejHRdo(company));
    if (count == 0)
        return {};
    return {QString("U %1 dokladů ").arg(count) + (company[lVrkHospRok]
                                                       ? "datum účetního případu neodpovídá hospodářskému roku."
                                                       : "rok účetního případu neodpovídá zpracovávanému roku.")};
}

QString faultOfSide(const char* side, const QString& ucet, const QString& stred)
{
    if (ucet.isEmpty())
        return QString(": Účet %1 je prázdný.").arg(side);
    return QString(": Účet %1 %2%3 nenalezen.").arg(side, ucet, stred.isEmpty() ? "" : " na středisku " + stred);
}

QStringList faultyLines(Database& db, const RecomputedAccounts& accounts)
{
    if (accounts.unplaced.empty())
        return {};
    const AccountIndex index(accounts.stored);
    const QStringList unplaced(accounts.unplaced.begin(), accounts.unplaced.end());
    Query faulty = approvedLines().where(oneOfTexts(Uct2r::md, unplaced) || oneOfTexts(Uct2r::d, unplaced));
    for (const Term& key : Terms{Uct2::zdroj, Uct2::doklad, Uct2r::md, Uct2r::d, Uct2r::stred, Uct2::obdobi})
        faulty = faulty.orderBy(key);

    QStringList faults;
    const Terms terms{Uct2::zdroj, Uct2::doklad, Uct2r::stred, Uct2r::kcs, Uct2r::md, Uct2r::d};
    db.forEachRow(faulty, terms, [&](const Values& row) {
        const QString& stred = row[2].text();
        for (const auto& [side, ucet] : {std::pair{"MD", row[4].text()}, std::pair{"D", row[5].text()}})
            if (!index.find(ucet, stred) && !(ucet.isEmpty() && row[3].isEmpty()))
                faults << documentName(row[0], row[1]) + faultOfSide(side, ucet, stred);
    });
    return faults;
}

} // namespace

RecomputedAccounts computeTurnovers(Company& company, const Progress& progress)
{
    Database& db = company.db;

    // A posting that has not moved the accounts yet waits for this lock, and then adds to the new sums.
    const Query accountsFile = Uct1::table();
    RecomputedAccounts accounts{db.select(db.inTransaction() ? accountsFile.forUpdate() : accountsFile)};
    const AccountIndex index(accounts.stored);
    std::vector<Turnovers> turnovers(accounts.stored.size());

    // The lines are summed by what decides where they belong: as many sums as pairs of accounts in each period,
    // however long the journal. They are read in the order in which they lie, each finding its document by its id.
    progress(0, 1);
    for (const Values& row : db.sumsByHeader(approvedDocuments(), {Uct2::obdobi}, Uct2r::table(),
                                             {Uct2r::stred, Uct2r::md, Uct2r::d}, Uct2r::kcs)) {
        const int period = periodOfCode(row[0].text());
        const auto book = [&](const QString& ucet, auto side) {
            if (const auto position = index.find(ucet, row[1].text()))
                (turnovers[*position].*side)[period] += row[4].number();
            else
                accounts.unplaced.insert(ucet);
        };
        book(row[2].text(), &Turnovers::debit);
        book(row[3].text(), &Turnovers::credit);
    }
    progress(1, 1);

    for (std::size_t i = 0; i < turnovers.size(); ++i)
        accounts.recomputed.push_back(withTurnovers(company, accounts.stored[i], turnovers[i]));
    return accounts;
}

QStringList recomputeTurnovers(Company& company, const Progress& progress)
{
    Database& db = company.db;
    Transaction transaction(db);
    RecomputedAccounts accounts = computeTurnovers(company, progress);
    db.writeRows(accounts.stored, accounts.recomputed);
    const QStringList faults = unapprovedDocuments(db) + documentsOutsideTheYear(company) + faultyLines(db, accounts);
    transaction.commit();
    return faults;
}

} // namespace kolt
