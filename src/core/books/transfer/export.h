#pragma once

#include "books/transfer/transfer.h"
#include "store/query.h"

namespace kolt {

/// The records that the query finds in the register's main table, with all that belongs to them.
Package exportPackage(Company& company, const Transfer& transfer, const Query& records);

} // namespace kolt
