#pragma once

#include "company/settings.h"

namespace kolt {

enum class RateKind { Reduced = 1, Basic = 2, SecondReduced = 3 };

/// The settings of one VAT rate.
struct RateKeys {
    Setting<Decimal> current;
    Setting<Decimal> former;
    Setting<Date> since;
    Setting<QString> allowed;
};

RateKeys rateKeys(RateKind kind);
/// The values that the rate may be given.
std::vector<Decimal> allowedRates(const Settings& settings, RateKind kind);
/// Whether the rate is the one that stands for both the basic and the first reduced rate.
bool isUnifiedRate(const Decimal& rate);
/// Sets the rate with the one that it replaced by law, and the day on which it did.
void dejdatoldsaz(Settings& settings, RateKind kind, const Decimal& rate);

} // namespace kolt
