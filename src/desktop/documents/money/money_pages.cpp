/*
 * Puts the shared fields together into the pages of a money document: the header's page, the items
 * as a grid or as the detail of one row, and the posting. Builders return descriptions, and the
 * functions inside them read the editor each time they are asked, so captions, visibility and
 * colours follow the document. What depends on the tables or on the book's pairing rules is
 * settled once, while the page is built. Grid and detail work on the same current row of the
 * items, and DetailRad alone decides which of the two is seen.
 */
#include "documents/money/money_pages.h"

#include "company/keys/edition.h"
#include "ui/grid.h"

namespace kolt {

namespace {

/// The orange of the item that the rounding of a cash document made.
const QColor balancingItemColor(255, 169, 128);

// The order of the members counts, as the table below fills them by position and pairingButtons()
// unpacks them the same way. The last one completes the button's tooltip.
struct PairingButton {
    PairingCode sparevid;
    const char* caption;
    const char* where;
};

// The buttons stand in this order on the page. An ampersand marks the letter that works as the
// shortcut.
constexpr PairingButton buttons[] = {
    {PairingCode::Invoice, "&FAK..", "faktur"},
    {PairingCode::Advance, "ZA&L..", "zálohových faktur"},
    {PairingCode::Other, "O&ST..", "ostatních pohledávek/závazků"},
    {PairingCode::Recurring, "&OPA..", "opakujících se plateb"},
    {PairingCode::Customs, "&JSD..", "JSD"},
};

void append(Fields& fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

} // namespace

Item rowTotals(MoneyEditor& editor)
{
    const auto total = [&](const QString& caption, const AnyColumn& column) {
        return field(caption, column).of(editor.sourceOn(On::Header)).readOnly().width(13);
    };
    // These show the header's sums beneath the rows and cannot be typed into. The total in
    // document currency needs its column in the table and is seen only on a foreign document.
    Items totals{total("Párovací částka", field::pcastka)};
    if (editor.header.has(field::castka))
        totals.push_back(total("Celkem Částka", field::castka).visibleIf(&MoneyEditor::isForeign));
    totals.push_back(total("Celkem Kč", field::kcs).bold());
    return Row(totals);
}

Button detailSwitch(MoneyEditor& editor, Action switchView)
{
    // The magnifier shows where the switch leads: into the detail, or back out to the grid.
    return Button("", std::move(switchView))
        .icon([&editor] { return QString(editor.DetailRad ? "magnifier-minus" : "magnifier-plus"); })
        .tooltip("Detail řádku")
        .evenWhenReading();
}

Item pairingButtons(MoneyEditor& editor, On on)
{
    Items row;
    for (const auto& [code, caption, where] : buttons) {
        // This choice is made once, when the page is built; the two tests below are asked again as
        // the document changes.
        if (!editor.book.pairingRules.pays(code))
            continue;
        // Customs declarations are paid, never received: their button stands on a receipt too, disabled.
        const auto isOffered = [&editor] { return editor.direction() != MoneyDirection::Neither; };
        // With open amounts, the customs button works on an expenditure and is grey on a receipt,
        // while the others work on both. With no direction yet, none of them is seen.
        const auto isOpen = [&editor, code] {
            return editor.amountsAreOpen() && (code != PairingCode::Customs || editor.isExpenditure());
        };
        // The last argument tells the mouse buttons apart: false offers all documents, true only
        // the unpaid ones, as the tooltip says.
        row.push_back(Button(caption, [&editor, on, code] { editor.pickPaidDocument(on, code, false); })
                          .onRightClick([&editor, on, code] { editor.pickPaidDocument(on, code, true); })
                          .tooltip(QString("Dohledání variabilního symbolu v evidenci %1.\n"
                                           "(levé tl. všechny / pravé tl. nezaplacené)")
                                       .arg(where))
                          .enabledIf(isOpen)
                          .visibleIf(isOffered)
                          .narrow());
    }
    return Row(row);
}

Item pairingGroup(MoneyEditor& editor, On on, const PairingCaptions& captions)
{
    const Table& table = editor.sourceOn(on).table();
    Items lines{Row{symbolField(editor, on, captions.symbol).tooltip("Variabilní symbol."),
                    pairedTick(editor, on).tooltip("Příznak \"spárováno\".")}};
    // A row's detail gets no buttons here because itemsPage() puts those of the current row into
    // the strip of tools under the grid.
    if (on == On::Header)
        lines.push_back(pairingButtons(editor, on));
    lines.insert(lines.end(), {paidRegisterField(editor, on, captions.paidRegister).tooltip("Spárováno s evidencí."),
                               paidDocumentField(editor, on, captions.paidDocument).tooltip("Spárováno s dokladem.")});
    // Documents paired in their own currency need no separate currency and amount. The amount's
    // automatic caption is taken away, since the caption of the currency field beside it names
    // both.
    if (table.has(field::pmena) && !editor.book.pairingRules.inOwnCurrency)
        lines.push_back(
            Row{pairingCurrencyField(editor, on),
                amountField(editor, on, field::pcastka).captionFrom({}).tooltip("Částka v párovací měně.")});
    if (table.has(field::danzal))
        lines.push_back(Row{taxAdvanceTick(editor, on), taxAdvanceNumberField(editor, on, captions.taxAdvanceNumber)});
    return Group{"Párování", Form(lines)};
}

Item vatBreakdown(MoneyEditor& editor, On on, const BreakdownFields& side, const BreakdownTooltips& tooltips)
{
    // A field without a text of its own is left untouched, so a tooltip that it may already have
    // is not replaced by an empty one.
    const auto described = [](Field amount, const QString& tooltip) {
        return tooltip.isEmpty() ? amount : amount.tooltip(tooltip);
    };
    const auto base = [&](Slot slot) {
        const auto text = tooltips.base.find(slot);
        return described(amountField(editor, on, side.base[slot]), text == tooltips.base.end() ? "" : text->second);
    };
    const auto tax = [&](Slot slot) {
        const auto text = tooltips.tax.find(slot);
        return described(amountField(editor, on, side.tax[slot]), text == tooltips.tax.end() ? "" : text->second);
    };
    std::vector<Items> lines{{gap(), label("Základ", TextStyle::Quiet), label("DPH", TextStyle::Quiet)}};
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced}) {
        const Item rate = label([&editor, slot] { return AppKody::dph2str(editor.rates()[slot]).trimmed() + " %"; });
        // The rate's label is tested by its base, and the two amounts beside it give the same
        // answer for that slot. A rate that is zero, with no such amount on the header, thus takes
        // the whole line away and leaves no lone label.
        lines.push_back({rate.visibleIf([&editor, base = side.base[slot]] { return isInUse(editor, base); }),
                         base(slot), tax(slot)});
    }
    // The total is given its caption outright, so amountField() does not look one up. The lines at
    // 0 % and exempt have no tax cell.
    const QString total = side.total.sameName(field::kcs) ? "Celkem Kč" : "Celkem Částka";
    lines.push_back({label("0 %"), base(Slot::Zero)});
    lines.push_back({label("Osvobozeno"), base(Slot::Exempt)});
    lines.push_back({label(total), described(amountField(editor, on, side.total, total).bold(), tooltips.total)});
    return Matrix(lines);
}

