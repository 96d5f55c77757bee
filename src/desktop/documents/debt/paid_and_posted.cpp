/*
 * Tells the rows of the two pages apart by the address of the `Rows` object, so callers must pass
 * the page's own object and not a copy; other rows go through untouched.
 */
#include "documents/debt/paid_and_posted.h"

namespace kolt {

void PaidAndPosted::complete(const Rows& rows, Record& row) const
{
    if (&rows == &paid.rows)
        paid.complete(row);
    if (&rows == &journal.rows)
        journal.complete(row);
}

void PaidAndPosted::requireAddable(const Rows& rows) const
{
    if (&rows == &journal.rows)
        journal.requirePosted();
}

std::optional<bool> PaidAndPosted::remove(const Rows& rows) const
{
    if (&rows == &paid.rows)
        return paid.removeCurrent();
    if (&rows == &journal.rows)
        journal.requireRight();
    return std::nullopt;
}

} // namespace kolt
