#pragma once

#include "documents/debt/debt_document.h"
#include "platform/spayd.h"

namespace kolt {

/// The pages that the QR payment turns to: the payable's own, and that of its payments after the confirmation.
struct MobilePaymentPages {
    QString document;
    QString payments;
};

/// The button "Mobilní platba" of a payable: shows what remains to pay on the current one as a QR payment code, and
/// once the user confirms that it was paid so, marks it as handed over for payment.
ExtraButton mobilePaymentButton(DebtDocumentEditor& editor, MobilePaymentPages pages);

/// The dialog of the code. True when the user confirms the payment.
bool Dlg_QR(Aplikace& oApp, const QrPayment& payment);

} // namespace kolt
