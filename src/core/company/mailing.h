#pragma once

#include "platform/smtp.h"

namespace kolt {

class Company;

/// Throws Refusal unless the user's settings allow the use of the internet.
void requireInternet(const Company& company);

enum class MailDelivery { OpenedInClient, Sent };

/// Hands the message over by the road that the user's settings choose; without a sender, it is from the user.
/// It waits for the network and may ask for a password, so it follows the commit. Throws Error.
MailDelivery sendMail(Company& company, Mail mail);

/// The name under which the installation's secrets know the account's password.
QString smtpSecretName(const SmtpAccount& account);

} // namespace kolt
