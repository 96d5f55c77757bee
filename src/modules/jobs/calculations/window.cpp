/*
 * Builds the window of the preliminary calculations: the overview columns, a page with the header
 * and its sums, one grid page each for material and services, and a button for repricing. The
 * fields are bound to columns and hand their changes to methods of frmZak2, so the arithmetic
 * stays out of the layout. A changed price, quantity, outside cost or surcharge percentage goes to
 * vypcelkem, while the read-only fields show amounts. Several callbacks hold a reference to the
 * editor, which therefore has to outlive the layout.
 */
#include "jobs/calculations/window.h"

#include "app/lookup.h"
#include "app/pickers/codes.h"
#include "app/pickers/items.h"
#include "books/jobs/preliminary.h"
#include "schema/code_lists.h"
#include "schema/stock.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// The header amounts share this width, whether typed or computed, so a change here moves them all;
// the grid columns do not use it.
Field amount(const QString& caption, const Column<Decimal>& column)
{
    return field(caption, column).width(14);
}

// Repeats the calculation's number, subject and date above a grid, read-only because they are
// entered on the first page. The caller chooses the sum: Zak2::material for the material,
// Zak2::vykony for the services.
Item heading(const Column<Decimal>& sum, const QString& caption)
{
    return Row{field("Č.kalkulace", Zak2::doklad).readOnly(), field("Předmět", Zak2::popis).readOnly(),
               field("Datum", Zak2::datum).readOnly(), gap(), amount(caption, sum).readOnly().bold()};
}

// clang-format off
Item calculationPage(frmZak2& editor)
{
    // For the amounts typed by hand, where each change has to run vypcelkem or the total would lag
    // behind.
    const auto entered = [](const QString& caption, const Column<Decimal>& column) {
        return amount(caption, column).onChange(&frmZak2::vypcelkem);
    };
    // The button also works while the calculation is only being read, so mayReprice is what
    // decides whether it can be pressed.
    const auto reprice = [](const QString& tooltip, Action action) {
        return Button("...", std::move(action)).tooltip(tooltip).evenWhenReading().enabledIf(&frmZak2::mayReprice);
    };
    // Of the surcharge only the percentage is typed, from 0 to highestSurcharge(). Its amount,
    // like the two row sums, the rounding and the total, is read-only, so it changes through the
    // editor's code alone.
    return Row{
        Form{
            field("Číslo kalkulace", Zak2::doklad).onLeave(&frmZak2::numberLeft),
            field("Předmět", Zak2::popis).width(40).onLeave(&frmZak2::subjectLeft),
            Row{field("Zákazník", Zak2::ico).onLeave(&frmZak2::customerNumberLeft)
                    .picker("Vyhledání firmy v Číselníku organizací.", [&editor] { editor.pickCustomer(); }),
                field("", Zak2::zakaznik).width(40).onLeave(&frmZak2::customerNameLeft)},
            field("Datum", Zak2::datum).onLeave(&frmZak2::dateLeft),
            field("Cen.skupina", Zak2::censkup).options(optionsFrom(Query(Ciscsk::table()).orderBy(Ciscsk::censkup),
                                                                   Ciscsk::censkup, Ciscsk::nazev)).opensWhenEmpty(),
        },
        Form{
            Row{amount("Materiál", Zak2::material).readOnly(),
                reprice("Načtení aktuálních cen materiálu.", &frmZak2::repriceMaterial)},
            Row{amount("Výkony", Zak2::vykony).readOnly(),
                reprice("Načtení aktuálních cen výkonů.", &frmZak2::repriceServices)},
            entered("Externí faktury", Zak2::extfakt),
            entered("Externí nákupy", Zak2::extnak),
            Row{amount("Přirážka", Zak2::prirazka).readOnly(),
                field("%", Zak2::prirazkapr).range(0, highestSurcharge()).width(7).onChange(&frmZak2::vypcelkem)},
            entered("Cestovné", Zak2::cestovne),
            entered("Ztráta času", Zak2::ztrata),
            amount("Zaokrouhlení", Zak2::zaokr).readOnly(),
            amount("C e l k e m", Zak2::celkem).readOnly().bold(),
        },
    };
}

// A row keeps a designation or unit that no card or unit bears, as typed: such a row is priced by hand.
Item materialPage(frmZak2& editor)
{
    // The look-up offers only cards of the type Zbozi. A changed unit has no handler, as vypcelkem
    // is needed only after a price or a quantity.
    return Stack{
        heading(Zak2::material, "Materiál celkem"),
        Grid(editor.material, {
            keptLookup(field("Označení", Zak2m::material), stockCards(Sklkarta::typ == TypKarty::Zbozi))
                .onChange(&frmZak2::materialChosen),
            field("Název", Zak2m::nazev).onChange(&frmZak2::materialNamed),
            keptLookup(field("Měr.j.", Zak2m::mer_jed), units()),
            field("Cena/jed.", Zak2m::cena).onChange(&frmZak2::vypcelkem),
            field("Počet", Zak2m::pocet).onChange(&frmZak2::vypcelkem),
            field("Částka Kč", Zak2m::kcs).readOnly(),
        }),
    };
}

// The twin of materialPage over the services rows: it offers cards of the type Sluzba and has its
// own handlers for the mark and the name. A change to the columns of one page usually belongs in
// the other.
Item servicesPage(frmZak2& editor)
{
    return Stack{
        heading(Zak2::vykony, "Výkony celkem"),
        Grid(editor.services, {
            keptLookup(field("Označení", Zak2v::vykon), stockCards(Sklkarta::typ == TypKarty::Sluzba))
                .onChange(&frmZak2::serviceChosen),
            field("Název", Zak2v::nazev).onChange(&frmZak2::serviceNamed),
            keptLookup(field("Měr.j.", Zak2v::mer_jed), units()),
            field("Cena/jed.", Zak2v::cena).onChange(&frmZak2::vypcelkem),
            field("Počet", Zak2v::pocet).onChange(&frmZak2::vypcelkem),
            field("Částka Kč", Zak2v::kcs).readOnly(),
        }),
    };
}
// clang-format on

} // namespace

RegisterLayout calculationsLayout(frmZak2& editor)
{
    // One action serves the three pages, since vypcelkem covers the rows of both grids as well as
    // the total.
    const Action summed = [&editor] { editor.vypcelkem(); };
    // The first page shows no rows, hence its nullptr; the other two name the same rows as their
    // grids. The button needs a record and rests during editing, whereas the small buttons beside
    // the sums follow mayReprice.
    return {
        .columns = {field("Datum", Zak2::datum), field("Zákazník", Zak2::zakaznik), field("Předmět", Zak2::popis),
                    field("Celkem Kč", Zak2::celkem), field("Č.kalkulace", Zak2::doklad)},
        .pages = {{"&Kalkulace", calculationPage(editor), nullptr, {}, {}, summed},
                  {"&Materiál", materialPage(editor), &editor.material, {}, {}, summed},
                  {"&Výkony", servicesPage(editor), &editor.services, {}, {}, summed}},
        .buttons = {{.tooltip = "Aktualizace kalkulace",
                     .icon = "view-refresh",
                     .action = &frmZak2::buton1,
                     .enabled = [&editor] { return editor.hasRecord() && !editor.isEditing(); }}},
    };
}

} // namespace kolt
