/*
 * Turns the asset register into printed lists and cards, exports and totals. On the overview the
 * print commands work with lists of cards built by cardList(); on the other pages they print the
 * current card, after a dialog that asks which rows to add. The page that the user is on only
 * presets the choice in the print and export dialogs. The printed card takes its rows from the
 * window's own tables.
 */
#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "assets/cards/editor.h"
#include "assets/labels.h"

namespace kolt {

namespace {

// The values are the keys of the options in Dlg_MajKar() and come back from it as a plain int, so
// all places that compare the type must use these names. The shapes of the export have a numbering
// of their own in exdat().
enum CardPrint { Plain = 1, WithRevaluations, WithDepreciation };

ReportColumns shortColumns()
{
    // Three of the four export shapes share these columns, so a change here reaches all three.
    return {{"Invent_číslo", Maj1::invent},   {"Název", Maj1::nazev},          {"Třída", Maj1::trida},
            {"Datum_pořízení", Maj1::datpor}, {"Pořizov_cena", Maj1::porizov}, {"Zůstatk_cena", Maj1::zustatk}};
}

ListReport cardList(const frmMaj1& editor, const QString& title)
{
    // tisk() and tiskr() both build on this list, so its columns and sums are the same in the
    // plain and the grouped reports.
    return listOf(editor, title,
                  {Maj1::invent, Maj1::nazev, Maj1::trida, Maj1::skupina, Maj1::datpor, Maj1::datuved,
                   summed(Maj1::porizov), summed(Maj1::zhod_kcs), summed(Maj1::opravky), summed(Maj1::zustatk)});
}

/// The card-type dialog: which card to print; nothing when the user cancels.
std::optional<int> Dlg_MajKar(Aplikace& oApp, int nTyp)
{
    Dialog dialog(oApp, "Tisk karty majetku");
    const Options types{
        {Plain, "karta majetku"}, {WithRevaluations, "karta se zhodnocením"}, {WithDepreciation, "karta s odpisy"}};
    // nTyp arrives as the preset and the field edits this local copy. An empty result means
    // cancelled, which keeps it apart from the plain card.
    if (!dialog.run(Form{field("Zadání tisku karty majetku:", nTyp, types::Integer(1)).options(types).radio()}))
        return std::nullopt;
    return nTyp;
}

PrintedForm assetCard(const frmMaj1& editor, int type)
{
    using namespace paper;
    const Record& card = editor.header;
    PrintedForm form =
        recordCard("Evidenční karta majetku", card,
                   {Maj1::invent,    Maj1::nazev,    Maj1::trida,   Maj1::skupina,    Maj1::jkpov,     Maj1::nazdod,
                    Maj1::datpor,    Maj1::dokpor,   Maj1::datuved, Maj1::dokuved,    Maj1::datvyr,    Maj1::dokvyr,
                    Maj1::porizov,   Maj1::zhod_kcs, Maj1::opravky, Maj1::zustatk,    Maj1::ucporizov, Maj1::ucopravky,
                    Maj1::uczustatk, Maj1::ucsazba,  Maj1::limit,   Maj1::danzustcen, Maj1::stred,     Maj1::zakazka,
                    Maj1::umisteni,  Maj1::uzivatel, Maj1::vyr_cis, Maj1::rok_vyr,    Maj1::nazvyr,    Maj1::poznamka});
    // The type is a single choice, so a card is printed with its revaluations or with its
    // depreciation, but not with both. The sections go after the fields of the header.
    if (type == WithRevaluations)
        form.blocks.insert(
            form.blocks.end(),
            {section("Technické zhodnocení"),
             table(editor.revaluations.records, {Maj1z::datum, Maj1z::doklad, Maj1z::poznamka, summed(Maj1z::kcs)})});
    if (type == WithDepreciation)
        form.blocks.insert(form.blocks.end(),
                           {section("Odpisy"), table(editor.depreciation.records,
                                                     {Maj1r::datum, Maj1r::obdobi, Maj1r::doklad, summed(Maj1r::odpis),
                                                      summed(Maj1r::uctodpis), summed(Maj1r::nezkrodpis)})});
    return form;
}

int presetCardPrint(const QString& page)
{
    // The picture page has no print of its own and presets the card with revaluations. A page not
    // named here gives the plain card, and the user can still choose otherwise.
    if (page == "Zhodnocení" || page == "Foto")
        return WithRevaluations;
    return page == "Odpisy" ? WithDepreciation : Plain;
}

} // namespace

void frmMaj1::tisk()
{
    // The list needs no current card, so this branch comes before the check for one.
    if (view().isOnOverview())
        return DlgTisk(oApp, cardList(*this, caption));
    if (!hasRecord())
        return;
    // Cancelling the dialog gives an empty optional, and nothing is printed.
    if (const auto type = Dlg_MajKar(oApp, presetCardPrint(view().page())))
        DlgTisk2(oApp, assetCard(*this, *type));
}

void frmMaj1::tiskr()
{
    // Away from the overview tisk() skips its list and goes straight to the card, so both commands
    // do the same there.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {cardList(*this, caption), groupedBy(Maj1::trida, cardList(*this, "Majetek podle tříd")),
                      groupedBy(Maj1::skupina, cardList(*this, "Majetek podle odpisových skupin")),
                      groupedBy(Maj1::stred, cardList(*this, "Majetek podle středisek"))});
}

