/*
 * Sends advance invoices from one company to another through a package in a temporary folder and
 * checks what arrives. save() writes the sender's invoices to the folder, read() loads them on the
 * receiver's side, and importPackage or aktzapl then applies them, so a test has to save before it
 * reads. The sender starts with Z1 and Z2, the receiver with its own Z9, which shows whether an
 * import touched what was there. After each test, refused imports included, neither company may
 * report a breached invariant.
 */
#include "bookkeeper.h"
#include "books/transfer/export.h"
#include "books/transfer/folder.h"
#include "books/transfer/import.h"
#include "books/transfer/paid_amounts.h"
#include "books/transfer/registers.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/partners.h"
#include "store/locks.h"

#include <QFile>

namespace kolt {
namespace {

// Adds advance invoices (Poh3) to what the shared clerk can do; his own helpers save ordinary
// invoices (Poh1) and money documents.
struct AdvanceOffice : Bookkeeper {
    using Bookkeeper::Bookkeeper;

    /// A text advance invoice of one row at the basic rate, paid by `paid`.
    Record issue(const QString& number, const QString& ico, const Decimal& base, const Decimal& paid = 0)
    {
        // Only the row's base and the payment are given as amounts. The invoice's total is
        // computed: a base of 2000 at 21 % comes to 2420, which a test below expects.
        Record advance(Poh3::table());
        advance.set(Poh3::druh, "FV").set(Poh3::ex, "D1").set(Poh3::mena, "CZK").set(Poh3::kurz, 1);
        advance.set(Poh3::typfa, TypZalohy::Textova).set(Poh3::doklad, number).set(Poh3::variabil, number);
        for (const auto& date : {Poh3::datum, Poh3::vystavena, Poh3::splatnost})
            advance.set(date, company.workingDate());
        advance.set(Poh3::foruhr, "Převodem");
        advance.set(Poh3::icoodb, ico).set(Poh3::nazodb, "Odběratel " + ico);
        Records rows{Record(Poh3r::table()).set(Poh3r::kcs, base).set(Poh3r::dan, "21").set(Poh3r::nazev, "Záloha")};
        Records payments;
        // An unpaid invoice gets no payment row at all, rather than a row of zero, so counting
        // Poh3p rows counts real payments.
        if (!paid.isZero())
            payments.push_back(Record(Poh3p::table())
                                   .set(Poh3p::zaplkcs, paid)
                                   .set(Poh3p::zaplcastka, paid)
                                   .set(Poh3p::zapldatum, company.workingDate()));
        Records none;
        filePartner(db, ico);
        // The head goes in first because it needs an id: the source line at the end refers to it
        // through advance.id().
        db.insert(advance); // numbered by hand
        const InvoiceDocument document{company, issuedAdvanceProfile(), advance, rows, payments, none, none,
                                       none,    preferredAnswers()};
        totalInvoice(document);
        Locks locks(db);
        writeInvoice(document, SavedBy::run(), {.locks = &locks});
        // The document above was given no sources, so the source line is inserted directly once
        // the invoice is written. Its text is "OP" and the number, thus "OPZ2" for Z2.
        Record source(Poh3z::table());
        db.insert(source.set(Poh3z::id_hlava, advance.id()).set(Poh3z::objednavky, "OP" + number));
        return advance;
    }

    // The number must exist, as the found record is unwrapped at once.
    Record advance(const QString& number) { return db.first(Poh3::doklad == number).value(); }

    /// "number paid; ..." of all advance invoices.
    QString paid()
    {
        // Ordering by number makes the text independent of the order of arrival. A "!" follows the
        // amount when the invoice is flagged as paid, so "Z2 500" means that 500 was paid and the
        // flag is not set.
        QStringList texts;
        for (const Record& each : db.select(Query(Poh3::table()).orderBy(Poh3::doklad)))
            texts << each[Poh3::doklad] + ' ' + each[Poh3::zaplkcs].toString() + (each[Poh3::zaplaceno] ? "!" : "");
        return texts.join("; ");
    }
};

/// The sender is on SQLite; the receiver has an advance invoice of its own.
struct AdvanceTransfers : testing::Test {
    // Z1 has a base of 1000, so 1210 with tax, and is paid in full. Z2 comes to 2420 with 500
    // paid, which leaves 1920. Z9 is unpaid and its customer is unknown to the sender.
    explicit AdvanceTransfers(TestCompany::Edition edition = TestCompany::FullBooks)
        : sender(edition, false), receiver(edition, onPostgres())
    {
        sender.issue("Z1", "25063677", 1000, 1210);
        sender.issue("Z2", "45274649", 2000, 500);
        receiver.issue("Z9", "27680339", 100);
    }

    void TearDown() override
    {
        EXPECT_EQ(receiver.breaches(), "");
        EXPECT_EQ(sender.breaches(), "");
    }

