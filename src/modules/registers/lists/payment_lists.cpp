#include "registers/lists/lists.h"

#include "company/keys/sales_registration.h"
#include "schema/code_lists.h"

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

} // namespace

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

} // namespace kolt
