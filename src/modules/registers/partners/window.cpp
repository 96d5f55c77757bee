/*
 * Adds the register of partners to the catalogue, together with its menu entry and a command.
 * partnersLayout() receives the editor and puts the layout together from columns, pages and
 * buttons, choosing the columns by whether the editor serves as a picker. Many conditions are
 * lambdas that hold the editor by reference, so they must not be called once the editor is gone.
 */
#include "registers/partners/window.h"

#include "app/catalogue.h"
#include "registers/partners/debts.h"
#include "registers/partners/pages.h"
#include "ui/list_view.h"

namespace kolt {

namespace {

const QColor arrearsColor(255, 0, 0);

// NotTested leaves the switch and ends at white, as does a stored value that matches none of the
// cases. The first of the two colours stays unset throughout; only the second carries the result.
Colors reliabilityColors(const Record& partner)
{
    switch (partner[Cisico::reliable]) {
    case Reliability::Unreliable:
        return {{}, QColor(255, 0, 0)};
    case Reliability::Reliable:
        return {{}, QColor(0, 255, 0)};
    case Reliability::NotRegistered:
        return {{}, QColor(128, 128, 255)};
    case Reliability::NotTested:
        break;
    }
    return {{}, QColor(255, 255, 255)};
}

Field reliabilityColumn(const frmCisIco& editor)
{
    // The cell has no text, so the colour alone tells the result. Whether colours are attached is
    // decided once, while the column is being built: when the editor does not test payers, the
    // column is still there but stays uncoloured.
    Field column = shown("Spolehl. DPH", types::Code(1), [](const Record&) {
                       return QString();
                   }).tooltip("Spolehlivost plátce DPH");
    if (editor.testsPayers())
        column.colors(reliabilityColors);
    return column;
}

Field insolvencyColumn()
{
    // An empty text again, with red for a partner whose insol is set and white otherwise. Unlike
    // the reliability column, this one is coloured whatever the editor tests.
    return shown("Insolv.", types::Code(1), [](const Record&) { return QString(); })
        .tooltip("Záznam v insolvenčním rejstříku")
        .colors([](const Record& partner) {
            return Colors{{}, partner[Cisico::insol] ? QColor(255, 0, 0) : QColor(255, 255, 255)};
        });
}

Fields registerColumns(const frmCisIco& editor)
{
    // The text column is cut to 50 characters, the same width as its type Name(50). Label colours
    // are left to the editor, which is asked for each record.
    return {field("Název", Cisico::nazev),
            field("Grupa", Cisico::grupa),
            field("Místo", Cisico::misto),
            field("Skupina", Cisico::skupina),
            field("DIČ", Cisico::dic),
            field("Plátce DPH", Cisico::platcedph),
            field("Cen. skupina", Cisico::censkup).tooltip("Cenová skupina"),
            shown("Texty", types::Name(50), [](const Record& partner) { return partner[Cisico::texty].left(50); }),
            field("IČO", Cisico::ico),
            reliabilityColumn(editor),
            field("Doklady e-mailem", Cisico::poslimail),
            insolvencyColumn(),
            field("Štítky", Cisico::stitky).colors([&editor](const Record& partner) {
                return editor.labelColors(partner);
            })};
}

Fields overviewColumns(const frmCisIco& editor)
{
    // This test comes first, so that choice() is consulted only for a picker. A picker then shows
    // either the columns with debts, when lSdluhem is set, or those with bank account numbers.
    if (!editor.isPicker())
        return registerColumns(editor);
    if (editor.choice().lSdluhem)
        return {field("Název", Cisico::nazev),
                field("Místo", Cisico::misto),
                field("IČO", Cisico::ico),
                field("Dluží", Cisico::dluzi),
                field("Nezaplatil", Cisico::nezaplatil),
                field("Skupina", Cisico::skupina),
                field("Cen. skupina", Cisico::censkup).tooltip("Cenová skupina"),
                field("Ulice", Cisico::ulice)};
    return {field("Název", Cisico::nazev), field("Skupina", Cisico::skupina),
            field("IČO", Cisico::ico),     field("Číslo účtu", Cisico::ucet),
            field("IBAN", Cisico::iban),   field("Cen. skupina", Cisico::censkup).tooltip("Cenová skupina"),
            field("Misto", Cisico::misto), field("Ulice", Cisico::ulice)};
}

// In a payroll company only the first button, for the phone list or card, stays visible: the
// visible condition of each other button includes the payroll test. A new button that payroll
// should not show needs it too. Mass e-mail can be reached in two ways, through its own button and
// as the alternative of the label button, so a change to emailHromadny() affects both.
std::vector<ExtraButton> buttons(frmCisIco& editor)
{
    const auto notPayroll = [&editor] { return !editor.company.isPayroll(); };
    const auto always = [] { return true; };
    return {
        {.tooltip = "Tisk telefonního seznamu nebo podrobné karty",
         .icon = "x-office-address-book",
         .action = &frmCisIco::printPhoneListOrCard,
         .enabled = [&editor] { return !editor.isEditing(); }},
        {.tooltip = "Tisk nálepek",
         .icon = "document-print-preview",
         .action = &frmCisIco::printLabels,
         .enabled = always,
         .visible = notPayroll,
         .alternative = &frmCisIco::emailHromadny,
         .alternativeCaption = "Hromadný e-mail"},
        {.tooltip = "Přepočet dluhů jednotlivých firem",
         .icon = "view-refresh",
         .action = &frmCisIco::vypdluhu,
         .visible = notPayroll},
        {.tooltip = "Hromadné mazání vybraných záznamů",
         .icon = "edit-delete-shred",
         .action = &frmCisIco::deleteMarkedPartners,
         .enabled = [&editor] { return !editor.isEditing() && editor.mayDeleteMarked(); },
         .visible = [&editor] { return editor.mayDeleteMarked() && !editor.company.isPayroll(); }},
        {.tooltip = "Přenesení e-mailových adres do schránky",
         .icon = "edit-copy",
         .action = &frmCisIco::emailsToClipboard,
         .enabled = always,
         .visible = notPayroll},
        {.tooltip = "Import číselníku organizací",
         .icon = "document-import",
         .action = &frmCisIco::importFromFolder,
         .enabled = [&editor] { return !editor.isEditing(); }, // also in an empty register, for a new company
         .visible = notPayroll},
        {.tooltip = "Import nových zákazníků z e-shopu",
         .icon = "download",
         .action = &frmCisIco::import_eshop_b2b,
         .enabled = &frmCisIco::mayUseInternet,
         .visible = notPayroll},
        // Open without the internet too: each test says why it cannot run.
        {.tooltip = "Testy s odkazem na data z webu",
         .icon = "internet-web-browser",
         .action = &frmCisIco::webTests,
         .visible = notPayroll},
        // These two as well: without the internet each says why nothing goes.
        {.tooltip = "Hromadný e-mail", .icon = "mail-send", .action = &frmCisIco::emailHromadny, .visible = notPayroll},
        {.tooltip = "Zasílání SMS",
         .icon = "mail-message-new",
         .action = &frmCisIco::sendSms,
         .visible = [&editor] { return editor.testsPayers() && !editor.company.isPayroll(); }},
    };
}

// The contacts and accounts pages carry the addresses of the editor's own members, so the editor
// has to stay in place while the pages are used. In a payroll company only the card is free of the
// payroll condition; the trade page depends on maySeeTrade() instead.
std::vector<Page> pages(frmCisIco& editor)
{
    const auto notPayroll = [&editor] { return !editor.company.isPayroll(); };
    return {{"&Karta", cardPage(editor)},
            {"Obc&hod", tradePage(editor), nullptr, &frmCisIco::maySeeTrade},
            {"K&ontakty", contactsPage(editor), &editor.contacts, notPayroll},
            {"&Bankovní účty", accountsPage(editor), &editor.accounts, notPayroll},
            {"&Texty", textsPage(editor), nullptr, notPayroll}};
}

RegisterLayout partnersLayout(frmCisIco& editor)
{
    // A row takes the arrears colour only when nezaplatil is above zero; zero or less gives an
    // invalid QColor, that is, no colour. For the first page, contactChoice() is tested before it
    // is dereferenced, since it may be null. "Kontakty" is written here without the ampersand that
    // its page title has, so renaming that page means changing both places.
    return {.columns = overviewColumns(editor),
            .pages = pages(editor),
            .buttons = buttons(editor),
            .color = [](const Record& partner) { return partner[Cisico::nezaplatil] > 0 ? arrearsColor : QColor(); },
            .firstPage = editor.contactChoice() && !editor.contactChoice()->lZacniNa1Page ? "Kontakty" : ""};
}

} // namespace

void addPartners(Catalogue& catalogue)
{
    // The name "CisIco" ties the register to its menu entry. "CisICO", used by the menu entry and
    // the command, differs in case and is a separate string, so neither can be replaced by the
    // other.
    catalogue.addRegister("CisIco", partnersLayout);
    catalogue.addMenuEntry({Menu::Lists, "Číselník organizací", "CisIco", "CisICO"});
    catalogue.addCommand("CisIco_1", {"CisICO", level::edit, [](Aplikace& oApp) { CisIco_1(oApp); }});
}

} // namespace kolt
