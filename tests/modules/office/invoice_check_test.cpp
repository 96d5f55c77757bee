#include "office/mail/fill.h"
#include "office/mail/invoice_check.h"
#include "schema/invoices.h"
#include "schema/office.h"
#include "schema/payables.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace kolt {
namespace {

const Date arrived(2026, 3, 2);
const Date supplied(2026, 2, 27);

Record mail(const Decimal& cena, const QString& mena)
{
    return Record(Posta1::table())
        .set(Posta1::datum, arrived)
        .set(Posta1::ico, "25063677")
        .set(Posta1::doklad, "2026015")
        .set(Posta1::termin, supplied)
        .set(Posta1::cena, cena)
        .set(Posta1::mena, mena);
}

Record invoice(const Decimal& kcs, const Decimal& castka, const QString& mena)
{
    return Record(Zav1::table())
        .set(Zav1::doklad, "FP-7")
        .set(Zav1::datum, Date(2026, 3, 3))
        .set(Zav1::dosla, arrived)
        .set(Zav1::icodod, "25063677")
        .set(Zav1::variabil, "2026015")
        .set(Zav1::uskut, supplied)
        .set(Zav1::kcs, kcs)
        .set(Zav1::castka, castka)
        .set(Zav1::mena, mena);
}

TEST(MailCheck, PairsByArrivalSupplierSymbolDateCurrencyAndValue)
{
    struct Case {
        Decimal cena;
        QString mena;
        Decimal kcs, castka;
        QString invoiceCurrency;
        bool pairs;
    };
    const Case cases[] = {
        {1000.99_d, "CZK", 1000, 1000, "CZK", true},
        {1001_d, "CZK", 1000, 1000, "CZK", false}, // a difference of 1 is too much
        {0, "CZK", 1000, 1000, "CZK", true},       // no declared value pairs with any total
        {1000, "EUR", 1000, 1000, "CZK", false},
        {40, "", 1000, 40, "EUR", true},    // no currency pairs with any, by the document's own total
        {1000, "CZK", 1000, 40, "", false}, // an empty currency is not the accounting one
        {40, "", 1000, 40, "", true},       // and pairs by its own total
    };
    for (const Case& c : cases) {
        TestCompany books;
        books.db.insert(mail(c.cena, c.mena));
        books.db.insert(invoice(c.kcs, c.castka, c.invoiceCurrency));
        EXPECT_EQ(pairMailWithInvoices(books.db).size(), c.pairs ? 1u : 0u)
            << c.cena << " " << c.mena.toStdString() << " / " << c.invoiceCurrency.toStdString();
    }
}

// A partner's name of an invoice longer than the mail book's: the book keeps its start, as it always has.
TEST(MailFill, KeepsTheStartOfAnInvoicesLongerPartnerName)
{
    TestCompany books;
    books.db.insert(invoice(1000, 1000, "CZK").set(Zav1::nazdod, QString(100, 'D')));
    books.db.insert(Record(Poh1::table())
                        .set(Poh1::doklad, "FV-7")
                        .set(Poh1::datum, arrived)
                        .set(Poh1::icoodb, "25063677")
                        .set(Poh1::nazodb, QString(100, 'O')));
    EXPECT_EQ(Posta1_1(books.db, arrived, arrived, {}), 1);
    EXPECT_EQ(Posta2_1(books.db, arrived, arrived, {}), 1);
    EXPECT_EQ((*books.db.first(Query(Posta1::table())))[Posta1::nazev], QString(50, 'D'));
    EXPECT_EQ((*books.db.first(Query(Posta2::table())))[Posta2::nazev], QString(50, 'O'));
}

TEST(MailCheck, FillsTheHandlingOfUnhandledMailFromItsDocument)
{
    TestCompany books;
    const Id bare = books.db.insert(mail(0, ""));
    const Id described = books.db.insert(mail(40, "").set(Posta1::obsah, "Faktura za služby"));
    books.db.insert(invoice(1000, 40, ""));
    books.db.insert(Record(Zav3::table())
                        .set(Zav3::doklad, "ZF-1")
                        .set(Zav3::datum, Date(2026, 3, 4))
                        .set(Zav3::icodod, "25063677")
                        .set(Zav3::variabil, "2026099"));

    const Records pairs = pairMailWithInvoices(books.db);
    ASSERT_EQ(pairs.size(), 2u);
    fillHandling(books.db, pairs);

    // An invoice without a currency is in crowns: the mail gets its total in crowns.
    const Record first = books.db.get(Posta1::table(), bare);
    EXPECT_EQ(first[Posta1::obsah], "PF č. FP-7");
    EXPECT_EQ(first[Posta1::mena], "CZK");
    EXPECT_EQ(first[Posta1::cena], 1000);
    EXPECT_EQ(first[Posta1::vyrizeno], Date(2026, 3, 3));
    // Its own content stays, and the value it stated in the document's own total becomes the total in crowns.
    const Record second = books.db.get(Posta1::table(), described);
    EXPECT_EQ(second[Posta1::obsah], "Faktura za služby");
    EXPECT_EQ(second[Posta1::mena], "CZK");
    EXPECT_EQ(second[Posta1::cena], 1000);
    EXPECT_EQ(second[Posta1::vyrizeno], Date(2026, 3, 3));

    // The advance invoice that no mail brought is missed; handled mail is not listed as unpaired.
    const Records missed = unpairedInvoices(books.db, pairs);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0][Porovna3::doklad], "ZF-1");
    EXPECT_TRUE(unpairedMail(books.db, pairs).empty());
}

TEST(MailCheck, MissesNoInvoiceOfAClosedPeriodNorOneWhoseSymbolAPairHas)
{
    TestCompany books;
    books.db.insert(mail(0, "").set(Posta1::vyrizeno, Date(2026, 3, 5)));
    books.db.insert(invoice(1000, 1000, "CZK"));
    books.db.insert(invoice(500, 500, "CZK").set(Zav1::dosla, Date(2026, 3, 9)).set(Zav1::doklad, "FP-8"));
    books.db.insert(invoice(700, 700, "CZK").set(Zav1::variabil, "2026016").set(Zav1::stara, true));
    books.db.insert(mail(0, "").set(Posta1::doklad, "2026777"));
    const Records pairs = pairMailWithInvoices(books.db);
    EXPECT_EQ(pairs.size(), 1u);
    EXPECT_TRUE(unpairedInvoices(books.db, pairs).empty());
    const Records unpaired = unpairedMail(books.db, pairs);
    ASSERT_EQ(unpaired.size(), 1u);
    EXPECT_EQ(unpaired[0][Posta1::doklad], "2026777");
}

} // namespace
} // namespace kolt
