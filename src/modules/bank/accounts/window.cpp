/*
 * Lays out the window of the bank account register: the overview columns, a page with the account
 * and its balances, a page for home banking and the button that recomputes balances. The boxes are
 * bound to columns of the record, and their leave and change handlers call frmBanUcty, which fills
 * in the IBAN and BIC and reacts to changed figures. Conditions given as methods or lambdas are
 * evaluated against the current record, so boxes appear, hide or lock without the layout being
 * built again.
 */
#include "bank/accounts/window.h"

#include "app/lookup.h"
#include "app/pickers/codes.h"
#include "company/keys/posting.h"
#include "schema/bank.h"
#include "schema/currencies.h"

namespace kolt {

namespace {

// Makes the rule run when the code box is left, so a taken code is refused before the rest of the
// card is filled in. frmBanUcty::validace() tests it again on saving, with its own wording. The
// rule keeps a reference to the editor, which must outlive it.
Rule refuseTakenCode(frmBanUcty& editor)
{
    return [&editor] {
        if (!editor.codeIsFree())
            throw Refusal("Tento bankovní účet je již zaveden!", bankAccountsTitle);
    };
}

// clang-format off
Item accountGroup(frmBanUcty& editor)
{
    // The setting is read from the company at each evaluation, not once when the page is built.
    const auto keepsAnalyticAccounts = [&company = editor.company] { return company[lVrkBanUct]; };
    // The ledger account is picked from the chart of accounts; its button calls that the file of accounts, as the
    // card always has.
    CodeSource ledgerAccounts = accounts();
    // The tooltip is changed on a local copy of the source, so other windows that pick from the
    // chart of accounts keep theirs.
    ledgerAccounts.tooltip = "Vyhledání účtu v Souboru účtů.";
    // The account number has two handlers with different tasks. Leaving the box puts in the IBAN
    // and BIC the number yields. Changing it clears the IBAN when the new number yields none and
    // the present IBAN belonged to the old number; an IBAN that did not belong to the old number
    // stays. The code and the currency are locked by the same condition.
    return Group{"Účet", Form{
        field("&Označení účtu", Banucty::uct).tooltip("Bankovní účet (kód).")
            .required("Kód účtu nemůže být prázdný!", bankAccountsTitle).onLeave(refuseTakenCode(editor))
            .enabledIf(&frmBanUcty::mayChangeCode),
        field("Banka", Banucty::nazev).tooltip("Název účtu."),
        field("Číslo účtu", Banucty::ucet).tooltip("Číslo účtu (vč. numerického kódu banky).")
            .required("Číslo účtu nemůže být prázdné!", bankAccountsTitle).onLeave(&frmBanUcty::numberLeft)
            .onChange([](Editor& editor, const Value& former) {
                // The handler receives the base Editor. The cast holds because this group is built
                // for a frmBanUcty alone.
                static_cast<frmBanUcty&>(editor).numberChanged(former);
            }),
        field("IBAN", Banucty::iban).tooltip("Mezinárodní číslo účtu."),
        field("BIC", Banucty::bic).tooltip("Kód banky.").width(14),
        field("Prefix výpisu", Banucty::prefix).tooltip("Prefix importovaného bankovního výpisu.").width(7)
            .mask("xxxxxxx"),
        field("Měna", Banucty::mena).tooltip("Měna.")
            .options(optionsFrom(Query(Kurzy::table()), Kurzy::mena, Kurzy::nazev)).opensWhenEmpty()
            .required("Není uvedena měna!", bankAccountsTitle).onChange(&frmBanUcty::figuresChanged)
            .enabledIf(&frmBanUcty::mayChangeCode),
        Row{field("Devizový účet", Banucty::devizovy).tooltip("Devizový účet"),
            field("Kontokorent / úvěr", Banucty::uver).tooltip("Kontokorent / úvěr")},
        lookup(field("Středisko", Banucty::stred), centres()).tooltip("Středisko."),
        lookup(field("Účet", Banucty::pomuct), ledgerAccounts).tooltip("Analytický účet.")
            .visibleIf(keepsAnalyticAccounts),
    }};
}

// Shows the balances as a grid with crowns in the first amount column and the account's currency
// in the second. For an account that is not foreign, the second column and the row of yearly
// exchange differences are hidden.
Item balancesGroup(frmBanUcty& editor)
{
    const Condition foreign = &frmBanUcty::isForeign;
    // The heading reads the currency when it is shown, so an account in EUR is headed "v EUR" and
    // follows a change of currency.
    const auto inCurrency = [&editor] { return "v " + editor.header[Banucty::mena]; };
    // Amounts entered by hand. Each change calls figuresChanged(), as a change of the currency
    // does.
    const auto typed = [](const QString& caption, const Column<Decimal>& amount, const QString& tooltip) {
        return field(caption, amount).tooltip(tooltip).onChange(&frmBanUcty::figuresChanged);
    };
    // Read-only amounts: the movements and the closing balance are results, which the user cannot
    // overwrite here.
    const auto moved = [](const QString& caption, const Column<Decimal>& amount, const QString& tooltip) {
        return field(caption, amount).tooltip(tooltip).readOnly();
    };
    // Each row has three cells, and gap() stands in for an absent one, as in the corner and after
    // the yearly differences, which have a crown amount but none in the account's currency.
    // Leaving a gap out would make the row shorter than the others.
    return Group{"Stav účtu", Matrix{
        {gap(), label("v Kč", TextStyle::Heading), label(inCurrency, TextStyle::Heading).visibleIf(foreign)},
        {label("Počáteční stav"), typed("Počáteční stav v Kč", Banucty::pocstav, "Počáteční stav."),
            typed("Počáteční stav", Banucty::pocstavzah, "Počáteční stav.").visibleIf(foreign)},
        {label("Příjem"), moved("Příjem v Kč", Banucty::prijem, "Příjem na účet."),
            moved("Příjem na účet", Banucty::prijemzahr, "Příjem na účet z valutových bankovních výpisů.")
                .visibleIf(foreign)},
        {label("Výdej"), moved("Výdej v Kč", Banucty::vydej, "Výdej z účtu."),
            moved("Výdej z účtu", Banucty::vydejzahr, "Výdej z účtu z valutových bankovních výpisů.")
                .visibleIf(foreign)},
        {label("Roční zúčt. kurz. rozdílů").visibleIf(foreign),
            typed("Roční zúčt. kurz. rozdílů", Banucty::roczuct, "Roční zúčtování kurzových rozdílů.")
                .visibleIf(foreign), gap()},
        {label("Stav účtu", TextStyle::Heading), moved("Stav účtu v Kč", Banucty::stav, "Konečný stav.").bold(),
            moved("Stav účtu", Banucty::stavzahr, "Konečný stav.").bold().visibleIf(foreign)},
    }};
}

Item homeBankingPage()
{
    // The boxes after the identification number belong to its configuration, and say so by "dtto" (ditto).
    const QString ditto = "dtto";
    // Account and bank repeat the first page read-only, to show whose parameters these are. The
    // numbers 0, 1 and 2 are the values kept in the record for the order format, so the texts may
    // be reworded, but renumbering would change the meaning of saved accounts.
    return Group{"Konfigurace pro automatický styk s bankou", Form{
        field("Účet", Banucty::uct).readOnly(),
        field("Banka", Banucty::nazev).width(40).readOnly(),
        field("Identifikační číslo", Banucty::idecislo_p).tooltip("Konfigurace pro automatický styk s bankou."),
        field("Identifikace souboru", Banucty::identi_p).tooltip(ditto),
        Row{field("Povolený interval", Banucty::min_p).tooltip(ditto), label("-"),
            field("", Banucty::max_p).tooltip(ditto)},
        field("Číslo pobočky/dávky", Banucty::cfu_p).tooltip(ditto),
        field("Přípona", Banucty::pripona_p).tooltip(ditto),
        field("Formát příkazů", Banucty::homeformat).tooltip("Formát souboru příkazů k úhradě pro homebanking.")
            .options({{0, ""}, {1, "ABO (tuzemský formát)"}, {2, "SEPA / ISO 20022 (pain.001)"}}),
    }};
}
// clang-format on

} // namespace

// The overview shows the balance in the account's currency before the one in crowns. The
// home-banking page depends on offersHomeBanking(), and the recompute button on mayRecompute().
RegisterLayout bankAccountsLayout(frmBanUcty& editor)
{
    return {
        .columns = {field("Banka", Banucty::nazev), field("Číslo účtu", Banucty::ucet), field("Střed.", Banucty::stred),
                    field("Měna", Banucty::mena), field("Stav", Banucty::stavzahr), field("Stav Kč", Banucty::stav),
                    field("Účet", Banucty::uct)},
        .pages = {{"&Účet", Row{accountGroup(editor), Stack{balancesGroup(editor), gap()}}},
                  {"&Internetbanking", homeBankingPage(), nullptr, &frmBanUcty::offersHomeBanking}},
        .buttons = {{.tooltip = "Přepočet stavu jednotlivých účtů",
                     .icon = "view-refresh",
                     .action = &frmBanUcty::recompute,
                     .enabled = &frmBanUcty::mayRecompute}},
    };
}

} // namespace kolt
