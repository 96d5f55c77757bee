#include "books/money_direction.h"
#include "books/payable_registers.h"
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

TEST(Codes, EveryPayableRegisterIsFoundByTheCodeThatItsPaymentsStore)
{
    for (const PayableRegister& payable : payableRegisters()) {
        const QString stored = codeOf(payable.sparevid);
        EXPECT_EQ(parsePairingCode(stored), payable.sparevid) << stored.toStdString();
        EXPECT_EQ(AppKody::dejSparAlias(parsePairingCode(stored), payable.pv), &payable) << stored.toStdString();
    }
    for (const char* stored : {"", "fak", "DZL", "VUD"})
        EXPECT_EQ(parsePairingCode(stored), PairingCode::None) << stored;
}

} // namespace
} // namespace kolt
