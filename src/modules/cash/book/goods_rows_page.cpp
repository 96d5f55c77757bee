#include "cash/book/goods_rows_page.h"

#include "app/pickers/codes.h"
#include "books/vat/vat_rates.h"
#include "company/keys/edition.h"
#include "documents/header/code_fields.h"
#include "documents/money/money_fields.h"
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
/// changed in the detail is offered to the document's items and other rows that hold the one it replaces.
Field jobField(frmPoklad& editor, bool inDetail)
{
    if (!inDetail) {
        const Field job = lookup(field("Zakázka", Pokladrr::zakazka), jobs());
        return keepsJobsAndStock(editor) ? onOpenJob(editor, editor.goodsRows, job) : job;
    }
    const Field job =
        lookup(field("Zakázka", Pokladrr::zakazka), unfinishedJobs(), jobMouseButtons()).pickerEnabledIf([&editor] {
            return keepsJobsAndStock(editor);
        });
    return onOpenJob(editor, editor.goodsRows, job).onChange([&editor](const Value& former) {
        editor.carryIntoOtherRows(*editor.goodsRows.current(), Pokladrr::zakazka, former);
    });
}

/// The accounts of a row, or its journal column in the tax records.
Fields accountsOfRow(frmPoklad& editor)
{
    if (editor.company[lVrkDanEvid])
        return {lookup(field("Sloupec", Pokladrr::sloupec), accounts())};
    return {lookup(field("MD", Pokladrr::md), accounts()), lookup(field("D", Pokladrr::d), accounts())};
}

Field centreField()
{
    return lookup(field("Středisko", Pokladrr::stredisko), centres());
}

Field activityField()
{
    return lookup(field("Aktivita", Pokladrr::aktivita), activities());
}

Fields rowColumns(frmPoklad& editor)
{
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
        amount(editor, "Celkem Kč", Pokladrr::kcrad).visibleIf(&MoneyEditor::isForeign),
    };
    for (const Field& account : accountsOfRow(editor))
        columns.push_back(account);
    columns.insert(columns.end(), {centreField(), activityField(), jobField(editor, false)});
    columns.insert(columns.end(), {field("Sériové číslo", Pokladrr::sn), field("Objednávka", Pokladrr::objednavka),
                                   field("Příjemka", Pokladrr::prijemka), field("Ozn. dod.", Pokladrr::ozndod),
                                   field("Kód PDP", Pokladrr::predapo)});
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
    Items posting{warehouseField(editor).enabledIf([&editor] { return keepsJobsAndStock(editor); }), centreField(),
                  activityField()};
    for (const Field& account : accountsOfRow(editor))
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
        Form{field("Příjemka", Pokladrr::prijemka), field("Kód PDP", Pokladrr::predapo),
             field("Poznámka", Pokladrr::poznamka).lines(3)},
    }.of(editor.goodsRows);
    // clang-format on
}

} // namespace

Page goodsRowsPage(frmPoklad& editor)
{
    const auto switchView = [&editor] { editor.DetailRad = !editor.DetailRad; };
    // clang-format off
    const Stack content{
        headerStrip().of(editor.sourceOn(On::Header)).enabledIf([] { return false; }),
        Grid(editor.goodsRows, rowColumns(editor)).visibleIf([&editor] { return !editor.DetailRad; }),
        rowDetail(editor).visibleIf([&editor] { return editor.DetailRad; }),
        Row{Button("", switchView).icon("zoom-in").tooltip("Detail řádku").evenWhenReading(), gap(),
            breakdownOf(editor, true), breakdownOf(editor, false).visibleIf(&MoneyEditor::isForeign)},
    };
    // clang-format on
    return {.caption = "Řád&ky", .content = content, .rows = &editor.goodsRows, .activated = &MoneyEditor::rowsShown};
}

} // namespace kolt
