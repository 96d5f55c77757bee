#pragma once

#include "books/posting/posting_request.h"

namespace kolt {

/// The lines that a request gives under a document kind, as records of `lines`: with accounts in the journal of
/// full books, with columns in those of tax records.
Records postingLines(Company& company, const PostingRequest& request, const Record& kind, const Table& lines);

} // namespace kolt
