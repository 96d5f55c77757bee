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

} // namespace

// A process killed at a random moment of its work leaves each document whole or absent, and what it committed stays.
TEST(Faults, AKilledSaveLeavesEachDocumentWholeOrAbsent)
{
    TestCompany books;
    std::mt19937 random(qEnvironmentVariableIntValue("KOLT_SEED"));
    std::vector<std::unique_ptr<Bookkeeping>> killed;
    int whole = 0;
    int stored = 0;
    int inSave = 0;
    for (int kill = 1; kill <= kills(); ++kill) {
        auto& process = *killed.emplace_back(std::make_unique<Bookkeeping>(books, kill, 0));
        ASSERT_TRUE(process.ready()) << process.errors.toStdString();
        process.go();
        QThread::usleep(random() % 100'000);
        process.kill();
        ASSERT_EQ(process.errors, "");
        ASSERT_EQ(process.messages, QStringList());

        std::vector<const Bookkeeping*> all;
        for (const auto& each : killed)
            all.push_back(each.get());
        const std::unique_ptr<Company> company = books.anotherWorkstation();
        ASSERT_EQ(breachesAfter(*company, all, kill).join('\n'), "") << "kill " << kill;
        const int unsaid = unsaidDocuments(*company, all);
        ASSERT_LE(unsaid, whole + 1) << "kill " << kill;
        whole = unsaid;
        stored += static_cast<int>(process.invoices.size()) + process.payments;
        inSave += process.saving;
    }
    std::cout << "killed " << kills() << " times, " << inSave << " of them in a save, after " << stored
              << " saved documents; the document in hand was found whole " << whole << " times and absent "
              << kills() - whole << " times" << std::endl;
}

} // namespace kolt
