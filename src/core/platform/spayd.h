#pragma once

#include "base/date.h"
#include "base/decimal.h"

namespace kolt {

/// What a QR payment code asks the payer's bank to do. Empty members are left out.
struct QrPayment {
    QString iban;
    QString bic;
    Decimal amount;
    QString currency = "CZK";
    Date due;
    QString message;
    QString variableSymbol;
    QString constantSymbol;
    QString specificSymbol;
    QString recipient;
    bool instant = false; ///< the payer's bank is asked for an instant payment
};

/// The Short Payment Descriptor, "SPD*1.0*ACC:...". Throws Refusal without a valid IBAN, and for an amount or a
/// symbol that the format cannot carry.
QString spayd(const QrPayment& payment);

} // namespace kolt
