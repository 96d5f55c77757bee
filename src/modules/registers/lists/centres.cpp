/*
 * Describes the list of cost centres: its card, its key messages and the values of a new record.
 */
#include "registers/lists/lists.h"

#include "schema/code_lists.h"

namespace kolt {

namespace {

Item card(CodeListEditor& editor)
{
    return Form{
        editor.keyField("Středisko"),
        field("Název", Cisstred::nazev).width(40),
        priceGroupField("Cenová skupina", Cisstred::censkup)
            .required("Cenová skupina musí být vyplněna!", "Seznam stredisek"),
    };
}

} // namespace

// Price group "0" is filled in beforehand because the card requires one; a new centre therefore
// fails that rule only if the user clears the field.
CodeList cisstred()
{
    return {
        .table = &Cisstred::table(),
        .area = "CisEkon",
        .payrollArea = "CisMzd",
        .pickerCaption = "Vyhledejte středisko:",
        .key = Cisstred::stred,
        .emptyKey = "Číslo střediska nemůže být prázdné!",
        .duplicateKey = "Toto středisko již bylo do číselníku zapsáno!",
        .card = card,
        .defaults = [](Record& centre) { centre.set(Cisstred::censkup, "0"); },
        .hiddenTools = {Tool::hledej},
        .transferable = true,
    };
}

} // namespace kolt
