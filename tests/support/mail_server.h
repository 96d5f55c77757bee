#pragma once

#include "platform/smtp.h"

#include <QProcess>
#include <QTemporaryDir>

namespace kolt {

class Company;

/// A message as an independent parser has read it.
struct ReceivedMail {
    QString sender;
    QStringList recipients; ///< all who get it, blind copies included
    QString source;
    QString subject;
    QString text;
    QString html;
    std::vector<Attachment> attachments;
};

/// An SMTP server on the loopback address. When encrypted, it asks for a login. It refuses the user "nobody".
class MailServer {
public:
    explicit MailServer(SmtpSecurity security = SmtpSecurity::StartTls);
    ~MailServer();

    const SmtpAccount& account() const { return m_account; }
    /// Makes it the server for outgoing mail of the logged-in user.
    void serve(Company& company) const;
    std::vector<ReceivedMail> received() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    SmtpAccount m_account;
};

} // namespace kolt
