#pragma once

#include "app/outputs/print.h"
#include "invoices/xml/signing.h"

namespace kolt {

/// What the e-mail of an invoice says and carries besides its PDF: the template's texts with the invoice's detail,
/// the files attached to the invoice, and its ISDOC file when the user's settings ask for it.
/// `tell` hears what is being made.
MailContent invoiceMail(Company& company, const Record& invoice, IsdocSigner& signer,
                        const std::function<void(const QString&)>& tell = {});

/// The name of the ISDOC file of an e-mail: "FV_26100001_20260310-140500.ISDOC".
QString mailedIsdocName(const Record& invoice, const DateTime& now);

} // namespace kolt
