#include "invoices/issued/editor.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/outputs/print.h"
#include "app/register/attachments.h"
#include "base/text.h"
#include "books/invoice/mailed.h"
#include "books/partners/partners.h"
#include "company/mail_template.h"
#include "company/mailing.h"
#include "invoices/prints/mail.h"
#include "invoices/xml/windows.h"
#include "reports/printout.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// clang-format off
#define MAILED_INVOICE(F)                                               \
    F(id_fa,     Link)                               /* the invoice */  \
    F(mark,      Flag,      "Odeslat")                                  \
    F(datum,     Day,       "Datum")                                    \
    F(doklad,    Code(10),  "Doklad")                                   \
    F(email,     Code(40),  "E-mail")                                   \
    F(ico,       Code(10),  "IČO")                                      \
    F(nazodb,    Name(100), "Název odběratele")
// clang-format on
KOLT_MEMORY_TABLE(MailedInvoice, mailed_invoice, MAILED_INVOICE)

/// What became of each invoice of a bulk sending.
struct JournalLine {
    Date datum;
    QString doklad;
    QString email;
    QString ico;
    QString chyba;
};

/// The invoices of the list, each with its customer's contact address, all chosen at first.
class MailChoice : public Dialog {
public:
    MailChoice(Aplikace& oApp, const PayableRegister& invoices, const Records& listed)
        : Dialog(oApp, "Hromadné odeslání faktur e-mailem")
    {
        size = {900, 460};
        okCaption = "Odeslat";
        for (const Record& invoice : listed) {
            const QString ico = invoice[invoices.ico];
            m_lines.append(Record(MailedInvoice::table())
                               .set(MailedInvoice::id_fa, invoice.id())
                               .set(MailedInvoice::mark, true)
                               .set(MailedInvoice::datum, invoice[field::datum])
                               .set(MailedInvoice::doklad, invoice[field::doklad])
                               .set(MailedInvoice::email, AppKody::dej_kontaktni_email(oApp.company(), ico))
                               .set(MailedInvoice::ico, ico)
                               .set(MailedInvoice::nazodb, invoice[invoices.partner]));
        }
        m_lines.moveTo(0);
    }

    Item content()
    {
        return Grid(m_lines, {field(MailedInvoice::mark), field(MailedInvoice::doklad).readOnly(),
                              field(MailedInvoice::datum).readOnly(), field(MailedInvoice::email).readOnly(),
                              field(MailedInvoice::ico).readOnly(), field(MailedInvoice::nazodb).readOnly()});
    }

    std::vector<Record> chosen() const
    {
        std::vector<Record> lines;
        std::ranges::copy_if(m_lines.records, std::back_inserter(lines),
                             [](const Record& line) { return line[MailedInvoice::mark]; });
        return lines;
    }

private:
    Rows m_lines{MailedInvoice::table()};
};

ListReport journalReport(const QString& title, const std::vector<JournalLine>& journal)
{
    std::vector<Values> lines;
    for (const JournalLine& line : journal)
        lines.push_back({line.datum, line.doklad, line.email, line.ico, line.chyba});
    return {.title = title,
            .source = lines,
            .columns = {{"Datum", types::Day},
                        {"Doklad", types::Code(10)},
                        {"E-mail", types::Code(40)},
                        {"IČO", types::Code(10)},
                        {"Výsledek", types::Name(100)}}};
}

} // namespace

/// Each chosen invoice goes without a dialog of its own; the journal tells what became of each.
void frmPoh1::emailBulk()
{
    if (!mayExport())
        return;
    const InvoiceProfile& profile = invoice.profile;
    MailChoice choice(oApp, profile.payable, db.select(selection()));
    if (!choice.run(choice.content()))
        return;
    std::vector<JournalLine> journal;
    IsdocSigner signer(company, [this] { return Xml_podpis(oApp); });
    const std::vector<Record> chosen = choice.chosen();
    auto waiting = std::make_unique<frmteplo>(oApp, "Probíhá odesílání e-mailu. Čekejte ...");
    for (const Record& line : chosen) {
        waiting->KresliTeplo(std::ssize(journal), std::ssize(chosen));
        JournalLine entry{line[MailedInvoice::datum],
                          line[MailedInvoice::doklad],
                          line[MailedInvoice::email],
                          line[MailedInvoice::ico],
                          {}};
        const auto mailed = db.find(profile.header(), line[MailedInvoice::id_fa]);
        if (!mailed)
            continue;
        entry.chyba = entry.email.isEmpty() ? QString("Není zadaná e-mailová adresa")
                                            : mailOne(*mailed, entry.email, signer, *waiting);
        journal.push_back(entry);
    }
    waiting.reset();
    reload();
    if (!journal.empty())
        DlgTisk(oApp, journalReport(profile.mailLogTitle, journal));
}

/// The result of sending one invoice, as the journal words it.
QString frmPoh1::mailOne(const Record& document, const QString& address, IsdocSigner& signer, frmteplo& waiting)
{
    try {
        const auto tell = [&waiting](const QString& text) { waiting.ZapisAkci(text); };
        const QStringList attached = attachedFiles(company, document.table(), document.id());
        const MailContent content = invoiceMail(company, document, attached, signer, tell);
        const InvoicePrint print = pre_fakt(company, document);
        const Printout pdf =
            printout(company, invoiceForm(company, document, print, mailedInvoiceReport(company, document, print)));
        Mail mail{.to = mailAddresses(address),
                  .subject = content.subject,
                  .text = content.text,
                  .html = QString(content.html).replace(mailMessagePlace, ""),
                  .attachments = content.attachments};
        const QString name =
            invoice.profile.filePrefix + dej_correct_filename(document[field::doklad].trimmed()) + ".pdf";
        mail.attachments.insert(mail.attachments.begin(), Attachment{name, pdfOf(pdf)});
        sendMail(company, std::move(mail));
    } catch (const Error& error) {
        return error.text().left(100); // a refusal too: no valid address, no account for the mail
    }
    return stampMailed(company, invoice.profile, document) ? "Odesláno" : "Nepodařilo se zapsat datum odeslání emailu";
}

} // namespace kolt
