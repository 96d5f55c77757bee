/*
 * Lays out the page of a cash document's items: a strip of header fields on top, the columns of
 * the rows, and the detail of the current item. cashItemsPage puts these parts together, and the
 * helpers before it build one part each. Fields are tied to columns of the header or of the
 * current row, and visibility depends on conditions handed over as functions. Those functions keep
 * a reference to the editor, so the editor has to outlive the page.
 */
#include "cash/book/rows_page.h"

#include "app/pickers/codes.h"
#include "documents/header/code_fields.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"

namespace kolt {

namespace {

/// One currency's bases and taxes of the document under its name, the rates side by side, and its total.
Item stripBreakdown(frmPoklad& editor, const QString& currency, const BreakdownFields& side, const QString& total)
{
    const auto amount = [&editor](const AnyColumn& column, const QString& caption = {}) {
        return amountField(editor, On::Header, column, caption).width(12);
    };
    // The three lists are the rows of one matrix, so cells at the same position form a column.
    // Whatever is added to one list has to be matched in the others.
    Items rates{label(currency, TextStyle::Heading), label("Osvobozeno"), label("0 %")};
    Items bases{label("Základ"), amount(side.base[Slot::Exempt]), amount(side.base[Slot::Zero])};
    // Exempt and zero-rate amounts carry no tax. The two gaps hold their places, so that the first
    // tax lands under its own rate and not under "Osvobozeno".
    Items taxes{label("DPH"), gap(), gap()};
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced}) {
        // The base column and the slot are captured by value, because the condition is used after
        // this loop has moved on.
        const auto inUse = [&editor, base = side.base[slot]] { return isInUse(editor, base); };
        // The caption is a function and not a fixed text, since the rates belong to the document
        // in the editor and can differ from one document to the next.
        rates.push_back(label([&editor, slot] {
                            return AppKody::dph2str(editor.rates()[slot]).trimmed() + " %";
                        }).visibleIf(inUse));
        bases.push_back(amount(side.base[slot]));
        taxes.push_back(amount(side.tax[slot]));
    }
    rates.push_back(label(total));
    bases.push_back(amount(side.total, total).bold());
    return Matrix({rates, bases, taxes});
}

/// What the header says of the document, over its items.
Item headerStrip(frmPoklad& editor)
{
    // Both conditions must hold, so an expenditure shows neither the EET field nor the
    // registration label.
    const auto registersSale = [&editor] { return editor.registersSales() && editor.isReceipt(); };
    // clang-format off
    return Stack{
        Row{field("P/V", Poklad::pv).width(2), field("Pokladna", Poklad::uct), field("Měna", Poklad::mena),
            field("Druh", Poklad::druh), field("Č.dokladu", Poklad::doklad), field("Zaplaceno", Poklad::zaplaceno),
            field("EET", Poklad::eet).visibleIf(registersSale), registrationLabel(editor).visibleIf(registersSale)},
        Row{field("IČO", Poklad::ico), field("Od koho/komu", Poklad::kdo), field("DIČ", Poklad::dic)},
        Row{field("Středisko", Poklad::stred), field("Pobočka", Poklad::pobocka), field("Zakázka", Poklad::zakazka),
            field("Aktivita", Poklad::aktivita), field("Sklad", Poklad::sklad),
            field("Párovací částka", Poklad::pcastka).width(13)},
        Row{stripBreakdown(editor, "Kč", inHomeCurrency, "Celkem Kč"), gap(),
            stripBreakdown(editor, "Cizí měna", inDocumentCurrency, "Celkem Částka").visibleIf(&MoneyEditor::isForeign)},
    };
    // clang-format on
}

/// The cost objects and the warehouse, the goods receipt that the item pays, its accounts, and the change types of
/// both sides on one line under one label.
Items postingLines(frmPoklad& editor)
{
    Items lines;
    // Taken by reference, so the handler is attached to the very field that is then added to the
    // list.
    for (Field& each : rowCostObjectFields(editor)) {
        // A job changed here is offered to the document's other items and goods rows that hold the one it replaces.
        if (each.column->sameName(field::zakazka))
            each.onChange([&editor](const Value& former) {
                // The former value tells which other rows held the replaced job. The current item
                // is looked up when the change happens, not when the page is built, so it is the
                // row being edited.
                editor.carryIntoOtherRows(*editor.items.current(), field::zakazka, former);
            });
        lines.push_back(each);
    }
    lines.insert(lines.end(), {lookup(field("Sklad", Pokladr::sklad), warehouses()).emptiedByDelete(),
                               field("Č.příjemky", Pokladr::prijemka).readOnly()});
    for (const Field& each : rowAccountFields(editor))
        lines.push_back(each);
    // The second field has an empty label because the first one's "MD / D" names both.
    lines.push_back(Row{changeTypeField(editor, On::Row, field::typzmenymd, "Typ změny MD / D"),
                        changeTypeField(editor, On::Row, field::typzmenyd, "")});
    return lines;
}

// Sets three blocks side by side: pairing and texts, amounts, and posting. The amounts in the
// foreign currency use the same breakdown as the crowns with other columns, and they appear only
// when isForeign holds.
Item itemDetail(frmPoklad& editor)
{
    // clang-format off
    return Row{
        Stack{
            pairingGroup(editor, On::Row, {.symbol = "Var..sym&bol",
                                           .paidRegister = "Spárováno: s evidencí",
                                           .paidDocument = "doklad č.",
                                           .taxAdvanceNumber = {}}),
            Form{field("Účel platby", Pokladr::poznamka), partnerNameField(editor, On::Row, "Firma"),
                 field("Poznámka", Pokladr::poznamka2).lines(3)},
        },
        Group{"Částky", Row{
            Stack{label("Kč", TextStyle::Heading), vatBreakdown(editor, On::Row)},
            Stack{label("Cizí měna", TextStyle::Heading), vatBreakdown(editor, On::Row, inDocumentCurrency)}
                .visibleIf(&MoneyEditor::isForeign),
        }},
        Form(postingLines(editor)),
    };
    // clang-format on
}

} // namespace

Page cashItemsPage(frmPoklad& editor)
{
    // The button works only on an expenditure; on a receipt it is disabled.
    const Button receipt = Button("P&ŘI..", &frmPoklad::loadGoodsReceipt)
                               .tooltip("Dohledání v evidenci příjemek.\n(levé tl. všechny / pravé tl. nezaplacené)")
                               .enabledIf(&frmPoklad::isExpenditure);
    return itemsPage(editor, headerStrip(editor), rowColumns(editor), itemDetail(editor), {receipt}, gap());
}

} // namespace kolt
