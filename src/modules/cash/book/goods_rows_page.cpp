#include "cash/book/goods_rows_page.h"

#include "app/pickers/codes.h"
#include "books/vat/vat_rates.h"
#include "company/keys/edition.h"
#include "documents/header/code_fields.h"
#include "documents/money/money_pages.h"
#include "schema/cash.h"
#include "ui/grid.h"

namespace kolt {

namespace {

Field amount(frmPoklad& editor, const QString& caption, const Column<Decimal>& column)
{
    return field(caption, column).of(editor.goodsRows).onChange([&editor, column] {
        editor.goodsAmountChanged(column);
    });
}

/// The accounting edition keeps neither jobs nor stock.
bool keepsJobsAndStock(const frmPoklad& editor)
{
    return !editor.company[llParKoltUcto];
}

Field warehouseField(frmPoklad& editor)
{
    return lookup(field("Sklad", Pokladrr::sklad), warehouses()).of(editor.goodsRows);
}

/// The job of a row. In the detail its picker offers the unfinished jobs to the left mouse button and all jobs to the
/// right one, and is disabled in the accounting edition, where the job is typed; there the grid takes any job. A job
/// changed is offered to the document's items and other rows that hold the one it replaces.
Field jobField(frmPoklad& editor, bool inDetail)
{
    const auto carried = [&editor](Field job) {
        return onOpenJob(editor, editor.goodsRows, std::move(job)).onChange([&editor](const Value& former) {
            editor.carryIntoOtherRows(*editor.goodsRows.current(), Pokladrr::zakazka, former);
        });
    };
    if (!inDetail) {
        const Field job = lookup(field("Zakázka", Pokladrr::zakazka), jobs());
        return keepsJobsAndStock(editor) ? carried(job) : job;
    }
    return carried(
        lookup(field("Zakázka", Pokladrr::zakazka), unfinishedJobs(), jobMouseButtons()).pickerEnabledIf([&editor] {
            return keepsJobsAndStock(editor);
        }));
}

/// The accounts of a row, or in tax records its journal column. The grid refuses a column that the chart lacks; the
/// detail's codes are emptied by Delete.
Fields accountsOfRow(frmPoklad& editor, bool inDetail)
{
    const Field column = field("Sloupec", Pokladrr::sloupec);
    if (editor.company[lVrkDanEvid])
        return {inDetail ? lookup(column, accounts()).emptiedByDelete() : journalColumnCode(column, editor.goodsRows)};
    Fields accountFields{lookup(field("MD", Pokladrr::md), accounts()), lookup(field("D", Pokladrr::d), accounts())};
    if (inDetail)
        for (Field& one : accountFields)
            one.emptiedByDelete();
    return accountFields;
}

/// The centre and the activity of a row. The grid refuses one that its register lacks, and empties its cell; the
/// detail's are emptied by Delete.
Fields costObjectsOfRow(frmPoklad& editor, bool inDetail)
{
    if (inDetail)
        return {lookup(field("Středisko", Pokladrr::stredisko), centres()).emptiedByDelete(),
                lookup(field("Aktivita", Pokladrr::aktivita), activities()).emptiedByDelete()};
    return {rowCode(field("Středisko", Pokladrr::stredisko), editor.goodsRows, centres(),
                    "Zadejte středisko z číselníku středisek", RefusedCode::Emptied),
            rowCode(field("Aktivita", Pokladrr::aktivita), editor.goodsRows, activities(),
                    "Zadejte aktivitu z číselníku aktivit", RefusedCode::Emptied)};
}

/// The reverse-charge code: one that the register lacks opens its picker, and stays as typed where that is left.
Field supplyCodeField()
{
    return lookup(field("Kód PDP", Pokladrr::predapo), reverseChargeCodes());
}

/// The columns in the order that the users know: the journal column of the tax records comes last.
Fields rowColumns(frmPoklad& editor)
{
    const bool inTaxRecords = editor.company[lVrkDanEvid];
    Fields columns{
        warehouseField(editor).visibleIf([&editor] { return keepsJobsAndStock(editor); }),
        field("TK", Pokladrr::typ).readOnly(),
        field("Označení", Pokladrr::oznaceni),
        field("Název", Pokladrr::nazev),
        field("MJN", Pokladrr::mjn),
        amount(editor, "Množství NJ", Pokladrr::pocetnj),
        amount(editor, "Cena NJ", Pokladrr::cenanj),
        field("DPH", Pokladrr::dan).onChange(&frmPoklad::goodsRateChanged),
        amount(editor, "Celkem", Pokladrr::cenarad),
        amount(editor, "Celkem Kč", Pokladrr::kcrad),
    };
    const auto append = [&columns](const Fields& more) { columns.insert(columns.end(), more.begin(), more.end()); };
    if (!inTaxRecords)
        append(accountsOfRow(editor, false));
    append(costObjectsOfRow(editor, false));
    append({field("Sériové číslo", Pokladrr::sn), field("Objednávka", Pokladrr::objednavka),
            field("Příjemka", Pokladrr::prijemka), field("Ozn. dod.", Pokladrr::ozndod), jobField(editor, false),
            supplyCodeField()});
    if (inTaxRecords)
        append(accountsOfRow(editor, false));
    for (Field& column : columns)
        column.of(editor.goodsRows);
    return columns;
}

/// One currency's totals of the rows, by rate.
Item breakdownOf(frmPoklad& editor, bool inCrowns)
{
    const auto side = [&editor, inCrowns]() -> const CurrencyTotals& {
        return inCrowns ? editor.goodsTotals().home : editor.goodsTotals().document;
    };
    const auto shown = [&side](auto read) {
        return shownValue("", types::Money, [side, read] { return Value(read(side())); }).width(12);
    };
    const auto rate = [&editor](Slot slot) {
        return label([&editor, slot] { return AppKody::dph2str(editor.rates()[slot]).trimmed() + " %"; });
    };
    std::vector<Items> lines{{gap(), label("Základ", TextStyle::Quiet), label("DPH", TextStyle::Quiet)}};
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced}) {
        const auto inUse = [&editor, slot] { return !editor.rates()[slot].isZero(); };
        lines.push_back({rate(slot).visibleIf(inUse),
                         shown([slot](const CurrencyTotals& t) { return t.remaining.base[slot]; }).visibleIf(inUse),
                         shown([slot](const CurrencyTotals& t) { return t.remaining.tax[slot]; }).visibleIf(inUse)});
    }
    lines.push_back({label("0 %"), shown([](const CurrencyTotals& t) { return t.remaining.base[Slot::Zero]; })});
    lines.push_back(
        {label("Osvobozeno"), shown([](const CurrencyTotals& t) { return t.remaining.base[Slot::Exempt]; })});
    lines.push_back({label(inCrowns ? "Celkem Kč" : "Celkem Částka"),
                     shown([](const CurrencyTotals& t) { return t.total; }).bold()});
    return Group{inCrowns ? "Kč" : "Cizí měna", Matrix(lines)};
}

