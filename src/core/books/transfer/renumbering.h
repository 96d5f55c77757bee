#pragma once

#include "books/transfer/transfer.h"

namespace kolt {

/// Gives the package's records ids reserved in the company, and makes every link follow its record, find it again by
/// its number, or empty. Only the pairings of money documents still hold ids of the sender; see Pairings.
void renumber(Company& company, const Transfer& transfer, Package& package);

} // namespace kolt
