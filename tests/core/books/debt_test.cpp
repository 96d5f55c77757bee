/*
 * Takes receivables, payables and advance invoices through their whole life: checking, saving,
 * posting, payment, correction and deletion. A test calls begin() to choose the register and fill
 * header, then save() or writeDebtDocument, and after a payment reopen(), since the payment
 * changes the stored row and not the header in hand. Failure tests repeat an action with one
 * statement after another failing and compare the whole database and the entries with their state
 * before. Later tests pin down the wording, stages and order of the checks, which are separate
 * from the write itself.
 */
#include "bookkeeper.h"
#include "books/debt/debt_checks.h"
#include "books/debt/document.h"
#include "schema/advances.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "store/locks.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

// The one partner the fixture stores; documents refer to it and credit() reads its balance.
const QString partnerIco = "25063677";

/// Receivables and payables saved without a window, as imports and runs save them.
struct DebtSave : testing::Test, Bookkeeper {
    // Every test starts with a credit of 5000, the figure from which the expected balances are
    // counted.
    explicit DebtSave(Edition edition = FullBooks) : Bookkeeper(edition)
    {
        db.insert(Record(Cisico::table()).set(Cisico::ico, partnerIco).set(Cisico::kredityp, 5000));
    }

    /// A new document of the register, of the working day, in crowns.
    void begin(const PayableRegister& register_, const QString& kind, const Decimal& amount)
    {
        // Only the address is kept, so the register must outlive the test's use of it. document(),
        // reopen(), save() and pay() all go through this pointer.
        payable = &register_;
        header = Record(register_.documents);
        // The columns for the partner's number and name differ between registers, so they are
        // taken from the register.
        header.set(field::druh, kind).set(register_.ico, partnerIco).set(register_.partner, "Alfa s.r.o.");
        // Registers keep different dates, for instance the day of receipt on payables, so a date
        // is set only where the table has its column.
        for (const auto& date : {field::datum, field::pripad, field::splatnost, field::vystavena, field::dosla})
            setIfKept(header, date, company.workingDate());
        header.set(field::foruhr, "Převodem").set(field::kcs, amount);
        // Otherwise the payments of the previous document would travel along with the new one.
        payments.clear();
    }

    DebtDocument document(bool archive = false)
    {
        // Assembled at each call, so a test that replaces answerer changes how the next document's
        // questions are answered.
        return {company, *payable, header, payments, archive, {}, {}, answerer};
    }

