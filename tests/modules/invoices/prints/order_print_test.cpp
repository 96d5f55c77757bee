/*
 * Prints a received order to PDF, reads it back as text and checks that the company's settings
 * decide which parts appear. The fixture inserts a customer with one contact, an order of that
 * customer and one row; the tests then change settings or the order and call printed(). The last
 * test takes another path: it starts from an advance invoice, looks the order up by its number and
 * gets the PDF as an attachment.
 */
#include "company/keys/delivery_notes.h"
#include "company/keys/order_print.h"
#include "invoices/prints/order_print.h"
#include "platform/files.h"
#include "reports/printout.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "support/test_company.h"
#include "support/testing.h"
#include "support/tools.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

class ReceivedOrderPrint : public testing::Test {
protected:
    ReceivedOrderPrint()
    {
        const Id customer =
            test.db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
        test.db.insert(Record(Cisicok::table())
                           .set(Cisicok::id_hlava, customer)
                           .set(Cisicok::kontakt, "Jan Novák")
                           .set(Cisicok::ulice, "Dlouhá 5")
                           .set(Cisicok::psc, "110 00")
                           .set(Cisicok::misto, "Praha")
                           .set(Cisicok::telefon, "777123456")
                           .set(Cisicok::email, "jan@alfa.cz"));
        order.set(Objpri::doklad, "OP260001").set(Objpri::icoodb, "25063677").set(Objpri::nazodb, "Alfa s.r.o.");
        order.set(Objpri::prijemce, "Jan Novák").set(Objpri::doprava, "PPL").set(Objpri::poznamka, "Dodat do skladu");
        // The id that the insert returns is kept in the order, because the row below is tied to
        // its order through order.id().
        order.set(idColumn, test.db.insert(order));
        // Two pieces at 4 500 make 9 000, and 5 % less leaves 8 550, the amount looked for on the
        // page.
        test.db.insert(Record(Objprir::table())
                           .set(Objprir::id_hlava, order.id())
                           .set(Objprir::oznaceni, "STUL")
                           .set(Objprir::nazev, "Stůl dubový")
                           .set(Objprir::pocetpj, 2)
                           .set(Objprir::cenapj, 4500)
                           .set(Objprir::procento, -5)
                           .set(Objprir::kcrad, 8550)
                           .set(Objprir::poznamka, "lakovaný"));
    }

    QString printed()
    {
        // Every call writes to the same path and reads the text at once, so a test can print,
        // change settings and print again.
        const QString path = folder.filePath("order.pdf");
        writePdf(printout(test.company, receivedOrderForm(test.company, order)), path);
        return QString(runTool("pdftotext", {"-layout", path, "-"})).simplified();
    }

    TestCompany test;
    Record order{Objpri::table()};
    const QTemporaryDir folder;
};

TEST_F(ReceivedOrderPrint, ShowsWhatItsSettingsAskFor)
{
    // Nothing has been set yet, so this page shows what the settings of a new test company give.
    const QString plain = printed();
    for (const char* shown :
         {"Přijatá objednávka", "č. OP260001", "Dodavatel", "Alfa s.r.o.", "Stůl dubový", "8 550,00"})
        EXPECT_TRUE(plain.contains(shown)) << shown << "\n" << plain.toStdString();
    for (const char* left : {"Jan Novák", "PPL", "Dodat do skladu", "lakovaný", "Sleva", "Vystavil"})
        EXPECT_FALSE(plain.contains(left)) << left;

    // The first setting is switched off and takes the supplier's heading away, while the others
    // are switched on and each brings in a part that was absent above.
    test.company.oFConfig.set(lVrkObjHlaFirP, false).set(lVrkObjKonAdrP, true).set(lVrkObjDopNazP, true);
    test.company.oFConfig.set(lVrkObjPozDoklP, true).set(lVrkObjPozPolP, true).set(lVrkObjTiskSlevyR, true);
    test.company.oFConfig.set(lVrkObjUvaVystP, true);
    const QString full = printed();
    // The order holds only the name; the address, telephone and e-mail come from the customer's
    // contact of that name.
    EXPECT_TRUE(full.contains("Kontakt: Jan Novák, Dlouhá 5, 110 00 Praha, tel: 777123456, jan@alfa.cz"))
        << full.toStdString();
    for (const char* shown : {"PPL", "Dodat do skladu", "lakovaný", "Sleva %", "-5,00", "Vystavil"})
        EXPECT_TRUE(full.contains(shown)) << shown << "\n" << full.toStdString();
    EXPECT_FALSE(full.contains("Dodavatel"));
}

TEST_F(ReceivedOrderPrint, AContactThatTheCustomerLacksIsNamedAlone)
{
    test.company.oFConfig.set(lVrkObjKonAdrP, true);
    // The update is given the record as it was and a changed copy. The fixture's own order is
    // changed only afterwards, as it serves as the old state here and is what printed() uses
    // later.
    test.db.update(order, Record(order).set(Objpri::prijemce, "Petr Malý"));
    order.set(Objpri::prijemce, "Petr Malý");
    const QString text = printed();
    EXPECT_TRUE(text.contains("Kontakt: Petr Malý")) << text.toStdString();
    EXPECT_FALSE(text.contains("Dlouhá"));
}

TEST_F(ReceivedOrderPrint, AnAdvanceInvoiceTakesTheOrderThatItNames)
{
    Record invoice(Poh3::table());
    // An invoice that names no order gets no attachment and no message either: the list compared
    // at the end holds just the one about OP260009.
    EXPECT_TRUE(pdf_objednavky(test.company, invoice).empty());

    invoice.set(Poh3::cisobjed, "OP260001");
    const auto attached = pdf_objednavky(test.company, invoice);
    ASSERT_EQ(attached.size(), 1u);
    // The attachment is named by its own prefix followed by the number of the order.
    EXPECT_EQ(attached[0].name, "OP_OP260001.pdf");
    EXPECT_TRUE(attached[0].bytes.startsWith("%PDF"));

    invoice.set(Poh3::cisobjed, "OP260009");
    EXPECT_TRUE(pdf_objednavky(test.company, invoice).empty());
    EXPECT_EQ(test.messages, QStringList{"Objednávka \"OP260009\" nebyla nalezena!"});
}

} // namespace
} // namespace kolt
