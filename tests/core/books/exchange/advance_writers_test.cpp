/*
 * Builds advance invoices with advanceDocument, writes them as ISDOC 5.1, 5.2 and 6.0.1, as the
 * earlier 5.1 file and as EDI, then parses the result with readXml and compares the texts found at
 * element paths. Where an expected text holds several values, they are the texts of the matching
 * elements in file order, joined by a bar. Stock cards, orders and currencies go into the database
 * before the document that refers to them is built. The check against the schemas needs the sample
 * folder and the xmllint tool.
 */
#include "books/exchange/edi.h"
#include "books/exchange/isdoc.h"
#include "company/keys/exchange.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "schema/currencies.h"
#include "schema/stock.h"
#include "stored_invoices.h"
#include "support/samples.h"
#include "support/tools.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

class AdvanceWriters : public StoredInvoices {
protected:
    static XmlElement isdoc(const TradeDocument& document, IsdocVersion version = IsdocVersion::V6_0_1)
    {
        return readXml(writeIsdoc(document, version));
    }

    /// 1 000 crowns at 21 % and 100 at the second reduced rate of 10 %, issued in 2023.
    TradeDocument withSecondReducedRate()
    {
        // withAmounts adds a base of 100 and a tax of 10 to the 1 000 and 210 that invoice()
        // already carries, so the document comes to 1 100 without tax, 220 of tax and 1 320 in
        // all.
        Record header = withAmounts(invoice("ZF23009"), inHomeCurrency, Slot::SecondReduced, 100, 10);
        // The day of issue decides the rates: in December 2023 the file has to say 21, 15 and 10
        // %, while the plain invoices of these tests get 21 and 12 %.
        return advanceDocument(header.set(Poh1::vystavena, Date(2023, 12, 1)), {row(), row(100, "10")});
    }

    /// 1 000 crowns are 40 euros.
    Record inEuros()
    {
        // Any euro record already in the list goes first, so that exactly one is left, quoted for
        // a single euro.
        db.remove(Kurzy::mena == "EUR");
        db.insert(Record(Kurzy::table()).set(Kurzy::mena, "EUR").set(Kurzy::mnozstvi, 1));
        // 40 euros at the rate of 25 are the 1 000 crowns, and 8.4 is 21 % of 40, so the total is
        // 48.4 euros. Both callers pass row(40) beside this header: with radkycizi set, the row is
        // in euros as well.
        Record header = withAmounts(invoice("ZF26002"), inDocumentCurrency, Slot::Basic, 40, 8.4_d);
        return header.set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    }
};

TEST_F(AdvanceWriters, IsdocOfAdvancesSatisfiesTheSchemasOfTheStandard)
{
    SKIP_WITHOUT_SAMPLES();
    // The fourth document below names this order both in its header and in its first row, so the
    // order has to be stored, with its date, before that document is built.
    db.insert(Record(Objpri::table()).set(Objpri::doklad, "A3").set(Objpri::datobj, Date(2026, 2, 1)));
    const std::vector documents{
        advanceDocument(invoice("ZF/26-1")),
        advanceDocument(inEuros(), {row(40)}),
        withSecondReducedRate(),
        advanceDocument(invoice("ZF3").set(Poh1::cisobjed, "A3").set(Poh1::dodlist, "V1"),
                        {row().set(Poh1r::objednavka, "A3").set(Poh1r::sarze, "S1"), row().set(Poh1r::predapo, "4")}),
        advanceDocument(invoice("ZF4").set(Poh1::icoodb, "").set(Poh1::ex, "OS")),
    };
    const QTemporaryDir folder;
    const auto validate = [&](const QString& schema, const std::function<QByteArray(const TradeDocument&)>& write) {
        QStringList arguments{"--noout", "--schema", samplePath("isdoc/xsd/isdoc-invoice-" + schema + ".xsd")};
        for (const TradeDocument& document : documents) {
            // The list already holds three arguments when the first file is added, so the five
            // files are numbered 3 to 7, as in 5.1-3.isdoc. The growing size of the list is what
            // keeps the names apart.
            arguments << folder.filePath(QString("%1-%2.isdoc").arg(schema).arg(arguments.size()));
            writeFile(arguments.last(), write(document));
        }
        // One run of xmllint checks all five files against one schema. An empty error text means
        // that the tool accepted them all, and the schema version is printed if it did not.
        EXPECT_EQ(errorOf([&] { runTool("xmllint", arguments); }), "") << schema.toStdString();
    };
    for (const auto& [version, schema] : std::map<IsdocVersion, QString>{
             {IsdocVersion::V5_1, "5.1"}, {IsdocVersion::V5_2, "5.2"}, {IsdocVersion::V6_0_1, "6.0.1"}})
        validate(schema, [version](const TradeDocument& document) { return writeIsdoc(document, version); });
    // The earlier writer is held to the same 5.1 schema. It writes over the five files that the
    // current 5.1 writer left under those names, which is harmless because they have been checked
    // by then.
    validate("5.1", writeEarlierAdvanceIsdoc);
}