    void save()
    {
        // The write does not repeat these checks, so they are run first and must find nothing. A
        // refusal marks the test as failed but does not stop the write.
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)), QStringList());
        writeDebtDocument(document(), SavedBy::run());
        EXPECT_EQ(breaches(), "");
    }

    /// Reads the document back as a window would begin to edit it.
    void reopen()
    {
        // The id in the header finds the row, so the document must have been saved. Both parts are
        // read again because a payment writes paid amounts that the header in hand does not have.
        header = stored(header);
        payments = db.rowsOf(payable->payments, header.id());
    }

    /// Whoever saves lets a document go without its variable symbol.
    Answerer answerer = preferredAnswers();

    Decimal credit() { return (*db.first(Cisico::ico == partnerIco))[Cisico::kredityp]; }

    /// Pays it by a general document, as a bookkeeper would.
    PayingDocument pay(const Decimal& amount)
    {
        // Money comes in for a receivable, "P", and goes out for a payable, "V".
        PayingDocument payment = newPayment(payable->isReceivable() ? "P" : "V");
        payment.rows = {rowPaying(header, amount)};
        savePayment(payment);
        return payment;
    }

    Records everything()
    {
        // A snapshot of all tables. The order by id makes two snapshots of unchanged books equal
        // row by row.
        Records all;
        for (const Table* table : db.tables())
            std::ranges::move(db.select(Query(*table).orderBy(idColumn)), std::back_inserter(all));
        return all;
    }

    /// Runs the action with its first statement failing, then its second, and so on until it succeeds; after each
    /// failure the books and the document must be as they were.
    void failEachStatement(const char* what, const std::function<void()>& action)
    {
        // The header goes in front of its payments. The function is called again after each
        // failure, so it reads the entries as they are then and not as they were at the start.
        failEachStatement(what, action, [this] {
            Records entries = payments;
            entries.insert(entries.begin(), header);
            return entries;
        });
    }

    /// The same for a document whose entries are these.
    void failEachStatement(const char* what, const std::function<void()>& action,
                           const std::function<Records()>& entries)
    {
        SCOPED_TRACE(what);
        // Both snapshots are taken before the first attempt. Entries matter as much as tables: an
        // id or number left in the header by a failed attempt would make the next attempt work on
        // a different document.
        const Records before = everything();
        const Records entered = entries();
        // The namespace is written out because the member functions of the same name hide the free
        // one. The last attempt succeeds, so after this call the action has taken effect and
        // callers can read its result.
        const int failed = kolt::failEachStatement(db, action, [&] {
            ASSERT_EQ(everything(), before);
            ASSERT_EQ(entries(), entered);
        });
        // Guards against an empty success: an action that issued no statement would pass the
        // comparisons without having tested anything.
        EXPECT_GT(failed, 0) << "no statement was ever failed";
        EXPECT_EQ(breaches(), "");
    }

    // Null until begin() or the test itself sets it; the helpers that use it must not be called
    // earlier.
    const PayableRegister* payable = nullptr;
    // A record needs a table, so it starts with one that begin() replaces.
    Record header{Poh2::table()};
    Records payments;
};

// The same helpers on the tax records edition, chosen by a derived class because a fixture is
// created without arguments.
struct TaxRecordDebtSave : DebtSave {
    TaxRecordDebtSave() : DebtSave(TaxRecords) {}
};

TEST_F(DebtSave, AReceivableAndAPayableAreNumberedPostedPaidCorrectedAndDeletedByTheirRules)
{
    // Describes one register by what sets it apart: its accounts before and after the correction,
    // and whether it draws on the partner's credit.
    struct Case {
        const Table& documents;
        QString kind;
        QString posted;
        QString corrected;
        bool drawsCredit;
    };
    const Case cases[] = {
        {Poh2::table(), "OV", "315000/648000 1000", "315000/648000 1200", true},
        {Zav2::table(), "OP", "548000/325000 1000", "548000/325000 1200", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.documents.name().toStdString());
        begin(*payableRegisterOf(each.documents), each.kind, 1000);
        save();
        const Record saved = stored(header);
        EXPECT_FALSE(saved[field::doklad].isEmpty());
        // A receivable takes its own number as its variable symbol. A payable keeps the symbol
        // empty, and the save goes through because the default answerer accepts that.
        EXPECT_EQ(saved[field::variabil], payable->isReceivable() ? saved[field::doklad] : QString());
        EXPECT_EQ(postingOf(header), each.posted);
        // An open receivable of 1000 lowers the credit from 5000 to 4000; a payable leaves it
        // alone.
        EXPECT_EQ(credit(), each.drawsCredit ? 4000 : 5000);

        PayingDocument payment = pay(1000);
        EXPECT_TRUE(stored(header)[field::zaplaceno]);
        // Paid in full, the receivable gives its 1000 back.
        EXPECT_EQ(credit(), 5000);

        // A correction keeps the payment, is no longer paid and is posted anew.
        reopen();
        // Raising the amount above the 1000 already paid leaves 200 open, so the document is no
        // longer paid and the credit falls to 5000 - 200 = 4800.
        header.set(field::kcs, 1200);
        save();
        const Record corrected = stored(header);
        EXPECT_EQ(corrected[field::doklad], saved[field::doklad]);
        EXPECT_EQ(corrected[field::zaplkcs], 1000);
        EXPECT_FALSE(corrected[field::zaplaceno]);
        // The corrected amount replaces the old posting; the 1000 does not remain beside the 1200.
        EXPECT_EQ(postingOf(header), each.corrected);
        EXPECT_EQ(credit(), each.drawsCredit ? 4800 : 5000);

        // Neither a paid one nor one outside the archive is deleted; in the archive its posting and credit go too.
        reopen();
        // Recorded payments block the deletion even in the archive, so the payment has to be
        // deleted first.
        EXPECT_EQ(errorOf([&] { deleteDebtDocument(document(true), SavedBy::run()); }),
                  "Doklad má zapsané platby, a proto ho nelze vymazat.");
        deletePayment(payment);
        // Deleting the payment changed the stored document, so it is read again before the next
        // attempt.
        reopen();
        EXPECT_NE(errorOf([&] { deleteDebtDocument(document(false), SavedBy::run()); }), "");
        deleteDebtDocument(document(true), SavedBy::run());
        EXPECT_FALSE(db.find(each.documents, header.id()));
        // Nothing is left in the journal, neither from the document nor from its payment. The next
        // case therefore starts from empty books and full credit.
        EXPECT_EQ(db.count(Uct2::table()), 0);
        EXPECT_EQ(credit(), 5000);
        EXPECT_EQ(breaches(), "");
    }
}

