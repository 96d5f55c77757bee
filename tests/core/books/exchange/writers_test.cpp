/*
 * Stores documents through StoredInvoices, writes them as ISDOC or EDI and parses the result again
 * to compare the texts at chosen paths. Builders in the fixture prepare the harder documents: a
 * foreign currency, deducted advances, a credit note, old rates and references to orders. One case
 * also runs the written ISDOC files through the schemas with xmllint, where the samples are at
 * hand.
 */
#include "books/exchange/edi.h"
#include "books/exchange/isdoc.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "schema/bank.h"
#include "schema/currencies.h"
#include "schema/stock.h"
#include "stored_invoices.h"
#include "support/samples.h"
#include "support/tools.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

class XmlWriters : public StoredInvoices {
protected:
    // Parsing the written bytes means that a badly formed file fails in any case that uses this.
    static XmlElement isdoc(const TradeDocument& document, IsdocVersion version = IsdocVersion::V6_0_1)
    {
        return readXml(writeIsdoc(document, version));
    }

    /// 1 000 crowns are 16 000 forints, quoted per 100.
    Record inForints(bool foreignRows)
    {
        // Any rate entry for the forint already there is removed, so the one per 100 is the only
        // one found.
        db.remove(Kurzy::mena == "HUF");
        db.insert(Record(Kurzy::table()).set(Kurzy::mena, "HUF").set(Kurzy::mnozstvi, 100));
        // 16 000 / 100 × 6.25 = 1000 and 3360 / 100 × 6.25 = 210, which match the crown amounts
        // that invoice() has already put in the header.
        Record header = withAmounts(invoice(), inDocumentCurrency, Slot::Basic, 16000, 3360);
        return header.set(Poh1::mena, "HUF").set(Poh1::kurz, 6.25_d).set(Poh1::radkycizi, foreignRows);
    }

    static Record deductingAnAdvance()
    {
        // The deducted amounts are 400 + 84 = 484. What remains is 1000 − 400 = 600 and 210 − 84 =
        // 126, together 726, while the last field keeps the total before deduction, 1210. A change
        // to one number has to be carried through the others.
        Record header = invoice().set(Poh1::zaloha22, 400).set(Poh1::zaldan22, 84).set(Poh1::zalohakcs, 484);
        return header.set(Poh1::zakzal22, 600).set(Poh1::dan22, 126).set(Poh1::kcs, 726).set(Poh1::zakladkcs, 1210);
    }

    static Record creditNote()
    {
        // Negative amounts and the flag go together here; the number has letters and a slash,
        // unlike those of ordinary invoices.
        return withAmounts(invoice("dob/7"), inHomeCurrency, Slot::Basic, -1000, -210).set(Poh1::dobropis, true);
    }

    /// Supplied in 2023, when the reduced rates were 15 and 10 %.
    TradeDocument withThreeRates()
    {
        // Each call adds a slot to the same header: 1210, then 1440, then 1550. The rows have to
        // carry the matching bases, 1000, 200 and 100.
        Record header = withAmounts(invoice(), inHomeCurrency, Slot::Reduced, 200, 30);
        header = withAmounts(header, inHomeCurrency, Slot::SecondReduced, 100, 10).set(Poh1::uskut, Date(2023, 12, 1));
        return document(header, {row(), row(200, "15"), row(100, "10")});
    }

    TradeDocument withReferences()
    {
        // Order A3 is on file with a date of its own, while B7 is named on a row without being
        // stored. That shows where a writer gets an order's date with and without a record.
        db.insert(Record(Objpri::table()).set(Objpri::doklad, "A3").set(Objpri::datobj, Date(2026, 2, 1)));
        return document(invoice().set(Poh1::objednavka, "jejich 5").set(Poh1::dodlist, "V1"),
                        {row().set(Poh1r::objednavka, "B7").set(Poh1r::objodber, "řádek 1").set(Poh1r::vydejka, "V1"),
                         row().set(Poh1r::objednavka, "A3").set(Poh1r::sarze, "S1").set(Poh1r::sn, "123"),
                         row().set(Poh1r::predapo, "4").set(Poh1r::mer_jed, "Kus")});
    }
};

