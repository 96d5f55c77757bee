#include "app/outputs/print_dialog.h"

#include "app/dialogs/frmteplo.h"
#include "base/text.h"
#include "company/keys/identity.h"
#include "company/mailing.h"
#include "reports/preview.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kolt {

namespace {

/// Shows how many pages are done for as long as the result is held.
PageProgress pageCounter(Aplikace& oApp)
{
    return [window = std::make_shared<frmteplo>(oApp, "Připravuji sestavu. Čekejte...")](int pages) {
        window->ZapisAkci(QString("Hotovo stran: %1").arg(pages));
    };
}

} // namespace

PrintDialog::PrintDialog(Aplikace& oApp, const Printout& printout, const QString& fileName, QString recipient)
    : Dialog(oApp, "Tisk"), m_printout(printout), m_fileName(fileName), m_file(oApp, fileName, "pdf"),
      m_recipient(std::move(recipient)), m_subject(joinFilled({printout.title, oApp.company()[cVrkFirma]}, " – "))
{}

void PrintDialog::show()
{
    const auto targetChosen = [this] { m_file.setExtension(m_target == Target::Spreadsheet ? "xlsx" : "pdf"); };
    const auto toFile = [this] { return m_target == Target::Pdf || m_target == Target::Spreadsheet; };
    const auto toMail = [this] { return m_target == Target::Mail; };
    run(Stack{
        label(m_printout.title, TextStyle::Heading),
        Form{field("Výstup", m_target, types::Choice<Target>)
                 .options(targets())
                 .radio(Qt::Horizontal)
                 .onChange(targetChosen)},
        Group{"Uložení", m_file.fields()}.enabledIf(toFile),
        Group{"Odeslání", Form{field("&Komu", m_recipient, types::Name(250)).width(50),
                               field("Př&edmět", m_subject, types::Name(250)).width(50),
                               field("&Zpráva", m_message, types::Memo).lines(3)}}
            .enabledIf(toMail),
    });
}

Options PrintDialog::targets() const
{
    Options targets{{Target::Preview, "&Náhled"}, {Target::Printer, "&Tiskárna"}, {Target::Pdf, "&PDF"}};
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
    if (!m_file.isReplaceable() || (QFile::exists(path) && !oApp.oMsg.lAnoNe(question)))
        return false;
    if (m_target == Target::Pdf) {
        writePdf(m_printout, path, pageCounter(oApp));
    } else {
        const frmteplo waiting(oApp, "Zapisuji soubor. Čekejte...");
        m_printout.writeSpreadsheet(path);
    }
    m_file.written();
    return true;
}

bool PrintDialog::mail()
{
    Mail message{.to = mailAddresses(m_recipient), .subject = m_subject, .text = m_message};
    if (message.to.isEmpty())
        throw Refusal("Zadejte e-mailovou adresu příjemce.");
    message.attachments.push_back({dej_correct_filename(m_fileName) + ".pdf", pdfOf(m_printout, pageCounter(oApp))});
    const MailDelivery delivery = sendMail(oApp.company(), std::move(message));
    lEmailSent = true;
    if (delivery == MailDelivery::Sent)
        oApp.oMsg.Info("E-mail byl odeslán.");
    return true;
}

} // namespace kolt
