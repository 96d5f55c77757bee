/*
 * Builds invoice files as text, puts them through the ISDOC or EDI reader and
 * importReceivedAdvance, and checks either the record that lands in Zav3 or the reason for
 * refusal. The ISDOC cases start from one text whose amounts agree with each other and alter it by
 * byte replacement, so a pattern has to match that text exactly to have an effect. The two formats
 * share one field description, receivedAdvanceFields(), and the same options. Cases that import
 * several files in a row depend on the table being empty before the next file, because a
 * supplier's number already entered is not stored again.
 */
#include "base/text.h"
#include "books/exchange/received_advance_import.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

/// A supplier's advance invoice: 1 000 at 21 % in two lines of the breakdown, and 100 at a rate of another country.
QByteArray advanceFile(const QString& documentType = "4", const QString& currency = {})
{
    // Empty for a home-currency file, so the element is missing altogether. With "EUR" it gives
    // the code and a rate of 25, which the amounts in the second currency below are worked out
    // from.
    const QString foreign = currency.isEmpty()
                                ? QString()
                                : "<ForeignCurrencyCode>" + currency + "</ForeignCurrencyCode><CurrRate>25</CurrRate>";
    // Makes the twin element in the foreign currency: curr("TaxAmount", "5.04") gives
    // <TaxAmountCurr>5.04</TaxAmountCurr>, and nothing at all without a currency. The name fills
    // both tags because %1 stands in the pattern twice.
    const auto curr = [&](const QString& name, const QString& amount) {
        return currency.isEmpty() ? QString() : QString("<%1Curr>%2</%1Curr>").arg(name, amount);
    };
    // The amounts have to stay consistent: 600 + 126 + 400 + 84 + 100 + 19 = 1329, and each Curr
    // value is its crown amount divided by 25, so 1329 becomes 53.16. The accounting party has a
    // name but an empty ID, while the seller has the ID under another name, which shows from which
    // party each value is taken. Of the two order references the first has an id attribute and the
    // second has none.
    return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>%1</DocumentType><ID>ZF-77</ID><IssueDate>2026-03-02</IssueDate><Note>Záloha na dodávku</Note>
<OrderReferences><OrderReference id="x"><SalesOrderID>OBJ-L</SalesOrderID></OrderReference>
<OrderReference><SalesOrderID>OBJ-1</SalesOrderID></OrderReference></OrderReferences>
%2
<AccountingSupplierParty><Party><PartyIdentification><ID></ID></PartyIdentification>
<PartyName><Name>Beta a.s.</Name></PartyName></Party></AccountingSupplierParty>
<SellerSupplierParty><Party><PartyIdentification><ID>45274649</ID></PartyIdentification>
<PartyName><Name>Jiný název</Name></PartyName></Party></SellerSupplierParty>
<TaxTotal>
<TaxSubTotal><TaxableAmount>600</TaxableAmount>%3<TaxAmount>126</TaxAmount>%4<TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal>
<TaxSubTotal><TaxableAmount>400</TaxableAmount>%5<TaxAmount>84</TaxAmount>%6<TaxCategory><Percent>21</Percent></TaxCategory></TaxSubTotal>
<TaxSubTotal><TaxableAmount>100</TaxableAmount>%7<TaxAmount>19</TaxAmount>%8<TaxCategory><Percent>19</Percent></TaxCategory></TaxSubTotal>
</TaxTotal>
<LegalMonetaryTotal><PayableAmount>1329</PayableAmount>%9</LegalMonetaryTotal>
<PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>2026-03-16</PaymentDueDate>
<ID>123456789</ID><BankCode>0800</BankCode><IBAN>CZ6508000000000123456789</IBAN>
<VariableSymbol>2026077</VariableSymbol><ConstantSymbol>0308</ConstantSymbol></Details></Payment></PaymentMeans>
</Invoice>)")
        .arg(documentType, foreign, curr("TaxableAmount", "24"), curr("TaxAmount", "5.04"), curr("TaxableAmount", "16"),
             curr("TaxAmount", "3.36"), curr("TaxableAmount", "4"), curr("TaxAmount", "0.76"),
             curr("PayableAmount", "53.16"))
        .toUtf8();
}

