/*
 * Turns registers, lists and document forms into printouts and shows them in the print dialog.
 * List reports go through one path, single documents through another that also takes a file name,
 * a recipient and mail content and returns whether an e-mail went out. Menu entries wrap either a
 * list or an action in the same kind of callable.
 */
#include "app/outputs/print.h"

#include "app/dialogs/popup_menu.h"
#include "app/outputs/print_dialog.h"
#include "app/register/frmhlav.h"
#include "base/text.h"

namespace kolt {

ListReport listOf(const frmhlav& editor, QString title, ReportColumns columns)
{
    // The description and the note on marked records share one line, parted by "; ". With neither,
    // the selection stays empty and gets no "Výběr:" prefix.
    const QString chosen =
        joinFilled({editor.userSelection().description, editor.markedCount() > 0 ? "označené zápisy" : ""}, "; ");
    return {.title = std::move(title),
            .source = editor.selection(),
            .columns = std::move(columns),
            .selection = chosen.isEmpty() ? "" : "Výběr: " + chosen};
}

ListReport groupedBy(const AnyColumn& key, ListReport list)
{
    list.groups = {{key}};
    return list;
}

void DlgTisk(Aplikace& oApp, ListReport report)
{
    DlgTisk(oApp, printout(oApp.company(), std::move(report)));
}

void DlgTisk(Aplikace& oApp, Printout printout)
{
    // The dialog keeps a reference to the printout, so this parameter has to live until `show`
    // returns.
    PrintDialog(oApp, printout, printout.title, {}).show();
}

namespace {

bool showDocument(Aplikace& oApp, PrintedForm form, const DocumentOutput& output, bool mailOnly)
{
    // "Fa" and "12 " give "Fa_12"; without either part the title names the file.
    const QString number = joinFilled({output.lcFileAgenda, output.lcFileDoklad.trimmed()}, "_");
    const Printout document = printout(oApp.company(), std::move(form));
    PrintDialog dialog(oApp, document, number.isEmpty() ? document.title : number, output.cExportEmailAddress,
                       output.mail);
    if (mailOnly)
        dialog.mailOnly();
    dialog.show();
    return dialog.lEmailSent;
}

} // namespace

bool DlgTisk2(Aplikace& oApp, PrintedForm form, const DocumentOutput& output)
{
    return showDocument(oApp, std::move(form), output, false);
}

bool dlg_sendemail(Aplikace& oApp, PrintedForm form, const DocumentOutput& output)
{
    return showDocument(oApp, std::move(form), output, true);
}

// The lambda keeps its own copy of the report, so the entry does not depend on the argument's
// lifetime.
ReportEntry::ReportEntry(ListReport report)
    : caption(report.title), run([report](Aplikace& oApp) { DlgTisk(oApp, report); })
{}

ReportEntry::ReportEntry(QString caption, std::function<void()> action)
    : caption(std::move(caption)), run([action](Aplikace&) { action(); })
{}

void ReportMenu(Aplikace& oApp, const std::vector<ReportEntry>& reports)
{
    std::vector<PopupEntry> entries;
    // Each action refers to an element of `reports`, which must outlive the menu.
    for (const ReportEntry& report : reports)
        entries.push_back({report.caption, [&] { report.run(oApp); }});
    popupMenu(oApp, entries);
}

} // namespace kolt