TEST_F(DebtSave, AFailedSaveOrDeletionChangesNeitherTheBooksNorTheEntries)
{
    // One receivable and one payable register go through the same three actions: first save,
    // correction and deletion.
    for (const Table* documents : {&Poh2::table(), &Zav2::table()}) {
        SCOPED_TRACE(documents->name().toStdString());
        begin(*payableRegisterOf(*documents), *documents == Poh2::table() ? "OV" : "OP", 700);
        // Written without the checks, so that only the statements of the write itself are made to
        // fail.
        failEachStatement("a new document", [&] { writeDebtDocument(document(), SavedBy::run()); });
        const Record saved = stored(header);
        EXPECT_EQ(saved[field::kcs], 700);
        EXPECT_EQ(postingOf(saved).isEmpty(), false);

        pay(300);
        // Without this the correction would start from a header that knows nothing of the payment
        // of 300.
        reopen();
        header.set(field::kcs, 900);
        failEachStatement("a correction of a paid document", [&] { writeDebtDocument(document(), SavedBy::run()); });
        EXPECT_EQ(stored(header)[field::kcs], 900);
        // The correction to 900 must carry the paid amount over unchanged.
        EXPECT_EQ(stored(header)[field::zaplkcs], 300);

        // A new document is used for the deletion because the one above has a payment, which would
        // have it refused.
        begin(*payable, header[field::druh], 100);
        writeDebtDocument(document(), SavedBy::run());
        // Documents of these two registers are deleted only in the archive, hence the true.
        failEachStatement("a deletion", [&] { deleteDebtDocument(document(true), SavedBy::run()); });
        EXPECT_FALSE(db.find(*documents, header.id()));
    }
}