Item balanceLine(MoneyEditor& editor, const QString& caption)
{
    const auto text = [&editor, caption] {
        // All four texts go into one call of arg(), which fills the places in a single pass; a
        // percent sign within the caption or the key is then not taken for another place. The book
        // must have balances set for this line to be used.
        return QString("%1 %2:  %3 %4")
            .arg(caption, editor.header[editor.book.balances->key], editor.balance().toCzech(),
                 editor.header[field::mena]);
    };
    return label(text, TextStyle::Heading).visibleIf([&editor] { return editor.hasRecord() && !editor.ArchivData; });
}

namespace {

/// A code of the detail, which the Delete key empties.
Fields emptiedByDelete(Fields fields)
{
    for (Field& each : fields)
        each.emptiedByDelete();
    return fields;
}

Fields changeTypeColumns(MoneyEditor& editor)
{
    return {changeTypeColumn(editor, field::typzmenymd, "Změna MD"),
            changeTypeColumn(editor, field::typzmenyd, "Změna D")};
}

} // namespace

Fields rowCostObjectFields(MoneyEditor& editor)
{
    // Passing the tooltip's second line asks for the detail's form of the job field, the one with
    // a picker.
    Fields fields = costObjectColumns(editor.items, jobMouseButtons());
    for (Field& each : fields)
        if (each.column->sameName(field::zakazka))
            each = onOpenJob(editor, On::Row, each).pickerEnabledIf([&company = editor.company] {
                return !company[llParKoltUcto];
            });
        else
            each.emptiedByDelete();
    return fields;
}

namespace {

/// The journal column of a row's detail. A paired row is posted by the document that it pays: whenever the user leaves
/// its column, typed or not, it is told so and the column emptied.
void emptiedWhenPaired(Field& column, MoneyEditor& editor)
{
    const Resolver checked = column.resolver;
    column.resolve([&editor, checked](const Value& typed) {
        // A paired row's text passes unchecked here, because the rule below is about to empty it.
        // Calling the earlier resolver as well would show the same message twice.
        return valueOr(*editor.items.current(), field::sparovano) ? std::optional<Value>(typed)
                                                                  : checked.call(editor, typed);
    });
    const Rule paired = [&editor] {
        Record& row = *editor.items.current();
        if (valueOr(row, field::sparovano)) {
            editor.oMsg.Info("Položka se účtuje podle spárovaného dokladu.", editor.caption);
            row.set(field::sloupec, QString());
        }
        // The user may leave the column. The check that comes next finds an empty code and lets it
        // pass.
        return true;
    };
    // Before the column's own check, which would refuse a code that is to go anyway.
    column.rules.insert(column.rules.begin(), {paired, false});
}

} // namespace