TEST_F(AdvanceWriters, AnAdvanceClaimsNothingAndAsksForItsWholeTotal)
{
    const TradeDocument advance = advanceDocument(invoice("ZF7"));
    for (const IsdocVersion version : {IsdocVersion::V5_1, IsdocVersion::V5_2, IsdocVersion::V6_0_1}) {
        const XmlElement file = isdoc(advance, version);
        // Counting the elements is stricter than comparing texts: a TaxPointDate that is present
        // but empty would fail here too.
        EXPECT_EQ(file.all("TaxPointDate").size(), 0u);
        // Nothing has been claimed before, so the difference at the basic rate is the whole 1000 +
        // 210 = 1210, and the same sum is payable. Version 5.2 has three subtotals instead of
        // four, because it drops the second reduced rate when there are no amounts at it.
        expectTexts(file,
                    {{"DocumentType", "4"},
                     {"TaxTotal/TaxSubTotal/TaxableAmount", version == IsdocVersion::V5_2 ? "1000|0|0" : "1000|0|0|0"},
                     {"TaxTotal/TaxSubTotal/AlreadyClaimedTaxInclusiveAmount",
                      version == IsdocVersion::V5_2 ? "0|0|0" : "0|0|0|0"},
                     {"TaxTotal/TaxSubTotal/DifferenceTaxInclusiveAmount",
                      version == IsdocVersion::V5_2 ? "1210|0|0" : "1210|0|0|0"},
                     {"LegalMonetaryTotal/AlreadyClaimedTaxInclusiveAmount", "0"},
                     {"LegalMonetaryTotal/DifferenceTaxInclusiveAmount", "1210"},
                     {"LegalMonetaryTotal/PaidDepositsAmount", "0"},
                     {"LegalMonetaryTotal/PayableAmount", "1210"},
                     {"PaymentMeans/Payment/PaidAmount", "1210"}});
    }
}

/// The rates are those of the day of issue, and the second reduced rate is in every sum that the payable amount is.
TEST_F(AdvanceWriters, TheSecondReducedRateIsInTheSumsWithTheRatesOfItsDay)
{
    const TradeDocument advance = withSecondReducedRate();
    // The values stand in the order basic, reduced, second reduced and zero rate. 21 % of 1 000 is
    // 210 and 10 % of 100 is 10; the reduced rate of 15 % is listed although it has no amounts. A
    // writer that forgot the third slot would give 1210 instead of 1320.
    const Texts withIt{{"TaxTotal/TaxSubTotal/TaxCategory/Percent", "21|15|10|0"},
                       {"TaxTotal/TaxSubTotal/TaxAmount", "210|0|10|0"},
                       {"TaxTotal/TaxAmount", "220"},
                       {"LegalMonetaryTotal/TaxExclusiveAmount", "1100"},
                       {"LegalMonetaryTotal/TaxInclusiveAmount", "1320"},
                       {"LegalMonetaryTotal/PayableAmount", "1320"}};
    for (const IsdocVersion version : {IsdocVersion::V5_1, IsdocVersion::V5_2, IsdocVersion::V6_0_1})
        expectTexts(isdoc(advance, version), withIt);
    expectTexts(readXml(writeEarlierAdvanceIsdoc(advance)), withIt);

    // Without amounts at it, only the earlier 5.1 writer and the 5.2 one leave the second reduced rate out.
    const TradeDocument plain = advanceDocument(invoice("ZF8"));
    expectTexts(isdoc(plain, IsdocVersion::V5_1), {{"TaxTotal/TaxSubTotal/TaxCategory/Percent", "21|12|0|0"}});
    expectTexts(readXml(writeEarlierAdvanceIsdoc(plain)), {{"TaxTotal/TaxSubTotal/TaxCategory/Percent", "21|12|0"}});
}