class ReceivedAdvanceImport : public testing::Test, public TestCompany {
protected:
    // The supplier is entered under the identification number that the files carry. The document
    // type is looked up in the list by its group, so the cases don't depend on what the type is
    // called there.
    ReceivedAdvanceImport()
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, "45274649").set(Cisico::nazev, "Beta a.s."));
        options.cDruh = db.value(Cisdokl::druh, Cisdokl::skupina == "FP").text();
    }

    // Joins reading and importing for ISDOC files. The EDI cases call importReceivedAdvance
    // themselves, since they need the other reader.
    ImportedDocument import(const QByteArray& file)
    {
        // Without schemas at hand the file is only read, which is what these cases look at.
        return importReceivedAdvance(company, readIsdocFile(file, IsdocSchemas(QString()), receivedAdvanceFields()),
                                     options);
    }

    // Reads the record back from the database, so the checks see what was really saved. It takes
    // the first added id, so a case must first be sure that the file was added.
    Record stored(const ImportedDocument& imported) { return db.find(Zav3::table(), imported.added.at(0)).value(); }

    ReceivedAdvanceOptions options;
};

TEST_F(ReceivedAdvanceImport, TheHeaderComesFromTheSuppliersFileAndTheNumberFromTheSeries)
{
    const ImportedDocument imported = import(advanceFile());
    // This has to stop the case on failure: a refused file adds nothing, and stored() would then
    // have no id to look up.
    ASSERT_EQ(imported.refused, QStringList());
    EXPECT_EQ(imported.notes, QStringList());
    const Record advance = stored(imported);
    EXPECT_EQ(advance[Zav3::druh], options.cDruh);
    EXPECT_FALSE(advance[Zav3::doklad].isEmpty());
    // The supplier's own number ZF-77 must not become the number of the record, which comes from
    // the company's series.
    EXPECT_NE(advance[Zav3::doklad], "ZF-77");
    EXPECT_EQ(advance[Zav3::variabil], "2026077");
    EXPECT_EQ(advance[Zav3::icodod], "45274649");
    EXPECT_EQ(advance[Zav3::nazdod], "Beta a.s.");
    // Account and bank code are two elements in the file and one field here, joined by a slash.
    EXPECT_EQ(advance[Zav3::ucet], "123456789/0800");
    EXPECT_EQ(advance[Zav3::konstsym], "0308");
    // The wording is derived from the payment means code 42 in the file.
    EXPECT_EQ(advance[Zav3::foruhr], "Převodní příkaz");
    // The file names OBJ-L first, in the reference with an id; the order expected here is the one
    // from the reference without it.
    EXPECT_EQ(advance[Zav3::cisobjed], "OBJ-1");
    EXPECT_EQ(advance[Zav3::splatnost], Date(2026, 3, 16));
    // Two lines of one rate add up; a rate of another country is taken as exempt, with its tax.
    EXPECT_EQ(advance[Zav3::zaklad22], 1000);
    // 126 from the first line of the breakdown and 84 from the second.
    EXPECT_EQ(advance[Zav3::dan22], 210);
    // The line at 19 % goes here whole: base 100 plus tax 19.
    EXPECT_EQ(advance[Zav3::zakladosv], 119);
    // In a home-currency file the fields for the document's currency get the same amounts as those
    // in crowns.
    EXPECT_EQ(advance[Zav3::zaklad22c], 1000);
    // 1000 + 210 + 119, the same as the payable amount that the file states.
    EXPECT_EQ(advance[Zav3::kcs], 1329);
    EXPECT_EQ(advance[Zav3::castka], 1329);
    EXPECT_EQ(advance[Zav3::zakladkcs], 1329);
    EXPECT_EQ(advance[Zav3::mena], "CZK");
}

