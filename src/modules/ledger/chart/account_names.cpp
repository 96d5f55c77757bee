#include "ledger/chart/account_names.h"

#include "schema/ledger.h"

namespace kolt {

AccountNames accountNames(Database& db)
{
    AccountNames names;
    for (const Values& row : db.rows(Uctosn::table(), {Uctosn::ucet, Uctosn::nazev}))
        names[row[0].text()] = row[1].text();
    return names;
}

} // namespace kolt
