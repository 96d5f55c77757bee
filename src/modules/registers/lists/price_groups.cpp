/*
 * Describes the register of price groups and provides the field by which other cards choose one.
 * ciscsk() returns the description with its card, while priceGroupField() draws its options from
 * the same table, so both use the same codes and names.
 */
#include "registers/lists/lists.h"

#include "app/lookup.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

Item card(CodeListEditor&)
{
    // The group's code can't be typed here; only its name and the two flags are open to change.
    return Form{
        field(Ciscsk::censkup).readOnly(),
        field(Ciscsk::nazev).width(40),
        field("Ručně zadávaná cena je včetně DPH", Ciscsk::zpetdan),
        field("Zamezit Přirážky a slevy (položkové)", Ciscsk::zamezslevy),
    };
}

} // namespace

// The caller's column receives the code (censkup), and the name comes along for the choice. The
// warehouse card uses this for its own censkup column.
Field priceGroupField(const QString& caption, const AnyColumn& column)
{
    return field(caption, column)
        .options(optionsFrom(Ciscsk::table(), Ciscsk::censkup, Ciscsk::nazev, false))
        .opensWhenEmpty();
}

CodeList ciscsk()
{
    return {
        .table = &Ciscsk::table(),
        .area = "CisObch",
        .key = Ciscsk::censkup,
        .emptyKey = "Cenová skupina nemůže být prázdná!",
        .duplicateKey = "Tato cenová skupina již byla do číselníku zapsána!",
        .warningTitle = "Číselník cenových skupin",
        .columns = {field(Ciscsk::censkup), field(Ciscsk::nazev), field(Ciscsk::zpetdan), field(Ciscsk::zamezslevy)},
        .card = card,
        .hiddenTools = {Tool::pridejh, Tool::copydok, Tool::vymazh, Tool::hledej, Tool::filtr},
        .transferable = true,
        .printTitle = "Číselník cenových skupin",
        .setUp =
            [](CodeListEditor& editor) {
                editor.setTooltips({{Tool::uloz, "Uložení na disketu"}});
            },
    };
}

} // namespace kolt