TEST_F(XmlWriters, IsdocSatisfiesTheSchemasOfTheStandard)
{
    SKIP_WITHOUT_SAMPLES();
    // Each document brings in something the others lack, such as a foreign currency with rows kept
    // in it, negative amounts, or an empty customer and due date, which leave optional parts
    // without a value.
    const std::vector documents{document(invoice()),
                                document(inForints(true), {row(16000)}),
                                document(creditNote(), {row(-1000)}),
                                document(deductingAnAdvance()),
                                document(invoice("00ab1").set(Poh1::icoodb, "").set(Poh1::splatnost, {})),
                                withThreeRates(),
                                withReferences()};
    const QTemporaryDir folder;
    for (const auto& [version, name] : std::map<IsdocVersion, QString>{
             {IsdocVersion::V5_1, "5.1"}, {IsdocVersion::V5_2, "5.2"}, {IsdocVersion::V6_0_1, "6.0.1"}}) {
        // The options come first and the files are appended, so the validator runs once for each
        // version over all the documents.
        QStringList arguments{"--noout", "--schema", samplePath("isdoc/xsd/isdoc-invoice-" + name + ".xsd")};
        for (const TradeDocument& document : documents) {
            // The size of the growing list serves as a number, starting at 3 after the three
            // options, which keeps the names apart.
            arguments << folder.filePath(QString("%1-%2.isdoc").arg(name).arg(arguments.size()));
            writeFile(arguments.last(), writeIsdoc(document, version));
        }
        // An empty text means that the tool reported no error; otherwise its message appears in
        // the failure.
        EXPECT_EQ(errorOf([&] { runTool("xmllint", arguments); }), "");
    }
}

TEST_F(XmlWriters, IsdocNamesThePartiesAndOneWholeAccount)
{
    // Account E is replaced by one with known values, different from the account in the company's
    // settings. The number, the bank code and the IBAN must then all come from this one record,
    // not partly from the settings.
    db.remove(Banucty::uct == "E");
    db.insert(Record(Banucty::table()).set(Banucty::uct, "E").set(Banucty::ucet, "77/0800").set(Banucty::iban, "CZ77"));
    const Record header =
        invoice("26001").set(Poh1::uct, "E").set(Poh1::foruhr, "Šekem").set(Poh1::prijemce3, "110 00 Praha 1");
    // The expected values show what is split: "Na Příkopě 12" into street and building number,
    // "110 00 Praha 1" into postal code and city, "77/0800" into account and bank. Spaces inside
    // postal codes disappear.
    expectTexts(isdoc(document(header)), {{"UUID", "00000001-0000-0001-0001-000000026001"},
                                          {"SellerSupplierParty/Party/PartyName/Name", "Žluťoučký kůň s.r.o."},
                                          {"SellerSupplierParty/Party/PostalAddress/PostalZone", "11000"},
                                          {"BuyerCustomerParty/Party/PostalAddress/StreetName", "Na Příkopě"},
                                          {"BuyerCustomerParty/Party/PostalAddress/BuildingNumber", "12"},
                                          {"Delivery/Party/PostalAddress/PostalZone", "11000"},
                                          {"Delivery/Party/PostalAddress/CityName", "Praha 1"},
                                          {"PaymentMeans/Payment/PaymentMeansCode", "20"},
                                          {"PaymentMeans/Payment/Details/ID", "77"},
                                          {"PaymentMeans/Payment/Details/BankCode", "0800"},
                                          {"PaymentMeans/Payment/Details/IBAN", "CZ77"}});
}

TEST_F(XmlWriters, IsdocHasForeignLinesInBothCurrencies)
{
    for (const bool foreignRows : {true, false}) {
        // The rows are kept in forints in one pass and in crowns in the other, and the file must
        // be the same. With tax the line is 16 000 × 1.21 = 19 360 forints, or 1210 crowns.
        expectTexts(isdoc(document(inForints(foreignRows), {row(foreignRows ? 16000 : 1000)})),
                    {{"CurrRate", "6.25"},
                     {"RefCurrRate", "100"},
                     {"InvoiceLines/InvoiceLine/LineExtensionAmountCurr", "16000"},
                     {"InvoiceLines/InvoiceLine/LineExtensionAmount", "1000"},
                     {"InvoiceLines/InvoiceLine/LineExtensionAmountTaxInclusiveCurr", "19360"},
                     {"InvoiceLines/InvoiceLine/LineExtensionTaxAmount", "210"},
                     {"LegalMonetaryTotal/PayableAmount", "1210"},
                     {"PaymentMeans/Payment/PaidAmount", "19360"}});
    }
}

