#pragma once

#include "app/dialogs/dialog.h"
#include "app/outputs/output_file.h"
#include "app/outputs/print.h"
#include "reports/printout.h"

namespace kolt {

/// What DlgTisk and DlgTisk2 show. It stays open after a preview and after a failure.
class PrintDialog : private Dialog {
public:
    PrintDialog(Aplikace& oApp, const Printout& printout, const QString& fileName, QString recipient,
                MailContent content = {});

    /// Offers nothing but the e-mail.
    void mailOnly();

    void show();

    /// The report has been e-mailed.
    bool lEmailSent = false;

private:
    enum class Target { Preview, Printer, Pdf, Spreadsheet, Mail };

    Options targets() const;
    bool ok() override;
    bool preview();
    bool print();
    bool save();
    bool mail();
    Mail message() const;

    const Printout& m_printout;
    const QString m_fileName;
    Target m_target = Target::Preview;
    OutputFile m_file;
    QString m_recipient;
    QString m_subject;
    QString m_message;
    MailContent m_content;
    bool m_mailOnly = false;
};

} // namespace kolt