    // The default filter takes every invoice whose id is not 0. A further call writes to the same
    // folder.
    void save(const Filter& filter = Poh3::id != 0)
    {
        writePackage(sender.company, advances, exportPackage(sender.company, advances, filter), folder.path());
    }

    Package read(DeletedRecords deleted = DeletedRecords::Skipped)
    {
        return readPackage(receiver.company, advances, folder.path(), deleted);
    }

    AdvanceOffice sender;
    AdvanceOffice receiver;
    QTemporaryDir folder;
    // Export, writing, reading and import all take this one description, so both sides agree on
    // what the package holds.
    const Transfer advances = transfers::issuedAdvances();
};

// Googletest constructs a fixture without arguments, so the other edition needs a class of its
// own.
struct TaxRecordAdvanceTransfers : AdvanceTransfers {
    TaxRecordAdvanceTransfers() : AdvanceTransfers(TestCompany::TaxRecords) {}
};

TEST_F(AdvanceTransfers, OneThatItsWindowWouldRefuseKeepsTheWholePackageOut)
{
    save();
    Package package = read();
    // The faults are put into the package after it was read, and into Z2 alone. Z1 stays sound, so
    // its absence at the end shows that one refused invoice holds back the others too.
    for (Record& advance : package[Poh3::table()])
        if (advance[Poh3::doklad] == "Z2")
            advance.set(Poh3::vystavena, Date()).set(Poh3::druh, "XX");
    const QString error = errorOf([&] { importPackage(receiver.company, advances, package, {}); });
    // A kind that the kinds lack is taken as it came; a day of issue that it lacks is not.
    EXPECT_TRUE(error.contains("Č.faktury Z2: Datum vystavení nemůže být prázdné!")) << error.toStdString();
    EXPECT_FALSE(error.contains("Druh dokladu")) << error.toStdString();
    EXPECT_FALSE(error.contains("Z1:"));
    EXPECT_EQ(receiver.paid(), "Z9 0");
}

// The card of a new customer would hold an IČO that the card itself refuses.
TEST_F(AdvanceTransfers, ACustomerWithAFaultyIcoKeepsThePackageOut)
{
    // The last digit of an IČO is a check digit. For 4527464 the weighted sum is 4·8 + 5·7 + 2·6 +
    // 7·5 + 4·4 + 6·3 + 4·2 = 156, which leaves 2 after division by 11, and 11 − 2 = 9. So
    // 45274649 holds and 45274648 does not.
    sender.issue("Z3", "45274648", 100);
    save();
    const QString error = errorOf([&] { importPackage(receiver.company, advances, read(), {}); });
    EXPECT_TRUE(error.contains("Č.faktury Z3: IČO 45274648 je formálně chybné. Kartu firmy s ním nelze založit."))
        << error.toStdString();
    EXPECT_FALSE(receiver.db.exists(Cisico::ico == "45274648"));
    EXPECT_EQ(receiver.paid(), "Z9 0");
}

// The card of a new customer keeps fewer characters of his name than the document: it cannot be made with the name
// cut, so the package stays out, naming the field.
TEST_F(AdvanceTransfers, ACustomerWhoseNameHisCardCannotKeepKeepsThePackageOut)
{
    // This IČO is valid, so the name set below is the only reason left to refuse the card.
    sender.issue("Z3", "45274649", 100);
    save();
    Package package = read();
    for (Record& advance : package[Poh3::table()])
        if (advance[Poh3::doklad] == "Z3")
            advance.set(Poh3::nazodb, "Velkoobchod se stavebninami, zahradní technikou a nářadím Morava");
    const QString error = errorOf([&] { importPackage(receiver.company, advances, package, {}); });
    EXPECT_TRUE(error.contains("Č.faktury Z3: Text „Velkoobchod se stave…ou a nářadím Morava“ se do údaje „Název“ "
                               "nevejde: má 64 znaků, údaj jich pojme nejvýše 50. Kartu firmy s ním nelze založit."))
        << error.toStdString();
    // Z2 in the same package names the same customer with a short name, yet no card may be made
    // for him either.
    EXPECT_FALSE(receiver.db.exists(Cisico::ico == "45274649"));
    EXPECT_EQ(receiver.paid(), "Z9 0");
}

TEST_F(AdvanceTransfers, TravelWithRowsPaymentsAndSourcesOfTheListedCustomersOnly)
{
    // Only Z2 has this customer, so neither Z1 nor the card of its customer 25063677 may arrive.
    save(Poh3::icoodb == "45274649");
    importPackage(receiver.company, advances, read(), {});
    EXPECT_EQ(receiver.paid(), "Z2 500; Z9 0");
    const Record advance = receiver.advance("Z2");
    EXPECT_EQ(advance[Poh3::kcs], 2420_d);
    EXPECT_EQ(receiver.db.rowsOf(Poh3r::table(), advance.id()).at(0)[Poh3r::kcs], 2000_d);
    EXPECT_EQ(receiver.db.rowsOf(Poh3z::table(), advance.id()).at(0)[Poh3z::objednavky], "OPZ2");
    // The receiver had no card for this customer before, so the one found here was made by the
    // import.
    EXPECT_EQ(receiver.db.first(Cisico::ico == "45274649").value()[Cisico::censkup], "1");
    EXPECT_EQ(receiver.db.count(Cisico::ico == "25063677"), 0);
}

TEST_F(AdvanceTransfers, AnAdvanceInvoiceKeepsItsNumberAndHasTheAmountsThatItsPackageLacksCompleted)
{
    save();
    Package package = read();
    // Clears the derived amounts in the package only; the sender's records keep them and serve as
    // the expected values below.
    for (Record& advance : package[Poh3::table()])
        advance.clearKept(derivedInvoiceAmounts());
    importPackage(receiver.company, advances, package, {});
    for (const QString number : {"Z1", "Z2"}) {
        SCOPED_TRACE(number.toStdString());
        const Record sent = sender.advance(number);
        const Record arrived = receiver.advance(number);
        for (const AnyColumn& amount : derivedInvoiceAmounts()) {
            // The list of amounts is not written for Poh3 alone, so a column that the record does
            // not have is skipped.
            if (sent.has(amount)) {
                EXPECT_EQ(arrived.value(amount), sent.value(amount)) << amount.name().toStdString();
            }
        }
    }
}

TEST_F(AdvanceTransfers, WithoutPairingAPaidAdvanceInvoiceArrivesUnpaid)
{
    save();
    importPackage(receiver.company, advances, read(), {.Prihr_Neparuj = true});
    EXPECT_EQ(receiver.paid(), "Z1 0; Z2 0; Z9 0");
    // Z9 was issued without a payment, so the count over the whole table must be zero.
    EXPECT_EQ(receiver.db.count(Poh3p::table()), 0);
}

TEST_F(TaxRecordAdvanceTransfers, ArePostedAnewLeavingTheJournalHereAsItWas)
{
    // Both companies numbered their journal documents from the same start, so the sender's ids name ours.
    const Record own = receiver.advance("Z9");
    // Without a journal document of its own, Z9 would have no posting to lose and the comparison
    // below would prove nothing.
    ASSERT_NE(own[Poh3::id_denik], 0);
    const QString ownPosting = receiver.postingOf(own);
    save();
    importPackage(receiver.company, advances, read(), {});

    EXPECT_EQ(receiver.postingOf(receiver.advance("Z9")), ownPosting);
    const Record arrived = receiver.advance("Z1");
    EXPECT_NE(arrived[Poh3::id_denik], 0);
    EXPECT_NE(arrived[Poh3::id_denik], own[Poh3::id_denik]);
    // The ids of journal documents belong to each company, so the postings are compared by their
    // text of accounts or columns and amounts.
    EXPECT_EQ(receiver.postingOf(arrived), sender.postingOf(sender.advance("Z1")));
}

/// Marks the first record of a DBF file as deleted.
void deleteFirstRecord(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(12);
    // Bytes 8 and 9 of a DBF header hold its length, low byte first: 0x61 and 0x01 give 97 + 256 =
    // 353. The casts to quint8 keep a byte above 127 from turning negative. The first record
    // starts right behind the header, and its first byte is the deletion flag, where "*" means
    // deleted.
    const int headerLength = quint8(header[8]) | quint8(header[9]) << 8;
    file.seek(headerLength);
    file.write("*");
}

TEST_F(AdvanceTransfers, ThePaymentUpdateTakesThePaidStateAndIgnoresWhatThePackageDeleted)
{
    save();
    // Importing without pairing leaves Z1 and Z2 here unpaid, so any paid amount seen later comes
    // from the update.
    importPackage(receiver.company, advances, read(), {.Prihr_Neparuj = true});
    const Id ours = receiver.advance("Z2").id();
    save();
    // The mark has to go on after the package is saved and before it is read again.
    deleteFirstRecord(*findFile(folder.path(), packageFileName(Poh3::table())));

    aktzapl(receiver.company, advances, read(DeletedRecords::Skipped));
    // The deleted first record was that of Z1, so its 1210 is not taken over, while Z2 gets its
    // 500.
    EXPECT_EQ(receiver.paid(), "Z1 0; Z2 500; Z9 0");
    const Records payments = receiver.db.rowsOf(Poh3p::table(), ours);
    ASSERT_EQ(payments.size(), 1);
    EXPECT_EQ(payments[0][Poh3p::zaplkcs], 500_d);
    // Still Z1, Z2 and Z9: the update changes invoices that are here and adds none.
    EXPECT_EQ(receiver.db.count(Poh3::table()), 3);
}

} // namespace
} // namespace kolt
