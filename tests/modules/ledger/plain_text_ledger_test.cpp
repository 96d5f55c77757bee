// The balances are checked against those that the independent program `ledger` computes from the same journal.

#include "books/ledger/generation.h"
#include "books/ledger/journal.h"
#include "books/ledger/turnovers.h"
#include "schema/code_lists.h"
#include "schema/ledger.h"
#include "support/test_company.h"
#include "support/testing.h"
#include "support/tools.h"

#include <QTemporaryFile>

#include <random>

namespace kolt {
namespace {

/// The balances that are not zero, by account.
using Balances = std::map<QString, QString>;

/// Stores random documents of every period, and then deletes some and changes the approval of others.
void keepRandomJournal(Company& company)
{
    // The seed is fixed and the numbers are cut down with remainders, not with the library's
    // distributions, whose results differ between implementations. A failure can thus be repeated
    // with the same journal.
    std::mt19937 random(2026);
    const Records chart = company.db.select(Uctosn::table());
    const auto anyAccount = [&] { return chart[random() % chart.size()][Uctosn::ucet]; };
    const QStringList centres{"", "10", "20"};
    Transaction transaction(company.db);
    for (int number = 0; number < 400; ++number) {
        JournalDocument document{Record(Uct2::table())};
        // The remainder gives the fourteen periods "00" to "13".
        document.head.set(Uct2::obdobi, QString::number(random() % 14).rightJustified(2, '0'));
        document.head.set(Uct2::schvaleno, random() % 10 != 0).set(Uct2::datpripad, company.workingDate());
        // A document gets from none to four lines, so empty ones are stored too.
        for (auto lines = random() % 5; lines > 0; --lines) {
            Record& line = document.lines.emplace_back(Uct2r::table());
            line.set(Uct2r::md, anyAccount()).set(Uct2r::d, anyAccount()).set(Uct2r::stred, centres[random() % 3]);
            // The amounts run from -1 000 000.00 to 8 999 999.99, so some lines are negative.
            line.set(Uct2r::kcs, Decimal::fromScaled(qint64(random() % 1'000'000'000) - 100'000'000, 2));
        }
        storeJournalDocument(company, document);
        // Documents 0, 17, 34 and so on are deleted again. Other multiples of 13 have their
        // approval switched, so that postings are both taken back and added later; 221 is a
        // multiple of both and is deleted.
        if (number % 17 == 0)
            deleteJournalDocument(company, Uct2::table(), document.head.id());
        else if (number % 13 == 0)
            setApproved(company, Uct2::table(), document.head.id(), !document.head[Uct2::schvaleno]);
    }
    transaction.commit();
}

QString asPlainText(Database& db)
{
    QString text;
    for (const Record& document : db.select(Uct2::table())) {
        const Records lines = db.rowsOf(Uct2r::table(), document.id());
        // A star marks an approved document as cleared and an exclamation mark leaves it pending.
        // Every document gets the same date, as only the balances are compared. Documents without
        // lines are left out.
        if (!lines.empty())
            text += QString("\n2026/03/10 %1 document\n").arg(document[Uct2::schvaleno] ? "*" : "!");
        for (const Record& line : lines)
            text += QString("  a%1  %2 CZK\n  a%3  %4 CZK\n")
                        .arg(line[Uct2r::md], line[Uct2r::kcs].toString(2), line[Uct2r::d],
                             (-line[Uct2r::kcs]).toString(2));
    }
    return text;
}

Balances balancesByLedger(Database& db)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(asPlainText(db).toUtf8());
    // The text has to reach the file before the other program opens it.
    file.flush();
    // With --args-only the user's own settings of ledger cannot change the report, and --cleared
    // counts the approved documents only. Accounts at nought are not reported.
    const QString report = runTool("ledger", {"--args-only", "--file", file.fileName(), "balance", "--cleared",
                                              "--flat", "--no-total", "--format", "%(account) %(display_total)\n"});
    Balances balances;
    for (const QString& line : report.split('\n', Qt::SkipEmptyParts))
        balances[line.section(' ', 0, 0).mid(1)] = line.section(' ', 1, 1);
    return balances;
}

Balances keptBalances(Database& db)
{
    Balances balances;
    // The centres of an account are summed, because the text for ledger does not mention centres.
    // Sums of nought are left out to match its report.
    for (const Values& row : db.rows(Query(Uct1::table()).groupBy({Uct1::ucet}), {Uct1::ucet, sumOf(Uct1::zustatek)}))
        if (!row[1].isEmpty())
            balances[row[0].text()] = row[1].number().toString(2);
    return balances;
}

TEST(PlainTextLedger, FindsTheSameBalanceForEveryAccount)
{
    TestCompany books;
    books.db.insert(Record(Cisstred::table()).set(Cisstred::stred, "10"));
    synchronise(books.company, {Synchronisation::PresentOnCentres});
    keepRandomJournal(books.company);

    const Balances expected = balancesByLedger(books.db);
    // Two empty maps would be equal, so the comparison means something only when many accounts
    // have a balance.
    ASSERT_GT(expected.size(), 100u);
    EXPECT_EQ(keptBalances(books.db), expected) << "as the postings kept them";

    // Every account is given wrong values first, so a recomputation that did nothing, or skipped
    // an account, would be noticed.
    books.db.update(Uct1::table(), {{Uct1::md03, 1}, {Uct1::zustatek, 1}});
    recomputeTurnovers(books.company);
    EXPECT_EQ(keptBalances(books.db), expected) << "as recomputed";
}

} // namespace
} // namespace kolt
