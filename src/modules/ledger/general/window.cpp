/*
 * Describes the window of general documents: the columns of the overview, the header, row and
 * posting pages, and the buttons. The class Pages lays out the groups once, while what depends on
 * the document, such as captions, options and visibility, is given as callbacks that ask the
 * editor later. Changes of fields go back to the handlers of frmUct5, which alter the header that
 * these callbacks read. The editor must therefore outlive the layout.
 */
#include "ledger/general/window.h"

#include "app/pickers/codes.h"
#include "app/vat_type_options.h"
#include "company/keys/edition.h"
#include "company/keys/public_sector.h"
#include "documents/header/code_fields.h"
#include "documents/money/money_pages.h"
#include "schema/general_documents.h"

namespace kolt {

namespace {

constexpr int textWidth = 30;
constexpr int listWidth = 26;

// The letters are the stored values; the totals and the table import compare or write the same
// ones, so they cannot be changed here alone.
Options directions()
{
    return {{"P", "P - Příjem"}, {"V", "V - Výdej"}, {"N", "N - Nezahrnovat do DPH"}};
}

Options vatTypes(const frmUct5& editor)
{
    // The single empty option matches the type that directionChanged clears when a document leaves
    // VAT. For the other directions the list depends on the letter in the header.
    if (editor.isOutsideVat())
        return {{"", "Nezahrnovat do DPH"}};
    return vatTypeOptions("UCT5", editor.header[Uct5::pv]);
}

// The receipt's only option is the "X" that directionChanged sets by itself. An expenditure has to
// choose, and a document outside VAT has nothing to choose from.
Options claims(const frmUct5& editor)
{
    if (editor.isReceipt())
        return {{"X", "X - VÚD příjem"}};
    if (editor.isExpenditure())
        return {{"0", "0 - nevstupují do daňového přiznání"},
                {"1", "1 - je nárok na odpočet"},
                {"3", "3 - krátit nárok na odpočet"},
                {"4", "4 - skupina pro jiná plnění"},
                {"5", "5 - poměrný nárok na odpočet pro KH"}};
    return {};
}

/// Lays out the pages, group by group.
class Pages {
public:
    explicit Pages(frmUct5& editor) : editor(editor), company(editor.company) {}

    Page header() const;
    Page rows() const;

private:
    Item document() const;
    Item partner() const;
    Item vat() const;
    Item classification() const;
    Item strip() const;
    Item rowDetail() const;

    Condition withVat() const
    {
        // Captures the editor itself and not this object, because Pages is gone by the time the
        // condition is asked. The other callbacks in this class do the same with the editor or the
        // company.
        return [&editor = editor] { return !editor.isOutsideVat(); };
    }