TEST_F(TaxRecordDebtSave, AReceivedAdvanceInvoiceIsPostedPaidCorrectedAndDeletedOnlyCancelled)
{
    begin(*payableRegisterOf(Zav3::table()), "FZP", 1210);
    // The amounts are entered twice, in crowns and in the document's currency. With the currency
    // CZK and a rate of 1 both sets agree: 1000 + 210 = 1210.
    header.set(Zav3::mena, "CZK").set(Zav3::kurz, 1).set(Zav3::castka, 1210).set(Zav3::ex, "D1");
    header.set(Zav3::narok, "1").set(Zav3::zaklad22, 1000).set(Zav3::dan22, 210);
    header.set(Zav3::zaklad22c, 1000).set(Zav3::dan22c, 210);
    failEachStatement("a new advance invoice", [&] { writeDebtDocument(document(), SavedBy::run()); });
    const Record saved = stored(header);
    EXPECT_FALSE(saved[Zav3::doklad].isEmpty());
    EXPECT_NE(saved[Zav3::id_denik], 0);
    // Kept for comparison after the correction, which must not alter it.
    const QString posted = postingOf(saved);
    EXPECT_FALSE(posted.isEmpty());

    PayingDocument payment = pay(1210);
    EXPECT_TRUE(stored(header)[Zav3::zaplaceno]);

    reopen();
    // Only the note changes, so neither the paid flag nor the posting may move, although the
    // document is written as a whole.
    header.set(Zav3::poznamka, "Opraveno");
    failEachStatement("a correction of a paid advance invoice", [&] { writeDebtDocument(document(), SavedBy::run()); });
    EXPECT_EQ(stored(header)[Zav3::poznamka], "Opraveno");
    EXPECT_TRUE(stored(header)[Zav3::zaplaceno]);
    EXPECT_EQ(postingOf(header), posted);

    deletePayment(payment);
    reopen();
    // This register looks at cancellation, not at the archive: document() is passed without the
    // archive flag both here and in the deletion that succeeds.
    EXPECT_EQ(errorOf([&] { deleteDebtDocument(document(), SavedBy::run()); }),
              "Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!");
    header.set(Zav3::zrusena, true);
    writeDebtDocument(document(), SavedBy::run());
    failEachStatement("a deletion of a cancelled advance invoice",
                      [&] { deleteDebtDocument(document(), SavedBy::run()); });
    EXPECT_FALSE(db.find(Zav3::table(), header.id()));
    // The rows that the document and its payment left in this table are gone as well.
    EXPECT_EQ(db.count(Uct9::table()), 0);
}

TEST_F(TaxRecordDebtSave, AFailedCorrectionOfAnIssuedAdvanceInvoiceChangesNothing)
{
    // Issued advance invoices are saved through writeInvoice and have rows of their own, so this
    // test keeps its entries in local variables instead of the fixture's.
    const InvoiceProfile& profile = issuedAdvanceProfile();
    Record advance(Poh3::table());
    advance.set(Poh3::druh, "FZV").set(Poh3::ex, "D1").set(Poh3::mena, "CZK").set(Poh3::kurz, 1);
    advance.set(Poh3::typfa, TypZalohy::Textova).set(Poh3::foruhr, "Převodem").set(Poh3::icoodb, partnerIco);
    for (const auto& date : {Poh3::datum, Poh3::vystavena, Poh3::splatnost})
        advance.set(date, company.workingDate());
    Records rows{Record(Poh3r::table()).set(Poh3r::kcs, 1000).set(Poh3r::dan, "21").set(Poh3r::nazev, "Záloha")};
    Records none, advancePayments;
    // Captures by reference, so each call sees the current header, rows and payments, also after
    // they have been replaced by the stored ones.
    const auto invoice = [&] {
        return InvoiceDocument{company, profile, advance, rows, advancePayments, none, none, none, preferredAnswers()};
    };
    const auto write = [&] {
        // The locks last for one attempt and are gone before the next, so a failed write can't
        // stand in the way of its repetition.
        Locks locks(db);
        writeInvoice(invoice(), SavedBy::run(), {.locks = &locks});
    };
    // The row holds only its net 1000 and the rate 21; totalling brings the invoice to 1210 and
    // must come before the write.
    totalInvoice(invoice());
    write();
    // pay() works from these two members, which begin() would otherwise have set.
    payable = payableRegisterOf(Poh3::table());
    header = advance;
    // Half of 1210, so the invoice stays partly paid.
    pay(605);

    // Reads everything back before correcting, because the payment has changed the stored invoice.
    StoredInvoice stored = *storedInvoice(db, profile, advance.id());
    advance = stored.header;
    rows = stored.rows;
    advancePayments = stored.payments;
    // Adds 200 and 42 of tax, which raises the total from 1210 to 1452.
    rows.push_back(Record(Poh3r::table()).set(Poh3r::kcs, 200).set(Poh3r::dan, "21").set(Poh3r::nazev, "Doplatek"));
    totalInvoice(invoice());
    // Uses the variant that is told the entries, since the default one would watch the fixture's
    // header and payments and miss the rows changed here.
    failEachStatement("a correction of a paid issued advance invoice", write, [&] {
        Records entries = rows;
        entries.push_back(advance);
        std::ranges::copy(advancePayments, std::back_inserter(entries));
        return entries;
    });
    // The local variable stored hides the fixture's function, hence this->.
    const Record corrected = this->stored(advance);
    EXPECT_EQ(corrected[Poh3::kcs], 1452);
    EXPECT_EQ(corrected[Poh3::zaplkcs], 605);
    // 605 of 1452 is paid, so the flag stays off.
    EXPECT_FALSE(corrected[Poh3::zaplaceno]);
    EXPECT_EQ(db.rowsOf(Poh3r::table(), advance.id()).size(), 2u);
}

