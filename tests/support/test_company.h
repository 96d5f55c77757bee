#pragma once

#include "company/company.h"
#include "support/memory_platform.h"
#include "support/scratch_database.h"

#include <deque>

namespace kolt {

/// A new company with its starter data and an administrator logged in, on 10 March 2026.
class TestCompany {
public:
    enum Edition { FullBooks, TaxRecords };

    explicit TestCompany(Edition edition = FullBooks, bool postgres = onPostgres());

    /// The same company, opened once more.
    std::unique_ptr<Company> anotherWorkstation();

    /// The texts of the messages shown so far.
    QStringList messages;
    /// Their titles, in the same order.
    QStringList titles;
    /// The answers to the next questions; without one, a question gets its preferred answer.
    std::deque<Answer> answers;

    const std::shared_ptr<MemoryDesktop> desktop = std::make_shared<MemoryDesktop>();
    ScratchDatabase scratch;
    Installation installation;
    Company company;
    Database& db = company.db;

private:
    Answer show(const Message& message);
};

} // namespace kolt
