/*
 * Sets up the shared code list editor for the columns that lines of the tax-records journals refer
 * to. The base class gets the table, key, messages and card, and the one rule added here is that a
 * column in use cannot be deleted.
 */
#include "ledger/tax_records/columns.h"

#include "schema/ledger.h"

namespace kolt {

namespace {

// The key can be typed only while the record is new. Journal lines hold the column's code itself,
// so a later change would part them from it.
Item card(CodeListEditor& editor)
{
    // clang-format off
    return Form{
        editor.keyField("Sloupec").enabledIf(&frmhlav::lpridanoh),
        field("Název", Uctosn::nazev),
        field(Uctosn::pv).options(Options{{"", ""}, {"P", "P  příjem"}, {"V", "V  výdej"}}),
        field(Uctosn::dodane),
    };
    // clang-format on
}

} // namespace

frmUctOsns::frmUctOsns(Aplikace& oApp)
    : CodeListEditor(oApp, {.table = &Uctosn::table(),
                            .area = "Uct",
                            .caption = "Definice příjmů a výdajů",
                            .pickerCaption = "Vyhledejte sloupec:",
                            .key = Uctosn::ucet,
                            .emptyKey = "Sloupec musí být vyplněn!",
                            .duplicateKey = "Tento sloupec již byl zaveden!",
                            .columns = {field("Sloupec", Uctosn::ucet), field("Název", Uctosn::nazev),
                                        field("P/V", Uctosn::pv), field("Daňový", Uctosn::dodane)},
                            .card = card})
{}

bool frmUctOsns::mayDelete(Locks&)
{
    const QString sloupec = header[Uctosn::ucet];
    // Lines of either journal are enough to refuse. The refusal is thrown and not returned, so
    // that it carries its reason.
    if (db.exists(Uct8r::sloupec == sloupec) || db.exists(Uct9r::sloupec == sloupec))
        throw Refusal("K tomuto sloupci existuje záznam v deníku. Sloupec nelze vymazat!");
    return true;
}

RegisterLayout columnsLayout(frmUctOsns& editor)
{
    return codeListLayout(editor);
}

} // namespace kolt
