#pragma once

#include "ui/layout.h"

#include <QPoint>

namespace kolt {

struct Coordinates {
    bool operator==(const Coordinates&) const = default;

    Decimal latitude;
    Decimal longitude;
};

/// The top left corner of the marker on the map; the map's own corner for a place outside the country.
QPoint markerAt(const Coordinates& place);
Coordinates placeUnder(QPoint marker);

/// The map of the country with the marker of a `Cispsc` record. Dragging it during an edit sets the coordinates.
Item mapOfPlace(Record& place);

} // namespace kolt
