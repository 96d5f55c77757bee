#pragma once

#include <QString>

namespace kolt {

/// The code that ISDOC has for a payment form, guessed from its name.
QString isdocPaymentMeans(const QString& paymentForm);
/// The same in EDI.
QString ediPaymentMeans(const QString& paymentForm);

} // namespace kolt
