#include "base/error.h"

#include "support/testing.h"

namespace kolt {

namespace {

int thrownAt = 0;

[[noreturn]] void failToday()
{
    thrownAt = __LINE__ + 1;
    throw Error("Na disku není místo.", 56);
}

} // namespace

TEST(Errors, TellWhereTheyWereRaised)
{
    try {
        failToday();
    } catch (const Error& error) {
        const QStringList lines = error.place().split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith("Místo chyby je '") && lines[0].contains("failToday"))
            << lines[0].toStdString();
        EXPECT_EQ(lines[1], QString("někde poblíž řádku 'errors_test.cpp (%1)'.").arg(thrownAt));
    }
}

} // namespace kolt
