/*
 * Builds the description of the register of places and their postal codes. cispsc() fills a
 * CodeList with the table, the messages, the columns and the exported columns, and hands over
 * card() as the function that builds the form.
 */
#include "registers/lists/lists.h"

#include "registers/lists/map.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

// Used both by the key field on the card and as emptyKey, so an empty place is refused in the same
// words in either case.
const QString noPlace = "Místo nemůže být prázdné!";

// Each name stands in both halves of its option, so the value kept is the very text shown.
// Respelling a name here would leave records that hold the former spelling without a matching
// option.
Options regions()
{
    Options options;
    for (const char* name :
         {"neuveden", "hl.m.Praha", "Středočeský", "Jihočeský", "Plzeňský", "Karlovarský", "Ústecký", "Liberecký",
          "Královéhradecký", "Pardubický", "Vysočina", "Jihomoravský", "Olomoucký", "Zlínský", "Moravskoslezský"})
        options.push_back({name, name});
    return options;
}

Item card(CodeListEditor& editor)
{
    const Form fields{
        editor.keyField("Místo").width(30).required(noPlace, "Číselník PSČ"),
        field(Cispsc::psc).mask("999 99"),
        field(Cispsc::uto),
        field(Cispsc::spz),
        field(Cispsc::region).options(regions()).opensWhenEmpty(),
        field(Cispsc::ss).tooltip("Stupně severní šířky (pouze pro ČR)."),
        field(Cispsc::vd).tooltip("Stupně východní délky (pouze pro ČR)."),
    };
    // The map works from editor.header, the same record that the fields beside it edit.
    return Row{fields, mapOfPlace(editor.header)};
}

} // namespace

CodeList cispsc()
{
    return {
        .table = &Cispsc::table(),
        .area = "CisZakl",
        .payrollArea = "CisMzd",
        .shortCaption = "ČIS.PSČ",
        .pickerCaption = "Vyhledejte místo:",
        .key = Cispsc::misto,
        .emptyKey = noPlace,
        .duplicateKey = "Toto místo již bylo do číselníku zapsáno!",
        .warningTitle = "Číselník PSČ",
        .columns = {field(Cispsc::misto), field(Cispsc::psc), field(Cispsc::uto), field(Cispsc::spz),
                    field(Cispsc::region)},
        .card = card,
        .hiddenTools = {Tool::copydok},
        .transferable = true,
        .exported = {Cispsc::misto, Cispsc::psc, {"UTO", Cispsc::uto}, Cispsc::spz, Cispsc::region},
    };
}

} // namespace kolt
