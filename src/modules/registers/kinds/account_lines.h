#pragma once

#include "store/table.h"

namespace kolt {

/// An amount of a document with the pair of accounts that a kind posts it to.
struct AccountLine {
    QString caption;
    Column<QString> debit;
    Column<QString> credit;
    /// What the warnings say after "Účet MD".
    QString purpose;
};

const std::vector<AccountLine>& accountLines();

} // namespace kolt
