#pragma once

namespace kolt {

class Catalogue;

/// The movements on the off-balance accounts and the tax return, which the company keeps as its predecessor kept
/// them: lists to look at, in the ledger's menu.
void addKeptLedgerLists(Catalogue& catalogue);

} // namespace kolt
