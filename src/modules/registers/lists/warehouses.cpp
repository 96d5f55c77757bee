/*
 * Runs the register of warehouses with their storage locations as rows, and describes two related
 * lists, the picker of locations and the stocktakings. When an edit begins, frmCisSkl looks up
 * whether the warehouse has stock cards or movements, and the card enables the number and the
 * branch accordingly. The picker of locations ties a new location to the warehouse whose number
 * its caller passed in.
 */
#include "registers/lists/warehouses.h"

#include "app/pickers/branches.h"
#include "company/keys/stock.h"
#include "registers/lists/lists.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

namespace kolt {

namespace {

// These numbers are the option values of the field ocenovani and so end up in the records: 1, 2
// and 3 in this order. A new method belongs at the end, as one put in between would change the
// meaning of stored values.
enum Valuation { FixedPrices = 1, AveragePrices, PurchasePrices };

Condition hasExtendedStock(const CodeListEditor& editor)
{
    // The setting is read whenever the condition is evaluated, not when the card is built. The
    // reference requires the editor to outlive the condition.
    return [&editor] { return editor.company[lVrkNoveSklady]; };
}

Item card(CodeListEditor& editor)
{
    const Options valuations{
        {FixedPrices, "pevné ceny"}, {AveragePrices, "prům.ceny"}, {PurchasePrices, "pořizovací ceny"}};
    // The two enabledIf conditions are members of frmCisSkl, so this card fits only that editor
    // although the parameter is the general one.
    return Form{
        editor.keyField("Sklad").tooltip("Číslo skladu.").enabledIf(&frmCisSkl::mayRenumber),
        field(Cisskl::nazev).width(40),
        priceGroupField("Cen. skupina", Cisskl::censkup)
            .required("Cenov8 skupina nemůže být prázdná!", "Číselník skladů"),
        field(Cisskl::povminus).visibleIf(hasExtendedStock(editor)),
        field(Cisskl::ocenovani).options(valuations).opensWhenEmpty().visibleIf(hasExtendedStock(editor)),
        branchField().enabledIf(&frmCisSkl::mayChooseBranch),
    };
}

std::vector<Page> locationsPage(CodeListEditor& editor)
{
    // editor.rows is dereferenced here, so the page needs a list whose description names a table
    // of rows, as description() does with Cissklum.
    const Stack content{
        Row{field(Cisskl::sklad).readOnly(), field(Cisskl::nazev).width(40).readOnly()},
        Grid(*editor.rows, captionedFields(Cissklum::table())),
    };
    return {{"&Umístění", content, editor.rows, hasExtendedStock(editor)}};
}

CodeList description()
{
    return {
        .table = &Cisskl::table(),
        .area = "CisObch",
        .payrollArea = "CisMzd",
        .pickerCaption = "Vyhledejte sklad:",
        .key = Cisskl::sklad,
        .emptyKey = "Číslo skladu nemůže být prázdné!",
        .duplicateKey = "Toto číslo skladu již bylo zapsáno!",
        .warningTitle = "Seznam skladů",
        .columns = {field(Cisskl::sklad), field(Cisskl::nazev), field(Cisskl::censkup), branchColumn()},
        .card = card,
        .furtherPages = locationsPage,
        .rows = &Cissklum::table(),
        .defaults =
            [](Record& warehouse) { warehouse.set(Cisskl::censkup, "0").set(Cisskl::ocenovani, AveragePrices); },
        .transferable = true,
    };
}

void hangOnCallersWarehouse(Editor& picker, Record& location)
{
    // The cast is to a reference, so an editor of another kind throws std::bad_cast rather than
    // going on.
    const auto& editor = dynamic_cast<frmhlav&>(picker);
    const auto* number = editor.pickerDetails<QString>();
    // Two cases end in the refusal below: the caller passed no number, or no warehouse has that
    // number. Either way no location is created without an owner.
    const auto warehouse = number ? editor.db.first(Cisskl::sklad == *number) : std::nullopt;
    if (!warehouse)
        throw Refusal("Nejdříve zvolte sklad.");
    location.set(Cissklum::id_hlava, warehouse->id());
}

} // namespace

frmCisSkl::frmCisSkl(Aplikace& oApp) : CodeListEditor(oApp, description()) {}

void frmCisSkl::editBegan()
{
    // Takes the number from the stored record, not from the header, because the user may retype
    // the header's while cards and movements still refer to the stored one.
    const QString number = stored()[Cisskl::sklad];
    // A new warehouse skips both queries, so its number and branch are free. An existing one with
    // cards but no movements keeps its number, yet may still change its branch.
    m_hasCards = !lpridanoh() && db.exists(Sklkarta::sklad == number);
    m_hasMovements = !lpridanoh() && db.exists(Sklpoh::sklad == number);
}

void frmCisSkl::faze3_save()
{
    header.clear({Cisskl::iddavka});
}

RegisterLayout warehousesLayout(frmCisSkl& editor)
{
    // The usual layout of a code list, with only the background replaced.
    RegisterLayout layout = codeListLayout(editor);
    layout.background = tintOfOtherBranch;
    return layout;
}

CodeList storageLocationList()
{
    return {
        .table = &Cissklum::table(),
        .area = "CisObch",
        .payrollArea = "CisMzd",
        .pickerCaption = "Vyhledejte umístění:",
        .key = Cissklum::umisteni,
        .defaults = hangOnCallersWarehouse,
        .hiddenTools = {Tool::hledej, Tool::filtr},
    };
}

CodeList stocktakingList()
{
    return {
        .table = &Sklinv::table(),
        .area = "CisObch",
        .pickerCaption = "Vyhledejte inventuru:",
        .key = Sklinv::doklad,
        .columns = {field(Sklinv::datum), field(Sklinv::doklad), field(Sklinv::sklad), field(Sklinv::poznamka)},
        .card = [](CodeListEditor&) -> Item {
            // Every field is read-only and the tools listed below are hidden, so the list serves
            // for looking and choosing.
            return Form{field(Sklinv::doklad).readOnly(), field(Sklinv::sklad).readOnly(),
                        field(Sklinv::datum).readOnly(), field(Sklinv::poznamka).readOnly()};
        },
        .hiddenTools = {Tool::pridejh, Tool::copydok, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazh},
    };
}

} // namespace kolt
