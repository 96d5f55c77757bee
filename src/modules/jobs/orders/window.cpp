/*
 * Lays out the received orders: the overview columns and one page with the header, the switch
 * between stock cards and services, and the grid of rows. What the user types goes to the look-ups
 * of frmObj1, which fill in the customer or the row. The switch only sets offersServices, which
 * pickItem reads when it opens a picker.
 */
#include "jobs/orders/window.h"

#include "ui/grid.h"

namespace kolt {

namespace {

// clang-format off
Item orderCard(frmObj1& editor)
{
    // True only while the order is being added. The fields tied to it close once the order is
    // saved.
    const Condition isNew = &frmObj1::isNew;
    // Vykryto alone is neither read-only nor tied to isNew, as it is the one thing that a saved
    // order may change. The switch works even when reading, and its value lives in the editor, not
    // in the order, so it carries over from one order to the next.
    return Stack{
        Row{
            Form{
                field("Č.objednávky", Obj1::doklad).onLeave(&frmObj1::numberLeft).enabledIf(isNew),
                field("Datum", Obj1::datum).readOnly(),
                field("Sklad", Obj1::sklad).readOnly(),
                Row{field("IČO", Obj1::icoodb).onLeave(&frmObj1::customerNumberLeft).enabledIf(isNew)
                        .picker("Vyhledání firmy v Číselníku organizací.", [&editor] { editor.pickCustomer(); }),
                    gap()},
                field("Název odběratele", Obj1::nazodb).width(40).onLeave(&frmObj1::customerNameLeft).enabledIf(isNew),
            },
            Form{
                field("Obj.odběratele", Obj1::objedodb).enabledIf(isNew),
                field("Termín dodání", Obj1::termin).enabledIf(isNew),
                field("Způsob dopravy", Obj1::doprava).enabledIf(isNew),
                field("Vykryto", Obj1::vykryto),
            },
        },
        Row{field("Hledat v", types::Flag, [&editor] { return Value(editor.offersServices); },
                  [&editor](const Value& value) { editor.offersServices = value.flag(); })
                .options({{false, "M", "Přepnutí na ceník materiálu, zboží a výrobků (Ctrl+M)"},
                          {true, "V", "Přepnutí na ceník výkonů (Ctrl+V)"}})
                .radio(Qt::Horizontal).evenWhenReading(),
            gap()},
        Grid(editor.rows, {
            field("Označení", Obj1r::material).onChange(&frmObj1::markLeft).enabledIf(isNew),
            field("Název", Obj1r::nazev).onChange(&frmObj1::nameLeft).enabledIf(isNew),
            field("Měr.j.", Obj1r::mer_jed).readOnly(),
            field("Počet", Obj1r::pocet).enabledIf(isNew),
            field("Vydáno", Obj1r::pocet_vyd).readOnly(),
        }).enabledIf(isNew),
    };
}
// clang-format on

} // namespace

RegisterLayout ordersLayout(frmObj1& editor)
{
    // Header and rows share the single page, so it names editor.rows, the same rows as its grid.
    return {
        .columns = {field("Datum", Obj1::datum), field("Doklad", Obj1::doklad), field("Sklad", Obj1::sklad),
                    field("IČO", Obj1::icoodb), field("Odběratel", Obj1::nazodb), field("Termín", Obj1::termin),
                    field("Vyk.", Obj1::vykryto)},
        .pages = {{"&Objednávka", orderCard(editor), &editor.rows}},
    };
}

} // namespace kolt
