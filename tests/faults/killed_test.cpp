#include "bookkeeping.h"

#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace kolt {

namespace {

/// KOLT_KILLS asks for the long run; CI kills a few times.
int kills()
{
    const int asked = qEnvironmentVariableIntValue("KOLT_KILLS");
    return asked > 0 ? asked : 12;
}

/// What the kills have found.
struct Tally {
    int kills = 0;
    /// Those that came while a save was under way.
    int inSave = 0;
    /// The documents that the killed processes said they had saved.
    int stored = 0;
    /// How often the document in hand was there, saved but not yet told of.
    int whole = 0;
};

/// Kills processes at work on the company `count` times, and checks the books after each.
void killOn(TestCompany& books, int count, std::mt19937& random, Tally& tally)
{
    std::vector<std::unique_ptr<Bookkeeping>> processes;
    std::vector<const Bookkeeping*> killed;
    int unsaid = 0;
    for (int kill = 1; kill <= count; ++kill) {
        Bookkeeping& process = *processes.emplace_back(std::make_unique<Bookkeeping>(books, ++tally.kills, 0));
        ASSERT_TRUE(process.ready()) << process.errors.toStdString();
        process.go();
        QThread::usleep(random() % 100'000);
        process.kill();
        ASSERT_EQ(process.errors, "");
        ASSERT_EQ(process.messages, QStringList());
        killed.push_back(&process);

        const std::unique_ptr<Company> company = books.anotherWorkstation();
        ASSERT_EQ(breachesAfter(*company, killed, kill).join('\n'), "") << "kill " << tally.kills;
        const int unsaidNow = unsaidDocuments(*company, killed);
        ASSERT_LE(unsaidNow, unsaid + 1) << "kill " << tally.kills;
        tally.whole += unsaidNow - unsaid;
        unsaid = unsaidNow;
        tally.stored += static_cast<int>(process.invoices.size()) + process.payments;
        for (const auto& [table, ids] : process.documents)
            tally.stored += static_cast<int>(ids.size());
        tally.inSave += process.saving;
    }
}

} // namespace

// A process killed at a random moment of its work leaves each document whole or absent, and what it committed stays.
TEST(Faults, AKilledSaveLeavesEachDocumentWholeOrAbsent)
{
    constexpr int killsPerCompany = 20; // a larger company only makes each check slower
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    Tally tally;
    while (tally.kills < kills()) {
        TestCompany books;
        ASSERT_NO_FATAL_FAILURE(killOn(books, std::min(killsPerCompany, kills() - tally.kills), random, tally));
    }
    std::cout << "killed " << tally.kills << " times, " << tally.inSave << " of them in a save, after " << tally.stored
              << " saved documents; the document in hand was found whole " << tally.whole << " times and absent "
              << tally.kills - tally.whole << " times" << std::endl;
}

} // namespace kolt