void frmMaj1::exdat()
{
    const QString page = view().page();
    // The preset is the position in the shapes below, counted from one: the revaluations are third
    // and the depreciation fourth. A shape inserted or moved there requires a change of these
    // numbers. Unlike in presetCardPrint(), the picture page gets the first shape.
    const int preset = page == "Zhodnocení" ? 3 : page == "Odpisy" ? 4 : 1;
    const ReportColumns revaluationColumns{
        {"Datum", Maj1z::datum}, {"Doklad", Maj1z::doklad}, {"Poznámka", Maj1z::poznamka}, {"Částka_Kč", Maj1z::kcs}};
    // The export leaves out nezkrodpis, which the printed card does show and sum.
    const ReportColumns depreciationColumns{{"Datum", Maj1r::datum},
                                            {"Období", Maj1r::obdobi},
                                            {"Doklad", Maj1r::doklad},
                                            {"Daňové_odpisy", Maj1r::odpis},
                                            {"Účetní_odpisy", Maj1r::uctodpis}};
    DlgExdat(
        *this,
        {.shapes = {{"úplné hlavičky karet"},
                    {"zkrácené hlavičky karet", shortColumns()},
                    {"zkrácené hlavičky + zhodnocení", shortColumns(), ReportRows{Maj1z::table(), revaluationColumns}},
                    {"zkrácené hlavičky + odpisy", shortColumns(), ReportRows{Maj1r::table(), depreciationColumns}}},
         .lnTyp = preset});
}

void frmMaj1::suma()
{
    // The first column holds the tax figures and the second the accounting ones. A card has a
    // single improvement amount, so it counts in both: a tax price of 100 000 and an accounting
    // price of 90 000 with an improvement of 20 000 add 120 000 and 110 000 to the sum line. The
    // number of cards stands only in the second column.
    frmSuma(*this, {{"", {"Daňový odpis", "Účetní odpis"}},
                    {"Pořizovací cena", {sumOf(Maj1::porizov), sumOf(Maj1::ucporizov)}},
                    {"Technické zhodnocení", {sumOf(Maj1::zhod_kcs), sumOf(Maj1::zhod_kcs)}},
                    {"Součet", {sumOf(Maj1::porizov + Maj1::zhod_kcs), sumOf(Maj1::ucporizov + Maj1::zhod_kcs)}},
                    {"Oprávky", {sumOf(Maj1::opravky), sumOf(Maj1::ucopravky)}, TotalsLine::Ruled},
                    {"Zůstatková cena", {sumOf(Maj1::zustatk), sumOf(Maj1::uczustatk)}, TotalsLine::Ruled},
                    {"Počet záznamů", {"", countOf()}, TotalsLine::Ruled}});
}

void frmMaj1::printLabels()
{
    dlg_maj(*this);
}

} // namespace kolt
