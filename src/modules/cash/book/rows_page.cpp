#include "cash/book/rows_page.h"

#include "app/pickers/codes.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

Item headerStrip()
{
    // clang-format off
    return Stack{
        Row{field("P/V", Poklad::pv).width(2), field("Pokladna", Poklad::uct), field("Měna", Poklad::mena),
            field("Druh", Poklad::druh), field("Č.dokladu", Poklad::doklad), field("Zaplaceno", Poklad::zaplaceno)},
        Row{field("IČO", Poklad::ico), field("Od koho/komu", Poklad::kdo), field("DIČ", Poklad::dic)},
    };
    // clang-format on
}

/// The cost objects and the warehouse, the goods receipt that the item pays, its accounts, and the change types of
/// both sides on one line under one label.
Items postingLines(frmPoklad& editor)
{
    Items lines;
    for (Field& each : rowCostObjectFields(editor)) {
        // A job changed here is offered to the document's other items and goods rows that hold the one it replaces.
        if (each.column->sameName(field::zakazka))
            each.onChange([&editor](const Value& former) {
                editor.carryIntoOtherRows(*editor.items.current(), field::zakazka, former);
            });
        lines.push_back(each);
    }
    lines.insert(lines.end(), {lookup(field("Sklad", Pokladr::sklad), warehouses()).emptiedByDelete(),
                               field("Č.příjemky", Pokladr::prijemka).readOnly()});
    for (const Field& each : rowAccountFields(editor))
        lines.push_back(each);
    lines.push_back(Row{changeTypeField(editor, On::Row, field::typzmenymd, "Typ změny MD / D"),
                        changeTypeField(editor, On::Row, field::typzmenyd, "")});
    return lines;
}

Item itemDetail(frmPoklad& editor)
{
    // clang-format off
    return Row{
        Stack{
            pairingGroup(editor, On::Row),
            Form{field("Účel platby", Pokladr::poznamka), partnerNameField(editor, On::Row, "Firma"),
                 field("Poznámka", Pokladr::poznamka2).lines(3)},
        },
        Group{"Částky", vatBreakdown(editor, On::Row)},
        Form(postingLines(editor)),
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
