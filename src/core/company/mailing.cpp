/*
 * Sends a mail by the road chosen in the settings, over SMTP or through the desktop's mail client,
 * and tells the caller which it was. A refusal is thrown when no road is chosen, or when SMTP is
 * chosen but the user may not use the Internet.
 */
#include "company/mailing.h"

#include "company/company.h"
#include "company/keys/messaging.h"
#include "company/keys/services.h"
#include "company/keys/user.h"

namespace kolt {

namespace {

void sendBySmtp(Company& company, const Mail& mail)
{
    requireInternet(company);
    SmtpAccount account{.host = company[cSmtpServer].trimmed(),
                        .port = company[iSmtpPort],
                        .security = company[iSmtpZabezpeceni],
                        .user = company[cSmtpUzivatel].trimmed(),
                        .authorityFile = company[cSmtpAutorita]};
    // The account is captured by reference, so the password is filled in just before sending;
    // without a login name it is empty.
    const auto send = [&](const QString& password) {
        account.password = password;
        sys_sendmail_smtp(account, mail, company.now().toQDateTime());
    };
    if (account.user.isEmpty())
        send({});
    else
        company.installation.secrets.use(smtpSecretName(account), "Heslo k poštovnímu účtu " + account.user, send);
}

} // namespace

void requireInternet(const Company& company)
{
    if (!company[lVrkInternet])
        throw Refusal("Nemáte v konfiguraci povolen přístup na Internet!");
}

MailDelivery sendMail(Company& company, Mail mail)
{
    if (mail.from.isEmpty())
        mail.from = company[cVrkEmailUziv].trimmed();

    switch (company[iVrkMailing]) {
    case MailRoad::Smtp:
        sendBySmtp(company, mail);
        return MailDelivery::Sent;
    case MailRoad::DesktopClient:
    case MailRoad::Automation: // this desktop has only one way into the mail client
        company.installation.desktop->sys_Sendmail_MAPI(mail);
        return MailDelivery::OpenedInClient;
    }
    throw Refusal("V konfiguraci není zvolen způsob odesílání e-mailů.");
}

// User ucto on host mail gives smtp:ucto@mail. The port is left out, so changing it keeps the same
// name.
QString smtpSecretName(const SmtpAccount& account)
{
    return QString("smtp:%1@%2").arg(account.user, account.host);
}

} // namespace kolt
