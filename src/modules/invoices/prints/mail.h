#pragma once

#include "app/outputs/print.h"
#include "books/exchange/signing.h"

namespace kolt {

class Aplikace;

/// What the e-mail of an invoice says and carries besides its PDF: the template's texts with the invoice's detail,
/// these of the files attached to the invoice, and its ISDOC file and delivery notes when the user's settings ask
/// for them. `tell` hears what is being made.
MailContent invoiceMail(Company& company, const Record& invoice, const QStringList& attached, IsdocSigner& signer,
                        const std::function<void(const QString&)>& tell = {});

/// The dialog `dlg_med1`: which of the files attached to the invoice go with its e-mail. All are ticked at first;
/// cancelling sends none.
QStringList dlg_med1(Aplikace& oApp, const QStringList& files);

/// The name of the ISDOC file of an e-mail: "FV_26100001_20260310-140500.ISDOC".
QString mailedIsdocName(const Record& invoice, const DateTime& now);

} // namespace kolt
