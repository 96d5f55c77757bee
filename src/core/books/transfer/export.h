#pragma once

#include "books/transfer/transfer.h"
#include "store/query.h"

namespace kolt {

/// The records that the query finds in the register's main table, with all that belongs to them. What the register
/// asks of the package, the answerer answers.
Package exportPackage(Company& company, const Transfer& transfer, const Query& records,
                      const Answerer& answerer = preferredAnswers());

} // namespace kolt
