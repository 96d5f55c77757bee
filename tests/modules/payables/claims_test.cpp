#include "books/debt/debt_checks.h"
#include "support/testing.h"

namespace kolt {
namespace {

// The right to deduct VAT admits only some VAT document types; the type of a registration abroad goes with any.
TEST(AdvanceClaims, ATypeFitsTheRightToDeduct)
{
    const struct {
        const char* narok;
        const char* ex;
        bool fits;
    } cases[] = {
        {"2", "D3", true},  {"4", "D1", false}, {"0", "D1", false}, {"1", "d1", true}, {"5", "ZM", true},
        {"3", "NE", false}, {"9", "XX", true},  {"0", "EU", true},  {"4", "EU", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(each.narok, each.ex).toStdString());
        EXPECT_EQ(fitsClaim(each.ex, each.narok), each.fits);
    }
}

} // namespace
} // namespace kolt