TEST_F(XmlWriters, IsdocDeductsAdvances)
{
    // There is one subtotal for each of four rates, zeros included, hence "600|0|0|0". The
    // difference is 1210 − 484 = 726. A document in crowns has no amount in the second currency.
    expectTexts(isdoc(document(deductingAnAdvance())), {{"TaxTotal/TaxSubTotal/TaxableAmount", "600|0|0|0"},
                                                        {"TaxTotal/TaxSubTotal/AlreadyClaimedTaxAmount", "84|0|0|0"},
                                                        {"LegalMonetaryTotal/TaxInclusiveAmount", "1210"},
                                                        {"LegalMonetaryTotal/AlreadyClaimedTaxInclusiveAmount", "484"},
                                                        {"LegalMonetaryTotal/DifferenceTaxInclusiveAmount", "726"},
                                                        {"LegalMonetaryTotal/PayableAmountCurr", ""}});
}

TEST_F(XmlWriters, RecapitulationsCarryTheInvoicesOwnRates)
{
    const TradeDocument old = withThreeRates();
    // The percentages are those valid in 2023, not at the time of writing. Tax is 210 + 30 + 10 =
    // 250, and with the bases of 1300 the total is 1550.
    expectTexts(isdoc(old, IsdocVersion::V5_2), {{"TaxTotal/TaxSubTotal/TaxCategory/Percent", "21|15|10|0"},
                                                 {"TaxTotal/TaxAmount", "250"},
                                                 {"LegalMonetaryTotal/TaxInclusiveAmount", "1550"}});
    // EDI has no third number for the second reduced rate; it is written under the suffix 1.2,
    // next to 15 % under 1.
    expectTexts(readXml(writeEdi(old, {})).child("body/xml_document/summary/tax_details"),
                {{"vat_rate_1", "15"}, {"vat_rate_1.2", "10"}, {"vat_1.2", "10"}, {"total_vat", "250"}});

    // Here 15 % stands on a row alone, as the header has amounts in the basic slot only, and it
    // still appears in the recapitulation.
    expectTexts(isdoc(document(creditNote(), {row(-1000), row(-100, "15")}), IsdocVersion::V5_2),
                {{"DocumentType", "2"}, {"TaxTotal/TaxSubTotal/TaxCategory/Percent", "21|15|0"}});
}

TEST_F(XmlWriters, IsdocVersionsDifferInReferencesAndReverseCharge)
{
    const TradeDocument document = withReferences();
    const XmlElement current = isdoc(document);
    // The first reference is the invoice's own and has no SalesOrderID. The orders of the rows
    // follow sorted, A3 before B7, although the rows name B7 first. A3 has its stored date, the
    // others the invoice's. The third row, marked with "4", has no tax here.
    expectTexts(current, {{"OrderReferences/OrderReference/SalesOrderID", "|A3|B7"},
                          {"OrderReferences/OrderReference/IssueDate", "2026-03-10|2026-02-01|2026-03-10"},
                          {"InvoiceLines/InvoiceLine/LineExtensionTaxAmount", "210|210|0"}});
    // The first row belongs to B7, which sorting put third, so the link must follow the sorted
    // position and not the order of the rows.
    EXPECT_EQ(current.child("InvoiceLines/InvoiceLine/OrderReference").attribute("ref"), "Obj00003");
    EXPECT_EQ(current.all("OrderReferences/OrderReference").back()->attribute("id"), "Obj00003");

    expectTexts(isdoc(document, IsdocVersion::V5_3_1),
                {{"OrderReferences/OrderReference/ExternalOrderID", "jejich 5"},
                 {"InvoiceLines/InvoiceLine/OrderReference/ExternalOrderID", "jejich 5|jejich 5"},
                 {"InvoiceLines/InvoiceLine/LineExtensionTaxAmount", "210|210|0"}});
    // In this version a line shows the reference from its own row, so the second line has an empty
    // one, and the row marked with "4" keeps its tax of 210.
    expectTexts(isdoc(document, IsdocVersion::V5_2),
                {{"InvoiceLines/InvoiceLine/OrderReference/ExternalOrderID", "řádek 1|"},
                 {"InvoiceLines/InvoiceLine/LineExtensionTaxAmount", "210|210|210"}});
}

