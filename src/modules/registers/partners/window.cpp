#include "registers/partners/window.h"

#include "app/register/code_list.h"
#include "registers/partners/editor.h"

namespace kolt {

namespace {

Fields overviewColumns(const frmCisIco& editor)
{
    if (editor.choice().lSdluhem)
        return {field(Cisico::nazev), field(Cisico::misto), field(Cisico::ico), field(Cisico::dluzi),
                field(Cisico::nezaplatil)};
    return {field(Cisico::nazev), field(Cisico::ico), field("Číslo účtu", Cisico::ucet), field(Cisico::iban)};
}

RegisterLayout partnersLayout(frmCisIco& editor)
{
    const auto gridOf = [](Rows& rows) { return Grid(rows, captionedFields(rows.table())); };
    return {.columns = overviewColumns(editor),
            .pages = {{"&Karta", Form{field(Cisico::ico), field(Cisico::nazev), field(Cisico::dic)}},
                      {"K&ontakty", gridOf(editor.contacts), &editor.contacts},
                      {"&Bankovní účty", gridOf(editor.accounts), &editor.accounts}},
            .firstPage = editor.contactChoice() && !editor.contactChoice()->lZacniNa1Page ? "Kontakty" : ""};
}

} // namespace

void addPartners(Catalogue& catalogue)
{
    catalogue.addRegister("CisIco", partnersLayout);
    catalogue.addMenuEntry({Menu::Lists, "Číselník organizací", "CisIco", "CisICO"});
}

} // namespace kolt
