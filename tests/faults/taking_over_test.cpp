#include "books/invariants.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/starter_data.h"
#include "kills.h"
#include "program.h"
#include "schema/invoices.h"
#include "schema/partners.h"
#include "schema/system.h"
#include "support/fingerprint.h"
#include "support/predecessor_files.h"
#include "support/scratch_database.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace kolt {

namespace {

/// The kills of each kind, before statements and at moments, in each edition.
int killsOfEachKind()
{
    return kills(8);
}

/// A small predecessor company: its invoices, each of two rows, paid by half and posted, among further journal lines;
/// and records that the run leaves out, two of which it writes and takes back.
const PredecessorCompany predecessorCompany{
    .invoices = 120, .rowsEach = 2, .partners = 30, .journalLines = 300, .leftOut = true};

enum class Edition { FullBooks, TaxRecords };

/// A company that the test holds open only while it looks at it: the take-over wants it for itself alone. It holds
/// what a take-over replaces: the starter data, a partner and an invoice.
class IdleCompany {
public:
    explicit IdleCompany(Edition edition)
    {
        Company company(installation, scratch.folder(), scratch.location(), Opening::New);
        Record administrator = Record(Vrkuser::table()).set(Vrkuser::jmeno, "správce").set(Vrkuser::spravce, true);
        company.db.insert(administrator);
        company.logIn(administrator);
        company.oFConfig.set(lVrkDanEvid, edition == Edition::TaxRecords);
        addStarterData(company);
        company.db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
        company.db.insert(Record(Poh1::table()).set(Poh1::doklad, "26000001").set(Poh1::icoodb, "25063677"));
    }

    std::unique_ptr<Company> open()
    {
        auto company = std::make_unique<Company>(installation, scratch.folder(), scratch.location());
        company->logIn(*company->db.first(Vrkuser::jmeno == "správce"));
        return company;
    }

    ScratchDatabase scratch;
    Installation installation{scratch.folder() + "/installation",
                              [](const Message& message) { return message.preferred; },
                              [] { return DateTime(Date(2026, 1, 5), QTime(9, 30)); }};
};

/// kolt-taking-over at work on a company.
class TakingOver {
public:
    TakingOver(const IdleCompany& books, const QString& predecessor, int kill)
    {
        const QStringList arguments = QStringList{books.scratch.folder(), predecessor, QString::number(kill)} +
                                      locationArguments(books.scratch.location());
        m_process.start(QCoreApplication::applicationDirPath() + "/kolt-taking-over", arguments);
    }

