#pragma once

#include "books/transfer/transfer.h"
#include "store/query.h"

namespace kolt {

/// The records that the query finds in the register's main table, with all that belongs to them. What the register
/// asks of the package, the answerer answers.
Package exportPackage(Company& company, const Transfer& transfer, const Query& records,
                      const Answerer& answerer = preferredAnswers());

/// The same, written into the folder a few documents at a time, so that a package of any size takes little memory; a
/// register that adjusts its package as a whole is written whole. Gives the number of records of the main table.
qsizetype savePackage(Company& company, const Transfer& transfer, const Query& records, const QString& folder,
                      const Answerer& answerer = preferredAnswers());

} // namespace kolt
