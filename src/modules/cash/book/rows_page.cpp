#include "cash/book/rows_page.h"

#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

Item headerStrip()
{
    // clang-format off
    return Row{
        field("Doklad", Poklad::doklad), field("P/V", Poklad::pv).width(2), field("Druh", Poklad::druh),
        field("Firma", Poklad::kdo), field("Účel platby", Poklad::obsah), field("Celkem Kč", Poklad::kcs),
    };
    // clang-format on
}

Item itemDetail(frmPoklad& editor)
{
    Fields posting = rowDetailPostingFields(editor, false);
    // A job changed here is offered to the document's other items and goods rows that hold the one it replaces.
    for (Field& each : posting)
        if (each.column && each.column->sameName(field::zakazka))
            each.onChange([&editor](const Value& former) {
                editor.carryIntoOtherRows(*editor.items.current(), field::zakazka, former);
            });
    Items postingLines(posting.begin(), posting.end());
    // Both sides' change types stand on one line, under one label.
    postingLines.push_back(Row{changeTypeField(editor, On::Row, field::typzmenymd, "Typ změny MD / D"),
                               changeTypeField(editor, On::Row, field::typzmenyd, "")});
    // clang-format off
    return Row{
        Stack{
            pairingGroup(editor, On::Row),
            Form{field("Účel platby", Pokladr::poznamka), partnerNameField(editor, On::Row, "Firma")},
        },
        Group{"Částky", vatBreakdown(editor, On::Row)},
        Form(postingLines),
    };
    // clang-format on
}

} // namespace

Page cashItemsPage(frmPoklad& editor)
{
    const Button receipt = Button("P&ŘI..", &frmPoklad::loadGoodsReceipt)
                               .tooltip("Dohledání v evidenci příjemek.\n(levé tl. všechny / pravé tl. nezaplacené)")
                               .enabledIf(&frmPoklad::isExpenditure);
    return itemsPage(editor, headerStrip(), rowColumns(editor), itemDetail(editor), {receipt});
}

} // namespace kolt
