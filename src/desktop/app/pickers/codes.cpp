/*
 * Builds the descriptions by which windows look up codes: the register, the field whose value is
 * taken and the title of the search. Some add a filter on what is offered. Each call returns a new
 * object, so a caller may change its key or filter without affecting other windows.
 */
#include "app/pickers/codes.h"

#include "company/company.h"
#include "company/keys/posting.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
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

CodeSource unfinishedJobs()
{
    CodeSource source = jobs();
    // An empty completion date marks an unfinished job. The filter goes into `offered` alone; the
    // rest of the source stays as in `jobs`.
    source.offered = Zak1::splneno == Date();
    return source;
}

CodeSource openJobs(const Company& company)
{
    CodeSource source = jobs();
    // Without this setting no filter is added here, and completed jobs are offered as well.
    if (company[lVrkNesplZak])
        source.offered = Zak1::splneno == Date();
    return source;
}

CodeSource accounts()
{
    return {"UctOsn", Uctosn::ucet, "Vyhledání účtu v Účtové osnově."};
}

CodeSource units()
{
    return {"CisMj", Cismj::mer_jed, "Vyhledání měrné jednotky v číselníku."};
}

CodeSource warehouses(const Filter& allowed)
{
    return {"CisSkl1", Cisskl::sklad, "Vyhledání skladu v Číselníku skladů.", allowed};
}

CodeSource employees()
{
    return {"Perzon", Perzon::oscislo, "Vyhledání pracovníka v Personalistice."};
}

CodeSource educationLevels()
{
    return {"CisVzdel", Cisvzdel::kod_vzd, "Vyhledání stupně vzdělání v číselníku."};
}

CodeSource countries()
{
    return {"CisZemi", Ciszemi::kod2, "Vyhledání státu v Číselníku zemí."};
}

CodeSource places()
{
    return {"CisPsc", Cispsc::misto, "Vyhledání místa v Číselníku PSČ."};
}

CodeSource reverseChargeCodes()
{
    return {"CisPDP", Cispdp::kod, "Vyhledání kódu přenesení daňové povinnosti."};
}

CodeSource taxOffices()
{
    return {"CisFu", Cisfu::finurad, "Vyhledání úřadu v Seznamu finančních úřadů."};
}

CodeSource currencies()
{
    return {"Kurzy", Kurzy::mena, "Vyhledání měny v Kurzovním lístku."};
}

} // namespace kolt
