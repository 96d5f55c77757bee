#pragma once

#include "platform/mail.h"
#include "reports/form_report.h"
#include "reports/list_report.h"

namespace kolt {

class Aplikace;
class frmhlav;

/// The list report of what a register lists or has marked, in its order, with the user's selection in the heading.
ListReport listOf(const frmhlav& editor, QString title, ReportColumns columns);
/// The same list in groups of the key, each under its heading.
ListReport groupedBy(const AnyColumn& key, ListReport list);

/// The print dialog of a list: preview, printer, PDF, spreadsheet or e-mail.
void DlgTisk(Aplikace& oApp, ListReport report);
/// The same for labels or a run of documents.
void DlgTisk(Aplikace& oApp, Printout printout);

/// What an e-mail of a document says and carries besides the document's PDF.
struct MailContent {
    /// Empty for the document's title and the company's name.
    QString subject;
    QString text;
    /// When it is filled, the message is sent in HTML, with the user's message in place of `mailMessagePlace`.
    QString html;
    std::vector<Attachment> attachments;
};

/// What a document tells its print dialog.
struct DocumentOutput {
    /// The register's part of the file name: "Fa".
    QString lcFileAgenda;
    /// The document's number, the rest of the file name.
    QString lcFileDoklad;
    /// The recipient offered for an e-mail.
    QString cExportEmailAddress;
    MailContent mail;
};

/// The print dialog of one document. True when it was e-mailed: sent, or handed to the user's mail client.
bool DlgTisk2(Aplikace& oApp, PrintedForm form, const DocumentOutput& output = {});
/// The e-mail dialog of one document, which sends its PDF. True when it was sent or handed to the user's mail client.
bool dlg_sendemail(Aplikace& oApp, PrintedForm form, const DocumentOutput& output);

/// An entry of a menu of reports: a list under its title, or an action, which may ask something before it prints.
struct ReportEntry {
    ReportEntry(ListReport report);
    ReportEntry(QString caption, std::function<void()> action);

    QString caption;
    std::function<void(Aplikace&)> run;
};

/// The shortcut menu of a register's further reports; runs the chosen one.
void ReportMenu(Aplikace& oApp, const std::vector<ReportEntry>& reports);

} // namespace kolt
