#include "ledger/kept/lists.h"

#include "app/catalogue.h"
#include "app/register/code_list.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

CodeList offBalanceRecords()
{
    return {
        .table = &Uct7::table(),
        .area = "Uct",
        .pickerCaption = "Vyhledejte doklad:",
        .key = Uct7::doklad,
        .columns = {field(Uct7::datum), field(Uct7::doklad), field(Uct7::ucet), field(Uct7::stred),
                    field(Uct7::obsah).width(30), field(Uct7::kcs), field(Uct7::kcsd)},
        .hiddenTools = editingTools(),
    };
}

/// The return keeps its options as 1 for no and 2 for yes.
Field option(const Column<int>& column)
{
    return field(column).options({{1, "ne"}, {2, "ano"}});
}

CodeList taxReturns()
{
    return {
        .table = &Uct4::table(),
        .area = "Uct",
        .columns = {option(Uct4::slevyrucne), option(Uct4::pausalem), option(Uct4::pausalem9),
                    field(Uct4::odc1pop).width(30)},
        .hiddenTools = editingTools(),
    };
}

void add(Catalogue& catalogue, const QString& name, const CodeList& list)
{
    addCodeList(catalogue, name, list);
    catalogue.addMenuEntry({Menu::Ledger, list.table->caption(), name, list.area});
}

} // namespace

void addKeptLedgerLists(Catalogue& catalogue)
{
    add(catalogue, "Uct7", offBalanceRecords());
    add(catalogue, "Uct4", taxReturns());
}

} // namespace kolt
