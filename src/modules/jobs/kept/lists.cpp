/*
 * Describes the performed services and the issued orders as code lists, each with overview
 * columns, a card, a page of rows and a caption for its picker. The editing tools are hidden in
 * both. A CodeList value names the tables and the functions that build the pages from a
 * CodeListEditor, and addKeptJobLists registers both values with their menu entries.
 */
#include "jobs/kept/lists.h"

#include "app/catalogue.h"
#include "app/register/code_list.h"
#include "schema/received_orders.h"

namespace kolt {
namespace {

// The editor goes unused, but the parameter has to stay: .card takes a function of this shape.
Item servicesCard(CodeListEditor&)
{
    return shownForm({field(Vyk2::doklad), field(Vyk2::datum), field(Vyk2::zakazka), field(Vyk2::kcs)});
}

std::vector<Page> servicesRows(CodeListEditor& editor)
{
    const Fields columns{field(Vyk2r::vykon).width(14), field(Vyk2r::nazev).width(40), field(Vyk2r::pocet),
                         field(Vyk2r::kcs)};
    // Dereferences editor.rows, so a page like this belongs only to a list that names a .rows
    // table.
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

CodeList performedServices()
{
    // The .rows table has to be the one whose columns servicesRows shows, here Vyk2r.
    return {
        .table = &Vyk2::table(),
        .area = "Zak",
        .pickerCaption = "Vyhledejte doklad provedených výkonů:",
        .key = Vyk2::doklad,
        .columns = {field(Vyk2::doklad), field(Vyk2::datum), field(Vyk2::zakazka), field(Vyk2::kcs)},
        .card = servicesCard,
        .furtherPages = servicesRows,
        .rows = &Vyk2r::table(),
        .hiddenTools = editingTools(),
    };
}

Item orderCard(CodeListEditor&)
{
    return shownForm({field(Obj2::doklad), field(Obj2::datum), field(Obj2::icodod), field(Obj2::nazdod).width(40),
                      field(Obj2::vykryto)});
}

std::vector<Page> orderRows(CodeListEditor& editor)
{
    const Fields columns{field(Obj2r::material).width(14), field(Obj2r::nazev).width(40), field(Obj2r::mer_jed),
                         field(Obj2r::pocet), field(Obj2r::pocet_vyd)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

CodeList issuedOrders()
{
    // Pairs Obj2 with the rows of Obj2r, as orderRows expects; the overview gives the name 30
    // characters, the card 40.
    return {
        .table = &Obj2::table(),
        .area = "Obj",
        .pickerCaption = "Vyhledejte vydanou objednávku:",
        .key = Obj2::doklad,
        .columns = {field(Obj2::doklad), field(Obj2::datum), field(Obj2::icodod), field(Obj2::nazdod).width(30),
                    field(Obj2::vykryto)},
        .card = orderCard,
        .furtherPages = orderRows,
        .rows = &Obj2r::table(),
        .hiddenTools = editingTools(),
    };
}

} // namespace

void addKeptJobLists(Catalogue& catalogue)
{
    // The key is given twice, to the list and to its menu entry, and the two have to agree for the
    // entry to open the list.
    addCodeList(catalogue, "Vyk2", performedServices());
    catalogue.addMenuEntry({Menu::Lists, Vyk2::table().caption(), "Vyk2", "Zak"});
    addCodeList(catalogue, "Obj2", issuedOrders());
    catalogue.addMenuEntry({Menu::Payables, Obj2::table().caption(), "Obj2", "Obj"});
}

} // namespace kolt
