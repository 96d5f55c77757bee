#include "books/invariants.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/starter_data.h"
#include "schema/invoices.h"
#include "schema/system.h"
#include "support/predecessor_files.h"
#include "support/scratch_database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace kolt {

namespace {

/// KOLT_KILLS asks for the long run; CI kills a few times.
int kills()
{
    const int asked = qEnvironmentVariableIntValue("KOLT_KILLS");
    return asked > 0 ? asked : 8;
}

/// A small predecessor company: its invoices, each of two rows, paid by half and posted, among further journal lines.
const PredecessorCompany predecessorCompany{.invoices = 120, .rowsEach = 2, .partners = 30, .journalLines = 300};

enum class Edition { FullBooks, TaxRecords };

/// A company that the test holds open only while it looks at it: the take-over wants it for itself alone.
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

/// What kolt-taking-over said, its standard output and then its standard error, after it has ended; "killed" where
/// it ended by its kill.
QString takeOverIn(const IdleCompany& books, const QString& predecessor, int kill)
{
    QStringList arguments{books.scratch.folder(), predecessor, QString::number(kill)};
    if (const auto* file = std::get_if<DatabaseFile>(&books.scratch.location()))
        arguments << "sqlite" << file->path;
    else
        arguments << "postgres" << std::get<DatabaseServer>(books.scratch.location()).host
                  << std::get<DatabaseServer>(books.scratch.location()).database;
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/kolt-taking-over", arguments);
    process.waitForFinished(300'000);
    const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    return process.exitStatus() == QProcess::CrashExit && said.isEmpty() ? "killed" : said;
}

bool tookOver(const QString& said)
{
    return said.endsWith("\ntaken over");
}

/// The statements of the transaction of a whole take-over, as the program says them.
int statementsOf(const QString& said)
{
    return said.section("statements ", 1).section('\n', 0, 0).toInt();
}

/// A digest of each table of the company, of every field of every record.
using Fingerprint = std::map<QString, QByteArray>;

Fingerprint fingerprint(Database& db)
{
    Fingerprint tables;
    for (const Table* table : db.tables()) {
        QCryptographicHash digest(QCryptographicHash::Sha256);
        db.forEach(Query(*table).orderBy(idColumn), [&](const Record& record) {
            for (const ColumnInfo& info : table->columns())
                digest.addData((record.value(info.column).toPlain() + '\t').toUtf8());
            digest.addData("\n");
        });
        tables[table->name()] = digest.result();
    }
    return tables;
}

QStringList changedTables(const Fingerprint& before, const Fingerprint& after)
{
    QStringList changed;
    for (const auto& [table, digest] : after)
        if (before.at(table) != digest)
            changed << table;
    return changed;
}

/// Takes a generated predecessor company over into a company of the edition and kills the run at seeded statements
/// spread over its transaction, the last one just before its commit: after each kill the company is exactly as it
/// was. A run after them takes it over, and the books hold.
void killTheTakeOver(Edition edition)
{
    QTemporaryDir predecessor;
    writePredecessorCompany(predecessor.path(), predecessorCompany);
    int statements = 0;
    {
        IdleCompany twin(edition);
        const QString said = takeOverIn(twin, predecessor.path(), 0);
        ASSERT_TRUE(tookOver(said)) << said.toStdString();
        statements = statementsOf(said);
    }
    IdleCompany books(edition);
    const Fingerprint before = fingerprint(books.open()->db);
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    std::vector<int> killedAt;
    for (int kill = 0; kill < kills(); ++kill) {
        // One at random in each of as many stretches of the run, and the last before the commit.
        const int stretch = statements / kills();
        const int at = kill + 1 == kills() ? statements : kill * stretch + 1 + static_cast<int>(random() % stretch);
        killedAt.push_back(at);
        const QString said = takeOverIn(books, predecessor.path(), at);
        ASSERT_EQ(said.toStdString(), "killed") << "killed before statement " << at << " of " << statements;
        ASSERT_EQ(changedTables(before, fingerprint(books.open()->db)), QStringList())
            << "killed before statement " << at << " of " << statements;
    }

    const QString said = takeOverIn(books, predecessor.path(), 0);
    ASSERT_TRUE(tookOver(said)) << said.toStdString();
    const std::unique_ptr<Company> company = books.open();
    EXPECT_EQ(company->db.count(Poh1::table()), predecessorCompany.invoices);
    EXPECT_TRUE(changedTables(before, fingerprint(company->db)).contains("poh1"));
    EXPECT_EQ(violatedInvariants(*company).join('\n').toStdString(), "");
    std::cout << "killed " << kills() << " take-overs of " << statements << " statements each, before statements";
    for (const int at : killedAt)
        std::cout << " " << at;
    std::cout << std::endl;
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
