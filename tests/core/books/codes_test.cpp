/*
 * Checks that short codes kept in records are read into typed values and, for money directions and
 * payable registers, written back unchanged. The VAT tests go through VatDocumentType::parse and
 * compare its yes-or-no answers with lists written out here. The codes those lists are held
 * against come from the registers themselves, through AppKody::rozbaldantyp, so offering a new VAT
 * type in a register can fail a test until the lists place it.
 */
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
    // Matching is exact: "P" is In, but "p" is None just like "X" or the empty text. VAT document
    // types, in contrast, are read in any case.
    const std::vector<std::pair<QString, MoneyDirection>> cases{
        {"P", MoneyDirection::In},  {"V", MoneyDirection::Out},  {"N", MoneyDirection::Neither},
        {"", MoneyDirection::None}, {"p", MoneyDirection::None}, {"X", MoneyDirection::None},
    };
    for (const auto& [code, direction] : cases) {
        EXPECT_EQ(parseDirection(code), direction) << code.toStdString();
        // None is left out of the round trip because several texts read as None, so the original
        // text can't be recovered; "X" would come back as "".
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
        // Compares addresses, so dejSparAlias has to return the very element that
        // payableRegisters() holds; an equal copy would fail.
        EXPECT_EQ(AppKody::dejSparAlias(parsePairingCode(stored), payable.pv), &payable) << stored.toStdString();
    }
    // Texts that no register stores, including the empty one and a lower-case one, have to give
    // None rather than a near match.
    for (const char* stored : {"", "fak", "DZL", "VUD"})
        EXPECT_EQ(parsePairingCode(stored), PairingCode::None) << stored;
}

TEST(Codes, AVatDocumentTypeIsReadInAnyCaseAndAnUnknownOneHasNoTrait)
{
    // A leading blank is ignored as well as the case, so " zz" equals the reverse-charge type.
    EXPECT_EQ(VatDocumentType::parse(" zz"), VatDocumentType::reverseCharge());
    EXPECT_EQ(VatDocumentType::parse("ne").code(), "NE");
    EXPECT_TRUE(VatDocumentType().isBlank());

    struct Case {
        QString code;
        bool computesTax, takesSupplyCode, isOutsideVat, isEuRegistration;
    };
    // M8 stands for an unknown code and answers no everywhere, as the empty code does. Four times
    // no does not mark a code as unknown, though, since ZZ is known and answers the same.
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
    // An unknown type still answers title(), with an empty text.
    EXPECT_EQ(VatDocumentType::parse("M8").title(), "");
    EXPECT_EQ(VatDocumentType::nonPayer().title(), "Doklad neplátce DPH");
}

/// The codes of every known type, gathered from the registers that offer them.
QStringList everyVatTypeCode()
{
    // A type offered by several registers is kept once, where it is first met. The order carries
    // no meaning, because the caller sorts before it compares.
    QStringList codes;
    for (const char* registerCode : {"POH1", "ZAV1", "ZAV_JCD", "ODNA"})
        for (const VatType& type : AppKody::rozbaldantyp(registerCode))
            if (!codes.contains(type.code))
                codes << type.code;
    return codes;
}

TEST(Codes, EachQuestionOfTheRulesIsAnsweredYesByItsOwnListOfVatDocumentTypes)
{
    // Pairs a question, held as a pointer to a const member function, with the full list of codes
    // that answer yes; asked only labels a failure.
    struct Question {
        const char* asked;
        bool (VatDocumentType::*answer)() const;
        QStringList yes;
    };
    const std::vector<Question> questions{
        {"an invoice takes a supply code",
         &VatDocumentType::takesSupplyCode,
         {"U1", "U5", "U6", "C1", "E4", "PO", "U8", "EU", "EQ", "ES", "SH"}},
        {"a money receipt takes a supply code",
         &VatDocumentType::receiptTakesSupplyCode,
         {"U1", "PO", "E4", "C1", "U5", "U8", "U6"}},
        {"a kind prefills a supply code",
         &VatDocumentType::prefillTakesSupplyCode,
         {"U1", "PO", "E4", "C1", "U5", "U8"}},
        {"a row may be exempt",
         &VatDocumentType::mayBeExemptRow,
         {"U1", "U5", "U6", "EX", "E2", "E3", "E4", "E5", "E6", "E8", "MT", "OS", "C1", "U8"}},
        {"an invoice holds reverse-charge rows",
         &VatDocumentType::holdsReverseChargeRows,
         {"D1", "D2", "D7", "D9", "DZ", "DS"}},
        {"an imported zero is exempt",
         &VatDocumentType::zeroIsExempt,
         {"D2", "D7", "D9", "C1", "C2", "U1", "U5", "U6", "U7", "U8", "EX", "E2", "E3", "E4", "E5", "E6", "E8", "MT"}},
        {"the supply is due in 15 days", &VatDocumentType::hasSupplyDeadline, {"D1", "D2", "D7", "D9", "DZ"}},
        {"the document is outside VAT", &VatDocumentType::isOutsideVat, {"OS", "NE"}},
        {"the type is of an EU registration", &VatDocumentType::isEuRegistration, {"EU", "EQ", "ES"}},
    };
    // Only codes that some register offers are put to the questions. A code written in a yes list
    // but offered by none of the four registers never reaches answered, and the comparison fails.
    const QStringList known = everyVatTypeCode();
    for (const Question& question : questions) {
        QStringList answered;
        for (const QString& code : known)
            if ((VatDocumentType::parse(code).*question.answer)())
                answered << code;
        // Sorting works in place and question is const, so a copy is sorted. Equality then catches
        // both a missing yes and a superfluous one.
        QStringList expected = question.yes;
        answered.sort();
        expected.sort();
        EXPECT_EQ(answered, expected) << question.asked;
    }
}

TEST(Codes, ACustomsDeclarationIsOfferedTheImportTypesAndThoseOutsideVat)
{
    QStringList offered;
    for (const VatType& type : AppKody::rozbaldantyp("ZAV_JCD"))
        offered << type.code;
    // Not sorted here: the order in which the register offers the types is part of what is
    // checked.
    EXPECT_EQ(offered, QStringList({"EX", "E7", "E9", "IM", "M4", "OS", "NE"}));
}

TEST(Codes, TheVatDocumentTypeOfARecordIsItsExOrBlank)
{
    Record cash(Poklad::table());
    cash.set(Poklad::ex, "os");
    // The lower-case "os" is found too, since the record's text is read as leniently as parse
    // reads it.
    EXPECT_EQ(vatTypeOf(cash), VatDocumentType::otherOutside());
    EXPECT_TRUE(vatTypeOf(Record(Cisico::table())).isBlank());
}

} // namespace
} // namespace kolt