TEST_F(ReceivedAdvanceImport, AForeignAdvanceKeepsBothCurrencies)
{
    // At the rate of 25 the Curr elements fill the fields of the document's currency, and the
    // plain elements fill those in crowns.
    const Record advance = stored(import(advanceFile("4", "EUR")));
    EXPECT_EQ(advance[Zav3::mena], "EUR");
    EXPECT_EQ(advance[Zav3::kurz], 25);
    // Parsed from text, so the expected amount is exactly 53.16 and not a binary approximation of
    // it.
    EXPECT_EQ(advance[Zav3::castka], Decimal::parse(u"53.16").value());
    EXPECT_EQ(advance[Zav3::kcs], 1329);
    // 24 + 16 from the two lines at 21 %, which is 1000 crowns divided by 25.
    EXPECT_EQ(advance[Zav3::zaklad22c], 40);
    EXPECT_EQ(advance[Zav3::zaklad22], 1000);
}

TEST_F(ReceivedAdvanceImport, AnInvoiceIsTakenWithANoticeAndTheSameFileTwiceIsHeldAsTaken)
{
    // Type 1 instead of 4 brings a notice, yet the document is still added.
    const ImportedDocument first = import(advanceFile("1"));
    EXPECT_EQ(first.notes, QStringList{"Typ dokumentu neodpovídá stanovenému formátu."});
    ASSERT_EQ(first.added.size(), 1u);

    // This file is of type 4, so its bytes differ from those of the first. It is recognised as a
    // repeat although the type has changed; supplier and number are the same.
    const ImportedDocument again = import(advanceFile());
    EXPECT_TRUE(again.held);
    EXPECT_EQ(again.notes, QStringList{"Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána."});
    // The repeated import must not leave a second record behind.
    EXPECT_EQ(db.select(Zav3::table()).size(), 1u);
}

TEST_F(ReceivedAdvanceImport, AnEdiFileGivesTheSupplierItsAccountAndTheBreakdownBySlots)
{
    // Buyer and supplier both have a place of delivery, and the supplier's is the one expected.
    // The file has no due date and no variable symbol, so both have to be filled from elsewhere.
    // The amounts agree: 100 + 12 + 1000 + 210 = 1322.
    const QByteArray file = R"(<biztalk_1><body><xml_document><form_header><userdocid>ZF-78</userdocid>
<document_type>380</document_type><date_of_issue>2026-03-02</date_of_issue><currancy_code>CZK</currancy_code>
<buyer><place_of_delivery_name>Provozovna Praha</place_of_delivery_name></buyer>
<supplier><company_id>45274649</company_id><business_name_1>Beta a.s.</business_name_1>
<account_number>123456789</account_number><bank_code>0800</bank_code>
<place_of_delivery_name>Sklad Brno</place_of_delivery_name></supplier></form_header>
<summary><number_of_items>2</number_of_items><monetary_amounts><remains_unsettled>1322</remains_unsettled>
</monetary_amounts><tax_details><basis_of_vat_1>100</basis_of_vat_1><vat_1>12</vat_1>
<basis_of_vat_2>1000</basis_of_vat_2><vat_2>210</vat_2></tax_details></summary></xml_document></body></biztalk_1>)";
    const ImportedDocument imported =
        importReceivedAdvance(company, readEdiFile(file, receivedAdvanceFields()), options);
    ASSERT_EQ(imported.refused, QStringList());
    const Record advance = stored(imported);
    // With no variable symbol in the file, the supplier's document number stands in for it,
    // letters included.
    EXPECT_EQ(advance[Zav3::variabil], "ZF-78");
    EXPECT_EQ(advance[Zav3::ucet], "123456789/0800");
    EXPECT_EQ(advance[Zav3::predmet], "Počet položek: 2");
    EXPECT_EQ(advance[Zav3::prijemce], "Sklad Brno");
    // Fourteen days after the date of issue, as the file itself states no due date.
    EXPECT_EQ(advance[Zav3::splatnost], Date(2026, 3, 16));
    // The amounts numbered 1 in the file go to the reduced rate's fields and those numbered 2 to
    // the basic rate's, without any percentage being stated.
    EXPECT_EQ(advance[Zav3::zaklad5], 100);
    EXPECT_EQ(advance[Zav3::dan22], 210);
    EXPECT_EQ(advance[Zav3::kcs], 1322);
    EXPECT_EQ(advance[Zav3::zakladkcs], 1322);
}

