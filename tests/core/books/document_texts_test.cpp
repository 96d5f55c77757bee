/*
 * Checks which stored texts are printed on a document: the header and footer by code and number,
 * and one more text by the VAT type.
 */
#include "books/document/document_texts.h"
#include "company/keys/invoice_print.h"
#include "schema/references.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct PrintedTexts : testing::Test, TestCompany {
    void add(const QString& code, int number, const QString& vatType, const QString& text)
    {
        Record record(Cistexty::table());
        record.set(Cistexty::kod, code).set(Cistexty::typ, number).set(Cistexty::ex, vatType);
        db.insert(record.set(Cistexty::text, text));
    }
};

TEST_F(PrintedTexts, FollowTheChoiceAndTheVatTypeOfTheirOwnDocument)
{
    add("FAKZAH", 1, "", "první");
    add("FAKZAH", 2, "", "druhé");
    add("FAKSPO", 1, "", "pata");
    add("FAKTYP", 0, "ZZ", "daň odvede zákazník");
    // The setting picks number 2 of the two header texts. It does not move the footer, which is
    // still found under number 1.
    company.oFConfig.set(nVrkTypTextFak, 2);

    const DocumentTexts texts = documentTexts(company, TextsOf::Invoice, "zz");
    EXPECT_EQ(texts.header, "druhé");
    EXPECT_EQ(texts.footer, "pata");
    EXPECT_EQ(texts.forVatType, "daň odvede zákazník");
    // A VAT type without a text of its own, like a kind of document without its own header, gives
    // an empty text.
    EXPECT_EQ(documentTexts(company, TextsOf::Invoice, "D1").forVatType, "");
    EXPECT_EQ(documentTexts(company, TextsOf::ForeignInvoice, "ZZ").header, "");
}

} // namespace
} // namespace kolt
