#include "bookkeeping.h"
#include "schema/advances.h"
#include "schema/partners.h"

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

/// Eight workstations of one company on their roads, begun together, each awaited until it has ended by itself
/// without a word to its user.
std::vector<const Bookkeeping*> officeAtWork(std::vector<std::unique_ptr<Bookkeeping>>& office,
                                             const TestCompany& books, Bookkeeping::Roads roads)
{
    for (unsigned workstation = 1; workstation <= 8; ++workstation)
        office.push_back(std::make_unique<Bookkeeping>(books, workstation, invoicesEach(), nullptr, roads));
    for (const auto& workstation : office)
        EXPECT_TRUE(workstation->ready()) << workstation->errors.toStdString();
    for (const auto& workstation : office)
        workstation->go();
    std::vector<const Bookkeeping*> all;
    for (const auto& workstation : office) {
        EXPECT_TRUE(workstation->finished(300'000)) << workstation->errors.toStdString();
        EXPECT_EQ(workstation->messages, QStringList());
        all.push_back(workstation.get());
    }
    return all;
}

// Eight workstations issue invoices, pay one another's and correct their payments at once: no number is given twice
// or skipped, no payment is lost, and nobody is shown a deadlock or any other error.
TEST(Faults, EightWorkstationsIssueAndPayInOneCompany)
{
    if (!onPostgres())
        GTEST_SKIP() << "an office shares a company on PostgreSQL";
    TestCompany books;
    std::vector<std::unique_ptr<Bookkeeping>> office;
    const std::vector<const Bookkeeping*> all = officeAtWork(office, books, Bookkeeping::InvoicesAndPayments);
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

// Eight workstations issue advance invoices, save the money that pays them without naming them, and run the customer
// matching run at once, each run pairing what it finds, its own workstation's or another's: no number is given twice
// or skipped, every advance invoice is paid once and in full, and nobody is shown a deadlock or any other error.
TEST(Faults, EightWorkstationsPayAdvanceInvoicesByTheirMatchingRuns)
{
    if (!onPostgres())
        GTEST_SKIP() << "an office shares a company on PostgreSQL";
    TestCompany books;
    books.db.insert(customerCard(books.company));
    std::vector<std::unique_ptr<Bookkeeping>> office;
    const std::vector<const Bookkeeping*> all = officeAtWork(office, books, Bookkeeping::AdvancesByMatching);
    const std::unique_ptr<Company> company = books.anotherWorkstation();
    EXPECT_EQ(breachesAfter(*company, all, 0).join('\n'), "");
    int advances = 0;
    for (const Bookkeeping* workstation : all)
        for (const Id id : workstation->documents.at("poh3")) {
            const Record advance = company->db.get(Poh3::table(), id);
            EXPECT_EQ(advance[Poh3::zaplkcs], advance[Poh3::kcs]) << advance[Poh3::doklad].toStdString();
            EXPECT_EQ(company->db.count(Query(Poh3p::id_hlava == id)), 1) << advance[Poh3::doklad].toStdString();
            ++advances;
        }
    EXPECT_EQ(advances, 8 * invoicesEach());
    std::cout << "8 workstations issued " << advances << " advance invoices, each paid once by a matching run"
              << std::endl;
}

} // namespace kolt