TEST_F(DebtSave, RefusesWhatItsWindowWouldRefuseInItsWords)
{
    // Spoil damages one thing in an otherwise valid document, and refused is the single message
    // expected for it.
    struct Case {
        const Table& documents;
        QString kind;
        std::function<void(Record&)> spoil;
        QString refused;
    };
    // The column is captured by value because the returned function runs later, when the helper's
    // parameters no longer exist. The same holds for set below.
    const auto clear = [](const AnyColumn& column) { return [column](Record& debt) { debt.clear({column}); }; };
    const auto set = [](const Column<QString>& column, const QString& value) {
        return [column, value](Record& debt) { debt.set(column, value); };
    };
    const Case cases[] = {
        {Poh2::table(), "OV", clear(field::splatnost), "Datum splatnosti pohledávky nemůže být prázdné!"},
        {Zav2::table(), "OP", clear(field::splatnost), "Datum splatnosti závazku nemůže být prázdné!"},
        {Poh2::table(), "OV", set(field::druh, "OP"), "Druh dokladu nebyl nalezen v Dokladové řadě!"},
        {Poh2::table(), "OV", set(field::ico, "12345678"), "Dlužník nebyl nalezen v Číselníku organizací!"},
        {Zav2::table(), "OP", set(field::stred, "ZZZ"), "Středisko nebylo nalezeno v Seznamu středisek!"},
        {Zav3::table(), "FZP", set(field::narok, "4"),
         "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"},
        {Zav3::table(), "FZP", clear(field::dosla), "Datum dojítí nemůže být prázdné!"},
        {Zav3::table(), "FZP", set(field::zakazka, "Z9"), "Zakázka nebyla nalezena v Evidenci zakázek!"},
        {Zav1::table(), "FP", clear(Zav1::nazdod), "Název firmy musí být vyplněn!"},
    };
    for (const Case& each : cases) {
        begin(*payableRegisterOf(each.documents), each.kind, 100);
        // Registers of tax documents also need a type and a deduction claim to pass; the others
        // have no such columns and are left as they are.
        setIfKept(header, field::ex, "D1");
        setIfKept(header, field::narok, "1");
        // The document must pass before it is spoiled, so that the one refusal afterwards is known
        // to come from the damage.
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)), QStringList())
            << each.refused.toStdString();
        each.spoil(header);
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)), QStringList{each.refused});
    }
    // The claim is the window's last check, after its questions.
    begin(*payableRegisterOf(Zav3::table()), "", 100);
    // Both the kind and the claim are missing now. Each stage must report only its own gap: the
    // kind before the questions, the claim after them.
    header.set(field::ex, "D1");
    EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true, DebtChecking::BeforeQuestions)),
              QStringList{"Druh dokladu nemůže být prázdný!"});
    EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true, DebtChecking::AfterQuestions)),
              QStringList{"Nárok na odpočet DPH musí být vyplněn!"});
}