TEST_F(ReceivedAdvanceImport, AnAmountThatCannotBeReadOrATaxThatDoesNotFitRefusesTheFile)
{
    // A refusal can arrive in two ways, as a list in the result or as a thrown Refusal, and this
    // turns both into one text. If the pattern were not found, the unchanged file would be
    // imported and the text would be empty, which fails the comparison.
    const auto refusal = [&](const QByteArray& from, const QByteArray& to) {
        try {
            return import(QByteArray(advanceFile()).replace(from, to)).refused.join(" | ");
        } catch (const Refusal& refused) {
            return refused.text();
        }
    };
    // The exponent form is refused instead of being read as 1210, and the message names the
    // element by its path.
    EXPECT_EQ(refusal("<PayableAmount>1329<", "<PayableAmount>1.21e3<"),
              "Faktura ZF-77, údaj LegalMonetaryTotal/PayableAmount: „1.21e3“ není číslo.");
    // With 999 in place of 126 the breakdown gives 600 + 999 + 400 + 84 + 100 + 19 = 2202, which
    // disagrees with the payable 1329.
    EXPECT_EQ(refusal("<TaxAmount>126<", "<TaxAmount>999<"),
              "Základy a daně souboru dávají k úhradě 2202 CZK, soubor však uvádí 1329 CZK.");
    // A date of the right shape still has to exist in the calendar.
    EXPECT_EQ(refusal("<IssueDate>2026-03-02<", "<IssueDate>2026-02-30<"),
              "Faktura ZF-77, údaj IssueDate: „2026-02-30“ není skutečný den.");
    // Checked once after all three files, so none of them may have left a record.
    EXPECT_TRUE(db.select(Zav3::table()).empty());
}

TEST_F(ReceivedAdvanceImport, ARefusedFileOfAnotherTypeTellsItsTypeBeforeWhyItWasRefused)
{
    // Two faults in one file: type 1, which alone would only bring a notice, and a tax that breaks
    // the total.
    const ImportedDocument refused = import(QByteArray(advanceFile("1")).replace("<TaxAmount>126<", "<TaxAmount>999<"));
    ASSERT_EQ(refused.messages.size(), 2u);
    EXPECT_EQ(refused.messages[0].kind, Message::Kind::Information);
    EXPECT_EQ(refused.messages[0].text, "Typ dokumentu neodpovídá stanovenému formátu.");
    EXPECT_EQ(refused.messages[0].title, "Převod XML do tvaru faktury");
    EXPECT_EQ(refused.messages[1].kind, Message::Kind::Warning);
    EXPECT_EQ(refused.messages[1].title, "Převod XML do tvaru faktury");
    // The list of refusals holds the warning's text alone; the notice about the type is not a
    // reason for refusal.
    EXPECT_EQ(refused.refused, QStringList{refused.messages[1].text});
}

