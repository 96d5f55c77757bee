/*
 * Supplies look-ups for the accounts file and for the columns of the cash journal.
 */
#include "app/pickers/accounts.h"

#include "schema/ledger.h"

namespace kolt {

CodeSource keptAccounts()
{
    return {"Uct1", Uct1::ucet, "Vyhledání účtu v Souboru účtů."};
}

CodeSource journalColumns(MoneyDirection pv)
{
    const Filter isColumn = matches(Uctosn::ucet, "????*"); // a heading has three characters at most
    // Any direction other than income or expenses adds no condition, so columns of both are
    // offered.
    return {"UctOsns", Uctosn::ucet, "Vyhledání sloupce v definici příjmů a výdajů.",
            pv == MoneyDirection::In || pv == MoneyDirection::Out ? isColumn && Uctosn::pv == pv : isColumn};
}

} // namespace kolt
