/*
 * Draws a map of the country with a marker that shows, and during an edit sets, the coordinates of
 * a record. The functions markerAt and placeUnder turn degrees into pixels and back by one linear
 * projection, and the border is drawn through the same one, so the outline and the marker agree. A
 * refresh of the binder moves the marker to the record's place; a finished drag goes the other way
 * and writes the place under the marker into the record.
 */
#include "registers/lists/map.h"

#include "schema/code_lists.h"
#include "ui/binder.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace kolt {

namespace {

// The map's projection: where its origin lies, and the pixels of one degree.
const Coordinates origin{48.55_d, 12.08_d};
// Pixels of the projection mean the corner of the marker and not its centre; margin and half of
// markerSize lie between the two.
constexpr QPoint originPixel(2, 290);
const Decimal degreeEast = 76.25_d;
const Decimal degreeNorth = 116.8_d;

constexpr QSize markerSize(13, 13);
constexpr QPoint margin(4, 10);

/// The state border, roughly: longitude and latitude in hundredths of a degree.
// clang-format off
constexpr QPoint border[] = {
    {1209, 5025}, {1219, 5032}, {1233, 5018}, {1251, 5039}, {1295, 5041}, {1303, 5051}, {1337, 5064}, {1355, 5071},
    {1390, 5075}, {1439, 5091}, {1426, 5099}, {1432, 5105}, {1457, 5100}, {1462, 5086}, {1480, 5082}, {1500, 5087},
    {1499, 5101}, {1517, 5102}, {1538, 5078}, {1582, 5075}, {1600, 5061}, {1634, 5066}, {1644, 5058}, {1620, 5043},
    {1655, 5022}, {1670, 5010}, {1702, 5023}, {1689, 5044}, {1735, 5027}, {1770, 5032}, {1760, 5017}, {1787, 4998},
    {1803, 5005}, {1857, 4991}, {1863, 4972}, {1881, 4967}, {1885, 4952}, {1854, 4949}, {1817, 4928}, {1810, 4907},
    {1765, 4885}, {1720, 4887}, {1694, 4862}, {1654, 4881}, {1610, 4875}, {1570, 4886}, {1500, 4901}, {1496, 4877},
    {1470, 4858}, {1433, 4855}, {1405, 4861}, {1383, 4877}, {1340, 4898}, {1303, 4930}, {1265, 4943}, {1240, 4975},
    {1255, 4992}, {1220, 5011},
};
// clang-format on

class MapView : public QWidget {
public:
    MapView(Record& place, Binder& binder) : m_place(place), m_binder(binder)
    {
        setFixedSize(550, 320);
        // The position is taken from the record at each refresh, so coordinates changed elsewhere
        // move the marker too.
        binder.onRefresh([this] { moveMarker(markerAt({m_place[Cispsc::ss], m_place[Cispsc::vd]})); });
    }

private:
    QRect marker() const { return {m_marker + margin, markerSize}; }

    void moveMarker(QPoint corner)
    {
        m_marker = corner;
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        // A border point holds longitude in x and latitude in y, so they change places here:
        // {1209, 5025} becomes latitude 50.25 and longitude 12.09. A point beyond the limits in
        // markerAt would be drawn in the map's corner.
        QPolygon outline;
        for (const QPoint& point : border)
            outline << markerAt({Decimal::fromScaled(point.y(), 2), Decimal::fromScaled(point.x(), 2)});
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(quietColor);
        painter.setBrush(palette().base());
        // The projection gives corners, so the outline is shifted to where the marker's centre
        // would be, by (10, 16) with the present margin and size.
        painter.drawPolygon(outline.translated(QRect(margin, markerSize).center()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(warningColor);
        painter.drawEllipse(marker());
    }

    void mousePressEvent(QMouseEvent* mouse) override
    {
        // The grip is the distance from the marker's corner to the mouse. Taking it off again
        // during the move keeps the marker from jumping under the pointer.
        if (mouse->button() == Qt::LeftButton && m_binder.editor().isEditing() && marker().contains(mouse->pos()))
            m_grip = mouse->pos() - m_marker;
    }

    void mouseMoveEvent(QMouseEvent* mouse) override
    {
        // Outside the widget the marker waits at its last position, and the drag goes on when the
        // mouse returns.
        if (m_grip && rect().contains(mouse->pos()))
            moveMarker(mouse->pos() - *m_grip);
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        // The exchange ends the drag and tells whether there was one, so a release without a grip
        // leaves the record alone.
        if (!std::exchange(m_grip, std::nullopt))
            return;
        // The place is worked out before the record changes, because a refresh moves m_marker.
        const Coordinates dropped = placeUnder(m_marker);
        m_binder.run([&] { m_place.set(Cispsc::ss, dropped.latitude).set(Cispsc::vd, dropped.longitude); });
    }

    Record& m_place;
    Binder& m_binder;
    QPoint m_marker;
    /// Where the mouse holds the marker while it is dragged.
    std::optional<QPoint> m_grip;
};

} // namespace

QPoint markerAt(const Coordinates& place)
{
    // The names follow the order of the members in Coordinates, latitude first; reordering those
    // would swap the axes without an error.
    const auto& [north, east] = place;
    if (north < 48.5_d || north > 51.1_d || east < 12 || east > 19)
        return {1, 1};
    // Pixels grow downwards and latitude upwards, hence the minus. For 50.05 and 14.48 the offsets
    // are 1.50 * 116.8 = 175 up and 2.40 * 76.25 = 183 right, which gives the pixel (185, 115).
    return originPixel +
           QPoint(((east - origin.longitude) * degreeEast).toInt(), -((north - origin.latitude) * degreeNorth).toInt());
}

// Undoes markerAt to within a pixel, about 0.009 of a degree north and 0.013 east. Pixel (185,
// 115) gives 14.48 east again but 50.048 north before rounding.
Coordinates placeUnder(QPoint marker)
{
    const QPoint offset = marker - originPixel;
    return {(origin.latitude - offset.y() / degreeNorth).rounded(),
            (origin.longitude + offset.x() / degreeEast).rounded()};
}

// The view keeps references to the record and the binder, so both must outlive it.
Item mapOfPlace(Record& place)
{
    return custom([&place](Binder& binder) { return new MapView(place, binder); });
}

} // namespace kolt
