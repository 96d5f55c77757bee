/*
 * Describes the list and the card through which frmCisSlev edits surcharges and discounts. Fields
 * write to the record or to customerName, and their changes call back into the editor, which fills
 * in dependent values. Two conditions work together: the stage of the entry closes what may no
 * longer change, and the automatic tick opens the conditions of use.
 */
#include "registers/discounts/editor.h"

#include "app/lookup.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// The record keeps this tick as a number.
Field automaticBox(frmCisSlev& editor)
{
    // Any number but zero reads as ticked, while a change writes only 1 or 0.
    return field(
        "automatická", types::Flag, [&editor] { return Value(editor.isAutomatic()); },
        [&editor](const Value& ticked) { editor.header.set(Cisslev::rucni, ticked.flag() ? 1 : 0); });
}

Field customerColumn()
{
    // Called for the lines of the list, hence the detour through the names the editor remembers.
    // The cast to a reference throws std::bad_cast if the list belongs to another class of editor.
    const auto name = [](Editor& editor, const Record& entry) {
        return Value(dynamic_cast<frmCisSlev&>(editor).nameOfCustomer(entry[Cisslev::ico]));
    };
    return shown("Název", types::Name(20), name);
}

// clang-format off
Item conditions(frmCisSlev& editor)
{
    const Condition open = &frmCisSlev::mayChange;
    const QString tooltip = "Vyhledání odběratele v Číselníku organizací.";
    // The group as a whole is closed for manual entries. Within it the end of validity has a
    // condition of its own, so it alone stays open for a running entry. The customer's name is
    // bound to the editor and not to a column; the record keeps just the number.
    return Group{"Kdy se použije automaticky", Form{
        Row{field("Celkem Kč", Cisslev::mnod).width(18), field("až", Cisslev::mndo).width(18)}.enabledIf(open),
        Row{
            field("Platnost Od", Cisslev::termod).enabledIf(open),
            field("Do", Cisslev::termdo).onChange(&frmCisSlev::endLeft).enabledIf(&frmCisSlev::mayChangeEnd),
        },
        field(Cisslev::grupa).options(optionsFrom(Cisgrup::table(), Cisgrup::grupa, Cisgrup::nazev)).width(30)
            .opensWhenEmpty().enabledIf(open),
        field("IČ odběratele", Cisslev::ico).onChange(&frmCisSlev::customerNumberLeft).enabledIf(open)
            .picker(tooltip, [&editor](const Value& typed) { editor.pickCustomer(typed.text(), editor.customerName); }),
        field("Název odběratele", editor.customerName, types::Name(40)).width(40).enabledIf(open)
            .onChange(&frmCisSlev::customerNameLeft),
        field(Cisslev::n_co).readOnly(),
    }}.enabledIf(&frmCisSlev::isAutomatic);
}

Item card(CodeListEditor& list)
{
    auto& editor = static_cast<frmCisSlev&>(list);
    // The note stands outside the part closed by mayChange, so it can be edited even after the
    // entry has begun or ended. The fixed amount needs both conditions: an entry that may change
    // and is automatic.
    return Stack{
        Form{
            Row{editor.keyField("Kód"), field(Cisslev::nazev)},
            Row{field(Cisslev::proc), label("(sleva - , přirážka + )", TextStyle::Quiet)},
            automaticBox(editor).onChange(&frmCisSlev::kindSwitched),
            field(Cisslev::castka).enabledIf(&frmCisSlev::isAutomatic),
        }.enabledIf(&frmCisSlev::mayChange),
        conditions(editor),
        Form{
            field(Cisslev::poznamka).lines(3),
            Row{field(Cisslev::vystavil).width(20).readOnly(), field("", Cisslev::datvyst).readOnly(),
                field(Cisslev::opravil).width(20).readOnly(), field("", Cisslev::datopr).readOnly()},
        },
    };
}
// clang-format on

} // namespace

CodeList cisslev()
{
    // The texts for an empty and a duplicate key, and the title of warnings, are read by validace
    // and the other checks of the editor, so they must stay filled in.
    return {
        .table = &Cisslev::table(),
        .area = "CisObch",
        .key = Cisslev::prirazka,
        .emptyKey = "Kód přirážky/slevy nemůže být prázdný!",
        .duplicateKey = "Tato přirážka či sleva již byla zapsána!",
        .warningTitle = "Přirážky a slevy",
        .columns = {field(Cisslev::prirazka), field(Cisslev::nazev), field(Cisslev::proc), field(Cisslev::grupa),
                    field(Cisslev::ico), customerColumn(), field(Cisslev::n_co), field(Cisslev::castka),
                    field(Cisslev::mnod), field(Cisslev::mndo).width(17), field(Cisslev::termod),
                    field(Cisslev::termdo)},
        .card = card,
        .transferable = true,
        .printTitle = "Číselník přirážek a slev",
    };
}

} // namespace kolt
