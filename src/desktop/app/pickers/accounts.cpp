#include "app/pickers/accounts.h"

#include "schema/ledger.h"

namespace kolt {

CodeSource keptAccounts()
{
    return {"Uct1", Uct1::ucet, "Vyhledání účtu v Souboru účtů."};
}

CodeSource journalColumns(const QString& pv)
{
    const Filter isColumn = matches(Uctosn::ucet, "????*"); // a heading has three characters at most
    return {"UctOsns", Uctosn::ucet, "Vyhledání sloupce v definici příjmů a výdajů.",
            pv == "P" || pv == "V" ? isColumn && Uctosn::pv == pv : isColumn};
}

} // namespace kolt
