#pragma once

#include "store/database.h"

#include <QString>

#include <functional>

// A save tried against failure: its first statement fails, then its second and so on, and after each failure the test
// checks that the save has changed nothing.

namespace kolt {

/// The text of what a failing statement throws, as a lost connection would.
inline const QString lostConnection = "Výpadek";

/// Which statements of an action count, and what the failing one throws.
struct StatementFaults {
    /// Whether a statement counts; every one does where this is not given.
    std::function<bool()> counts;
    /// Thrown by the failing statement; an Error of `lostConnection` where this is not given.
    std::function<void()> fault;
    /// Fails every `step`-th statement only, for an action of very many.
    int step = 1;
    /// The action goes on past a failed statement, as a batch does that leaves out the document it was saving.
    bool goesOn = false;
};

/// Counts only the statements within a transaction, leaving alone what is read before it and after.
std::function<bool()> inTransactionOf(const Database& db);

/// Fails statement `failing` of those that count, for as long as it lives.
class FailingStatement {
public:
    FailingStatement(Database& db, int failing, const StatementFaults& faults = {});
    FailingStatement(const FailingStatement&) = delete;
    ~FailingStatement();

    /// Whether the failing statement came.
    bool reached() const { return m_counted >= m_failing; }

private:
    Database& m_db;
    int m_failing;
    int m_counted = 0;
};

/// Runs the action with its first statement failing, then its second and so on, until it comes to its end before the
/// failing statement: that round must go through. Each round before it must fail by the failing statement and by
/// nothing else, unless the action goes on past it; after each, `check` asserts what the failure has left.
/// A fatal failure ends the rounds. Gives the number of rounds that failed a statement.
int failEachStatement(Database& db, const std::function<void()>& action, const std::function<void()>& check,
                      const StatementFaults& faults = {});

} // namespace kolt
