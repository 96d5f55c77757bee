#include "invoices/issued/editor.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/output_file.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "app/register/attachments.h"
#include "books/partners.h"
#include "books/vat_rates.h"
#include "company/keys/currency.h"
#include "company/keys/exchange.h"
#include "company/keys/invoicing.h"
#include "invoices/exports/batch_file.h"
#include "invoices/issued/rows/rate_checks.h"
#include "invoices/prints/issue_note.h"
#include "invoices/prints/mail.h"
#include "invoices/prints/options_dialog.h"
#include "invoices/prints/rows.h"
#include "invoices/xml/windows.h"
#include "platform/files.h"

#include <memory>

namespace kolt {

namespace {

ListReport invoiceList(const frmPoh1& editor, const QString& title = invoicesTitle)
{
    return listOf(editor, title,
                  {Poh1::doklad, Poh1::datum, Poh1::nazodb, Poh1::splatnost, summed(Poh1::kcs), summed(Poh1::zbyva)});
}

ListReport byCustomer(const frmPoh1& editor)
{
    ListReport list = invoiceList(editor, "Vydané faktury podle odběratelů");
    list.groups = {{Poh1::nazodb}};
    return list;
}

PrintOptionsRequest optionsRequest(Company& company, const Record& invoice)
{
    const bool isHome = isHomeCurrency(company, invoice[Poh1::mena]);
    const bool deducts = inHomeCurrency.readAdvances(invoice) != Breakdown();
    return {.cTitulek = "Zadání tisku faktury",
            .nTypFakt = customerKindOf(company, invoice),
            .cTypDD = invoice[Poh1::ex],
            .lTextova = textova(invoice[Poh1::typfa]),
            .lLzePrepoc = invoice[Poh1::mena] != "EUR",
            .lNelzeTiskKc = isHome || deducts};
}

/// The progress window appears with the first document of a batch and stays until the run is over.
Progress exportProgress(Aplikace& oApp, std::shared_ptr<frmteplo>& window)
{
    return Progress([&oApp, &window](qint64 done, qint64 total) {
        if (!window)
            window = std::make_shared<frmteplo>(oApp, "Export do XML");
        const qint64 percent = (200 * done + total) / (2 * total);
        window->ZapisAkci(QString("Export. %1%").arg(percent, 10));
        window->KresliTeplo(done, total);
    });
}

Decimal tax(const Record& invoice)
{
    return sum(inHomeCurrency.tax.read(invoice));
}

} // namespace

void frmPoh1::tisk()
{
    if (view().isOnOverview())
        return DlgTisk(oApp, invoiceList(*this));
    if (!hasRecord())
        return;
    InvoicePrint print = pre_fakt(company, header);
    print.lVrkTiskNenu = false; // the quick print leaves out no row; only the print options may
    printInvoice(print, print.lVrkTiskFvy && !invoice.textova() && header[Poh1::zakazka].isEmpty());
}

void frmPoh1::tiskr()
{
    if (view().isOnOverview())
        return ReportMenu(oApp, {invoiceList(*this), byCustomer(*this)});
    if (!hasRecord())
        return;
    InvoicePrint print = pre_fakt(company, header);
    if (Dlg_Fak(oApp, optionsRequest(company, header), print))
        printInvoice(print, print.lVrkTiskFvy && !invoice.textova());
}

/// A stored breakdown that its rows no longer give is not printed: the user has been told.
void frmPoh1::printInvoice(const InvoicePrint& print, bool withIssueNote)
{
    if (ZmenaVRozpisu(company, header, invoiceRows(company, header)))
        return;
    if (!mayGoWithoutAccount("Přesto fakturu tisknout?"))
        return;
    const InvoiceReport report = invoiceReport(company, header, print);
    const QString address = AppKody::dej_kontaktni_email(company, header[Poh1::icoodb]);
    const DocumentOutput output{
        .lcFileAgenda = "Fa", .lcFileDoklad = header[Poh1::doklad], .cExportEmailAddress = address};
    if (DlgTisk2(oApp, invoiceForm(company, header, print, report), output))
        noteMailed();
    if (withIssueNote)
        DlgTisk2(oApp, invoiceIssueNote(company, header, print.lVrkTiskKumul), {.cExportEmailAddress = address});
}

/// The customer of an invoice to be paid by transfer needs to learn where to pay.
bool frmPoh1::mayGoWithoutAccount(const QString& question)
{
    const QString missing = missingPaymentAccount(company, header);
    return missing.isEmpty() || oMsg.lAnoNe(missing + "\n\n" + question, false, "Tisk faktury");
}

void frmPoh1::email_faktury()
{
    if (!mayGoWithoutAccount("Přesto fakturu odeslat?"))
        return;
    const InvoicePrint print = pre_fakt(company, header);
    IsdocSigner signer(company, [this] { return Xml_podpis(oApp); });
    const QStringList attached = attachedFiles(company, Poh1::table(), header.id());
    const QStringList chosen = attached.isEmpty() ? attached : dlg_med1(oApp, attached);
    auto waiting = std::make_unique<frmteplo>(oApp, "Příprava e-mailu");
    const DocumentOutput output{
        .lcFileAgenda = "FV",
        .lcFileDoklad = header[Poh1::doklad],
        .cExportEmailAddress = AppKody::dej_kontaktni_email(company, header[Poh1::icoodb]),
        .mail = invoiceMail(company, header, chosen, signer, [&](const QString& text) { waiting->ZapisAkci(text); })};
    waiting.reset();
    const InvoiceReport report = mailedInvoiceReport(company, header, print);
    if (dlg_sendemail(oApp, invoiceForm(company, header, print, report), output))
        noteMailed();
}

void frmPoh1::noteMailed()
{
    if (!stampMailed(header))
        oMsg.Vystraha("Nepodařilo se zapsat datum odeslání e-mailu! Záznam je blokován jiným uživatelem", caption);
    reload();
}

/// The day of the e-mail is written at once, unless another workstation holds the invoice. A credit note that the
/// settings ask it of gets its day of sending too.
bool frmPoh1::stampMailed(const Record& invoice)
{
    Locks locks(db);
    if (!locks.tryRecord(Poh1::table(), invoice.id()))
        return false;
    const Date today = company.now().date();
    std::vector<Assignment> stamps{{Poh1::demail, today}};
    const bool datesCorrection = invoice[Poh1::dobropis] && invoice[Poh1::dobrdat].isEmpty() &&
                                 company[lVrkDatZaslani] && tax(invoice).isNegative();
    if (datesCorrection)
        stamps.push_back({Poh1::dobrdat, today});
    db.update(Poh1::id == invoice.id(), stamps);
    return true;
}

void frmPoh1::suma()
{
    const Term overpaid = choose((Poh1::castka >= 0 && Poh1::zaplcastka - Poh1::castka > 0) ||
                                     (Poh1::castka < 0 && Poh1::zaplcastka - Poh1::castka < 0),
                                 Poh1::zaplkcs - Poh1::kcs, Decimal());
    const Term remaining = choose((Poh1::castka >= 0 && Poh1::castka - Poh1::zaplcastka > 0) ||
                                      (Poh1::castka < 0 && Poh1::castka - Poh1::zaplcastka < 0),
                                  Poh1::kcs - Poh1::zaplkcs, Decimal());
    // A slot without a rate today, as the second reduced one, is named so that it is not taken for the zero rate.
    const auto rate = [rates = ratesOn(company, {})](Slot slot) {
        const Decimal percent = rates[slot];
        return percent.isZero() ? QString("Sazba 2. snížená") : "Sazba " + AppKody::dph2str(percent).trimmed() + "%";
    };
    frmSuma(*this,
            {
                {"Počet záznamů", {countOf()}, TotalsLine::Ruled},
                {"", {"K úhradě", "Zaplaceno", "Přeplaceno", "Zbývá"}},
                {"Celkem v Kč",
                 {sumOf(Poh1::kcs), sumOf(Poh1::zaplkcs), sumOf(overpaid), sumOf(remaining)},
                 TotalsLine::Ruled},
                {"Rozpis", {"Základ", "Záloha bez DPH", "Upravený základ", "DPH"}},
                {"Osvobozeno od daně", {sumOf(Poh1::zakladosv), sumOf(Poh1::zalohaosv), sumOf(Poh1::zakzalosv), ""}},
                {"Sazba 0%", {sumOf(Poh1::zaklad0), sumOf(Poh1::zaloha0), sumOf(Poh1::zakzal0), ""}},
                {rate(Slot::SecondReduced),
                 {sumOf(Poh1::zaklad3), sumOf(Poh1::zaloha3), sumOf(Poh1::zakzal3), sumOf(Poh1::dan3)}},
                {rate(Slot::Reduced),
                 {sumOf(Poh1::zaklad5), sumOf(Poh1::zaloha5), sumOf(Poh1::zakzal5), sumOf(Poh1::dan5)}},
                {rate(Slot::Basic),
                 {sumOf(Poh1::zaklad22), sumOf(Poh1::zaloha22), sumOf(Poh1::zakzal22), sumOf(Poh1::dan22)},
                 TotalsLine::Ruled},
                {"Celkem",
                 {sumOf(Poh1::zakladosv + Poh1::zaklad0 + Poh1::zaklad3 + Poh1::zaklad5 + Poh1::zaklad22),
                  sumOf(Poh1::zalohaosv + Poh1::zaloha0 + Poh1::zaloha3 + Poh1::zaloha5 + Poh1::zaloha22),
                  sumOf(Poh1::zakzalosv + Poh1::zakzal0 + Poh1::zakzal3 + Poh1::zakzal5 + Poh1::zakzal22),
                  sumOf(Poh1::dan5 + Poh1::dan22 + Poh1::dan3)}},
            });
}

void frmPoh1::exdat()
{
    const ReportColumns heading{{"Č_faktury", Poh1::doklad},
                                {"Datum", Poh1::datum},
                                {"Druh", Poh1::druh},
                                {"Odběratel", Poh1::nazodb},
                                {"Splatnost", Poh1::splatnost}};
    ReportColumns brief = heading;
    brief.insert(brief.end(), {{"Částka_Kč", Poh1::kcs}, {"Zaplaceno", Poh1::zaplaceno}});
    ReportColumns withRows = heading;
    withRows.push_back({"Zaplaceno", Poh1::zaplaceno});
    ReportColumns withPayments = heading;
    withPayments.insert(withPayments.end(), {{"Celkem_Kč", Poh1::kcs}, {"Zaplaceno", Poh1::zaplaceno}});
    const ReportRows rows{Query(Poh1r::table()).orderBy(Poh1r::pc),
                          {{"Označení", Poh1r::material},
                           {"Název", Poh1r::nazev},
                           {"Měr_jed", Poh1r::mer_jed},
                           {"Počet", Poh1r::pocet},
                           {"Cena", Poh1r::cena},
                           {"DPH", Poh1r::dan},
                           {"Sleva", Poh1r::sleva},
                           {"Částka_Kč", Poh1r::kcs}}};
    const ReportRows paid{Query(Poh1p::table()),
                          {{"Zapl_datum", Poh1p::zapldatum},
                           {"Zapl_zpusob", Poh1p::zaplzpusob},
                           {"Zapl_účet", Poh1p::zaplucet},
                           {"Zapl_doklad", Poh1p::zapldoklad},
                           {"Zapl_Kč", Poh1p::zaplkcs}}};
    const QString page = view().page();
    DlgExdat(*this, {.shapes = {{"úplné hlavičky faktur"},
                                {"zkrácené hlavičky faktur", brief},
                                {"zkrácené hlavičky + řádky", withRows, rows},
                                {"zkrácené hlavičky + platby", withPayments, paid}},
                     .lnTyp = page == "Řádky"    ? 3
                              : page == "Platby" ? 4
                                                 : 1,
                     .withXmlAndCsv = true});
}

void frmPoh1::vytvorxml()
{
    XmlExportWindows windows(oApp, issuedInvoicesExport());
    const ExportScope scope{.list = selection(),
                            .current = hasRecord() ? std::optional(header) : std::nullopt,
                            .onDetailPage = !view().isOnOverview()};
    std::shared_ptr<frmteplo> progressWindow;
    kolt::vytvorxml(company, issuedInvoicesExport(), scope, windows, exportProgress(oApp, progressWindow));
}

/// The batch counter moves on only when the file has been written.
void frmPoh1::exdatr()
{
    OutputFile file(oApp, "faktury", "csv");
    if (!Dialog(oApp, "Zakázkový export faktur").run(file.fields()) || !file.isReplaceable())
        return;
    const QString path = file.path();
    const ExportBatch batch = nextBatch(company[dvrkfaktuni], company[ivrkfaktuni], company.workingDate());
    try {
        writeFile(path, batchFile(db.select(selection()), batch, company.now().date()));
    } catch (const Error& error) {
        return oMsg.Info(path + "\nExport se nezdařil.\n" + error.text());
    }
    company.oFConfig.set(dvrkfaktuni, batch.date);
    company.oFConfig.set(ivrkfaktuni, batch.number);
    company.oFConfig.UlozHodnotu(dvrkfaktuni.info());
    company.oFConfig.UlozHodnotu(ivrkfaktuni.info());
    oMsg.Info(path + "\nExport proběhl úspěšně.");
    file.written();
}

} // namespace kolt
