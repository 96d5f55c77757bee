#include "books/money/money_direction.h"
#include "books/payments/payable_registers.h"
#include "books/vat/vat_document_type.h"
#include "schema/cash.h"
#include "schema/partners.h"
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

TEST(Codes, AVatDocumentTypeIsReadInAnyCaseAndAnUnknownOneHasNoTrait)
{
    EXPECT_EQ(VatDocumentType::parse(" zz"), VatDocumentType::reverseCharge());
    EXPECT_EQ(VatDocumentType::parse("ne").code(), "NE");
    EXPECT_TRUE(VatDocumentType().isBlank());

    struct Case {
        QString code;
        bool computesTax, takesSupplyCode, isOutsideVat, isEuRegistration;
    };
    const std::vector<Case> cases{
        {"D1", true, false, false, false},  {"PO", true, true, false, false},  {"ZZ", false, false, false, false},
        {"OS", false, false, true, false},  {"NE", false, false, true, false}, {"EU", true, true, false, true},
        {"M8", false, false, false, false}, {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        const VatDocumentType type = VatDocumentType::parse(c.code);
        EXPECT_EQ(type.computesTax(), c.computesTax) << c.code.toStdString();
        EXPECT_EQ(type.takesSupplyCode(), c.takesSupplyCode) << c.code.toStdString();
        EXPECT_EQ(type.isOutsideVat(), c.isOutsideVat) << c.code.toStdString();
        EXPECT_EQ(type.isEuRegistration(), c.isEuRegistration) << c.code.toStdString();
    }
    EXPECT_EQ(VatDocumentType::parse("M8").title(), "");
    EXPECT_EQ(VatDocumentType::nonPayer().title(), "Doklad neplátce DPH");
}

TEST(Codes, TheVatDocumentTypeOfARecordIsItsExOrBlank)
{
    Record cash(Poklad::table());
    cash.set(Poklad::ex, "os");
    EXPECT_EQ(vatTypeOf(cash), VatDocumentType::otherOutside());
    EXPECT_TRUE(vatTypeOf(Record(Cisico::table())).isBlank());
}

} // namespace
} // namespace kolt
