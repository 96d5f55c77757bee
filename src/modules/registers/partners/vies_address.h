#pragma once

#include <QString>

#include <optional>

namespace kolt {

/// An address as the card keeps it.
struct ForeignAddress {
    QString street;
    QString postalCode;
    QString place;

    bool operator==(const ForeignAddress&) const = default;
};

/// Street, postal code and place of an address that VIES gives for a number with this country prefix; nothing for a
/// country whose form of the address is not known.
std::optional<ForeignAddress> splitViesAddress(const QString& prefix, const QString& address);

} // namespace kolt
