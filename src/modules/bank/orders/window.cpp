/*
 * Builds the window of the payment orders: the columns of the list, the card with its look-ups and
 * test results, and the buttons, all bound to methods of frmBanPrik. One layout function serves
 * the orders at home and those abroad, and the editor's flag decides which buttons are added. The
 * registers are entered in the catalogue under names that the menu entries then refer to. The
 * lists offered on the card are read from the database while the card is being built.
 */
#include "bank/orders/editor.h"

#include "app/catalogue.h"
#include "bank/order_preparation/window.h"
#include "books/payments/order_checks.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/payment_orders.h"

namespace kolt {

namespace {

const QColor green(0, 255, 0);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);
const QColor blue(0, 0, 255);
const QColor grey(200, 200, 200);

// A state without a case of its own is shown grey, so a new state stays inconspicuous until it
// gets a colour here.
Colors reliabilityColours(const Record& order)
{
    switch (order[Banprik::tst_stav]) {
    case 1:
        return {{}, green};
    case 2:
        return {{}, red};
    case 3:
        return {{}, yellow};
    case 9:
        return {{}, blue};
    default:
        return {{}, grey};
    }
}

Colors publicationColours(const Record& order)
{
    switch (order[Banprik::tbu_stav]) {
    case 0:
        // State 0 is red only for an order that has an IBAN and whose reliability state is no
        // longer 0. With an IBAN and reliability 1 the field is red; with reliability 0, or
        // without an IBAN, it is grey.
        return {{}, !order[Banprik::iban].isEmpty() && order[Banprik::tst_stav] != 0 ? red : grey};
    case 1:
        return {{}, green};
    case 3:
        return {{}, yellow};
    default:
        return {{}, grey};
    }
}

/// A constant symbol may be left empty only where the list has a blank one.
Options constantSymbols(Database& db)
{
    // Nothing is added to what the table holds, so a blank choice has to come from a record there.
    Options symbols;
    for (const Record& symbol : db.select(Query(Cisks::table()).orderBy(Cisks::konstsym)))
        symbols.push_back({symbol[Cisks::konstsym], symbol[Cisks::konstsym] + "  " + symbol[Cisks::nazev]});
    return symbols;
}

// clang-format off
Item card(frmBanPrik& editor)
{
    // The value stored in an order is the account's code; the name only helps the user to choose.
    Options accounts;
    for (const Record& account : editor.db.select(Query(Banucty::table()).orderBy(Banucty::uct)))
        accounts.push_back({account[Banucty::uct], account[Banucty::uct] + "  " + account[Banucty::nazev]});
    Options currencies;
    for (const Record& currency : editor.db.select(Query(Kurzy::table()).orderBy(Kurzy::mena)))
        currencies.push_back({currency[Kurzy::mena], currency[Kurzy::mena]});
    // The number and the bank code call the same method on leaving, since a change of either makes
    // a different account; the IBAN has its own. Origin, payment date and the results of the
    // register test are read-only here, and the payment date is cleared by a button of the
    // register instead.
    return Row{
        Stack{
            Group{"Na vrub", Form{
                field("Účet", Banprik::muj_uct).options(accounts).opensWhenEmpty()
                    .tooltip("Bankovní účet (dle Seznamu bankovních účtů)."),
            }},
            Group{"Ve prospěch", Form{
                Row{field("Číslo účtu", Banprik::ucet).tooltip("Číslo bankovního účtu").width(20)
                        .onLeave(&frmBanPrik::accountLeft),
                    field("/", Banprik::bank).tooltip("Směrový kód banky").onLeave(&frmBanPrik::accountLeft)},
                Row{field("Firma", Banprik::firma).tooltip("Název  firmy").width(40),
                    Button("...", [&editor] { editor.pickPayee(); })
                        .tooltip("Vyhledání firmy v Číselníku organizací.")
                        .visibleIf(&frmBanPrik::offersPartnerSearch)},
                field("IBAN", Banprik::iban).tooltip("Mezinárodní číslo bankovního účtu").width(34)
                    .onLeave(&frmBanPrik::ibanLeft),
                field("BIC", Banprik::bic).tooltip("Kód banky").width(14),
            }},
            Group{"Platba", Form{
                field("Částka", Banprik::castka).tooltip("Částka").range(0, highestOrderAmount()),
                field("Měna", Banprik::mena).options(currencies).opensWhenEmpty()
                    .tooltip("Měna (dle Kurzovního lístku )"),
                field("Splatnost", Banprik::zapldne).tooltip("Datum splatnosti příkazu"),
                field("zaplatit", Banprik::zaplatit).tooltip("Souhlas se zaplacením"),
            }},
        },
        Stack{
            Group{"Symboly", Form{
                field("var. symbol", Banprik::var_sym).mask("9999999999"),
                field("spec. symbol", Banprik::spe_sym).mask("9999999999"),
                field("konst. symbol", Banprik::kon_sym).options(constantSymbols(editor.db))
                    .tooltip("Konstantní symbol (druh dodávky)."),
                field("poznámka", Banprik::poznamka).width(40),
            }},
            Group{"Původ", Form{
                field("zdroj :", Banprik::zdroj).readOnly(),
                field("doklad", Banprik::doklad).readOnly(),
                Row{field("poslal", Banprik::uzivatel).readOnly(), field("dne", Banprik::uzivdat).readOnly()},
                field("uhrazeno", Banprik::zaplaceno).readOnly(),
            }},
            Group{"Registr plátců DPH", Form{
                Row{field("Spolehlivost", Banprik::tst_stav).readOnly().colors(reliabilityColours),
                    field("", Banprik::tst_date).readOnly()},
                Row{field("Zveřejněný účet", Banprik::tbu_stav).readOnly().colors(publicationColours),
                    field("", Banprik::tbu_date).readOnly()},
            }},
            gap(),
        },
    };
}
// clang-format on

} // namespace

