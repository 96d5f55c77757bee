/*
 * Describes the register of small assets to the shared code-list window and supplies its printing,
 * export and totals. smallAssetList() bundles the table, the key, the texts, the save check and
 * the card. smallAssetsLayout() takes the general code-list layout and adds the label button. The
 * boxes of the card write to the record's columns and call back into frmDmaj1 when quantity, unit
 * price or supplier is left. The output methods read the same editor, and the two print commands
 * share one column list.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/pickers/codes.h"
#include "app/register/register_layout.h"
#include "assets/labels.h"
#include "assets/small/editor.h"
#include "schema/assets.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

// clang-format off
Item card(CodeListEditor& list)
{
    // The cast is unchecked. This function is reached through the card member of smallAssetList(),
    // so that description may be opened by a frmDmaj1 and by no other code-list editor.
    auto& editor = static_cast<frmDmaj1&>(list);
    // The editor is held by reference and asked anew at every evaluation, so the supplier picker
    // follows the switch between viewing and editing. The editor must outlive the card.
    const Condition editing = [&editor] { return editor.isEditing(); };
    return Stack{
        Form{
            editor.keyField("Inventární číslo").tooltip("Inventární číslo."),
            field("Název DM", Dmaj1::nazev).width(40).tooltip("Název.")
                .required("Název nemůže být prázdný!", frmDmaj1::caption),
            field("Třída DM", Dmaj1::trida).tooltip("Třída."),
            field("Počet", Dmaj1::pocet).tooltip("Počet.").onLeave(&frmDmaj1::vypporiz),
            field("Cena/jednotku", Dmaj1::cena).tooltip("Cena za jednotku.").onLeave(&frmDmaj1::vypporiz),
            field("Pořizovací cena", Dmaj1::porizov).tooltip("Pořizovací cena.").readOnly().bold(),
        },
        Group{"", Matrix{
            {label(""), label("Datum"), label("Doklad/způsob")},
            {label("Pořízení"), field("Pořízení", Dmaj1::datpor).tooltip("Datum pořízení."),
             field("Doklad pořízení", Dmaj1::dokpor).tooltip("Doklad o pořízení.")},
            {label("Vyřazení"), field("Vyřazení", Dmaj1::datvyr).tooltip("Datum vyřazení."),
             field("Doklad vyřazení", Dmaj1::dokvyr).tooltip("Doklad o vyřazení.")},
        }},
        Form{
            Row{field("Dodavatel", Dmaj1::icodod).tooltip("IČO dodavatele.").onLeave(&frmDmaj1::supplierNumberLeft)
                    .picker("Vyhledání firmy v Číselníku organizací.", [&editor] { editor.pickSupplier(); })
                    .enabledIf(editing),
                field("", Dmaj1::nazdod).width(30).tooltip("Název dodavatele.").onLeave(&frmDmaj1::supplierNameLeft)},
            // A centre that the list lacks is stored as typed, as the supplier is.
            keptLookup(field("Středisko", Dmaj1::stred).tooltip("Středisko."), centres())
                .passedOverIf(holdsNothing(Cisstred::table())),
            field("Umístění", Dmaj1::umisteni).width(40).tooltip("Umístění."),
            field("Uživatel", Dmaj1::uzivatel).width(40).tooltip("Uživatel."),
            field("Poznámka", Dmaj1::poznamka).width(40).tooltip("Poznámka."),
        },
    };
}
// clang-format on

FieldRefusals refusedSmallAsset(Company&, const Record& item)
{
    FieldRefusals refused;
    // The name box in card() refuses an empty name in the same words. This check works on the
    // record alone, without the box, so a change of the rule or its wording belongs in both
    // places.
    refuseIf(refused, item[Dmaj1::nazev].isEmpty(), Dmaj1::nazev, "Název nemůže být prázdný!");
    return refused;
}

// Column list shared by tisk() and tiskr(), so the plain list and the list by centres differ in
// title and grouping but not in columns.
ListReport printedList(const frmDmaj1& editor, const QString& title)
{
    // Quantity and acquisition price are totalled, the unit price is not: two cards priced 100 and
    // 50 a piece would total 150, which is the price of nothing.
    return listOf(editor, title,
                  {Dmaj1::invent, Dmaj1::nazev, Dmaj1::trida, Dmaj1::datpor, summed(Dmaj1::pocet), Dmaj1::cena,
                   summed(Dmaj1::porizov), Dmaj1::stred, Dmaj1::umisteni});
}

} // namespace

RegisterLayout smallAssetsLayout(frmDmaj1& editor)
{
    RegisterLayout layout = codeListLayout(editor);
    // The assignment replaces the whole button list of the general layout rather than adding to
    // it. The button is disabled during editing, and its condition keeps a reference to the
    // editor.
    layout.buttons = {{.tooltip = "Tisk nálepek",
                       .icon = "document-print-preview",
                       .action = &frmDmaj1::printLabels,
                       .enabled = [&editor] { return !editor.isEditing(); }}};
    return layout;
}

// The inventory number serves as both the key and the numbered column, so the messages for an
// empty and a duplicate key speak of it. A copied card leaves out the disposal date and document,
// because the copy stands for an item that has not been disposed of.
CodeList smallAssetList()
{
    return {
        .table = &Dmaj1::table(),
        .area = "Dmaj",
        .caption = frmDmaj1::caption,
        .shortCaption = "DR.MAJ",
        .pickerCaption = "Vyhledejte drobný majetek:",
        .key = Dmaj1::invent,
        .emptyKey = "Inventární číslo musí být vyplněno!",
        .duplicateKey = "Toto inventární číslo je již zavedeno!",
        .warningTitle = frmDmaj1::caption,
        .numbered = Dmaj1::invent,
        .refusals = refusedSmallAsset,
        .columns = {field("Invent.číslo", Dmaj1::invent), field("Název DM", Dmaj1::nazev),
                    field("Pořízení", Dmaj1::datpor), field("Počet", Dmaj1::pocet), field("Cena/jednotku", Dmaj1::cena),
                    field("Pořizov.cena", Dmaj1::porizov), field("Střed.", Dmaj1::stred)},
        .card = card,
        .notCopied = {Dmaj1::datvyr, Dmaj1::dokvyr},
        .transferable = true,
    };
}

// Prints the list from the overview and the open record from the card. With no record on the card
// nothing happens.
void frmDmaj1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, printedList(*this, caption));
    else if (hasRecord())
        DlgTisk2(oApp, recordCard("Evidenční karta drobného majetku", header));
}

void frmDmaj1::tiskr()
{
    // Grouping makes sense for a list, so from the card this command does the same as tisk(),
    // including doing nothing without a record.
    if (!view().isOnOverview())
        return tisk();
    ListReport byCentre = printedList(*this, "Drobný majetek podle středisek");
    // The groups are set on this report alone; the plain list offered beside it is built by a
    // separate call and stays ungrouped.
    byCentre.groups = {{Dmaj1::stred}};
    ReportMenu(oApp, {printedList(*this, caption), byCentre});
}

void frmDmaj1::exdat()
{
    DlgExdat(*this, fullAndShort("karet", {{"Invent_číslo", Dmaj1::invent},
                                           {"Název", Dmaj1::nazev},
                                           {"Datum_pořízení", Dmaj1::datpor},
                                           {"Počet", Dmaj1::pocet},
                                           {"Cena_jednotku", Dmaj1::cena},
                                           {"Pořiz_cena", Dmaj1::porizov}}));
}

void frmDmaj1::suma()
{
    // The first line counts cards, the second adds up pieces: two cards with 3 and 5 pieces give 2
    // and 8.
    frmSuma(*this, {{"Počet zápisů", {countOf()}, TotalsLine::Ruled},
                    {"Počet celkem", {sumOf(Dmaj1::pocet)}, TotalsLine::Ruled},
                    {"Pořizovací cena", {sumOf(Dmaj1::porizov)}}});
}

void frmDmaj1::printLabels()
{
    // Editing is not checked here but in the button's condition in smallAssetsLayout(), so any
    // other caller has to make that check itself.
    dlg_maj(*this);
}

} // namespace kolt
