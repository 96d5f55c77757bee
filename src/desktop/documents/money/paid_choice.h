#pragma once

#include "books/payable_registers.h"

#include <optional>

namespace kolt {

class Aplikace;

/// Lets the user choose one of several unpaid documents that have the same symbol. Nothing when they cancel.
std::optional<Nalezy> chooseAmong(Aplikace& oApp, const std::vector<Nalezy>& found);

} // namespace kolt
