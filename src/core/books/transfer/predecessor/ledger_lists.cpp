#include "books/transfer/predecessor/ledger_lists.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/ledger.h"

namespace kolt::predecessor {

namespace {

/// The balance of an off-balance account; after a closing it is the account's opening side, and the turnovers start
/// at zero.
void convertOffBalanceAccount(Run& run, const SourceRecord& source, Record& account)
{
    const Decimal balance =
        source.number("MDpoc") + source.number("Kcs") - source.number("Dpoc") - source.number("KcsD");
    account.set(Uct6::zustatek, balance);
    if (!run.clean)
        return;
    account.set(Uct6::kcs, Decimal()).set(Uct6::kcsd, Decimal());
    account.set(Uct6::mdpoc, balance.isNegative() ? Decimal() : balance);
    account.set(Uct6::dpoc, balance.isNegative() ? balance.abs() : Decimal());
}

} // namespace

Loader offBalanceAccounts()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct6",
            .target = &Uct6::table(),
            .emptied = {&Uct6::table()},
            .keyWord = "účet",
            .keyField = "Ucet",
            .convert = convertOffBalanceAccount};
}

} // namespace kolt::predecessor
