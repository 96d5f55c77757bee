#pragma once

#include "documents/payments/payments_page.h"
#include "documents/posting/posted_lines.h"

#include <optional>

namespace kolt {

/// The rows of a document's payments page and of its posting page, which its window adds, completes and deletes by
/// the rules of those pages.
struct PaidAndPosted {
    EditedPayments& paid;
    PostedLines& journal;

    /// A new row of either page takes what that page gives it.
    void complete(const Rows& rows, Record& row) const;
    /// Refuses a posting line to a document that is not posted, or to a user who may not change its posting.
    void requireAddable(const Rows& rows) const;
    /// Deletes a payment by its page's rules, true when done; nothing for rows that the window deletes itself, once
    /// a posting line has passed the right to change the posting.
    std::optional<bool> remove(const Rows& rows) const;
};

} // namespace kolt
