/*
 * Shows received orders as a register with nothing to edit: the editing tools are hidden and the
 * fields of the card are read-only. The register is described once as a code list, with its
 * columns, card and page of rows. Dlg_Objed opens the same window as a picker, narrowed to the
 * orders that can be billed.
 */
#include "invoices/lists/lists.h"

#include "app/lookup.h"
#include "app/register/code_list.h"
#include "books/sales/received_orders.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using O = Objpri;

Item orderCard(CodeListEditor&)
{
    // clang-format off
    return Row{
        Form{
            field(O::doklad).readOnly(), field(O::datobj).readOnly(), field(O::icoodb).readOnly(),
            field(O::nazodb).readOnly().width(40), field(O::objednavka).readOnly().width(20),
            field(O::foruhr).readOnly(),
        },
        Form{
            field(O::sklad).readOnly(), field(O::mena).readOnly(), field(O::lsdph).readOnly(),
            field(O::prirazkapr).readOnly(), field(O::prirazkaab).readOnly(), field(O::stredisko).readOnly(),
        },
    };
    // clang-format on
}

// The editor has rows to dereference because receivedOrders() names a row table in .rows; the two
// belong together.
std::vector<Page> rowsPage(CodeListEditor& editor)
{
    using R = Objprir;
    const Fields columns{field(R::oznaceni).width(14),
                         field(R::nazev).width(30),
                         field(R::mjp),
                         field(R::pocetpj),
                         field(R::cenapj),
                         field(R::procento),
                         field(R::dan),
                         field(R::kcrad),
                         field(R::faktura)};
    return {{"Řá&dky", Grid(*editor.rows, columns), editor.rows}};
}

/// The received orders, which another part of the business keeps: a list to look at and pick from.
CodeList receivedOrders()
{
    // The tools are hidden here and the fields locked in orderCard(), so a field added to the card
    // needs its own readOnly().
    return {
        .table = &O::table(),
        .area = "Poh1",
        .pickerCaption = "Vyhledejte přijatou objednávku:",
        .key = O::doklad,
        .columns = {field(O::doklad), field(O::datobj), field(O::icoodb), field(O::nazodb).width(30), field(O::sklad),
                    field(O::mena)},
        .card = orderCard,
        .furtherPages = rowsPage,
        .rows = &Objprir::table(),
        .hiddenTools = editingTools(),
    };
}

} // namespace

std::optional<Record> Dlg_Objed(Aplikace& oApp, const QString& warehouse, const QString& currency)
{
    // The window name must be the one that addReceivedOrders() registers. Warehouse and currency
    // both enter the filter, so orders in another currency are not offered.
    return pickRecord(oApp,
                      {.window = "ObjPri",
                       .key = O::doklad,
                       .tooltip = "Přijaté objednávky",
                       .filter = ordersToBill(warehouse, currency)},
                      {});
}

void addReceivedOrders(Catalogue& catalogue)
{
    addCodeList(catalogue, "ObjPri", receivedOrders());
    catalogue.addMenuEntry({Menu::Receivables, "Přijaté objednávky", "ObjPri", "Poh1"});
}

} // namespace kolt
