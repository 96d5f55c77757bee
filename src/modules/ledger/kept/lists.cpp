/*
 * Describes three ledger tables as lists to look at and puts them in the catalogue and the
 * ledger's menu. Each is a plain CodeList with its editing tools hidden, so none needs an editor
 * class; only the attachment adds a card and a page of lines. The helper add uses one name for
 * both the list and its menu entry, which keeps the two tied together.
 */
#include "ledger/kept/lists.h"

#include "app/catalogue.h"
#include "app/register/code_list.h"
#include "company/keys/identity.h"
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
    // Unlike the other two lists, this one gives neither a key nor a picker caption.
    return {
        .table = &Uct4::table(),
        .area = "Uct",
        .columns = {option(Uct4::slevyrucne), option(Uct4::pausalem), option(Uct4::pausalem9),
                    field(Uct4::odc1pop).width(30)},
        .hiddenTools = editingTools(),
    };
}

Item attachmentCard(CodeListEditor&)
{
    return shownForm({field(Pri5::rok), field(Pri5::nazev).width(40)});
}

/// A line's text may run long, so it stands in full below the lines.
std::vector<Page> attachmentLines(CodeListEditor& editor)
{
    const Fields columns{field(Pri5e::radek), field(Pri5e::nazev).width(40), field(Pri5e::kcs)};
    // Binding the form to the rows makes it show the current line and not the attachment's head.
    // The page needs editor.rows, so it suits only a list that sets .rows.
    const Item text = shownForm({field(Pri5e::e_t).width(60).lines(4)}).of(*editor.rows);
    return {{"Řá&dky", Stack{Grid(*editor.rows, columns), text}, editor.rows}};
}

CodeList attachmentFive()
{
    return {
        .table = &Pri5::table(),
        .area = "Uct",
        .pickerCaption = "Vyhledejte přílohu:",
        .key = Pri5::rok,
        .columns = {field(Pri5::rok), field(Pri5::nazev).width(40)},
        .card = attachmentCard,
        .furtherPages = attachmentLines,
        .rows = &Pri5e::table(),
        .hiddenTools = editingTools(),
    };
}

/// Only a public-sector organisation's statements have the attachment.
bool isPublicSector(const Company& company)
{
    return company[nVrkTypOrg] == OrganisationType::PublicSector;
}

void add(Catalogue& catalogue, const QString& name, const CodeList& list,
         std::function<bool(const Company&)> offered = {})
{
    addCodeList(catalogue, name, list);
    // The menu shows the table's caption. The condition on the company belongs to the menu entry
    // alone and does not reach the list registered above; without one, an empty function is
    // passed.
    catalogue.addMenuEntry({Menu::Ledger, list.table->caption(), name, list.area, {}, std::move(offered)});
}

} // namespace

void addKeptLedgerLists(Catalogue& catalogue)
{
    add(catalogue, "Uct7", offBalanceRecords());
    add(catalogue, "Uct4", taxReturns());
    add(catalogue, "Pri5", attachmentFive(), isPublicSector);
}

} // namespace kolt