// Starts from the common layout of code lists and replaces its columns, the content of its first
// page and its buttons. The common layout must therefore bring at least one page.
RegisterLayout paymentOrdersLayout(frmBanPrik& editor)
{
    RegisterLayout layout = codeListLayout(editor);
    layout.columns = {field("Částka", Banprik::castka),      field("Měna", Banprik::mena),
                      field("Variabilní", Banprik::var_sym), field("Splatnost", Banprik::zapldne),
                      field("Uhrazeno", Banprik::zaplaceno), field("Na vrub", Banprik::muj_uct),
                      field("Zaplatit", Banprik::zaplatit),  field("Ve prospěch", Banprik::firma)};
    layout.pages.front().content = card(editor);
    // The assignment drops the buttons of the common layout. In each entry the action works on one
    // order, and the alternative does the same for all orders shown.
    layout.buttons = {
        {.tooltip = "Vymazání data úhrady.",
         .icon = "edit-clear",
         .action = &frmBanPrik::clearPaymentDate,
         .alternative = &frmBanPrik::clearPaymentDates,
         .alternativeCaption = "Vymazání data úhrady ve všech zobrazených příkazech"},
        {.tooltip = "Vymazání údaje \"zaplatit\".",
         .icon = "edit-clear-list",
         .action = &frmBanPrik::clearApproval,
         .alternative = &frmBanPrik::clearApprovals,
         .alternativeCaption = "Vymazání údaje \"zaplatit\" ve všech zobrazených příkazech"},
    };
    // Has to follow the assignment above, which would otherwise overwrite these two, and the
    // position counted from the start relies on a button being there already. At home the order is
    // clear payment date, hand-off, clear approval, mass deletion; abroad only the two clearing
    // buttons remain.
    if (!editor.abroad) {
        layout.buttons.insert(layout.buttons.begin() + 1, {.tooltip = "Vytvoření souboru příkazů pro homebanking",
                                                           .icon = "document-export",
                                                           .action = &frmBanPrik::handOff});
        layout.buttons.push_back(
            {.tooltip = "Hromadné mazání", .icon = "edit-delete", .action = &frmBanPrik::massDelete});
    }
    return layout;
}

// Both registers share the layout function and differ in the flag alone. The names given here must
// match those in the menu entries, which find their register by name.
void addPaymentOrders(Catalogue& catalogue)
{
    catalogue.addRegister("BanPrik", paymentOrdersLayout, false);
    catalogue.addRegister("BanPri_z", paymentOrdersLayout, true);
    catalogue.addMenuEntry({Menu::Bank, "Příkazy k úhradě", "BanPrik", "Banka"});
    catalogue.addMenuEntry({Menu::Bank, "Zahraniční příkazy k úhradě", "BanPri_z", "Banka"});
    addOrderPreparation(catalogue);
}

} // namespace kolt