TEST_F(AdvanceWriters, TheUuidTurnsOnlyTheOtherCharactersOfTheNumberIntoHexadecimalDigits)
{
    // Digits and the letters A to F stay, in upper case, and the tail is filled with zeros to
    // twelve places. The other characters come out as the last hexadecimal digit of their code: Z
    // is 5A and gives A, the slash is 2F and gives F, the hyphen is 2D and gives D. So ZF2026/7
    // becomes AF2026F7.
    for (const auto& [number, tail] : std::vector<std::pair<QString, QString>>{
             {"26001", "000000026001"}, {"ZF2026/7", "0000AF2026F7"}, {"fa-01", "0000000FAD01"}}) {
        const TradeDocument advance = advanceDocument(invoice(number));
        // section('-', 3) returns everything from the fourth group on, that is 0003 and the twelve
        // digits made from the number.
        EXPECT_EQ(advance.uuid.section('-', 3), "0003-" + tail) << number.toStdString();
        // The UUID alone is converted; the ID keeps the slash, the hyphen and the small letters of
        // the number.
        EXPECT_EQ(isdoc(advance).textOf("ID"), number);
    }
}

TEST_F(AdvanceWriters, EveryRowIsALineThatNamesItsCardAndItsOrder)
{
    // The second row knows this card just by its store and code. The file then has to give the
    // card's EAN 111 instead of the code P1, and the card's name Paleta as the note of the line,
    // not the row's own note x.
    db.insert(Record(Sklkarta::table())
                  .set(Sklkarta::sklad, "1")
                  .set(Sklkarta::oznaceni, "P1")
                  .set(Sklkarta::ean, "111")
                  .set(Sklkarta::nazevd, "Paleta"));
    // The row carries two order texts so that the versions can be told apart: the current 5.1
    // writer takes B7 from objednavka, while 5.2 and the earlier 5.1 writer take the text of
    // objodber.
    Record ordered = row().set(Poh1r::objednavka, "B7").set(Poh1r::objodber, "řádek 1");
    Record card = row().set(Poh1r::material, "P1").set(Poh1r::sklad, "1").set(Poh1r::idsada, 99);
    const TradeDocument advance =
        advanceDocument(invoice().set(Poh1::objednavka, "jejich 5"),
                        {ordered.set(Poh1r::vydejka, "V1"), card.set(Poh1r::sarze, "S1").set(Poh1r::poznamka, "x")});

    const XmlElement current = isdoc(advance);
    expectTexts(current, {{"InvoiceLines/InvoiceLine/ID", "1|2"},
                          {"InvoiceLines/InvoiceLine/Note", "|Paleta"},
                          {"InvoiceLines/InvoiceLine/Item/CatalogueItemIdentification/ID", "|111"},
                          {"DeliveryNoteReferences/DeliveryNoteReference/ID", ""}});
    // The rows were given an issue slip V1 and a batch S1 on purpose. An advance must mention
    // neither, so there is no text of a delivery note and no element for batches.
    EXPECT_EQ(current.all("InvoiceLines/InvoiceLine/Item/StoreBatches").size(), 0u);
    expectTexts(isdoc(advance, IsdocVersion::V5_1),
                {{"InvoiceLines/InvoiceLine/OrderReference/ExternalOrderID", "B7"}});
    expectTexts(isdoc(advance, IsdocVersion::V5_2),
                {{"InvoiceLines/InvoiceLine/OrderReference/ExternalOrderID", "řádek 1"}});
    expectTexts(readXml(writeEarlierAdvanceIsdoc(advance)),
                {{"InvoiceLines/InvoiceLine/OrderReference/ExternalOrderID", "řádek 1"}});
}