TEST_F(XmlWriters, ASetIsOneLineAndItsPriceMayIncludeVat)
{
    // The row that names itself as its set is the set; the other row with the same number is a
    // component and gets no line. The price includes tax: 250 / 1.21 = 206.6116, rounded to
    // 206.61, and the tax is the rest, 43.39.
    const Record set = row(250).set(Poh1r::id, 50).set(Poh1r::idsada, 50);
    expectTexts(isdoc(document(invoice().set(Poh1::lsdph, true), {set, row(7).set(Poh1r::idsada, 50)})),
                {{"InvoiceLines/InvoiceLine/LineExtensionAmount", "206.61"},
                 {"InvoiceLines/InvoiceLine/LineExtensionTaxAmount", "43.39"},
                 {"InvoiceLines/InvoiceLine/UnitPrice", "206.6116"}});
}

TEST_F(XmlWriters, AnyTextGivesAWellFormedFileInTheCodePage)
{
    // The two control characters must vanish, the markup characters must be escaped and the line
    // break must survive.
    const QByteArray file = writeIsdoc(document(invoice().set(Poh1::poznamka, "a\x01\u0081<&> ř Ж 😀\nb")));
    // The letter ř fits the code page as one byte, 0xF8. The Cyrillic letter and the emoji do not,
    // and become numeric references to their code points; the emoji is one reference, not two
    // halves.
    EXPECT_TRUE(file.contains("\xf8 &#1046; &#128512;"));
    EXPECT_EQ(readXml(file).textOf("Note"), "a<&> ř Ж 😀\nb");
}

TEST_F(XmlWriters, EdiTakesPartnersAndCardsAndObeysTheEnvelope)
{
    // The contact has the same name as the invoice's recipient, which is how its EAN gets to the
    // place of delivery.
    db.insert(Record(Cisicok::table())
                  .set(Cisicok::id_hlava, customer)
                  .set(Cisicok::kontakt, "Sklad Brno")
                  .set(Cisicok::eanmisto, "859002"));
    // One code in two warehouses, with different EANs. The row is from warehouse 2 and so gets
    // 222, though the invoice is from warehouse 1. The foreign name is set on the card in
    // warehouse 1 alone. The first insert uses a copy, so those values don't reach the second
    // card.
    Record card = Record(Sklkarta::table()).set(Sklkarta::oznaceni, "P1").set(Sklkarta::plu, 7);
    db.insert(Record(card).set(Sklkarta::sklad, "1").set(Sklkarta::ean, "111").set(Sklkarta::nazevd, "Paleta"));
    db.insert(card.set(Sklkarta::sklad, "2").set(Sklkarta::ean, "222").set(Sklkarta::lobal, true));
    // The price before the discount less the amount after it gives the allowance: 12.3456 −
    // 11.1111 = 1.2345.
    const Record pallet = row(11.1111_d).set(Poh1r::cena, 12.3456_d).set(Poh1r::material, "P1").set(Poh1r::sklad, "2");
    const TradeDocument sold =
        document(invoice().set(Poh1::sklad, "1").set(Poh1::prijemce, "Sklad Brno").set(Poh1::prirazkapr, -5),
                 {pallet, row(5, "os")});

    EdiEnvelope envelope = proposedEnvelope(company, sold);
    const XmlElement full = readXml(writeEdi(sold, envelope));
    EXPECT_EQ(full.textOf("header/delivery/to/state/ediid"), "ALFA-EDI");
    expectTexts(full.child("body/xml_document"), {{"form_header/buyer/place_of_delivery_ean", "859002"},
                                                  {"form_header/supplier/account_number", "19-1234567"},
                                                  {"form_header/payment_means", "ZZZ"},
                                                  {"line_items/item/article_ean", "222|"},
                                                  {"line_items/item/specification", "Paleta|"},
                                                  {"line_items/item/p_typ_pol", "O|Z"},
                                                  {"line_items/item/allowance", "1.2345|0"},
                                                  {"line_items/item/vat_rate", "21|OS"},
                                                  {"summary/total_quantity", "2"},
                                                  {"summary/allowances_and_charges/total_allowance_rate", "5"}});

    // With both switches on, the empty EAN of the second item is left out instead of being written
    // empty, and the allowance has two decimals. The empty despatch numbers stay, one for each
    // item.
    envelope.llBezTagu = envelope.llUsekDes = true;
    expectTexts(readXml(writeEdi(sold, envelope)).child("body/xml_document/line_items"),
                {{"item/article_ean", "222"}, {"item/allowance", "1.23|0"}, {"item/despatch_advice_number", "|"}});
}

} // namespace
} // namespace kolt
