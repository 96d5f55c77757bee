#pragma once

namespace kolt {

class Catalogue;

/// The movements on the off-balance accounts, the tax return and the attachment 5 of a public-sector organisation's
/// statements, which the company keeps as its predecessor kept them: lists to look at, in the ledger's menu.
void addKeptLedgerLists(Catalogue& catalogue);

} // namespace kolt
