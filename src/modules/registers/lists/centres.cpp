#include "registers/lists/lists.h"

#include "app/lookup.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

Item card(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Středisko"),
        field("Název", Cisstred::nazev).width(40),
        field("Cen.skup.", Cisstred::censkup)
            .options(optionsFrom(Ciscsk::table(), Ciscsk::censkup, Ciscsk::nazev, false))
            .opensWhenEmpty()
            .required("Cenová skupina musí být vyplněna!", "Seznam stredisek"),
    };
}

void setUp(CodeListEditor& editor)
{
    editor.hideTools({Tool::hledej});
    if (editor.company.isPayroll())
        editor.cPristup = "CisMzd";
}

} // namespace

CodeList cisstred()
{
    return {
        .table = &Cisstred::table(),
        .area = "CisEkon",
        .pickerCaption = "Vyhledejte středisko:",
        .key = Cisstred::stred,
        .emptyKey = "Číslo střediska nemůže být prázdné!",
        .duplicateKey = "Toto středisko již bylo do číselníku zapsáno!",
        .card = card,
        .defaults = [](Record& centre) { centre.set(Cisstred::censkup, "0"); },
        .transferable = true,
        .setUp = setUp,
    };
}

} // namespace kolt
