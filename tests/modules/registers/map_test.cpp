/*
 * Checks the marker's pixel for given coordinates and the way back, which may lose a hundredth of
 * a degree: 50.08 returns as 50.07.
 */
#include "registers/lists/map.h"

#include <gtest/gtest.h>

namespace kolt {

TEST(Map, PlacesTheMarkerAndReadsItBack)
{
    EXPECT_EQ(markerAt({50.08_d, 14.42_d}), QPoint(180, 112));
    EXPECT_EQ(markerAt({51.1_d, 19}), QPoint(529, -7));
    EXPECT_EQ(markerAt({48.49_d, 15}), QPoint(1, 1));
    EXPECT_EQ(placeUnder({180, 112}), (Coordinates{50.07_d, 14.41_d}));
}

} // namespace kolt