    /// Waits until it has begun the take-over, having opened the company.
    void waitForTheRun()
    {
        while (!m_said.contains("taking over") && m_process.waitForReadyRead(30'000))
            m_said += m_process.readAllStandardOutput();
        m_running.start();
    }

    /// Kills it, unless it ends within the time.
    void killAfter(std::chrono::milliseconds time)
    {
        if (!m_process.waitForFinished(static_cast<int>(time.count())))
            m_process.kill(); // SIGKILL: no handler runs, nothing is flushed
    }

    /// What it said, its standard output and then its standard error, after it has ended, and "killed" where it was.
    QString said()
    {
        m_process.waitForFinished(300'000);
        const QByteArray rest = m_process.readAllStandardOutput() + m_process.readAllStandardError();
        const QString said = QString::fromUtf8(m_said + rest).trimmed();
        return m_process.exitStatus() == QProcess::CrashExit ? said + "\nkilled" : said;
    }

    /// How long its run took, from its beginning on.
    std::chrono::milliseconds runTime() const { return std::chrono::milliseconds(m_running.elapsed()); }

private:
    QProcess m_process;
    QByteArray m_said;
    QElapsedTimer m_running;
};

bool tookOver(const QString& said)
{
    return said.endsWith("\ntaken over");
}

/// The statements of the transaction of a whole take-over, as the program says them.
int statementsOf(const QString& said)
{
    return said.section("statements ", 1).section('\n', 0, 0).toInt();
}

/// Takes a generated predecessor company over into companies of one edition and kills the runs, each of which must
/// leave the company exactly as it was, or, once past its commit, taken over whole.
class KilledTakeOvers {
public:
    explicit KilledTakeOvers(Edition edition) : m_edition(edition)
    {
        writePredecessorCompany(m_predecessor.path(), predecessorCompany);
        IdleCompany twin(edition);
        TakingOver whole(twin, m_predecessor.path(), 0);
        whole.waitForTheRun();
        const QString said = whole.said();
        m_time = whole.runTime();
        m_statements = statementsOf(said);
        m_tookOver = tookOver(said);
        renew();
    }

    /// A whole run on a twin took the company over.
    bool tookOverOnce() const { return m_tookOver; }

    /// Kills a run before seeded statements spread over its transaction, one in each of as many stretches, the last
    /// just before its commit.
    void killBeforeStatements()
    {
        const int stretch = m_statements / killsOfEachKind();
        for (int kill = 0; kill < killsOfEachKind(); ++kill) {
            const int at = kill + 1 == killsOfEachKind() ? m_statements
                                                         : kill * stretch + 1 + static_cast<int>(m_random() % stretch);
            const QString said = TakingOver(*m_books, m_predecessor.path(), at).said();
            ASSERT_EQ(said.toStdString(), "taking over\nkilled") << "before statement " << at << " of " << m_statements;
            ASSERT_EQ(changedTables(m_before, fingerprint(m_books->open()->db)), QStringList())
                << "killed before statement " << at << " of " << m_statements;
        }
    }

    /// Kills a run from outside at seeded moments of the time that a whole run takes after the company is open,
    /// within a statement too. A run that has come to its commit may have taken the company over: then the next run
    /// takes a new one.
    void killAtMoments()
    {
        for (int kill = 0; kill < killsOfEachKind(); ++kill) {
            const auto moment = std::chrono::milliseconds(m_random() % m_time.count());
            TakingOver killed(*m_books, m_predecessor.path(), -m_statements);
            killed.waitForTheRun();
            killed.killAfter(moment);
            const QString said = killed.said();
            const std::unique_ptr<Company> company = m_books->open();
            const QStringList changed = changedTables(m_before, fingerprint(company->db));
            m_inRun += said.endsWith("killed");
            if (changed.isEmpty())
                continue;
            ASSERT_TRUE(said.contains("\ncommitting"))
                << "killed after " << moment.count() << " ms, " << changed.join(' ').toStdString() << " changed";
            ASSERT_NO_FATAL_FAILURE(expectTakenOver(*company));
            ++m_committed;
            renew();
        }
    }

    /// A run after the kills takes the company over.
    void finish()
    {
        const QString said = TakingOver(*m_books, m_predecessor.path(), 0).said();
        ASSERT_TRUE(tookOver(said)) << said.toStdString();
        const std::unique_ptr<Company> company = m_books->open();
        EXPECT_TRUE(changedTables(m_before, fingerprint(company->db)).contains("poh1"));
        expectTakenOver(*company);
        std::cout << "killed " << 2 * killsOfEachKind() << " take-overs of " << m_statements << " statements and "
                  << m_time.count() << " ms each, " << killsOfEachKind() << " before seeded statements and "
                  << killsOfEachKind() << " at seeded moments of the run, " << m_inRun
                  << " of which it did not outlive and " << m_committed << " of which came after its commit"
                  << std::endl;
    }

private:
    static void expectTakenOver(Company& company)
    {
        // The invoice of a row too large is left out; that of an account which cannot be stored comes unposted.
        EXPECT_EQ(company.db.count(Poh1::table()), predecessorCompany.invoices + 1);
        EXPECT_EQ(violatedInvariants(company).join('\n').toStdString(), "");
    }

    void renew()
    {
        m_books = std::make_unique<IdleCompany>(m_edition);
        m_before = fingerprint(m_books->open()->db);
    }

    Edition m_edition;
    QTemporaryDir m_predecessor;
    int m_statements = 0;
    std::chrono::milliseconds m_time{};
    bool m_tookOver = false;
    std::unique_ptr<IdleCompany> m_books;
    Fingerprint m_before;
    std::mt19937 m_random{static_cast<unsigned>(qEnvironmentVariableIntValue("KOLT_SEED"))};
    int m_inRun = 0;
    int m_committed = 0;
};

void killTheTakeOver(Edition edition)
{
    KilledTakeOvers runs(edition);
    ASSERT_TRUE(runs.tookOverOnce());
    ASSERT_NO_FATAL_FAILURE(runs.killBeforeStatements());
    ASSERT_NO_FATAL_FAILURE(runs.killAtMoments());
    runs.finish();
}

} // namespace

TEST(Faults, AKilledTakeOverLeavesTheCompanyAsItWas)
{
    killTheTakeOver(Edition::FullBooks);
}

TEST(Faults, AKilledTakeOverIntoTheTaxRecordsLeavesTheCompanyAsItWas)
{
    killTheTakeOver(Edition::TaxRecords);
}

} // namespace kolt