    frmUct5& editor;
    Company& company;
};

// clang-format off

Item Pages::document() const
{
    // A callback, since the same date changes its meaning with the direction: the date of the
    // taxable supply within VAT, the date of the case outside it.
    const auto caseCaption = [&editor = editor]() -> QString {
        if (!editor.isOutsideVat())
            return "Uskut.zd.pl.";
        return editor.keepsTaxRecords() ? "Dat.případu" : "Dat.úč.případu";
    };
    Field number = field("Č.dokladu", Uct5::doklad).bold();
    // In the archive the number may be typed; elsewhere it is only shown. This is settled when the
    // page is built.
    if (!editor.ArchivData)
        number.readOnly();
    // The deduction date is visible for an expenditure only, but leaving the supply date fills it
    // for the other directions too, so it is already there if the direction later becomes "V".
    return Group{"Doklad", Form{
        field("P/V/N", Uct5::pv).options(directions()).width(listWidth).opensWhenEmpty()
            .onChange(&MoneyEditor::mayChangeDirection).onChange(&frmUct5::directionChanged),
        carried(kindField(editor)).tooltip("Druh dokladu (dle Dokladové řady)."),
        number.tooltip("Číslo dokladu."),
        field("Datum", Uct5::datum).tooltip("Datum zápisu."),
        field(Uct5::uskut).captionFrom(caseCaption).onLeave(&frmUct5::supplyDateLeft)
            .tooltip("Datum uskutečnění zdanitelného plnění / Datum účetního případu."),
        field("Uplat.odpočtu", Uct5::uplat).visibleIf(&MoneyEditor::isExpenditure)
            .required("Datum uplatnění DPH nemůže být prázdné!").onLeave(&frmUct5::deductionDateLeft),
        field("Předmět", Uct5::obsah).width(textWidth).tooltip("Obsah dokladu."),
    }};
}

Item Pages::partner() const
{
    return Group{"Firma", Form{
        partnerNumberField(editor, On::Header).tooltip("IČO firmy."),
        partnerNameField(editor, On::Header).width(textWidth).tooltip("Název firmy.").alsoKey('a'),
        Row{field("DIČ", Uct5::dic).readOnly().width(14), field("DPH", Uct5::platcedph).readOnly()},
    }};
}

Item Pages::vat() const
{
    // The row of ticks follows the edition and the direction, while each tick inside it is enabled
    // by the state of the others.
    const auto ticks = [&editor = editor] { return editor.offersDifferenceTicks(); };
    // A change of the country runs the same handler as leaving the supply date, which computes the
    // tax of each taxed slot again and then the total. KR and HV share one handler as well,
    // because either may make the loss invalid.
    return Group{"DPH", Form{
        field("Typ", Uct5::ex).options([&editor = editor] { return vatTypes(editor); }).width(vatTypeWidth)
            .opensWhenEmpty().tooltip("Typ daňového dokladu.").onChange(&frmUct5::vatTypeChanged)
            .visibleIf(withVat()),
        field("&Nárok", Uct5::narok).options([&editor = editor] { return claims(editor); }).width(vatTypeWidth)
            .opensWhenEmpty().visibleIf(withVat()),
        receiptSupplyCodeField(editor, "&Kód plnění").visibleIf(&MoneyEditor::isReceipt),
        euCountryField(editor).onChange(&frmUct5::supplyDateLeft),
        field("Ev. číslo dokl.", Uct5::ecdd).width(textWidth).tooltip("Evidenční číslo daňového dokladu.")
            .visibleIf(withVat()),
        Row{field("KR", Uct5::kr).enabledIf(&frmUct5::mayTickExchangeDifference)
                .onChange(&frmUct5::differenceTicked).tooltip("Kurzový rozdíl"),
            field("HV", Uct5::hv).enabledIf(&frmUct5::mayTickRounding)
                .onChange(&frmUct5::differenceTicked).tooltip("Haléřové vyrovnání"),
            field("Ztráta", Uct5::ztrata).enabledIf(&frmUct5::mayTickLoss)}.visibleIf(ticks),
    }}.visibleIf(withVat());
}

Item Pages::classification() const
{
    // Jobs and warehouses are disabled together when the company has llParKoltUcto set; the fields
    // stay visible.
    const auto hasJobs = [&company = company] { return !company[llParKoltUcto]; };
    const auto usesChangeTypes = [&company = company] { return company[lVrkPovolitPap]; };
    Field centre = checkedLookup(field("Středisko", Uct5::stred), centres());
    Field job = lookup(field("Zakázka", Uct5::zakazka), unfinishedJobs(), jobMouseButtons());
    // Both fields are adjusted before the form below takes them in. Unlike the callbacks, this
    // test is made once, while the page is built.
    if (editor.ArchivData) {
        centre.resolve({});
        job.resolve({});
    }
    return Group{"Další údaje", Form{
        carried(centre),
        carried(lookup(field("Aktivita", Uct5::aktivita), activities())),
        carried(onOpenJob(editor, On::Header, job)).enabledIf(hasJobs),
        carried(lookup(field("Sklad", Uct5::sklad), warehouses())).enabledIf(hasJobs),
        Row{changeTypeField(editor, On::Header, Uct5::typzmenymd, "Typ změny MD"),
            changeTypeField(editor, On::Header, Uct5::typzmenyd, "D")}.visibleIf(usesChangeTypes),
        field("Neúčtovat", Uct5::neuctovat).visibleIf([&editor = editor] { return editor.ArchivData; })
            .tooltip("Doklad archivu se nezaúčtuje."),
    }};
}

Page Pages::header() const
{
    // Three stacks side by side: the document with its partner and texts, the pairing with VAT,
    // and the classification with the amounts. Outside VAT the group of VAT disappears, but the
    // amounts remain.
    return headerPage(Row{
        Stack{document(), partner(), Group{"Texty", field("", Uct5::texty).lines(3).tooltip("Texty a poznámky dokladu.")}},
        Stack{pairingGroup(editor, On::Header), vat()},
        Stack{classification(), Group{"Částky", vatBreakdown(editor, On::Header)}},
    });
}

// Repeats fields of the header above the rows, so that the document can be recognised while its
// rows are edited. They are the same columns as on the header page, not copies of the values.
Item Pages::strip() const
{
    return Stack{
        Row{field("Datum", Uct5::datum), field("P/V/N", Uct5::pv).width(2), field("Druh", Uct5::druh).width(4),
            field("Č.dokladu", Uct5::doklad).width(10), field("Střed.", Uct5::stred).width(6),
            field("Aktivita", Uct5::aktivita).width(10), field("Zakázka", Uct5::zakazka).width(10),
            field("VS", Uct5::variabil).width(10)},
        Row{field("Nárok", Uct5::narok).width(2), field("Kód pl.", Uct5::kodpln).width(2),
            field("Typ", Uct5::ex).width(3), field("Sklad", Uct5::sklad).width(10), field("IČO", Uct5::ico).width(10),
            field("Firma", Uct5::kdo).width(textWidth)},
    };
}

Item Pages::rowDetail() const
{
    const Fields posting = rowDetailPostingFields(editor);
    // The posting fields come as Fields, while the form is built from Items, hence the conversion.
    Items postingLines(posting.begin(), posting.end());
    // Pairing, partner and amounts use the same builders as the header page, with On::Row in place
    // of On::Header, so a change in those builders shows on both pages.
    return Row{
        Stack{pairingGroup(editor, On::Row),
              Group{"Řádek", Form{field("Druh", Uct5r::druh).width(4),
                                  partnerNumberField(editor, On::Row),
                                  partnerNameField(editor, On::Row).width(textWidth),
                                  field("Předmět", Uct5r::poznamka).width(textWidth),
                                  field("Poznámka", Uct5r::poznamka2).lines(2)}}},
        Group{"Zaúčtování", Form(postingLines)},
        Group{"Částky", vatBreakdown(editor, On::Row)},
    };
}

Page Pages::rows() const
{
    // rowColumns here takes the editor and is not the function of the same name in outputs.cpp,
    // which is local to that file and serves the printed voucher.
    return itemsPage(editor, strip(), rowColumns(editor), rowDetail(), {}, rowTotals(editor));
}

// clang-format on

} // namespace

RegisterLayout generalDocumentsLayout(frmUct5& editor)
{
    // Needed only while the layout is put together; what stays in the layout refers to the editor.
    const Pages pages(editor);
    // The button for opening entries is hidden in tax records and otherwise enabled by the
    // editor's own check. The table import is visible in both editions and disabled while luloz()
    // holds.
    return {
        .columns = {field(Uct5::datum), field(Uct5::druh), field("P/V/N", Uct5::pv), field("Předmět", Uct5::obsah),
                    field(Uct5::kcs), field(Uct5::doklad)},
        .pages = {pages.header(), pages.rows(), postingPage(editor)},
        .buttons = {{.tooltip = "Přihrání otevíracích účetních zápisů",
                     .icon = "document-import",
                     .action = &frmUct5::loadOpeningEntries,
                     .enabled = &frmUct5::mayLoadOpeningEntries,
                     .visible = [&editor] { return !editor.keepsTaxRecords(); }},
                    {.tooltip = "Import dokladů z tabulky jiného programu",
                     .icon = "document-open",
                     .action = &frmUct5::importTable,
                     .enabled = [&editor] { return !editor.luloz(); }}},
    };
}

} // namespace kolt
