#pragma once

#include "platform/mail.h"

namespace kolt {

enum class SmtpSecurity { StartTls = 1, Tls = 2, None = 3 };

struct SmtpAccount {
    QString host;
    int port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    QString user; ///< empty for a server that asks for no login
    QString password;
    QString authorityFile; ///< a PEM file to trust, for a server whose certificate the system does not know
};

/// Sends the message to all its recipients or to none, while windows keep painting. Throws Error, or WrongPassword.
void sys_sendmail_smtp(const SmtpAccount& account, const Mail& mail, const QDateTime& now);

} // namespace kolt
