#include "bookkeeping.h"

#include <gtest/gtest.h>

#include <iostream>

namespace kolt {

namespace {

/// KOLT_OFFICE_INVOICES asks for a longer run; CI has each workstation issue a few.
int invoicesEach()
{
    const int asked = qEnvironmentVariableIntValue("KOLT_OFFICE_INVOICES");
    return asked > 0 ? asked : 6;
}

} // namespace

// Eight workstations issue invoices, pay one another's and correct their payments at once: no number is given twice
// or skipped, no payment is lost, and nobody is shown a deadlock or any other error.
TEST(Faults, EightWorkstationsIssueAndPayInOneCompany)
{
    if (!onPostgres())
        GTEST_SKIP() << "an office shares a company on PostgreSQL";
    TestCompany books;
    std::vector<std::unique_ptr<Bookkeeping>> office;
    for (unsigned workstation = 1; workstation <= 8; ++workstation)
        office.push_back(std::make_unique<Bookkeeping>(books, workstation, invoicesEach()));
    for (const auto& workstation : office)
        ASSERT_TRUE(workstation->ready()) << workstation->errors.toStdString();
    for (const auto& workstation : office)
        workstation->go();
    std::vector<const Bookkeeping*> all;
    for (const auto& workstation : office) {
        EXPECT_TRUE(workstation->finished(300'000)) << workstation->errors.toStdString();
        EXPECT_EQ(workstation->messages, QStringList());
        all.push_back(workstation.get());
    }
    const std::unique_ptr<Company> company = books.anotherWorkstation();
    EXPECT_EQ(breachesAfter(*company, all, 0).join('\n'), "");
    int payments = 0;
    int corrections = 0;
    int refusals = 0;
    for (const Bookkeeping* workstation : all) {
        payments += workstation->payments;
        corrections += workstation->corrections;
        refusals += workstation->refusals;
    }
    std::cout << "8 workstations issued " << 8 * invoicesEach() << " invoices, paid " << payments
              << " times and corrected " << corrections << " payments; an invoice being paid elsewhere was refused "
              << refusals << " times" << std::endl;
}

} // namespace kolt
