#include "books/money_direction.h"
#include "support/testing.h"

namespace kolt {
namespace {

TEST(Codes, ADirectionIsReadLetterForLetterAndStoredAsItWasRead)
{
    const std::vector<std::pair<QString, MoneyDirection>> cases{
        {"P", MoneyDirection::In},  {"V", MoneyDirection::Out},  {"N", MoneyDirection::Neither},
        {"", MoneyDirection::None}, {"p", MoneyDirection::None}, {"X", MoneyDirection::None},
    };
    for (const auto& [code, direction] : cases) {
        EXPECT_EQ(parseDirection(code), direction) << code.toStdString();
        if (direction != MoneyDirection::None) {
            EXPECT_EQ(codeOf(direction), code);
        }
    }
    EXPECT_EQ(codeOf(MoneyDirection::None), "");
}

} // namespace
} // namespace kolt
