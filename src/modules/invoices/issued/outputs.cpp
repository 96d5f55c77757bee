/*
 * Holds the outputs of the invoice window: printing, mailing, totals and exports. The two prints
 * branch first on the page shown: the overview gives lists of the register, a detail page gives
 * the current invoice. Both invoice prints meet in printInvoice(), after the check of the VAT
 * breakdown. Printing and mailing share the question about a missing payment account and the note
 * that the invoice was mailed, which reloads the record. The exports work on the window's
 * selection and not just on the current invoice.
 */
#include "invoices/issued/editor.h"

#include "app/dialogs/batch_window.h"
#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/output_file.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/attachments.h"
#include "books/invoice/mailed.h"
#include "books/invoice/row_rates.h"
#include "books/partners/partners.h"
#include "books/vat/vat_rates.h"
#include "company/keys/currency.h"
#include "company/keys/exchange.h"
#include "company/keys/invoicing.h"
#include "documents/debt/advance_totals.h"
#include "invoices/exports/batch_file.h"
#include "invoices/prints/issue_note.h"
#include "invoices/prints/mail.h"
#include "invoices/prints/options_dialog.h"
#include "invoices/prints/rows.h"
#include "invoices/xml/windows.h"
#include "platform/files.h"
#include "schema/advances.h"

#include <memory>

