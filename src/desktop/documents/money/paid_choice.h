#pragma once

#include "books/payments/payable_registers.h"

#include <QString>
#include <optional>

namespace kolt {

class Aplikace;

/// Lets the user choose one of the unpaid documents, by default of several that have the same symbol. Nothing when
/// they cancel or there is none.
std::optional<Nalezy> chooseAmong(Aplikace& oApp, const std::vector<Nalezy>& found, const QString& title = {});

} // namespace kolt
