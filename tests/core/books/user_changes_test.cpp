/*
 * Checks that the functions which save and delete documents judge the user they are given by his
 * level, the document's age and his cash registers. Most tests store a document on behalf of a
 * run, move the working date on, log in a user with limited rights and try again in his name. They
 * compare the refusal's whole text and then look in the database to see that nothing changed. The
 * order matters: the document has to be stored before the date moves and the limited user comes
 * in. Some refusals do not depend on the user at all and meet a run as well.
 */
#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/invoice/storing.h"
#include "books/ledger/journal_entry.h"
#include "books/money/amounts.h"
#include "books/money/tax_advance_payments.h"
#include "company/keys/restrictions.h"
#include "company/passwords.h"
#include "company/users.h"
#include "schema/advances.h"
#include "schema/cash.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/system.h"

namespace kolt {
namespace {

const QString onlyToday = "Vaše přístupová práva povolují opravovat pouze dnešní zápisy.";

/// A clerk whose rights are set in the register's area, who saves and deletes through the books' roads as the
/// register's window does: naming himself, so that the road judges him, whoever called it.
struct UserChanges : testing::Test, Bookkeeper {
    /// Logs in a user with this level in the area, restricted to the cash registers listed, if any.
    void logInAs(const QString& area, int level, const QString& cashRegisters = {})
    {
        UserAccount account;
        account.record.set(Vrkuser::jmeno, "Eva");
        account.newPassword = "heslo";
        account.levels[area] = level;
        if (!cashRegisters.isEmpty()) {
            // A restriction takes two keys: one says that only listed registers are open, the
            // other holds the list. With no list given neither is set.
            account.restrictions[&nVrkPokladny.info()] = static_cast<int>(Restriction::OnlyListed);
            account.restrictions[&cVrkPokladny.info()] = cashRegisters;
        }
        // The account has to be stored before the login, because authenticate looks the name and
        // password up in the database; value() throws if it finds no match.
        saveUser(company, account);
        company.logIn(authenticate(db, "Eva", "heslo").value());
    }

    /// The working day moves on by a day, so that what was saved today is yesterday's.
    void nextDay() { company.oMojeAplikace.dDatum = company.workingDate() + 1; }

