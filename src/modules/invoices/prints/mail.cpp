/*
 * Builds the content of an invoice's e-mail: its subject, an HTML or plain body, and the
 * attachments. invoiceMail reads the rows once and hands them to htmlDetail or plainDetail, whose
 * text joins the company's mail template. It then adds the given files, the ISDOC file from
 * isdocOf, and the PDFs of the order or the issue notes, as the settings and the invoice's profile
 * allow. dlg_med1 stands apart: it lets the user pick files, and its result has the form that
 * invoiceMail takes as `attached`.
 */
#include "invoices/prints/mail.h"

#include "app/dialogs/dialog.h"
#include "base/text.h"
#include "books/exchange/isdoc.h"
#include "books/exchange/stored_document.h"
#include "books/fields.h"
#include "books/invoice/profile.h"
#include "company/company.h"
#include "company/keys/invoice_print.h"
#include "company/keys/messaging.h"
#include "company/mail_template.h"
#include "invoices/prints/issue_note.h"
#include "invoices/prints/order_print.h"
#include "invoices/prints/rows.h"
#include "platform/files.h"
#include "schema/invoices.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <deque>

namespace kolt {

namespace {

// Puts the content in unescaped, because some callers pass markup, so a caller must escape
// whatever comes from a record. The content is appended after the arg calls, so a "%1" typed in an
// item's name is not taken for a placeholder.
QString cell(const QString& content, const QString& alignment = "left", int span = 1)
{
    return QString(R"(<td colspan="%1" style="text-align:%2;background:#fff;padding:4px;border:1px solid #aaa">)")
               .arg(span)
               .arg(alignment) +
           content + "</td>";
}

QString htmlRow(const Record& row)
{
    const QString name = row[field::nazev].trimmed().toHtmlEscaped() + "<br><em>" +
                         row[field::material].trimmed().toHtmlEscaped() + "</em><br>";
    const QString quantity = row[field::pocet].toCzech(4) + " " + row[field::mer_jed].toHtmlEscaped();
    return "<tr>" + cell(name) + cell(quantity, "right") + cell(row[field::cenapjs].toCzech(4), "right") +
           cell(row[field::kcrad].toCzech(4), "right") + "</tr>";
}

/// What the mail calls the document.
QString documentName(const Record& invoice)
{
    return capitalized(invoiceProfileOf(invoice.table())->noun);
}

/// Number, symbol, due date and all the rows, for an HTML body.
QString htmlDetail(const Record& invoice, const Records& rows)
{
    QString html = R"(<h4 style="font-size:20px">)" + documentName(invoice) + " č. " +
                   invoice[field::doklad].trimmed().toHtmlEscaped() +
                   "</h4>Variabil: " + invoice[field::variabil].trimmed().toHtmlEscaped() +
                   "<br>Splatnost: " + invoice[field::splatnost].toCzech() + "<br><br>";
    html += R"(<table align="center" cellspacing="0" cellpadding="0" style="border:1px solid #aaa;width:600px">)";
    html += "<tr>" + cell("Název zboží") + cell("Počet", "right") + cell("Cena/MJ", "right") +
            cell("Cena celkem", "right") + "</tr>";
    for (const Record& row : rows)
        html += htmlRow(row);
    // Two cells spanning two columns each keep this row level with the four columns of the heading
    // and of htmlRow.
    const QString total = invoice[field::mena].toHtmlEscaped() + " " + invoice[field::castka].toCzech(2) + " ";
    html += "<tr>" + cell("<strong>Cena celkem s DPH</strong>", "left", 2) +
            cell("<strong>" + total + "</strong>", "right", 2) + "</tr>";
    return html + "</table><br><br>";
}

/// Number and the rows, for a plain body; the print options may leave out items without quantity and amount.
QString plainDetail(const Record& invoice, const Records& rows, bool nonZeroOnly)
{
    // Both widths come from the definition of Poh1r, whichever register the invoice belongs to.
    const int nameWidth = Poh1r::table().info(field::nazev).shape.width;
    const int codeWidth = Poh1r::table().info(field::material).shape.width;
    const bool withNotes = invoiceProfileOf(invoice.table())->words.mailsRowNotes;
    QString text = "Faktura číslo: " + invoice[field::doklad].trimmed() + "\r\n\r\n";
    text += "MJP  " + QString("Počet").rightJustified(14) + "   " + QString("označení").leftJustified(22) + " " +
            QString("název").leftJustified(nameWidth) + "\r\n";
    for (const Record& row : rows) {
        // Only a row with a code can be dropped. With `nonZeroOnly`, code "A1" with quantity 0 and
        // amount 0 is skipped, while a heading without a code stays although it is just as empty.
        if (nonZeroOnly && (row[field::pocet] + row[field::kcs]).isZero() && !row[field::material].isEmpty())
            continue;
        text += row[field::mer_jed] + row[field::pocet].toString(4).rightJustified(14) + "   " +
                row[field::material].leftJustified(codeWidth) + " " + row[field::nazev].leftJustified(nameWidth) +
                (withNotes ? row[field::poznamka] : QString()) + "\r\n";
    }
    return text;
}

/// An advance invoice goes in the version that every receiver of advances reads.
std::optional<Attachment> isdocOf(Company& company, const Record& invoice, IsdocSigner& signer)
{
    // A register that is not printed as a tax document counts as one of advances. The flag picks
    // both the reader and the version written below, and the two choices have to stay paired.
    const bool isAdvance = !invoiceProfileOf(invoice.table())->printedAsTaxDocument;
    const auto document = isAdvance ? readIssuedAdvance(company, invoice) : readIssuedInvoice(company, invoice);
    if (!document)
        return std::nullopt; // an invoice without rows has no ISDOC form
    // QTemporaryDir deletes the folder and the file in it when this function ends, so the
    // attachment is made here, while the file still exists, and no path is handed out.
    const QTemporaryDir folder;
    const QString path = folder.filePath(mailedIsdocName(invoice, company.now()));
    writeFile(path, writeIsdoc(*document, isAdvance ? IsdocVersion::V5_1 : IsdocVersion::V6_0_1));
    // The signature is offered between writing and attaching: the signer needs a finished file at
    // this path, and what is mailed has to be the file as the signer leaves it.
    signer.offerSignature(path);
    return Attachment::fromFile(path);
}

} // namespace

QString mailedIsdocName(const Record& invoice, const DateTime& now)
{
    // The moment goes down to the second, so files made for one invoice in different seconds get
    // different names. Only the document number passes through dej_correct_filename, as it is the
    // part that comes from the record.
    const QString moment = now.toQDateTime().toString("yyyyMMdd-HHmmss");
    const QString prefix = invoiceProfileOf(invoice.table())->filePrefix;
    return prefix + dej_correct_filename(invoice[field::doklad].trimmed()) + "_" + moment + ".ISDOC";
}

MailContent invoiceMail(Company& company, const Record& invoice, const QStringList& attached, IsdocSigner& signer,
                        const std::function<void(const QString&)>& tell)
{
    const Records rows = invoiceRows(company, invoice);
    const MailTexts texts = dej_texty_email(company);
    const bool withDetail = company[lVrkEmailDetail];
    const InvoiceProfile::Words& words = invoiceProfileOf(invoice.table())->words;
    // The profile gives both the wording and the field that the number is read from, so registers
    // may differ in which number the subject shows.
    MailContent mail{.subject = words.mailSubject + invoice[words.mailNumber].trimmed()};
    // Just one of `html` and `text` is filled. With the detail switched off, an empty string
    // stands in its place. The setting that skips empty items reaches only the plain detail.
    if (company[lvrkEmailHtml])
        mail.html = htmlMailBody(company, texts, withDetail ? htmlDetail(invoice, rows) : QString());
    else
        mail.text = joinFilled(
            {dej_text_email_body(texts), withDetail ? plainDetail(invoice, rows, company[lVrkFaTiskNenu]) : QString()},
            "\r\n\r\n");
    for (const QString& file : attached)
        mail.attachments.push_back(Attachment::fromFile(file));
    // Orders go with documents that are not tax documents, and issue notes with those that are, so
    // one mail never gets both, even with both settings on.
    const bool isTaxDocument = invoiceProfileOf(invoice.table())->printedAsTaxDocument;
    // An invoice that yields no ISDOC document is still mailed, just without that attachment.
    if (company[lVrkEmailISDOC]) {
        if (auto isdoc = isdocOf(company, invoice, signer))
            mail.attachments.push_back(std::move(*isdoc));
    }
    if (company[lVrkEmailZalObj] && !isTaxDocument) {
        for (Attachment& order : pdf_objednavky(company, invoice, tell))
            mail.attachments.push_back(std::move(order));
    }
    if (company[lvrkEmailFakDL] && isTaxDocument) {
        for (Attachment& note : pdf_vydejky(company, invoice, tell))
            mail.attachments.push_back(std::move(note));
    }
    return mail;
}

QStringList dlg_med1(Aplikace& oApp, const QStringList& files)
{
    // Each tick box is bound to its own bool, which std::vector<bool> could not give, as it packs
    // its bits. The deque gets its full size at once and is not resized while the dialog uses its
    // elements.
    std::deque<bool> chosen(files.size(), true);
    Items ticks;
    for (qsizetype i = 0; i < files.size(); ++i)
        ticks.push_back(field(QFileInfo(files[i]).fileName(), chosen[i], types::Flag));
    if (!Dialog(oApp, "Přílohy e-mailu").run(Stack{label("Přiložit k e-mailu soubory faktury:"), Form(ticks)}))
        return {};
    // The chosen files keep the order in which they were given; `chosen` and `files` are matched
    // by index.
    QStringList sent;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (chosen[i])
            sent << files[i];
    }
    return sent;
}

} // namespace kolt
