/*
 * Shows the monthly payroll closings as a code list to look at and pick from, with a card, a page
 * of rows and the editing tools hidden. addPayrollClosings describes the list, registers it and
 * puts it in the menu.
 */
#include "jobs/payroll/list.h"

#include "app/register/code_list.h"
#include "schema/payroll.h"

namespace kolt {
namespace {

Item closingCard(CodeListEditor&)
{
    // Each field is marked read-only by itself, so a field added here needs the mark as well.
    return Row{
        Form{field(Mzd6::doklad).readOnly(), field(Mzd6::datum).readOnly(), field(Mzd6::datzaver).readOnly(),
             field(Mzd6::mesic).readOnly(), field(Mzd6::rok).readOnly()},
        Form{field(Mzd6::variabil).readOnly(), field(Mzd6::obsah).readOnly().width(40), field(Mzd6::kcs).readOnly()},
    };
}

std::vector<Page> rowsPage(CodeListEditor& editor)
{
    // The columns come from Mzd6r, the table given as .rows below; the two have to change
    // together.
    const Fields columns{field(Mzd6r::zakazka), field(Mzd6r::obsah).width(40), field(Mzd6r::kcs)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

} // namespace

void addPayrollClosings(Catalogue& catalogue)
{
    addCodeList(catalogue, "Mzd6",
                {
                    .table = &Mzd6::table(),
                    .area = "Zak",
                    .pickerCaption = "Vyhledejte mzdovou závěrku:",
                    .key = Mzd6::doklad,
                    .columns = {field(Mzd6::datum), field(Mzd6::doklad), field(Mzd6::datzaver), field(Mzd6::mesic),
                                field(Mzd6::rok), field(Mzd6::variabil), field(Mzd6::kcs), field(Mzd6::obsah)},
                    .card = closingCard,
                    .furtherPages = rowsPage,
                    .rows = &Mzd6r::table(),
                    .hiddenTools = editingTools(),
                });
    // The key has to match the one given to addCodeList above.
    catalogue.addMenuEntry({Menu::Lists, "Měsíční mzdové závěrky", "Mzd6", "Zak"});
}

} // namespace kolt
