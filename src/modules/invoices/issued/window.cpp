#include "invoices/issued/window.h"
#include "invoices/issued/advances/page.h"
#include "invoices/issued/retentions/retentions.h"
#include "invoices/issued/rows/pages.h"
#include "invoices/issued/stock/buttons.h"

namespace kolt {

namespace {

Fields overviewColumns()
{
    return {field(Poh1::doklad), field(Poh1::datum), field(Poh1::nazodb), field(Poh1::kcs)};
}

Page headerPage(frmPoh1&)
{
    return {"&Faktura", Form{field(Poh1::typfa), field("Odběratel", Poh1::icoodb), field(Poh1::mena), field(Poh1::kurz),
                             field(Poh1::radkycizi), field(Poh1::lsdph), field(Poh1::ex)}};
}

std::vector<Page> pages(frmPoh1& editor)
{
    return {
        headerPage(editor),
        rowsPage(editor.rowEntry),
        breakdownPage(editor.invoice),
        retentionsPage(editor.invoice),
        advancesPage(editor.invoice),
        postingPage(editor.journal, field("Celkem doklad", Poh1::kcs)),
    };
}

} // namespace

RegisterLayout issuedInvoicesLayout(frmPoh1& editor)
{
    return {.columns = overviewColumns(),
            .pages = pages(editor),
            .buttons = {packagingButton(editor.stock, editor.rowEntry), issueNoteButton(editor.stock, editor.invoice)}};
}

} // namespace kolt
