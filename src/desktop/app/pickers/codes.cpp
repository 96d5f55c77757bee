#include "app/pickers/codes.h"

#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/references.h"

namespace kolt {

CodeSource centres()
{
    return {"CisStred", Cisstred::stred, "Vyhledání střediska v Seznamu středisek."};
}

CodeSource activities()
{
    return {"CisAkt", Cisakt::aktivita, "Vyhledání aktivity v Číselníku aktivit."};
}

CodeSource jobs()
{
    return {"Zak1", Zak1::zakazka, "Vyhledání zakázky v Evidenci zakázek."};
}

CodeSource accounts()
{
    return {"UctOsn", Uctosn::ucet, "Vyhledání účtu v Účtové osnově."};
}

} // namespace kolt
