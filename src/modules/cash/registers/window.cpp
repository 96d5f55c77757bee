/*
 * Describes the window of the cash registers: the overview columns, one page of grouped fields and
 * a button for recalculation. Fields pass their changes to frmPokladny, which moves the branch
 * after a series or works the figures out again, and conditions taken from the editor decide what
 * is enabled or visible. Several of these callbacks hold a reference to the editor, so it has to
 * live as long as the layout.
 */
#include "cash/registers/window.h"

#include "app/lookup.h"
#include "app/pickers/branches.h"
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "company/keys/posting.h"
#include "schema/cash.h"
#include "schema/currencies.h"

namespace kolt {

namespace {

/// Any branch's series will do: the register then moves to that branch.
Field seriesField(const QString& caption, const Column<QString>& series, const QString& group, const QString& tooltip)
{
    // The picker is narrowed by the series group alone and not by branch.
    CodeSource source = numberSeries({.cDejSkupina = group});
    source.tooltip = tooltip;
    // The callback receives the general Editor, so the cast holds only in a layout built for
    // frmPokladny. The column is captured by value because the callback runs long after this
    // function has returned.
    return lookup(field(caption, series), source).onChange([series](Editor& editor, const Value&) {
        static_cast<frmPokladny&>(editor).seriesChanged(series);
    });
}

// Gives the answer as soon as the user leaves the field; validace tests uniqueness again for the
// whole record.
Rule refuseTakenCode(frmPokladny& editor)
{
    return [&editor] {
        if (!editor.codeIsFree())
            throw Refusal("Tato pokladna již byla zavedena!", cashRegistersTitle);
    };
}

/// An opening or the settlement: the figures that the user types.
Field typedFigure(const QString& caption, const Column<Decimal>& amount)
{
    // Each change of such a figure calls figuresChanged, so the figures that depend on it follow
    // without a recalculation from the documents.
    return field(caption, amount).onChange(&frmPokladny::figuresChanged);
}

// clang-format off
Item registerGroup(frmPokladny& editor)
{
    // The company is captured by reference and the setting read when the condition is asked, so
    // the account field follows its current value. Code and currency are both tied to
    // mayChangeCode, while the branch has its own condition, mayChangeBranch. Choosing a currency
    // also calls figuresChanged, as typing an amount does.
    const auto keepsAnalyticAccounts = [&company = editor.company] { return company[lVrkPoklUct]; };
    return Group{"Pokladna", Form{
        field("&Označení pokladny", Pokladny::uct).enabledIf(&frmPokladny::mayChangeCode)
            .required("Označení pokladny nemůže být prázdné!", cashRegistersTitle).onLeave(refuseTakenCode(editor)),
        field("Název pokladny", Pokladny::nazev).width(40)
            .required("Název pokladny musí být vyplněn!", cashRegistersTitle),
        field("Poznámka", Pokladny::ucet).width(40),
        field("Měna", Pokladny::mena).options(optionsFrom(Query(Kurzy::table()), Kurzy::mena, Kurzy::nazev))
            .opensWhenEmpty().required("Není uvedena měna!", cashRegistersTitle)
            .onChange(&frmPokladny::figuresChanged).enabledIf(&frmPokladny::mayChangeCode),
        lookup(field("Středisko", Pokladny::stred), centres()),
        lookup(field("Účet", Pokladny::pomuct), accounts()).visibleIf(keepsAnalyticAccounts),
        branchField().enabledIf(&frmPokladny::mayChangeBranch),
    }};
}

Item numberingGroup()
{
    // Receipts and payments draw on separate series groups, PP and PV. Choosing either one can
    // move the register to the branch of that series.
    return Group{"Číslování:", Form{
        seriesField("Příjem", Pokladny::cisradap, "PP", "Vyhledání číselné řady pro příjem do pokladny."),
        seriesField("Výdej", Pokladny::cisradav, "PV", "Vyhledání číselné řady pro výdej z pokladny."),
    }};
}

Item registrationGroup()
{
    // Both values are computed for display, so they show the company's identifiers where the
    // register's own do not apply. The group disappears when the company does not register sales.
    return Group{"Označení pro EET", Form{
        shownValue("Provozovna", types::Code(40), &frmPokladny::premises).width(20),
        shownValue("Pokladní zařízení:", types::Code(40), &frmPokladny::device).width(20),
    }}.visibleIf(&frmPokladny::registersSales);
}

Item balancesGroup(frmPokladny& editor)
{
    const Condition foreign = &frmPokladny::isForeign;
    // The heading is a function and not a fixed text, so it follows the currency chosen in the
    // record: with EUR it reads "v EUR".
    const auto inCurrency = [&editor] { return "v " + editor.header[Pokladny::mena]; };
    // Each row has three cells: caption, crowns, own currency. A gap() fills a place without a
    // value, so that the columns stay aligned. For a register that is not foreign the third column
    // and the whole row of the yearly exchange difference are hidden, and that difference exists
    // in crowns only. Receipts, payments and the balance are read-only because they are results;
    // the user types the openings and the settlement.
    return Group{"Stav pokladny", Matrix{
        {gap(), label("v Kč", TextStyle::Heading), label(inCurrency, TextStyle::Heading).visibleIf(foreign)},
        {label("Počáteční stav"),
            typedFigure("Počáteční stav v Kč", Pokladny::pocstav),
            typedFigure("Počáteční stav", Pokladny::pocstavc).visibleIf(foreign)},
        {label("Příjem"), field("Příjem v Kč", Pokladny::prijem).readOnly(),
            field("Příjem", Pokladny::prijemc).readOnly().visibleIf(foreign)},
        {label("Výdej"), field("Výdej v Kč", Pokladny::vydej).readOnly(),
            field("Výdej", Pokladny::vydejc).readOnly().visibleIf(foreign)},
        {label("Roční zúčt. kurz. rozdílů").visibleIf(foreign),
            typedFigure("Roční zúčt. kurz. rozdílů", Pokladny::roczuct).visibleIf(foreign), gap()},
        {label("Stav pokladny", TextStyle::Heading), field("Stav pokladny v Kč", Pokladny::stav).readOnly().bold(),
            field("Stav pokladny", Pokladny::stavc).readOnly().bold().visibleIf(foreign)},
    }};
}
// clang-format on

} // namespace

RegisterLayout cashRegistersLayout(frmPokladny& editor)
{
    // "Stav" lists the balance in the register's own currency and "Stav Kč" the one in crowns. The
    // button is enabled by mayRecompute and runs recompute, which carries the question to the
    // user.
    return {
        .columns = {field("Název", Pokladny::nazev), field("Střed.", Pokladny::stred),
                    field("Poznámka", Pokladny::ucet), field("Měna", Pokladny::mena), field("Stav", Pokladny::stavc),
                    field("Stav Kč", Pokladny::stav), field("Pokladna", Pokladny::uct)},
        .pages = {{"&Pokladna", Row{Stack{registerGroup(editor), numberingGroup(), registrationGroup()},
                                    Stack{balancesGroup(editor), gap()}}}},
        .buttons = {{.tooltip = "Přepočet stavu jednotlivých pokladen",
                     .icon = "view-refresh",
                     .action = &frmPokladny::recompute,
                     .enabled = &frmPokladny::mayRecompute}},
        .background = tintOfOtherBranch,
    };
}

} // namespace kolt
