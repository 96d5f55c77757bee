#pragma once

#include <QString>

#include <optional>

namespace kolt {

/// The holder of a valid VAT number, as the service names it: each text whole, in its lines separated by line feeds.
/// Some countries disclose neither text.
struct ViesTrader {
    QString name;
    QString address;
};

/// Asks VIES, the EU's check of VAT numbers, about a number with its country prefix; nothing when it is invalid.
/// A failed query throws Error, as does a member state whose register is out of service.
std::optional<ViesTrader> askVies(const QString& address, const QString& vatNumber);

} // namespace kolt