// A value that its field cannot hold whole refuses the file, naming the field, and nothing is stored; only the
// subject, which shows the start of the file's note, is cut.
TEST_F(ReceivedAdvanceImport, AValueWiderThanItsFieldRefusesTheFile)
{
    // One character more than the supplier's name may have, which is 100.
    const QString name(101, 'n');
    // Values just past a limit, and some further past it. The account is measured after joining:
    // 36 digits and "/0800" make 41 characters against 40. Its message is worded differently from
    // the others, which name the invoice and the record's field.
    const struct {
        QByteArray from, to;
        QString reason;
    } cases[] = {
        {"<ID>123456789<", "<ID>123456789012345678901234567890123456<",
         "Text „12345678901234567890…34567890123456/0800“ se do údaje „Bankovní účet“ nevejde: má 41 znaků, údaj "
         "jich pojme nejvýše 40."},
        {"<IBAN>CZ6508000000000123456789<", "<IBAN>CZ650800000000012345678901234567890<",
         "Faktura ZF-77, údaj Evidence přijatých zálohových faktur – IBAN: text „CZ650800000000012345678901234567890“ "
         "má 35 znaků, pole jich pojme 34."},
        {"<SalesOrderID>OBJ-1<", "<SalesOrderID>OBJ-1234567890123456789<",
         "Faktura ZF-77, údaj Evidence přijatých zálohových faktur – Objednávka: text „OBJ-1234567890123456789“ má 23 "
         "znaků, pole jich pojme 20."},
        {"<ConstantSymbol>0308<", "<ConstantSymbol>03081<",
         "Faktura ZF-77, údaj Evidence přijatých zálohových faktur – Kon.symbol: text „03081“ má 5 znaků, pole jich "
         "pojme 4."},
        {"<Name>Beta a.s.<", "<Name>" + name.toUtf8() + "<",
         "Faktura ZF-77, údaj Evidence přijatých zálohových faktur – Dodavatel: text „" + shortened(name, 40) +
             "“ má 101 znaků, pole jich pojme 100."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.to.toStdString());
        QString reason;
        // Catches both forms of refusal, so a case need not say whether the reader or the import
        // objected.
        try {
            reason = import(QByteArray(advanceFile()).replace(each.from, each.to)).refused.join(" | ");
        } catch (const Refusal& refused) {
            reason = refused.text();
        }
        EXPECT_EQ(reason, each.reason);
        // Inside the loop, so that a record left by one case is reported under that case's trace.
        EXPECT_TRUE(db.select(Zav3::table()).empty());
    }

    // Longer than the subject's 30 characters but not refused: the record gets "Záloha na dodávku
    // lešení a bed".
    const QString note = "Záloha na dodávku lešení a bednění na stavbu v Brně";
    const ImportedDocument imported =
        import(QByteArray(advanceFile()).replace("<Note>Záloha na dodávku<", "<Note>" + note.toUtf8() + "<"));
    ASSERT_EQ(imported.refused, QStringList());
    EXPECT_EQ(stored(imported)[Zav3::predmet], note.left(30).trimmed());
}