    MoneyDocument moneyDocument(PayingDocument& document)
    {
        // The bundle works on the caller's head and rows: the id that a write gives is read from
        // document.head afterwards. It is built anew for each call.
        return {company,       bookOf(document.head),    document.head,
                document.rows, askingUser(company.oMsg), showingUser(company.oMsg)};
    }
};

TEST_F(UserChanges, AnInvoiceTooOldForTheUserIsRefusedByTheRoadAndARunStillSavesIt)
{
    Record invoice = newInvoice();
    saveInvoice(invoice, {invoiceRow(1000)});
    nextDay();
    logInAs("Poh1", level::editToday);

    invoice.set(Poh1::predmet, "Jedna");
    // What brings the refusal is the DocumentUser argument, not the login: Eva is still logged in
    // for the save below, which leaves the argument out and goes through.
    EXPECT_EQ(errorOf([&] { saveInvoice(invoice, {invoiceRow(1000)}, {}, DocumentUser{"Poh1"}); }), onlyToday);
    EXPECT_EQ(stored(invoice)[Poh1::predmet], "");

    // A run names no user: its own rules decide what it may change.
    saveInvoice(invoice, {invoiceRow(1000)});
    EXPECT_EQ(stored(invoice)[Poh1::predmet], "Jedna");
}

TEST_F(UserChanges, ACashDocumentOfAnotherCashRegisterIsNeitherSavedNorDeleted)
{
    Record header = newMoneyHeader(cashBook(), "PP");
    setPlainAmount(header, 500, 500);
    PayingDocument document{header};
    writeMoneyDocument(moneyDocument(document), SavedBy::run());
    // The level is the full one, so only the list of cash registers can refuse her; the document
    // lies in a register other than 2.
    logInAs("Poklad", level::all, "2");

    const QString refused = "Do této pokladny nemáte povolen přístup!";
    document.head.set(Poklad::obsah, "Jinam");
    EXPECT_EQ(errorOf([&] { writeMoneyDocument(moneyDocument(document), DocumentUser{"Poklad"}); }), refused);
    // Deleting goes by its own function, which has to make the same check of the register as the
    // save does.
    EXPECT_EQ(errorOf([&] { deleteMoneyDocument(company, cashBook(), document.head.id(), DocumentUser{"Poklad"}); }),
              refused);
    EXPECT_EQ(stored(document.head)[Poklad::obsah], "");
}

TEST_F(UserChanges, AMoneyDocumentTooOldToEditIsStillDeleted)
{
    PayingDocument document = newPayment();
    document.rows.push_back(Record(Uct5r::table()).set(Uct5r::kcs, 300));
    savePayment(document);
    nextDay();
    logInAs("Uct5", level::editToday);
    EXPECT_EQ(errorOf([&] { writeMoneyDocument(moneyDocument(document), DocumentUser{"Uct5"}); }), onlyToday);
    // Age stops the edit but not the deletion here, unlike with invoices and other receivables,
    // whose tests expect a deletion to be refused for age too. A change that makes the rule the
    // same for all of them would fail here.
    deleteMoneyDocument(company, generalDocuments(), document.head.id(), DocumentUser{"Uct5"});
    EXPECT_FALSE(db.exists(Uct5::table()));
}

TEST_F(UserChanges, AnOtherReceivableTooOldForTheUserIsNeitherSavedNorDeleted)
{
    const PayableRegister& register_ = *payableRegisterOf(Poh2::table());
    db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677"));
    Record header(register_.documents);
    header.set(field::druh, "OV").set(register_.ico, "25063677").set(register_.partner, "Alfa s.r.o.");
    for (const auto& date : {field::datum, field::pripad, field::splatnost, field::vystavena})
        setIfKept(header, date, company.workingDate());
    header.set(field::foruhr, "Převodem").set(field::kcs, 700);
    Records payments;
    // The document refers to header rather than copying it, so the id given by the first write
    // reaches header, and the new amount set below is what the second write is offered.
    const DebtDocument document{company, register_, header, payments, false, {}, {}, preferredAnswers()};
    writeDebtDocument(document, SavedBy::run());
    nextDay();
    logInAs("Poh2", level::editToday);

    header.set(field::kcs, 800);
    EXPECT_EQ(errorOf([&] { writeDebtDocument(document, DocumentUser{"Poh2"}); }), onlyToday);
    // The stored amount is still the 700 of the first write, not the 800 that was refused.
    EXPECT_EQ(stored(header)[field::kcs], Decimal(700));
    // Only the archive deletes the register's documents.
    const DebtDocument archived{company, register_, header, payments, true};
    // The flag of the archive lets the deletion get as far as the rule of age, so the message
    // expected is the one about today's entries.
    EXPECT_EQ(errorOf([&] { deleteDebtDocument(archived, DocumentUser{"Poh2"}); }), onlyToday);
    EXPECT_TRUE(db.exists(Poh2::table()));
}

TEST_F(UserChanges, AnInvoiceTooOldForTheUserIsNotDeletedByTheRoadAndARunDeletesIt)
{
    Record invoice = newInvoice();
    saveInvoice(invoice, {invoiceRow(1000)});
    nextDay();
    logInAs("Poh1", level::editToday);

    // The lists are left empty although the stored invoice has a row; the run deletes the invoice
    // and its posting all the same.
    Records rows, payments, sources, retentions, deductions;
    const InvoiceDocument document{company,   issuedInvoiceProfile(), invoice, rows, payments, sources, retentions,
                                   deductions};
    EXPECT_EQ(errorOf([&] { deleteInvoice(document, DocumentUser{"Poh1"}); }), onlyToday);
    EXPECT_TRUE(db.exists(Poh1::table()));
    deleteInvoice(document, SavedBy::run());
    EXPECT_FALSE(db.exists(Poh1::table()));
    EXPECT_FALSE(db.exists(Uct2::table())); // its posting went with it
}

/// The journal's window refuses these in the same words (the stories of the journal's archive).
TEST_F(UserChanges, ATypedJournalDocumentIsJudgedByTheJournalsChecksAndItsRuleOfAge)
{
    Record head(Uct2c::table());
    head.set(Uct2::datum, company.workingDate()).set(Uct2::obdobi, "03").set(Uct2::datpripad, company.workingDate());
    JournalDocument document{head, {}};
    // The missing number is refused even to a run, so this check belongs to the document and not
    // to the rights of a user.
    EXPECT_EQ(errorOf([&] { writeJournalDocument(company, document, SavedBy::run()); }),
              "Číslo dokladu musí být vyplněno!");
    document.head.set(Uct2::doklad, "ID1");
    writeJournalDocument(company, document, SavedBy::run());
    // The test sets no such value itself, yet the stored head has it true.
    EXPECT_TRUE(stored(document.head)[Uct2::rucne]);

    // A whole month is added because this level allows changes within the current month: a single
    // day could leave the date in the same month and the edit would be allowed.
    company.oMojeAplikace.dDatum = company.workingDate().addMonths(1);
    logInAs("Uct", level::editThisMonth);
    document.head.set(Uct2::obsah, "Jinak");
    EXPECT_EQ(errorOf([&] { writeJournalDocument(company, document, DocumentUser{"Uct"}); }),
              "Vaše přístupová práva povolují opravovat pouze zápisy z aktuálního měsíce.");
    EXPECT_EQ(stored(document.head)[Uct2::obsah], "");
}

// Every road refuses a new document to a user whose level in the register does not reach creating one, whoever calls
// it, as the window refuses him the new record.
TEST_F(UserChanges, ANewDocumentIsRefusedToAUserWhoMayNotCreateOneOnEveryRoad)
{
    const QString refused = "V této evidenci nemáte právo vytvářet doklady!";
    UserAccount reader;
    reader.record.set(Vrkuser::jmeno, "Čtenář");
    reader.newPassword = "heslo";
    // The reader gets the level in all four areas, so each refusal below comes from a level that
    // is known but too low.
    for (const char* area : {"Poh1", "Uct5", "Poh2", "Uct"})
        reader.levels[area] = level::read;
    saveUser(company, reader);
    company.logIn(authenticate(db, "Čtenář", "heslo").value());
    Record invoice = newInvoice();
    EXPECT_EQ(errorOf([&] { saveInvoice(invoice, {invoiceRow(1000)}, {}, DocumentUser{"Poh1"}); }), refused);

    PayingDocument payment = newPayment();
    payment.rows.push_back(Record(Uct5r::table()).set(Uct5r::kcs, 300));
    EXPECT_EQ(errorOf([&] { writeMoneyDocument(moneyDocument(payment), DocumentUser{"Uct5"}); }), refused);

    const PayableRegister& others = *payableRegisterOf(Poh2::table());
    // This debt has no dates and no partner, which the earlier test fills in. Expecting the
    // message about rights means that the right to create is judged before anything complains of
    // those.
    Record debt(others.documents);
    debt.set(field::druh, "OV").set(field::kcs, 700);
    Records payments;
    EXPECT_EQ(errorOf([&] {
                  writeDebtDocument({company, others, debt, payments, false, {}, {}, preferredAnswers()},
                                    DocumentUser{"Poh2"});
              }),
              refused);

    JournalDocument typed{Record(Uct2::table())
                              .set(Uct2::doklad, "UD1")
                              .set(Uct2::datum, company.workingDate())
                              .set(Uct2::datpripad, company.workingDate())
                              .set(Uct2::obdobi, "03")};
    EXPECT_EQ(errorOf([&] { writeJournalDocument(company, typed, DocumentUser{"Uct"}); }), refused);
    // None of the four refused documents may leave a row behind; the table's name in the message
    // tells which one did.
    for (const Table* table : {&Poh1::table(), &Uct5::table(), &Poh2::table(), &Uct2::table()})
        EXPECT_EQ(db.count(*table), 0) << table->name().toStdString();
}

/// The register of tax advances refuses it in the same words (the story of a tax advance of a payment).
TEST_F(UserChanges, ATaxAdvanceThatAnInvoiceDeductsIsNotDeletedByItsRoad)
{
    const Id advance = db.insert(Record(Danzal::table()).set(Danzal::doklad, "ZD1").set(Danzal::kcs, 1210));
    Record invoice = newInvoice();
    saveInvoice(invoice, {invoiceRow(1000)});
    // This row alone ties the advance to the invoice, and it is what the deletion has to look for.
    db.insert(Record(Poh1dz::table()).set(Poh1dz::id_hlava, invoice.id()).set(Poh1dz::id_danzal, advance));
    // The caller is a run, so the refusal protects the invoice's deduction whoever asks, and has
    // nothing to do with rights.
    EXPECT_EQ(errorOf([&] { deleteTaxAdvance(company, advance, SavedBy::run()); }),
              "Daňovou zálohu nelze vymazat, je odečtena na faktuře!");
    EXPECT_TRUE(db.find(Danzal::table(), advance).has_value());

    // Once the tie is gone the same call succeeds, though the invoice itself is still there.
    db.remove(Poh1dz::id_danzal == advance);
    deleteTaxAdvance(company, advance, SavedBy::run());
    EXPECT_FALSE(db.find(Danzal::table(), advance).has_value());
}

} // namespace
} // namespace kolt
