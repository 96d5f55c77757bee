#include "ledger/module.h"

#include "app/register/code_list.h"
#include "company/keys/edition.h"
#include "ledger/journal/window.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

bool keepsFullBooks(const Company& company)
{
    return !company[lVrkDanEvid];
}

} // namespace

void addLedgerModule(Catalogue& catalogue)
{
    catalogue.addRegister("Uct2", journalLayout, false);
    catalogue.addRegister("Uct2Archiv", journalLayout, true);
    addCodeList(catalogue, "UctOsn",
                {.table = &Uctosn::table(),
                 .area = "Uct",
                 .pickerCaption = "Vyhledejte účet:",
                 .key = Uctosn::ucet,
                 .transferable = true});
    addCodeList(catalogue, "UctOsns",
                {.table = &Uctosn::table(),
                 .area = "Uct",
                 .pickerCaption = "Vyhledejte sloupec:",
                 .key = Uctosn::ucet,
                 .columns = {field("Sloupec", Uctosn::ucet), field("Název", Uctosn::nazev), field(Uctosn::pv)}});
    addCodeList(catalogue, "Uct1", {.table = &Uct1::table(), .area = "Uct", .key = Uct1::ucet});

    catalogue.addMenuEntry({Menu::Ledger, "Účetní deník", "Uct2", "Uct", {}, keepsFullBooks});
    catalogue.addMenuEntry({Menu::Ledger, "Účtová osnova", "UctOsn", "Uct"});
    catalogue.addMenuEntry({Menu::Ledger, "Účetní deník", "Uct2Archiv", "Uct", {}, keepsFullBooks, "Archiv"});
}

} // namespace kolt