// A payable without its variable symbol is saved only where whoever saves it says so, asked only once the checks
// before the question have passed, and never in the archive; a receivable is not asked.
TEST_F(DebtSave, AsksWhetherToSaveAPayableWithoutItsVariableSymbol)
{
    const QString question = "Nemáte vyplněný Variabilní symbol. Přejete si uložit?";
    // The receivable is included to show that an empty symbol raises no question there.
    const struct {
        const Table& documents;
        const char* kind;
        bool asked;
    } registers[] = {{Zav2::table(), "OP", true}, {Zav3::table(), "FZP", true}, {Poh2::table(), "OV", false}};
    for (const auto& each : registers) {
        SCOPED_TRACE(each.documents.name().toStdString());
        begin(*payableRegisterOf(each.documents), each.kind, 100);
        setIfKept(header, field::ex, "D1");
        setIfKept(header, field::narok, "1");
        QStringList askedOf;
        // Notes each question and then gives the opposite of the preferred answer. Declining turns
        // the question's own text into the refusal.
        answerer = [&](const QString& text, bool preferYes, const QString&) {
            askedOf << text;
            return !preferYes;
        };
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)),
                  each.asked ? QStringList{question} : QStringList());
        EXPECT_EQ(askedOf, each.asked ? QStringList{question} : QStringList());
        // Only the absence of the question is checked, since an archive document may be refused
        // for other reasons.
        EXPECT_FALSE(textsOf(debtRefusals(document(true), kindsOf(*payable), true)).contains(question));
        // An answerer that refuses questions has the same effect as one that declines: the
        // question comes back as a refusal.
        answerer = refusingQuestions();
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)),
                  each.asked ? QStringList{question} : QStringList());
        // With the form of payment missing, an earlier check fails and the question is not
        // reached, so its text is absent although the symbol is still empty.
        header.clear({field::foruhr});
        askedOf.clear();
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)),
                  QStringList{"Forma úhrady musí být vyplněna!"});
        // Once the symbol is filled in there is nothing to ask, so even the refusing answerer lets
        // the document through.
        header.set(field::foruhr, "Převodem").set(field::variabil, "2026015");
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)), QStringList());
    }
}

// A second advance invoice of the supplier with the same variable symbol is told as it is typed, and refused by an
// import; the save itself does not check it.
TEST_F(DebtSave, TellsASecondDocumentOfThePartnerWithTheSameSymbol)
{
    // This invoice is stored; the next one, with the same supplier and symbol, is only typed and
    // never saved.
    begin(*payableRegisterOf(Zav3::table()), "FZP", 100);
    header.set(field::ex, "D1").set(field::narok, "1").set(field::variabil, "555");
    save();
    begin(*payableRegisterOf(Zav3::table()), "FZP", 200);
    header.set(field::ex, "D1").set(field::narok, "1").set(field::variabil, "555");
    std::vector<Message> told;
    DebtDocument second = document();
    // Notes go to a list instead of a window, so both their text and their title can be checked.
    second.notices = collectedInto(told);
    tellTypingNotes(second);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Faktura daného dodavatele s tímto číslem je již v evidenci jednou zapsána.");
    EXPECT_EQ(told[0].title, "Přijaté zálohové faktury");
    // The same text serves as a refusal when the checks run as typed, while the default checks
    // below let the duplicate pass.
    EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true, DebtChecking::AsTyped)),
              QStringList{told[0].text});
    EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true)), QStringList());
    // A copy of the header of the second, unsaved invoice, needed because the loop overwrites
    // header.
    const Record first = header;
    // Supplier and symbol must both match: another symbol, or an empty supplier, is enough to
    // silence the note.
    for (const Record& changed : {Record(first).set(field::variabil, "556"), Record(first).set(Zav3::icodod, "")}) {
        header = changed;
        EXPECT_EQ(textsOf(debtRefusals(document(), kindsOf(*payable), true, DebtChecking::AsTyped)), QStringList());
    }
}

} // namespace
} // namespace kolt
