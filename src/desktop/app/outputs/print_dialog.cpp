/*
 * Offers one printout to the preview, a printer, a file or an e-mail, and carries out the chosen
 * output on confirmation. The target field drives the rest: it sets the file extension, enables
 * the matching group of fields and selects the method that runs. The methods return true when the
 * output is finished and false when it was cancelled or more may follow. The printout is held by
 * reference and must outlive the dialog.
 */
#include "app/outputs/print_dialog.h"

#include "app/dialogs/frmteplo.h"
#include "base/text.h"
#include "company/keys/identity.h"
#include "company/mail_template.h"
#include "company/mailing.h"
#include "reports/preview.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kolt {

namespace {

/// Shows how many pages are done for as long as the result is held.
PageProgress pageCounter(Aplikace& oApp)
{
    // Copies of the callable share one window, which goes away with the last of them.
    return [window = std::make_shared<frmteplo>(oApp, "Připravuji sestavu. Čekejte...")](int pages) {
        window->ZapisAkci(QString("Hotovo stran: %1").arg(pages));
    };
}

} // namespace

// The subject is read from `content` before `content` is moved away. This relies on `m_subject`
// being declared before `m_content`, since members are initialised in order of declaration.
PrintDialog::PrintDialog(Aplikace& oApp, const Printout& printout, const QString& fileName, QString recipient,
                         MailContent content)
    : Dialog(oApp, "Tisk"), m_printout(printout), m_fileName(fileName), m_file(oApp, fileName, "pdf"),
      m_recipient(std::move(recipient)),
      m_subject(content.subject.isEmpty() ? joinFilled({printout.title, oApp.company()[cVrkFirma]}, " – ")
                                          : content.subject),
      m_content(std::move(content))
{}

// Has to be called before `show`, which builds the list of targets from this state.
void PrintDialog::mailOnly()
{
    caption = "Odeslání e-mailem";
    m_target = Target::Mail;
    m_mailOnly = true;
}

void PrintDialog::show()
{
    // Only the spreadsheet takes "xlsx"; every other target puts "pdf" back.
    const auto targetChosen = [this] { m_file.setExtension(m_target == Target::Spreadsheet ? "xlsx" : "pdf"); };
    const auto toFile = [this] { return m_target == Target::Pdf || m_target == Target::Spreadsheet; };
    const auto toMail = [this] { return m_target == Target::Mail; };
    const auto notOnlyMail = [this] { return !m_mailOnly; };
    // This list is only for display. It names the PDF first, in the order in which `mail` attaches
    // the files.
    QStringList attached{dej_correct_filename(m_fileName) + ".pdf"};
    for (const Attachment& attachment : m_content.attachments)
        attached << attachment.name;
    run(Stack{
        label(m_printout.title, TextStyle::Heading),
        Form{field("Výstup", m_target, types::Choice<Target>)
                 .options(targets())
                 .radio(Qt::Horizontal)
                 .onChange(targetChosen)}
            .visibleIf(notOnlyMail),
        Group{"Uložení", m_file.fields()}.enabledIf(toFile).visibleIf(notOnlyMail),
        Group{"Odeslání",
              Form{field("&Komu", m_recipient, types::Name(250)).width(70),
                   field("Př&edmět", m_subject, types::Name(250)).width(70),
                   field("&Zpráva", m_message, types::Memo).lines(3),
                   field("Přílohy", types::Memo, [attached] { return attached.join(", "); }, {}).readOnly()}}
            .enabledIf(toMail),
    });
}

Options PrintDialog::targets() const
{
    if (m_mailOnly)
        return {{Target::Mail, "E-&mail"}};
    Options targets{{Target::Preview, "&Náhled"}, {Target::Printer, "&Tiskárna"}, {Target::Pdf, "&PDF"}};
    // `save` calls this function without testing it, so the target may be offered only when the
    // function is set.
    if (m_printout.writeSpreadsheet)
        targets.push_back({Target::Spreadsheet, "E&xcel"});
    targets.push_back({Target::Mail, "E-&mail"});
    return targets;
}

bool PrintDialog::ok()
{
    switch (m_target) {
    case Target::Preview:
        return preview();
    case Target::Printer:
        return print();
    case Target::Pdf:
    case Target::Spreadsheet:
        return save();
    case Target::Mail:
        return mail();
    }
    return false;
}

/// True when the user has printed from the preview, which leaves nothing more to do.
bool PrintDialog::preview()
{
    QWidget* parent = oApp.dialogParent();
    Preview window(m_printout, parent, pageCounter(oApp));
    // A cancelled print leaves the preview open. A finished one accepts the window, and that makes
    // `exec` report success to the dialog behind it.
    window.addOutput("document-print", "Tisk", QKeySequence::Print, [&] {
        guarded([&] {
            if (print())
                window.accept();
        });
    });
    return window.exec() == QDialog::Accepted;
}

bool PrintDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_printout.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Cancelling the system dialog returns before any page is prepared.
    if (QPrintDialog(&printer, oApp.dialogParent()).exec() != QDialog::Accepted)
        return false;
    printer.setFullPage(true);
    printTo(m_printout, printer, pageCounter(oApp));
    return true;
}

bool PrintDialog::save()
{
    const QString path = m_file.path();
    const QString question = QString("Soubor %1 již existuje. Chcete ho přepsat?").arg(QFileInfo(path).fileName());
    // The lock is tested first, so the user is not asked about overwriting a file that cannot be
    // replaced.
    if (!m_file.isReplaceable() || (QFile::exists(path) && !oApp.oMsg.lAnoNe(question, false)))
        return false;
    if (m_target == Target::Pdf) {
        writePdf(m_printout, path, pageCounter(oApp));
    } else {
        const frmteplo waiting(oApp, "Zapisuji soubor. Čekejte...");
        m_printout.writeSpreadsheet(path);
    }
    // Reached only after the writing has succeeded; an exception above leaves the remembered
    // folder as it was.
    m_file.written();
    return true;
}

/// The user's message stands before the prepared text, or in its place in the HTML body.
Mail PrintDialog::message() const
{
    // Escaping must come before the line breaks are replaced, or the new tags would be escaped
    // too: "a<b" and "c" on two lines become "a&lt;b<br>c".
    const QString typed = m_message.toHtmlEscaped().replace('\n', "<br>");
    Mail message{.to = mailAddresses(m_recipient),
                 .subject = m_subject,
                 .text = joinFilled({m_message, m_content.text}, "\n\n"),
                 .html = QString(m_content.html).replace(mailMessagePlace, typed),
                 .attachments = m_content.attachments};
    return message;
}

bool PrintDialog::mail()
{
    Mail message = this->message();
    // Checked before the PDF is made, so a missing address costs no waiting.
    if (message.to.isEmpty())
        throw Refusal("Zadejte e-mailovou adresu příjemce.");
    const Attachment pdf{dej_correct_filename(m_fileName) + ".pdf", pdfOf(m_printout, pageCounter(oApp))};
    message.attachments.insert(message.attachments.begin(), pdf);
    const MailDelivery delivery = sendMail(oApp.company(), std::move(message));
    // Set only after `sendMail` has returned; if it throws, the caller of the dialog still sees
    // false. The notice below is only for a message really sent, not for other kinds of delivery.
    lEmailSent = true;
    if (delivery == MailDelivery::Sent)
        oApp.oMsg.Info("E-mail byl odeslán.");
    return true;
}

} // namespace kolt
