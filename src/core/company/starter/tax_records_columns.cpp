/*
 * Builds the columns of the tax-records journal as `Uctosn` records, the table that holds the
 * chart of accounts under full bookkeeping. addStarterData() therefore inserts one or the other.
 * The default document kinds name these columns by their codes, so a column may be removed or
 * renamed only together with its use there.
 */
#include "company/starter/records.h"
#include "schema/ledger.h"

namespace kolt::starter {

namespace {

enum TaxEffect { OutsideTaxBase, InTaxBase };

/// A code of two characters heads the columns that begin with it, and takes no entries.
struct JournalColumn {
    // The closing dot is part of the code: `3.` heads `3.01.` to `3.06.`, while a `3` without it
    // would not match.
    const char* code;
    // `P` for income, `V` for expenses. It is empty for the headings `1.` and `6.`, under which
    // there are columns of both directions.
    const char* direction;
    const char* name;
    // Each row states it for itself; nothing passes it down from a heading.
    TaxEffect tax = OutsideTaxBase;
};

// Imported books refer to the columns by these codes.
constexpr JournalColumn columns[] = {
    {"1.", "", "Průběžné položky"},
    {"1.05.", "V", "Průběžné položky - výdej"},
    {"1.06.", "P", "Průběžné položky - příjem"},
    {"2.", "P", "Příjmy zahrnované do základu daně", InTaxBase},
    {"2.01.", "P", "Prodej zboží", InTaxBase},
    {"2.02.", "P", "Prodej výrobků a služeb", InTaxBase},
    {"2.03.", "P", "Ostatní zdanitelné příjmy", InTaxBase},
    {"3.", "V", "Výdaje zahrnované do základu daně", InTaxBase},
    {"3.01.", "V", "Nákup materiálu", InTaxBase},
    {"3.02.", "V", "Nákup zboží", InTaxBase},
    {"3.03.", "V", "Mzdy", InTaxBase},
    {"3.04.", "V", "Sociální a zdravotní pojištění", InTaxBase},
    {"3.05.", "V", "Provozní režie", InTaxBase},
    {"3.06.", "V", "Ostatní daňové výdaje", InTaxBase},
    {"4.", "P", "Příjmy nezahrnované do základu daně"},
    {"4.01.", "P", "DPH přijatá"},
    {"4.02.", "P", "Vklady podnikatele"},
    {"4.03.", "P", "Přijaté úvěry a zápůjčky"},
    {"4.04.", "P", "Příjmy zdaněné srážkou"},
    {"4.05.", "P", "Ostatní nezdanitelné příjmy"},
    {"5.", "V", "Výdaje nezahrnované do základu daně"},
    {"5.01.", "V", "DPH zaplacená"},
    {"5.02.", "V", "Nákup dlouhodobého majetku"},
    {"5.03.", "V", "Daň z příjmů"},
    {"5.04.", "V", "Osobní spotřeba"},
    {"5.05.", "V", "Splátky úvěrů a zápůjček"},
    {"5.06.", "V", "Poskytnuté dary"},
    {"5.07.", "V", "Ostatní nedaňové výdaje"},
    {"6.", "", "Uzávěrkové úpravy"},
    {"6.01.", "P", "Uzávěrkové úpravy příjmů", InTaxBase},
    {"6.02.", "V", "Odpisy a uzávěrkové úpravy výdajů", InTaxBase},
};

} // namespace

Records taxRecordsColumns()
{
    Records records;
    for (const JournalColumn& column : columns) {
        // `dodane` is true for the columns in the tax base, so `2.01.` gets true and `4.01.`
        // false.
        records.push_back(Record(Uctosn::table())
                              .set(Uctosn::ucet, column.code)
                              .set(Uctosn::pv, column.direction)
                              .set(Uctosn::nazev, column.name)
                              .set(Uctosn::dodane, column.tax == InTaxBase));
    }
    return records;
}

} // namespace kolt::starter