// The subject takes the start of the note; a note that the subject cannot hold whole, on its one line, is kept whole
// in the memo, after the line of the previous document where there is one, so that nothing that was read is lost.
// The recipient field shows the start of a supplier's place longer than it, and the memo keeps the place whole.
TEST_F(ReceivedAdvanceImport, ASuppliersPlaceThatItsFieldCannotHoldIsKeptWholeInTheMemo)
{
    // Exactly 20 characters, the longest place that fits the recipient field; then the memo stays
    // empty.
    const QString twenty = "Sklad Mělník brána 3";
    const QString longer = "Sklad Mělník, Pražská 1250, brána 3";
    const struct {
        QString place, recipient, memo;
    } cases[] = {
        {twenty, twenty, ""},
        {longer, "Sklad Mělník, Pražsk", "Místo dodavatele: " + longer},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.place.toStdString());
        // A smaller file than in the earlier EDI case, with one line of tax and no account. The
        // amounts still have to agree: 1000 + 210 = 1210.
        const QByteArray file = QString(R"(<biztalk_1><body><xml_document><form_header><userdocid>ZF-78</userdocid>
<document_type>380</document_type><date_of_issue>2026-03-02</date_of_issue><currancy_code>CZK</currancy_code>
<supplier><company_id>45274649</company_id><business_name_1>Beta a.s.</business_name_1>
<place_of_delivery_name>%1</place_of_delivery_name></supplier></form_header>
<summary><number_of_items>1</number_of_items><monetary_amounts><remains_unsettled>1210</remains_unsettled>
</monetary_amounts><tax_details><basis_of_vat_2>1000</basis_of_vat_2><vat_2>210</vat_2></tax_details></summary>
</xml_document></body></biztalk_1>)")
                                    .arg(each.place)
                                    .toUtf8();
        const ImportedDocument imported =
            importReceivedAdvance(company, readEdiFile(file, receivedAdvanceFields()), options);
        ASSERT_EQ(imported.refused, QStringList());
        const Record advance = stored(imported);
        EXPECT_EQ(advance[Zav3::prijemce], each.recipient);
        EXPECT_EQ(advance[Zav3::poznamka], each.memo);
        // The next case uses the same supplier and number, and would be held as already entered if
        // this record stayed.
        db.remove(Zav3::id == advance.id());
    }
}

TEST_F(ReceivedAdvanceImport, ANoteThatTheSubjectCannotHoldIsKeptWholeInTheMemo)
{
    // Placed right after the note by the replacement below; cases with an empty reference leave it
    // out.
    const QString original =
        "<OriginalDocumentReference><ID>ZF-70</ID><IssueDate>2026-02-20</IssueDate></OriginalDocumentReference>";
    const QString previous = "Původní doklad č.ZF-70 vystaven dne 2026-02-20";
    const QString thirty = "Záloha na dodávku lešení v Brn"; // as long as the subject
    // The line break after "lešení" counts as one character of the subject and is shown there as a
    // space, so the first 30 characters end with "bed".
    const QString longNote = "Záloha na dodávku lešení\na bednění na stavbu v Brně\nDodání do 31. 3.";
    // Two separate things send a note to the memo: length, as with 31 characters, and a line
    // break, even in a short note that fits the subject once it is put on one line. The line about
    // the previous document goes to the memo whatever the note's length.
    const struct {
        QString note, reference;
        QString subject, memo;
    } cases[] = {
        {"Záloha na dodávku", original, "Záloha na dodávku", previous},
        {"Záloha na dodávku", "", "Záloha na dodávku", ""},
        {thirty, original, thirty, previous},
        {longNote, original, "Záloha na dodávku lešení a bed", previous + '\n' + longNote},
        {longNote, "", "Záloha na dodávku lešení a bed", longNote},
        {"Záloha\nna dodávku", original, "Záloha na dodávku", previous + "\nZáloha\nna dodávku"},
        {thirty + "ě", "", thirty, thirty + "ě"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE((each.note + " | " + each.reference).toStdString());
        // Replaces the whole Note element, closing tag included, so that the reference can follow
        // it as an element of its own.
        const QByteArray file = QByteArray(advanceFile())
                                    .replace("<Note>Záloha na dodávku</Note>",
                                             ("<Note>" + each.note + "</Note>" + each.reference).toUtf8());
        const ImportedDocument imported = import(file);
        ASSERT_EQ(imported.refused, QStringList());
        const Record advance = stored(imported);
        EXPECT_EQ(advance[Zav3::predmet], each.subject);
        // The memo's lines may end as the memo's own do.
        QString memo = advance[Zav3::poznamka];
        // The pair has to be replaced before the single character; the other way round "\r\n"
        // would become two line breaks.
        memo.replace("\r\n", "\n").replace('\r', '\n');
        EXPECT_EQ(memo, each.memo);
        // All the cases carry the number ZF-77, so the record must go before the next file is
        // imported.
        db.remove(Zav3::id == advance.id());
    }
}

} // namespace
} // namespace kolt
