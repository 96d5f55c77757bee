/*
 * Assembles the cash book's window from an overview grid, the detail pages, an extra button and a
 * row tint. cashBookLayout gathers the parts made by the helpers above it and hands them over as
 * one RegisterLayout. The tint callback keeps a reference to the editor, so the editor must
 * outlive the layout.
 */
#include "cash/book/window.h"

#include "app/pickers/branches.h"
#include "cash/book/goods_rows_page.h"
#include "cash/book/header_page.h"
#include "cash/book/rows_page.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

Fields overviewColumns()
{
    // clang-format off
    return {
        field("Pokladna", Poklad::uct), field("Doklad", Poklad::doklad), field("Zaplaceno", Poklad::zaplaceno),
        field("P/V", Poklad::pv), field("Druh", Poklad::druh), field("Firma", Poklad::kdo),
        field("Měna", Poklad::mena), field("Částka", Poklad::castka), field("Kč", Poklad::kcs),
        field("Účel platby", Poklad::obsah), field("Datum", Poklad::datum), field("Variab.s.", Poklad::variabil),
    };
    // clang-format on
}

std::vector<Page> pages(frmPoklad& editor)
{
    return {cashHeaderPage(editor), cashItemsPage(editor), goodsRowsPage(editor), postingPage(editor)};
}

std::vector<ExtraButton> buttons()
{
    // The button is tied to the editor by two member pointers: the action and the test of whether
    // it may run.
    return {{"Samovyměření DPH", "document-sign", &frmPoklad::selfAssess, &frmPoklad::maySelfAssess}};
}

} // namespace

RegisterLayout cashBookLayout(frmPoklad& editor)
{
    RegisterLayout layout{.columns = overviewColumns(), .pages = pages(editor), .buttons = buttons()};
    layout.background = [&editor](const Record& document) { return tintOfOtherBranch(editor, document); };
    return layout;
}

} // namespace kolt