Item headerStrip()
{
    // clang-format off
    return Row{
        field("Pokladna", Poklad::uct), field("Č.dokladu", Poklad::doklad), field("P/V", Poklad::pv).width(2),
        field("Druh", Poklad::druh), field("Zaplaceno", Poklad::zaplaceno), field("Měna", Poklad::mena), gap(),
    };
    // clang-format on
}

Item rowDetail(frmPoklad& editor)
{
    Items posting{warehouseField(editor).emptiedByDelete().enabledIf([&editor] { return keepsJobsAndStock(editor); })};
    for (const Field& one : costObjectsOfRow(editor, true))
        posting.push_back(one);
    for (const Field& account : accountsOfRow(editor, true))
        posting.push_back(account);
    posting.insert(posting.end(), {staffField(editor, "Referent"), jobField(editor, true)});
    // clang-format off
    return Row{
        Form{
            field("Označení", Pokladrr::oznaceni), field("Název", Pokladrr::nazev),
            field("Označení dodavatele", Pokladrr::ozndod),
            amount(editor, "Počet", Pokladrr::pocetnj), amount(editor, "Cena MJ v měně", Pokladrr::cenanj),
            amount(editor, "Cena celkem", Pokladrr::cenarad), amount(editor, "Cena celkem Kč", Pokladrr::kcrad),
            field("DPH", Pokladrr::dan).onChange(&frmPoklad::goodsRateChanged),
            field("Typ", Pokladrr::typ).readOnly(),
        },
        Form(posting),
        Form{field("Příjemka", Pokladrr::prijemka), supplyCodeField(),
             field("Poznámka", Pokladrr::poznamka).lines(3)},
    }.of(editor.goodsRows);
    // clang-format on
}

} // namespace

Page goodsRowsPage(frmPoklad& editor)
{
    // The page, and each switch between the grid and the detail, lead to the designation of the goods.
    const auto toDesignation = [&editor] { editor.focus(Pokladrr::oznaceni, editor.goodsRows); };
    const auto switchView = [&editor, toDesignation] {
        editor.DetailRad = !editor.DetailRad;
        toDesignation();
    };
    const auto shown = [&editor, toDesignation] {
        editor.rowsShown();
        toDesignation();
    };
    // clang-format off
    const Stack content{
        headerStrip().of(editor.sourceOn(On::Header)).enabledIf([] { return false; }),
        Grid(editor.goodsRows, rowColumns(editor)).visibleIf([&editor] { return !editor.DetailRad; }),
        rowDetail(editor).visibleIf([&editor] { return editor.DetailRad; }),
        Row{detailSwitch(editor, switchView), gap(),
            breakdownOf(editor, true), breakdownOf(editor, false).visibleIf(&MoneyEditor::isForeign)},
    };
    // clang-format on
    return {.caption = "Řád&ky", .content = content, .rows = &editor.goodsRows, .activated = shown};
}

} // namespace kolt
