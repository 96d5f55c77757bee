/*
 * Makes one chosen database statement throw through the hook `beforeStatement`, and repeats an
 * action with that statement moved on until the action ends before reaching it.
 */
#include "failing_statements.h"

#include "testing.h"

namespace kolt {

std::function<bool()> inTransactionOf(const Database& db)
{
    return [&db] { return db.inTransaction(); };
}

FailingStatement::FailingStatement(Database& db, int failing, const StatementFaults& faults)
    : m_db(db), m_failing(failing)
{
    // The hook keeps `this`, so the destructor has to clear it.
    m_db.beforeStatement = [this, faults] {
        if (faults.counts && !faults.counts())
            return;
        // Equality fails one statement alone: with `failing` 3 the fourth passes, so a rollback
        // still works.
        if (++m_counted != m_failing)
            return;
        if (faults.fault)
            faults.fault();
        throw Error(lostConnection);
    };
}

FailingStatement::~FailingStatement()
{
    m_db.beforeStatement = {};
}

int failEachStatement(Database& db, const std::function<void()>& action, const std::function<void()>& check,
                      const StatementFaults& faults)
{
    int rounds = 0;
    // A step of 10 fails statements 1, 11, 21.
    for (int failing = 1;; failing += faults.step) {
        SCOPED_TRACE(testing::Message() << "statement " << failing << " failing");
        QString error;
        {
            const FailingStatement failure(db, failing, faults);
            error = errorOf(action);
            // The block ends before check(), so that its own statements run without the hook.
            if (!failure.reached()) {
                EXPECT_EQ(error, "") << "the action failed, and no statement of it";
                return rounds;
            }
        }
        ++rounds;
        if (!faults.goesOn && error.isEmpty()) {
            ADD_FAILURE() << "a failed statement was taken for success";
            return rounds;
        }
        if (!faults.goesOn && !faults.fault && error != lostConnection)
            ADD_FAILURE() << "the action failed by another error: " << error.toStdString();
        check();
        if (testing::Test::HasFatalFailure())
            return rounds;
    }
}

} // namespace kolt
