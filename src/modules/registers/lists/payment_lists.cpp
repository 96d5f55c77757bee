/*
 * Describes three lists used around payments: payment forms, constant symbols and card terminals.
 * Each function returns a CodeList filled with its table, key and options, and two of them add a
 * card of their own. The cards take the editor for the key field and, with payment forms, for a
 * company setting.
 */
#include "registers/lists/lists.h"

#include "company/keys/sales_registration.h"
#include "schema/code_lists.h"
#include "schema/references.h"

namespace kolt {

namespace {

Item paymentFormCard(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Forma úhrady"),
        field(Cisuhr::nazev).width(40),
        field("zahrnout do příkazu k úhradě", Cisuhr::doprikazu),
        field("hotovostní platba", Cisuhr::hotovost),
        field("splatnost = vystavení", Cisuhr::spla_vy),
        field(Cisuhr::eet).visibleIf([&editor] { return editor.company[lVrkEetEvid]; }),
        field(Cisuhr::el_plat),
    };
}

Item terminalCard(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Název").width(40), field(Cispterm::typ).options({{"COMGATE", "ComGate"}, {"GPE", "GPE"}}),
        field(Cispterm::ip).width(30), field(Cispterm::port),
        // The password is asked for at the first payment and kept in the system's keychain.
    };
}

} // namespace

// The printed columns are named one by one, so a column added to the card does not reach the print
// until it is added here as well.
CodeList cisuhr()
{
    return {
        .table = &Cisuhr::table(),
        .area = "CisEkon",
        .key = Cisuhr::foruhr,
        .columns = {field("Formy úhrady", Cisuhr::foruhr), field("pp", Cisuhr::doprikazu)},
        .card = paymentFormCard,
        .hiddenTools = {Tool::hledej, Tool::filtr},
        .transferable = true,
        .printTitle = "Číselník forem úhrady",
        .printed = {Cisuhr::foruhr, Cisuhr::doprikazu, Cisuhr::hotovost, Cisuhr::spla_vy, Cisuhr::el_plat},
    };
}

CodeList cisks()
{
    return {
        .table = &Cisks::table(),
        .area = "CisEkon",
        .payrollArea = "CisJine",
        .key = Cisks::konstsym,
        .duplicateKey = "Tento konstantní symbol byl již do číselníku zapsán!",
        .transferable = true,
        .printTitle = "Číselník konstantních symbolů",
    };
}

// New terminals start with the type COMGATE, which has to stay one of the codes offered on the
// card. The secure column is on neither the card nor the print, and a copied terminal does not
// take it over.
CodeList cispterm()
{
    return {
        .table = &Cispterm::table(),
        .area = "CisEkon",
        .caption = "Číselník platebních terminálů",
        .key = Cispterm::nazev,
        .emptyKey = "Název terminálu nesmí být prázdný!",
        .duplicateKey = "Terminál tohoto názvu je již v číselníku!",
        .columns = {field("Název", Cispterm::nazev), field(Cispterm::typ), field(Cispterm::ip), field(Cispterm::port)},
        .card = terminalCard,
        .defaults = [](Record& terminal) { terminal.set(Cispterm::typ, "COMGATE"); },
        .notCopied = {Cispterm::secure},
        .printed = {Cispterm::nazev, Cispterm::typ, Cispterm::ip, Cispterm::port},
    };
}

} // namespace kolt