Fields rowAccountFields(MoneyEditor& editor)
{
    // The detail labels the accounts short, where the grid's headings say them in full.
    Fields fields = emptiedByDelete(accountColumns(editor.company, editor.items));
    // Going by column names serves both kinds of books: one has md and d, the other only sloupec,
    // and the branches that do not apply are never taken.
    for (Field& each : fields)
        if (each.column->sameName(field::md))
            each.caption = "MD";
        else if (each.column->sameName(field::d))
            each.caption = "D";
        else if (each.column->sameName(field::sloupec))
            emptiedWhenPaired(each, editor);
    return fields;
}

Fields rowDetailPostingFields(MoneyEditor& editor)
{
    // The detail lists the cost objects before the accounts, the reverse of postingColumns().
    Fields fields = rowCostObjectFields(editor);
    append(fields, rowAccountFields(editor));
    append(fields, {changeTypeField(editor, On::Row, field::typzmenymd, "Změna MD"),
                    changeTypeField(editor, On::Row, field::typzmenyd, "Změna D")});
    return fields;
}

Fields rowColumns(MoneyEditor& editor)
{
    const Table& rows = editor.items.table();
    const auto amount = [&](const AnyColumn& column) { return amountField(editor, On::Row, column).width(11); };
    Fields columns{symbolField(editor, On::Row, "VS")};
    if (rows.has(field::druh))
        columns.push_back(field("Druh", field::druh));
    if (inHomeCurrency.base.isIn(rows)) {
        // The rows show one breakdown only: that in document currency where their table has it,
        // otherwise that in home currency.
        const BreakdownFields& side = inDocumentCurrency.base.isIn(rows) ? inDocumentCurrency : inHomeCurrency;
        // The outer loop runs over bases and taxes, so the grid has the three bases side by side
        // and then the three taxes, not pairs for each rate.
        for (const SlotFields& family : {side.base, side.tax})
            for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced})
                columns.push_back(amount(family[slot]));
        append(columns, {amount(side.base[Slot::Zero]), amount(side.base[Slot::Exempt])});
    }
    if (rows.has(field::castka))
        columns.push_back(amount(field::castka));
    append(columns, {amount(field::kcs), pairingCurrencyField(editor, On::Row, "Pár. měna"), amount(field::pcastka),
                     pairedTick(editor, On::Row, "Spár."), field("s evidencí", field::sparevid).readOnly(),
                     paidDocumentField(editor, On::Row)});
    if (rows.has(field::danzal))
        append(columns, {taxAdvanceTick(editor, On::Row, "EZ"), taxAdvanceNumberField(editor, On::Row, "Doklad DZ")});
    // Without the tooltip's line the job field is the grid's form, which refuses an unknown code
    // by itself; the test for completed jobs is added after that refusal.
    Fields costObjects = costObjectColumns(editor.items);
    for (Field& each : costObjects)
        if (each.column->sameName(field::zakazka))
            each = onOpenJob(editor, On::Row, each);
    append(columns, costObjects);
    columns.push_back(field("Účel platby", field::poznamka).width(24));
    append(columns, accountColumns(editor.company, editor.items));
    append(columns, changeTypeColumns(editor));
    return columns;
}

Page headerPage(Item content)
{
    return {.caption = "&Doklad", .content = std::move(content), .activated = &MoneyEditor::headerShown};
}

Page itemsPage(MoneyEditor& editor, Item strip, Fields columns, Item detail, Items moreButtons, Item totals)
{
    // A default QColor is invalid, which in Qt means no colour, so ordinary rows keep the grid's
    // own background.
    const auto color = [](const Record& row) { return valueOr(row, field::dorovn) ? balancingItemColor : QColor(); };
    // The flag is turned first, because the focus has to land in the view that is now shown. Both
    // views have the variable symbol, so the same column can be named either way.
    const auto switchView = [&editor] {
        editor.DetailRad = !editor.DetailRad;
        editor.focus(field::variabil, editor.items);
    };
    Items tools{detailSwitch(editor, switchView),
                Button("", &MoneyEditor::splitRow)
                    .icon("split")
                    .tooltip("Rozúčtování řádku.")
                    .enabledIf(&MoneyEditor::amountsAreOpen),
                pairingButtons(editor, On::Row)};
    // A document's own buttons follow the pairing ones, and the gap pushes the totals to the far
    // end.
    tools.insert(tools.end(), moreButtons.begin(), moreButtons.end());
    tools.insert(tools.end(), {gap(), std::move(totals)});

    // clang-format off
    const Stack content{
        strip.of(editor.sourceOn(On::Header)).enabledIf([] { return false; }),
        Grid(editor.items, std::move(columns)).background(color).visibleIf([&editor] { return !editor.DetailRad; }),
        detail.of(editor.items).visibleIf([&editor] { return editor.DetailRad; }),
        Row(tools),
    };
    // clang-format on
    return {.caption = "&Položky", .content = content, .rows = &editor.items, .activated = &MoneyEditor::rowsShown};
}

Page postingPage(MoneyEditor& editor)
{
    // This calls the general builder, which takes a journal and a total; the two arguments select
    // that overload, so the function does not call itself.
    return postingPage(editor.journal, field("Celkem doklad", field::kcs));
}

} // namespace kolt