namespace kolt {

namespace {

/// A page of a document with none to show, as in an empty register.
const QString noInvoiceToPrint = "Nemohu najít fakturu k tisku!";

ListReport invoiceList(const frmPoh1& editor, const QString& title = {})
{
    const InvoiceProfile& profile = editor.invoice.profile;
    // A register that keeps no remainder lists what was paid.
    const auto last = profile.header().has(Poh1::zbyva) ? summed(Poh1::zbyva) : summed(field::zaplkcs);
    return listOf(editor, title.isEmpty() ? profile.title : title,
                  {field::doklad, field::datum, field::nazodb, field::splatnost, summed(field::kcs), last});
}

// The same columns as the plain list, grouped by the customer's name.
ListReport byCustomer(const frmPoh1& editor)
{
    ListReport list = invoiceList(editor, "Vydané " + editor.invoice.profile.nounGenitive + " podle odběratelů");
    list.groups = {{field::nazodb}};
    return list;
}

// Sets up the options dialog for one invoice. The wording comes from the profile of the table the
// record belongs to, so the function needs no window.
PrintOptionsRequest optionsRequest(Company& company, const Record& invoice)
{
    const bool isHome = isHomeCurrency(company, invoice[field::mena]);
    // Any advance that differs from an empty breakdown counts as a deduction. Either a deduction
    // or an invoice in the home currency is enough to rule out the crown print.
    const bool deducts = inHomeCurrency.readAdvances(invoice) != Breakdown();
    return {.cTitulek = "Zadání tisku " + invoiceProfileOf(invoice.table())->nounGenitive,
            .nTypFakt = customerKindOf(company, invoice),
            .cTypDD = invoice[field::ex],
            .lTextova = textova(invoicingType(invoice)),
            .lLzePrepoc = invoice[field::mena] != "EUR",
            .lNelzeTiskKc = isHome || deducts};
}

} // namespace

void frmPoh1::tisk()
{
    if (view().isOnOverview())
        return DlgTisk(oApp, invoiceList(*this));
    if (!hasRecord())
        return oMsg.Info(noInvoiceToPrint, "Tisk faktury");
    // Stops before the print is prepared, as the user has just been told what changed.
    if (breakdownChanged())
        return;
    InvoicePrint print = pre_fakt(company, header);
    print.lVrkTiskNenu = false; // the quick print leaves out no row; only the print options may
    // The issue note goes along when the setting asks for it, the invoice is not a textual one,
    // the profile issues stock, and the invoice belongs to no job. The print with options leaves
    // out the condition about the job.
    printInvoice(print, print.lVrkTiskFvy && !invoice.textova() && header[field::zakazka].isEmpty() &&
                            invoice.profile.issuesStock);
}

void frmPoh1::tiskr()
{
    if (view().isOnOverview())
        return ReportMenu(oApp, {invoiceList(*this), byCustomer(*this)});
    if (!hasRecord())
        return oMsg.Info(noInvoiceToPrint, "Tisk faktury");
    if (breakdownChanged())
        return;
    InvoicePrint print = pre_fakt(company, header);
    // The dialog changes print in place, so the setting for the issue note is read after the
    // user's answer. Cancelling prints nothing.
    if (Dlg_Fak(oApp, optionsRequest(company, header), print))
        printInvoice(print, print.lVrkTiskFvy && !invoice.textova() && invoice.profile.issuesStock);
}

/// A stored breakdown that its rows no longer give is not printed, and neither print asks for anything before the
/// user is told so.
bool frmPoh1::breakdownChanged()
{
    // Compares the stored header with its rows as read from the database; an empty text means that
    // they agree.
    const QString changed = ZmenaVRozpisu(company, header, invoiceRows(company, header));
    if (!changed.isEmpty())
        oMsg.Info(changed, "Tisk faktury");
    return !changed.isEmpty();
}

void frmPoh1::printInvoice(const InvoicePrint& print, bool withIssueNote)
{
    // Asked before either document is made, so a refusal prints neither the invoice nor its issue
    // note.
    if (!mayGoWithoutAccount("Přesto fakturu tisknout?"))
        return;
    const InvoiceReport report = invoiceReport(company, header, print);
    const QString address = AppKody::dej_kontaktni_email(company, header[field::icoodb]);
    const DocumentOutput output{.lcFileAgenda = invoice.profile.printMark,
                                .lcFileDoklad = header[field::doklad],
                                .cExportEmailAddress = address};
    // A true answer from the output dialog is taken to mean that the invoice was mailed, and the
    // date is stamped. That reloads the record, so the issue note below is made from the header as
    // read again.
    if (DlgTisk2(oApp, invoiceForm(company, header, print, report), output))
        noteMailed();
    if (withIssueNote)
        DlgTisk2(oApp, invoiceIssueNote(company, header, print.lVrkTiskKumul), {.cExportEmailAddress = address});
}

/// The customer of an invoice to be paid by transfer needs to learn where to pay.
bool frmPoh1::mayGoWithoutAccount(const QString& question)
{
    const QString missing = missingPaymentAccount(company, header);
    // Without a missing account the first half is true and the user is not asked at all.
    return missing.isEmpty() || oMsg.lAnoNe(missing + "\n\n" + question, false, "Tisk faktury");
}

void frmPoh1::email_faktury()
{
    // What goes is the invoice as stored, which another workstation may have changed since it was read.
    const Id shown = header.id();
    reload();
    // After a reload the window may stand on another record. Without this comparison that other
    // invoice would be mailed in place of the chosen one.
    if (header.id() != shown)
        throw Refusal("Záznam mezitím někdo vymazal.");
    if (!mayGoWithoutAccount("Přesto fakturu odeslat?"))
        return;
    const InvoicePrint print = pre_fakt(company, header);
    IsdocSigner signer(
        company, [this] { return Xml_podpis(oApp); }, askingUser(oMsg), showingUser(oMsg));
    const QStringList attached = attachedFiles(company, invoice.profile.header(), header.id());
    // The choice of attachments is skipped when the invoice has no attached files.
    const QStringList chosen = attached.isEmpty() ? attached : dlg_med1(oApp, attached);
    // Held by a pointer so that it can be closed before the end of the function. The callback
    // below writes its progress into this window, so it must exist while the mail is being
    // prepared.
    auto waiting = std::make_unique<frmteplo>(oApp, "Příprava e-mailu");
    const DocumentOutput output{
        .lcFileAgenda = invoice.profile.filePrefix.chopped(1),
        .lcFileDoklad = header[field::doklad],
        .cExportEmailAddress = AppKody::dej_kontaktni_email(company, header[field::icoodb]),
        .mail = invoiceMail(company, header, chosen, signer, [&](const QString& text) { waiting->ZapisAkci(text); })};
    // The waiting window goes away before the send dialog opens. The mail is already built by now,
    // so its callback is no longer needed here.
    waiting.reset();
    const InvoiceReport report = mailedInvoiceReport(company, header, print);
    if (dlg_sendemail(oApp, invoiceForm(company, header, print, report), output))
        noteMailed();
}

void frmPoh1::noteMailed()
{
    // Stamping can fail when another user holds the record; the user is warned, and the record is
    // reloaded in either case.
    if (!stampMailed(company, invoice.profile, header))
        oMsg.Vystraha("Nepodařilo se zapsat datum odeslání emailu! Záznam je blokován jiným uživatelem", caption);
    reload();
}

void frmPoh1::suma()
{
    // Without deducted advances the totals are those of a paid advance.
    if (!invoice.profile.deductions)
        return frmSuma(*this, advanceTotals(company));
    // The sign of the invoice decides what overpaid means, and the test is made in the invoice's
    // currency while the sum is in crowns. An invoice of 100 with 120 paid is overpaid, and so is
    // a credit note of -100 with -120 paid. In other cases the invoice adds zero.
    const Term overpaid = choose((field::castka >= 0 && field::zaplcastka - field::castka > 0) ||
                                     (field::castka < 0 && field::zaplcastka - field::castka < 0),
                                 field::zaplkcs - field::kcs, Decimal());
    // The mirror of the term above: 100 with 60 paid leaves a remainder, and so does -100 with
    // -60. An invoice paid exactly adds zero to both sums, so overpayments do not hide what others
    // still owe.
    const Term remaining = choose((field::castka >= 0 && field::castka - field::zaplcastka > 0) ||
                                      (field::castka < 0 && field::castka - field::zaplcastka < 0),
                                  field::kcs - field::zaplkcs, Decimal());
    // A slot without a rate today, as the second reduced one, is named so that it is not taken for the zero rate.
    const auto rate = [rates = ratesOn(company, {})](Slot slot) {
        // The rates are read once, when the lambda is created, so the captions of the three taxed
        // lines come from the same set of rates. The sums below cover the whole selection,
        // whatever rate its invoices used.
        const Decimal percent = rates[slot];
        return percent.isZero() ? QString("Sazba 2. snížená") : "Sazba " + AppKody::dph2str(percent).trimmed() + "%";
    };
    frmSuma(*this,
            {
                {"Počet záznamů", {countOf()}, TotalsLine::Ruled},
                {"", {"K úhradě", "Zaplaceno", "Přeplaceno", "Zbývá"}},
                {"Celkem v Kč",
                 {sumOf(field::kcs), sumOf(field::zaplkcs), sumOf(overpaid), sumOf(remaining)},
                 TotalsLine::Ruled},
                {"Rozpis", {"Základ", "Záloha bez DPH", "Upravený základ", "DPH"}},
                {"Osvobozeno od daně", {sumOf(field::zakladosv), sumOf(field::zalohaosv), sumOf(field::zakzalosv), ""}},
                {"Sazba 0%", {sumOf(field::zaklad0), sumOf(field::zaloha0), sumOf(field::zakzal0), ""}},
                {rate(Slot::SecondReduced),
                 {sumOf(field::zaklad3), sumOf(field::zaloha3), sumOf(field::zakzal3), sumOf(field::dan3)}},
                {rate(Slot::Reduced),
                 {sumOf(field::zaklad5), sumOf(field::zaloha5), sumOf(field::zakzal5), sumOf(field::dan5)}},
                {rate(Slot::Basic),
                 {sumOf(field::zaklad22), sumOf(field::zaloha22), sumOf(field::zakzal22), sumOf(field::dan22)},
                 TotalsLine::Ruled},
                {"Celkem",
                 {sumOf(field::zakladosv + field::zaklad0 + field::zaklad3 + field::zaklad5 + field::zaklad22),
                  sumOf(field::zalohaosv + field::zaloha0 + field::zaloha3 + field::zaloha5 + field::zaloha22),
                  sumOf(field::zakzalosv + field::zakzal0 + field::zakzal3 + field::zakzal5 + field::zakzal22),
                  sumOf(field::dan5 + field::dan22 + field::dan3)}},
            });
}

void frmPoh1::exdat()
{
    const ReportColumns heading{{"Č_faktury", field::doklad},
                                {"Datum", field::datum},
                                {"Druh", field::druh},
                                {"Odběratel", field::nazodb},
                                {"Splatnost", field::splatnost}};
    // The shorter shapes start as copies of the common heading, so a column added there reaches
    // them all.
    ReportColumns brief = heading;
    brief.insert(brief.end(), {{"Částka_Kč", field::kcs}, {"Zaplaceno", field::zaplaceno}});
    ReportColumns withRows = heading;
    withRows.push_back({"Zaplaceno", field::zaplaceno});
    ReportColumns withPayments = heading;
    withPayments.insert(withPayments.end(), {{"Celkem_Kč", field::kcs}, {"Zaplaceno", field::zaplaceno}});
    // The rows follow their own order number, not the order in which they were stored.
    const ReportRows rows{Query(invoice.profile.rows).orderBy(field::pc),
                          {{"Označení", field::material},
                           {"Název", field::nazev},
                           {"Měr_jed", field::mer_jed},
                           {"Počet", field::pocet},
                           {"Cena", field::cena},
                           {"DPH", field::dan},
                           {"Sleva", field::sleva},
                           {"Částka_Kč", field::kcs}}};
    // The payments come from the table that the profile names, so invoices and advance invoices
    // share this code.
    const ReportRows paid{Query(invoice.profile.payments()), paymentColumns()};
    const QString page = view().page();
    // The offered shape is a position counted from 1 in the list of shapes. The page of rows gives
    // 3, headings with rows; the page of payments gives 4, headings with payments; any other page
    // gives 1, full headings. Reordering the shapes means changing these numbers too.
    DlgExdat(*this, {.shapes = {{"úplné hlavičky faktur"},
                                {"zkrácené hlavičky faktur", brief},
                                {"zkrácené hlavičky + řádky", withRows, rows},
                                {"zkrácené hlavičky + platby", withPayments, paid}},
                     .lnTyp = page == "Řádky"    ? 3
                              : page == "Platby" ? 4
                                                 : 1,
                     .withXmlAndCsv = invoice.profile.exportsXmlAndCsv});
}

void frmPoh1::vytvorxml()
{
    // The register's header table decides between the two exports, since this window serves both
    // advance invoices and ordinary ones.
    const ExportedRegister& source =
        invoice.profile.header() == Poh3::table() ? issuedAdvancesExport() : issuedInvoicesExport();
    XmlExportWindows windows(oApp, source);
    // An empty register has no current record, so the scope then carries none.
    const ExportScope scope{.list = selection(),
                            .current = hasRecord() ? std::optional(header) : std::nullopt,
                            .onDetailPage = !view().isOnOverview()};
    LaterBatchWindow window(oApp, "Export do XML"); // once the documents of a batch are chosen
    // The namespace is needed: inside this method the plain name would find the method itself and
    // not the free function.
    kolt::vytvorxml(company, source, scope, windows, window.watch());
}

/// The batch counter moves on only when the file has been written.
void frmPoh1::exdatr()
{
    OutputFile file(oApp, "faktury", "csv");
    // Cancelling, or declining to replace an existing file, ends here with the counter untouched.
    if (!Dialog(oApp, "Zakázkový export faktur").run(file.fields()) || !file.isReplaceable())
        return;
    const QString path = file.path();
    // The next batch is worked out from the stored date and number together with the working date,
    // but it is not recorded yet.
    const ExportBatch batch = nextBatch(company[dvrkfaktuni], company[ivrkfaktuni], company.workingDate());
    try {
        writeFile(path, batchFile(db.select(selection()), batch, company.now().date()));
    } catch (const Error& error) {
        // Leaves before the counter is set, so the next attempt starts from the same stored date
        // and number.
        return oMsg.Info(path + "\nExport se nezdařil.\n" + error.text());
    }
    // The date and the number belong together as one counter, so both are set before either is
    // saved.
    company.oFConfig.set(dvrkfaktuni, batch.date);
    company.oFConfig.set(ivrkfaktuni, batch.number);
    company.oFConfig.UlozHodnotu(dvrkfaktuni.info());
    company.oFConfig.UlozHodnotu(ivrkfaktuni.info());
    oMsg.Info(path + "\nExport proběhl úspěšně.");
    file.written();
}

} // namespace kolt
