#pragma once

#include "base/decimal.h"

#include <QString>

namespace kolt {

/// How the annual road tax of a vehicle is set (`ces2.jaka_dan`).
enum class TaxRate { ByTariff = 1, ByHand = 2 };

/// The full annual road tax of a vehicle in Kč, before any reduction. Only trucks ("AUN") pay it here: with a vehicle
/// code by their axles and weight in tonnes, without one by their engine volume. Anything else, a rate typed by hand
/// and a record left blank give 0.
Decimal Sil_dan(const QString& typ, int objem, const Decimal& hmotnost, int pocnaprav, TaxRate jaka_dan,
                const QString& kod);

} // namespace kolt
