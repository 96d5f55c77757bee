/*
 * Runs a Python mail server as a child process with a certificate of its own, and fills in the
 * account by which it is reached. serve() enters that account in a company's settings, and
 * received() reads back the messages from a file in the shared temporary folder.
 */
#include "support/mail_server.h"

#include "company/company.h"
#include "company/keys/services.h"
#include "company/mailing.h"
#include "platform/files.h"
#include "support/tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolt {

// m_folder is declared before m_account, so its path is there when the account is initialised.
MailServer::MailServer(SmtpSecurity security)
    : m_account{.host = "127.0.0.1", .security = security, .authorityFile = m_folder.filePath("cert.pem")}
{
    if (security != SmtpSecurity::None) {
        m_account.user = "ucetni";
        m_account.password = "tajné heslo";
    }
    // Made before the script starts, which gets the folder's path; the account's authorityFile
    // lies in it.
    makeTestCertificate(m_folder.path(), "");
    const char* mode = security == SmtpSecurity::StartTls ? "starttls" : security == SmtpSecurity::Tls ? "tls" : "none";
    m_process.start("/usr/bin/python3", {KOLT_MAIL_SERVER, m_folder.path(), mode, m_account.user, m_account.password});
    // Ends when a whole line has come; waitForReadyRead() gives false when the script ends or
    // stays silent too long.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw Error("The mail server did not start: " + m_process.readAllStandardError());
    }
    m_account.port = m_process.readLine().trimmed().toInt();
}

MailServer::~MailServer()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

void MailServer::serve(Company& company) const
{
    company.oUConfig.set(cSmtpServer, m_account.host)
        .set(iSmtpPort, m_account.port)
        .set(iSmtpZabezpeceni, m_account.security)
        .set(cSmtpUzivatel, m_account.user)
        .set(cSmtpAutorita, m_account.authorityFile);
    // The password goes to the secret store and not to the settings, under a name made from the
    // account.
    company.installation.secrets.store(smtpSecretName(m_account), m_account.password);
}

std::vector<ReceivedMail> MailServer::received() const
{
    const QString file = m_folder.filePath("received.jsonl");
    if (!QFile::exists(file))
        return {};

    std::vector<ReceivedMail> mails;
    // One JSON object stands on each line, and the last line break leaves an empty piece.
    for (const QByteArray& line : readFile(file).split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject json = QJsonDocument::fromJson(line).object();
        ReceivedMail mail{json["sender"].toString(), json["recipients"].toVariant().toStringList(),
                          json["source"].toString(), json["subject"].toString(),
                          json["text"].toString(),   json["html"].toString()};
        // An attachment is a pair of its name and its bytes in hexadecimal.
        for (const QJsonValue part : json["attachments"].toArray())
            mail.attachments.push_back({part[0].toString(), QByteArray::fromHex(part[1].toString().toUtf8())});
        mails.push_back(mail);
    }
    return mails;
}

} // namespace kolt
