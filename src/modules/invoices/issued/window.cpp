/*
 * Describes the windows of issued invoices and advance invoices: the columns of the list, the
 * pages and the extra buttons. Each of the two layout functions at the end gathers these parts and
 * then adds the colouring of debts. The pages are shared, and the register's profile decides which
 * of them appear. Many parts hold lambdas that read the editor, its company or its header later,
 * when the window is drawn, so the editor must outlive its layout.
 */
#include "invoices/issued/window.h"

#include "company/keys/edition.h"
#include "company/keys/sales_registration.h"
#include "documents/debt/debt_list.h"
#include "documents/header/code_fields.h"
#include "invoices/issued/advances/page.h"
#include "invoices/issued/header/page.h"
#include "invoices/issued/retentions/retentions.h"
#include "invoices/issued/rows/pages.h"
#include "invoices/issued/sources.h"
#include "invoices/issued/stock/buttons.h"

namespace kolt {

namespace {

/// What remains to pay of a document, in one of its currencies.
Field remaining(const QString& caption, const Column<Decimal>& total, const Column<Decimal>& paid)
{
    // The two columns are captured by value because the lambda runs after this function has
    // returned. With a total of 1000 and 400 paid it shows 600; an overpaid document shows a
    // negative amount.
    return shown(caption, types::Money, [total, paid](const Record& shown) { return shown[total] - shown[paid]; });
}

// clang-format off
/// Notes are shown by their start.
Value noteStart(const Record& invoice)
{
    // The length matches the width of 50 given to the column that shows it; a shorter note is
    // shown whole.
    return invoice[field::poznamka].left(50);
}

/// A picker shows first what its caller looks for: the symbol, the number and the customer.
Fields advanceColumns(const frmPoh1& editor)
{
    const Field number = field(field::doklad);
    const Field symbol = field("Variabil.s.", field::variabil);
    const Field ico = field(field::icoodb);
    const Field customer = field(field::nazodb);
    // The customer's fields stand either here or in the group below, depending on the picker, so
    // they appear exactly once in both orders. A picker starts with symbol, number and customer;
    // the register starts with number and symbol and has the customer after date and kind.
    const Fields sought = editor.isPicker() ? Fields{symbol, number, ico, customer} : Fields{number, symbol};
    Fields columns = sought;
    const Fields between = editor.isPicker() ? Fields{field(field::datum), field(field::druh)}
                                             : Fields{field(field::datum), field(field::druh), ico, customer};
    columns.insert(columns.end(), between.begin(), between.end());
    columns.insert(columns.end(), {
        field(field::splatnost),
        field("Částka", field::castka), field(field::mena), remaining("Zbývá", field::castka, field::zaplcastka),
        field(field::kcs), remaining("Zbývá Kč", field::kcs, field::zaplkcs), field("Zapl", field::zaplaceno),
        field(field::zrusena), field(field::vystavena), field(field::predmet),
    });
    return columns;
}
// clang-format on

Fields invoiceColumns(const frmPoh1& editor)
{
    // The list below has to begin with the number and the symbol, in that order: a picker swaps
    // these two by their index.
    const auto note = noteStart;
    // clang-format off
    Fields columns{
        field(field::doklad), field(field::variabil), field(field::datum), field(field::druh), field(field::nazodb),
        field(field::splatnost), field(field::castka), field(field::mena), field(Poh1::zbyvac),
        field(field::kcs), field(Poh1::zbyva), field("Zapl", field::zaplaceno),
        field(field::vystavena), field(field::uskut), field(field::pripad), field(field::predmet),
        shown("Pozn.", types::Name(50), note), field(field::oscislo), field(Poh1::smlouva),
    };
    // clang-format on
    if (editor.isPicker())
        std::swap(columns[0], columns[1]);
    return columns;
}

// Builds the payments page for both registers. A register without deductions is treated as one of
// advances, which changes the caption of the total, leaves out the set-off and turns off the
// marking of differences.
PaymentsProfile paymentsProfile(frmPoh1& editor)
{
    // Asks the setting each time the visibility is evaluated, through a reference to the company,
    // rather than fixing its value when the page is built.
    const auto registersSales = [&company = editor.company] { return company[lVrkEetEvid]; };
    // An advance invoice is never set off: it is paid, and then deducted by its final invoice.
    const bool isAdvance = !editor.invoice.profile.deductions;
    // The gap fills the place of the set-off in the row where there is no such field.
    const Item setOff =
        isAdvance ? gap() : Item(Row{field("Zahrnuto do zápočtu", field::zapoc), field("", field::dzapoc).readOnly()});
    // clang-format off
    PaymentsProfile profile{invoiceEcho(), isAdvance ? "Celkem:" : "K úhradě", {
        Row{field("Odesláno do příkazu k úhradě", field::odeslano)
                .tooltip("Příznak \"odesláno do příkazu k úhradě\" (pouze u dobropisů)."),
            field("", field::dodeslano).readOnly().tooltip("Datum odeslání příkazu k úhradě do kontejneru."),
            setOff},
        Row{editor.header.has(Poh1::docsv) ? Item(field("Náhradní plnění", Poh1::docsv)) : gap(),
            field("Placeno platebním terminálem", field::platbapt).tooltip("Příznak \"Placeno platebním terminálem\"."),
            field("EET", field::eet).readOnly().visibleIf(registersSales), registrationLabel(editor)},
    }};
    // clang-format on
    profile.marksDifferences = !isAdvance;
    return profile;
}

/// What the invoice's journal lines add up to: the amount to pay, also where an advance came at another rate.
Field postedTotal(const Record& header)
{
    // The header is captured by reference and read whenever the value is shown, so the field
    // follows later changes; the record must therefore outlive the page.
    return shownValue("Celkem doklad", types::Money, [&header] { return header[field::kcs]; });
}

// The order of the vector is the order of the pages. Retentions and advances are pushed in between
// the fixed ones, so the position of the later pages depends on the profile and should not be
// relied on as an index.
std::vector<Page> pages(frmPoh1& editor)
{
    const InvoiceProfile& profile = editor.invoice.profile;
    std::vector<Page> pages{
        headerPage(editor),
        rowsPage(editor.rowEntry),
        breakdownPage(editor.invoice),
        paymentsPage(editor.payments, paymentsProfile(editor)),
    };
    // Retentions and deductions are separate parts of the profile, so a register may have either
    // page, both or neither.
    if (profile.retentions)
        pages.push_back(retentionsPage(editor.invoice));
    pages.push_back(sourcesPage(editor.invoice, invoiceEcho()));
    if (profile.deductions)
        pages.push_back(advancesPage(editor.invoice));
    Page posting = postingPage(editor.journal, postedTotal(editor.header));
    // Only such a register gets a condition on its posting page, read from the company's setting
    // each time. Elsewhere the page keeps the visibility that postingPage gave it.
    if (profile.posting.onlyInTaxRecords)
        posting.visible = [&company = editor.company] { return company[lVrkDanEvid]; };
    pages.push_back(posting);
    return pages;
}

/// Paid in cash, or by a card at a right click.
ExtraButton cashPaymentButton()
{
    // The action and its alternative belong to one button, but the enabling condition given here
    // is that of the cash payment alone.
    return {.tooltip = "Zaplacení faktury v hotovosti",
            .icon = "view-financial-account-cash",
            .action = &frmPoh1::payInCash,
            .enabled = &frmPoh1::mayPayInCash,
            .alternative = &frmPoh1::payByCard,
            .alternativeCaption = "Platba platebním terminálem"};
}

/// Mails the invoice, or at a right click the listed ones that the user chooses, each to its customer.
ExtraButton mailButton(const QString& bulkCaption)
{
    return {.tooltip = "Odeslat e-mailem",
            .icon = "mail-send",
            .action = &frmPoh1::email_faktury,
            .enabled = &frmPoh1::mayMail,
            .alternative = &frmPoh1::emailBulk,
            .alternativeCaption = bulkCaption};
}

std::vector<ExtraButton> advanceButtons(frmPoh1& editor)
{
    // The entries in braces are filled by position: tooltip, icon, action, enabling condition. The
    // two texts would compile if swapped, so their order needs care.
    return {
        cashPaymentButton(),
        {"Aktualizace údajů o zaplacení", "view-refresh", &frmPoh1::aktzapl, &frmPoh1::mayUpdatePayments},
        packagingButton(editor.stock, editor.rowEntry),
        {"Export faktury do XML souboru.", "application-xml", &frmPoh1::vytvorxml, &frmPoh1::mayExport},
        {"Načtení faktury z XML souboru.", "document-import", &frmPoh1::xmltofakt, &frmPoh1::mayImport},
        mailButton("Hromadné odeslání zálohových faktur e-mailem"),
    };
}

std::vector<ExtraButton> invoiceButtons(frmPoh1& editor)
{
    // Adds to the advances' set the credit note, the issue note and the custom export, which
    // shares its enabling condition with the XML export.
    return {
        cashPaymentButton(),
        {"Aktualizace údajů o zaplacení", "view-refresh", &frmPoh1::aktzapl, &frmPoh1::mayUpdatePayments},
        packagingButton(editor.stock, editor.rowEntry),
        {"Opravný doklad.", "view-financial-transfer-unreconciled", &frmPoh1::dobropis, &frmPoh1::mayCredit},
        issueNoteButton(editor.stock, editor.invoice),
        {"Export faktury do XML tvaru.", "application-xml", &frmPoh1::vytvorxml, &frmPoh1::mayExport},
        {"Načtení faktury z XML tvaru.", "document-import", &frmPoh1::xmltofakt, &frmPoh1::mayImport},
        mailButton("Hromadné odeslání faktur e-mailem"),
        {"Zakázkový export faktur", "text-csv", &frmPoh1::exdatr, &frmPoh1::mayExport},
    };
}

} // namespace

RegisterLayout issuedInvoicesLayout(frmPoh1& editor)
{
    // Columns, pages and buttons are built first, because colourDebtLines takes the finished
    // layout and completes it.
    RegisterLayout layout{.columns = invoiceColumns(editor), .pages = pages(editor), .buttons = invoiceButtons(editor)};
    // An invoice may be negative without correcting another: only the flag makes it a credit note.
    colourDebtLines(editor, layout, {.negativeIsCreditNote = false});
    return layout;
}

RegisterLayout issuedAdvancesLayout(frmPoh1& editor)
{
    // Differs from the layout above in columns and buttons only; the pages come from the same
    // function and vary through the profile.
    RegisterLayout layout{.columns = advanceColumns(editor), .pages = pages(editor), .buttons = advanceButtons(editor)};
    colourDebtLines(editor, layout, {.negativeIsCreditNote = false});
    return layout;
}

} // namespace kolt
