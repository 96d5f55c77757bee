/*
 * Asks for a label sheet and prints asset labels, either for the list or for the current card. It
 * reads the card only through the Maj1 columns, and so serves the small assets too.
 */
#include "assets/labels.h"

#include "app/dialogs/dialog.h"
#include "app/outputs/print.h"
#include "app/register/frmhlav.h"
#include "company/keys/identity.h"
#include "schema/assets.h"

namespace kolt {

namespace {

/// The sheets of self-adhesive labels on offer, as across x down.
const std::vector<LabelSheet> sheets{{3, 8}, {3, 10}, {2, 7}, {2, 4}};

// The value of an option is its index in sheets, which dlg_maj later uses to fetch the chosen
// sheet; the first one reads "3 x 8".
Options sheetOptions()
{
    Options options;
    for (std::size_t index = 0; index < sheets.size(); ++index)
        options.push_back({static_cast<int>(index),
                           QString("%1 x %2 nálepek na listu A4").arg(sheets[index].across).arg(sheets[index].down)});
    return options;
}

} // namespace

void dlg_maj(frmhlav& editor)
{
    // The overview may be printed without a current record, the single card may not.
    const bool ofList = editor.view().isOnOverview();
    if (!ofList && !editor.hasRecord())
        return;
    // Index of the sheet offered first; the dialog writes the user's choice here.
    int sheet = 0;
    Dialog dialog(editor.oApp, "Tisk nálepek");
    dialog.okCaption = "Tisk";
    const QString which = ofList ? (editor.markedCount() > 0 ? "označené karty" : "karty vybrané v přehledu")
                                 : "karta " + editor.header[Maj1::invent];
    const Item choice = Stack{label("Tisknou se " + which + "."),
                              Form{field("Nálepky", sheet, types::Integer(2)).options(sheetOptions()).radio()}};
    if (!dialog.run(choice))
        return;
    const QString owner = editor.company[cVrkFirma];
    // The small assets have fields of the same names.
    const auto lines = [owner](const Record& card) {
        return QStringList{card[Maj1::invent], card[Maj1::nazev], card[Maj1::umisteni], owner};
    };
    // The source must follow the same ofList as the sentence in the dialog, or other cards would
    // be printed than announced.
    const ReportSource cards = ofList ? ReportSource(editor.selection()) : ReportSource(Records{editor.header});
    DlgTisk(editor.oApp, labels(editor.company, "Nálepky majetku", cards, lines, sheets[sheet]));
}

} // namespace kolt