/// The recipient of the goods is a party of its own in every version, but not in the earlier 5.1 file.
TEST_F(AdvanceWriters, OnlyTheEarlierFileNamesNoRecipient)
{
    const TradeDocument advance =
        advanceDocument(invoice("ZF9").set(Poh1::prijemce, "Sklad Beta").set(Poh1::prijemce3, "110 00 Praha 1"));
    for (const IsdocVersion version : {IsdocVersion::V5_1, IsdocVersion::V5_2, IsdocVersion::V6_0_1})
        expectTexts(isdoc(advance, version), {{"Delivery/Party/PartyName/Name", "Sklad Beta"},
                                              {"Delivery/Party/PostalAddress/PostalZone", "11000"}});
    const XmlElement earlier = readXml(writeEarlierAdvanceIsdoc(advance));
    EXPECT_EQ(earlier.all("Delivery").size(), 0u);
    // With Delivery left out, the buyer is the fifth element from the end, so four more follow it.
    // This pins the order of the elements as well as the missing one.
    EXPECT_EQ(earlier.children.at(earlier.children.size() - 5).name, "BuyerCustomerParty");
}

TEST_F(AdvanceWriters, EdiOfAnAdvanceHasNoSupplyNoStockIssueAndTheCompanysEnvelope)
{
    company.oFConfig.set(cVrkXmlEdiIdto, "PRIJEMCE").set(cVrkXmlEanOdb, "8590001").set(cVrkXmlEanDel, "8590002");
    // The card has a PLU, so the missing article_plu below is a matter of the document being an
    // advance, not of a card that has none to give.
    db.insert(Record(Sklkarta::table()).set(Sklkarta::sklad, "1").set(Sklkarta::oznaceni, "P1").set(Sklkarta::plu, 7));
    Record component = row(5).set(Poh1r::material, "P1").set(Poh1r::sklad, "1").set(Poh1r::idsada, 99);
    // The quantities 1.5 and 2 add up to the total_quantity of 3.5, and the second reduced rate
    // brings the base to 1100 and the tax to 220.
    const TradeDocument advance = advanceDocument(withAmounts(invoice(), inHomeCurrency, Slot::SecondReduced, 100, 10),
                                                  {row().set(Poh1r::pocet, 1.5_d), component.set(Poh1r::pocet, 2)});

    const EdiEnvelope envelope = proposedEnvelope(company, advance);
    EXPECT_EQ(envelope.lcEdiidto, "PRIJEMCE");
    EXPECT_EQ(envelope.lcEanOdb, "8590001");
    EXPECT_EQ(envelope.lcEanDel, "8590002");
    const XmlElement file = readXml(writeEdi(advance, envelope)).child("body/xml_document");
    EXPECT_EQ(file.all("form_header/date_of_tax").size(), 0u);
    EXPECT_EQ(file.all("line_items/item/article_plu").size(), 0u);
    EXPECT_EQ(file.child("line_items/item").children.back().name, "unit");
    QStringList amounts;
    for (const auto& child : file.child("summary/monetary_amounts").children)
        amounts << child.name;
    // The list is compared whole and in order, so an amount too many fails as well. In crowns
    // there is no paid_advance_payment, whereas the advance in euros below has to give it as 0.
    EXPECT_EQ(amounts, (QStringList{"price_invoiced", "taxable_amount", "remains_unsettled"}));
    expectTexts(file, {{"line_items/item/item_number", "1|2"},
                       {"summary/total_quantity", "3.5"},
                       {"summary/number_of_items", "2"},
                       {"summary/monetary_amounts/taxable_amount", "1100"},
                       {"summary/tax_details/basis_of_vat_1.2", "100"},
                       {"summary/tax_details/total_vat", "220"}});

    const TradeDocument foreign = advanceDocument(inEuros(), {row(40)});
    expectTexts(readXml(writeEdi(foreign, envelope)).child("body/xml_document/summary/monetary_amounts"),
                {{"paid_advance_payment", "0"}, {"remains_unsettled", "48.4"}});
}

} // namespace
} // namespace kolt
