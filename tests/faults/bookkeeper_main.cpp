// A workstation without windows: it issues invoices and pays them in part, through the books, until it has done so
// COUNT times (or for ever, when COUNT is 0) or is killed. After each commit it says on its standard output what it
// has stored, so that a test knows what must have survived. Beside each invoice it saves an issued and a received
// advance invoice, an other receivable and an other payable, each of one to three hundreds as the invoice's number
// tells:
//
//     kolt-bookkeeper FOLDER SEED COUNT sqlite PATH
//     kolt-bookkeeper FOLDER SEED COUNT postgres HOST DATABASE
//
// Given "notes" and the data folder and database of another company after its own, it invoices that company's free
// delivery notes instead, one note an invoice, and ends when none is left:
//
//     kolt-bookkeeper FOLDER SEED COUNT sqlite PATH notes FOLDER sqlite PATH
//
// Given "all" at the end instead, each round also takes every other road of the books (roads.h):
//
//     kolt-bookkeeper FOLDER SEED COUNT sqlite PATH all
//
// Given "advances", each round only issues an advance invoice, saves a receipt that pays it by its symbol alone and
// runs the customer matching run, which pairs what it finds unpaired, its own or another workstation's:
//
//     kolt-bookkeeper FOLDER SEED COUNT postgres HOST DATABASE advances
//
// It prints "ready" once the company is open and begins on a line of its standard input, so that several begin
// together. It prints "round N" as it begins its round N, "saving ROAD" before each new document, or "saving ROAD
// COUNT" before a save that may commit COUNT documents, each on its own, before it tells of them; "invoice ID",
// "document TABLE ID" or "paid ID AMOUNT" after it; "correcting ID CHANGE" before it corrects what it paid on an
// invoice and "corrected" after; "refused" when what it saves is held by another workstation, after which it waits a
// moment and saves again, as a user would, and "message TEXT" for whatever a user would have been shown. An error
// ends it with the error on its standard error.

#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/invoice/from_notes.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/other_company.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/payments/payable_registers.h"
#include "company/keys/identity.h"
#include "program.h"
#include "roads.h"
#include "schema/advances.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "schema/stock.h"
#include "schema/system.h"
#include "store/locks.h"

#include <QThread>

#include <iostream>
#include <random>

namespace kolt {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

namespace {

/// What each part payment pays, or the rest of the invoice when less is left.
const Decimal partPayment = 100;
/// What a correction takes off a payment.
const Decimal correction = 10;

/// The rows of invoice number `n` of a process: one to three, as the number in its subject tells.
Records rowsOfInvoice(int n)
{
    Records rows;
    for (int row = 1; row <= n % 3 + 1; ++row)
        rows.push_back(Clerk::invoiceRow(100 * row));
    return rows;
}

class Workstation {
public:
    Workstation(const QString& folder, const Location& location, unsigned seed)
        : m_installation(
              folder + QString("/installation%1").arg(seed), [](const Message& message) { return show(message); },
              [] { return DateTime(Date(2026, 3, 10), QTime(9, 30)); }),
          m_company(m_installation, folder, location), m_clerk(m_company), m_random(seed), m_seed(seed)
    {
        m_company.logIn(*m_company.db.first(Vrkuser::jmeno == "správce"));
    }

    void issueInvoice(int n)
    {
        say("saving issueInvoice");
        Record invoice = m_clerk.newInvoice(ownCustomer()).set(Poh1::predmet, subject(n));
        // Its save holds the customer for his credit, which another workstation's payment may be holding.
        retriedWhileHeld(m_random, [&] {
            Record saved = invoice;
            m_clerk.saveInvoice(saved, rowsOfInvoice(n));
            invoice = saved;
        });
        say(QString("invoice %1").arg(invoice.id()));
    }

    /// An issued advance invoice of the rows of invoice number `n`, to the customer of that registration number.
    Record issueAdvance(int n, const QString& customer = {})
    {
        say("saving issueAdvance");
        Record advance(Poh3::table());
        advance.set(Poh3::druh, "FZV").set(Poh3::ex, "D1").set(Poh3::mena, "CZK").set(Poh3::kurz, 1);
        advance.set(Poh3::sklad, "1");
        advance.set(Poh3::typfa, TypZalohy::Textova).set(Poh3::foruhr, "Převodem").set(Poh3::predmet, subject(n));
        // Where none is named, the workstation's own customer, on file as the window's picker finds him.
        const QString ico = customer.isEmpty() ? ownCustomer() : customer;
        filePartner(m_company.db, ico);
        advance.set(Poh3::icoodb, ico);
        for (const auto& date : {Poh3::datum, Poh3::vystavena, Poh3::splatnost})
            advance.set(date, m_company.workingDate());
        Records rows;
        for (const Record& row : rowsOfInvoice(n))
            rows.push_back(Record(Poh3r::table()).copy(row, {Poh3r::kcs, Poh3r::kcraduct, Poh3r::dan}));
        // Its save holds the customer for his credit, whom another workstation may be holding for his.
        Record saved = advance;
        retriedWhileHeld(m_random, [&] {
            saved = advance;
            Records savedRows = rows;
            Records none;
            const InvoiceDocument document{m_company, issuedAdvanceProfile(), saved, savedRows, none, none, none, none};
            totalInvoice(document);
            Locks locks(m_company.db);
            writeInvoice(document, SavedBy::run(), {.locks = &locks});
        });
        say(QString("document poh3 %1").arg(saved.id()));
        return saved;
    }

    /// A received advance invoice, an other receivable and an other payable of n % 3 + 1 hundreds; gives the payable.
    Record saveDebts(int n)
    {
        const Decimal amount = 100 * (n % 3 + 1);
        Record owed(Zav2::table());
        for (const Table* documents : {&Zav3::table(), &Poh2::table(), &Zav2::table()}) {
            say("saving debts");
            const PayableRegister& payable = *payableRegisterOf(*documents);
            Record debt(*documents);
            debt.set(field::druh, *documents == Zav3::table() ? "FZP" : payable.isReceivable() ? "OV" : "OP");
            for (const auto& date : {field::datum, field::pripad, field::splatnost, field::vystavena, field::dosla})
                setIfKept(debt, date, m_company.workingDate());
            debt.set(field::foruhr, "Převodem").set(field::predmet, subject(n)).set(field::kcs, amount);
            setIfKept(debt, field::castka, amount);
            setIfKept(debt, field::zaklad0, amount);
            // Outside VAT, from the company's customer, as its window would have it saved.
            setIfKept(debt, field::ex, "NE");
            setIfKept(debt, field::narok, "X");
            debt.set(payable.partner, "25063677");
            setIfKept(debt, field::variabil, markOf(m_seed) + QString::number(n));
            if (*documents == Zav2::table())
                debt.set(Zav2::ucet, "19-2000145399/0800");
            Record saved = debt;
            retriedWhileHeld(
                m_random,
                [&] {
                    saved = debt;
                    Records payments;
                    writeDebtDocument({m_company, payable, saved, payments}, SavedBy::run());
                },
                Retried::WhileHeld);
            debt = saved;
            say(QString("document %1 %2").arg(documents->name()).arg(debt.id()));
            if (*documents == Zav2::table())
                owed = debt;
        }
        return owed;
    }

    /// Pays a part of an unpaid invoice, any workstation's, from the cash book or the bank.
    void payAnInvoice(int n) { payAnInvoice(n % 2 ? bankStatements() : cashBook()); }

    void payAnInvoice(const MoneyRegister& book)
    {
        retriedWhileHeld(m_random, [&] {
            const Ids open = m_company.db.ids(Query(Poh1::zaplaceno == false));
            if (!open.empty())
                pay(book, m_company.db.get(Poh1::table(), open[m_random() % open.size()]));
        });
    }

    /// Invoices a free delivery note of the company `theirs`, as a user would in the window: what an interrupted save
    /// left is settled first, the note is held while the invoice is saved. False when no note is left.
    bool invoiceOtherCompanysNote(Company& theirs)
    {
        OtherCompanysNotes notes(m_company.db, theirs.db, theirs.sys_datapath1);
        Locks held(theirs.db);
        notes.settle(held);
        const Ids free = theirs.db.ids(Query(Sklpoh::table()).where(notesToInvoice({{}, "CZK", {}})));
        if (free.empty())
            return false;
        const Id picked = free[m_random() % free.size()];
        if (!held.tryRecord(Sklpoh::table(), picked))
            return true;
        say("saving invoiceOtherCompanysNote");
        Record header = newInvoice(m_company, issuedInvoiceProfile(), {}, "FV", m_company.workingDate());
        header.set(Poh1::sklad, "1"); // the warehouse that a window proposes
        header.set(idColumn, m_company.oUniq.Nove_ID(Poh1::table())).set(Poh1::typfa, TypFa::DleDlJineFirmy);
        Records rows, payments, sources, none;
        const InvoiceDocument document{m_company, issuedInvoiceProfile(), header, rows, payments, sources, none, none};
        const Record note = theirs.db.get(Sklpoh::table(), picked);
        buildFromNotes(document, theirs.db, {note}, NoteRoad::One, false);
        totalInvoice(document);
        Locks locks(m_company.db);
        const NotesElsewhere elsewhere{notes, {note}, theirs[cVrkFirma]};
        writeInvoice(document, SavedBy::run(), {.locks = &locks, .notesElsewhere = &elsewhere});
        say(QString("invoice %1").arg(header.id()));
        return true;
    }

    Installation& installation() { return m_installation; }
    OtherRoads& otherRoads() { return m_otherRoads; }

    /// Takes a little off the last payment that it made.
    void correctLastPayment()
    {
        if (m_lastPayment)
            retriedWhileHeld(m_random, [&] { correct(*m_lastPayment->first, m_lastPayment->second); });
    }

private:
    /// Says which process and which of its rounds a document is of.
    QString subject(int n) const { return QString("%1/%2").arg(m_seed).arg(n); }
    /// A customer of the workstation's own, whose credit no other workstation's document holds meanwhile.
    QString ownCustomer() const { return "8" + markOf(m_seed); }

    /// The user of the window, who saves what he typed whatever it asks: a part of an invoice in another currency,
    /// say.
    static Answerer agreeing()
    {
        return [](const QString&, bool, const QString&) { return true; };
    }

    void pay(const MoneyRegister& book, const Record& invoice)
    {
        say("saving pay");
        Record header = m_clerk.newMoneyHeader(book, "");
        Records rows;
        const MoneyDocument document{m_company, book, header, rows, agreeing()};
        const Nalezy open = describeForPayment(m_company, invoice);
        const Decimal amount = std::min(partPayment, open.zaplatit);
        setPlainAmount(header, amount, amount);
        takeIntoHeader(document, open, Found::ByPicker);
        // A set-off settles the claims of a partner, whom the invoices do not name.
        if (book.header == setOffs().header)
            header.set(field::ico, "25063677");
        bringInStep(document);
        Locks locks(m_company.db);
        lockPaidDocuments(document, locks);
        writeMoneyDocument(document, SavedBy::run());
        m_lastPayment = {&book, header.id()};
        // A set-off of full books pays nothing: the matching runs pair it later.
        if (writesPayments(m_company, book))
            say(QString("paid %1 %2").arg(invoice.id()).arg(header[field::kcs].toString()));
        else
            say(QString("document %1 %2").arg(book.header.name()).arg(header.id()));
    }

    void correct(const MoneyRegister& book, Id id)
    {
        PayingDocument stored = *storedMoneyDocument(m_company.db, book, id);
        Record& header = stored.head;
        const Decimal amount = header[field::kcs] - correction;
        if (amount <= 0)
            return;
        say(QString("correcting %1 %2").arg(header[field::id_evid]).arg((-correction).toString()));
        const MoneyDocument document{m_company, book, header, stored.rows, agreeing()};
        setPlainAmount(header, amount, amount);
        amountChanged(document, header, field::kcs);
        bringInStep(document);
        Locks locks(m_company.db);
        lockPaidDocuments(document, locks);
        writeMoneyDocument(document, SavedBy::run());
        say("corrected");
    }

    static Answer show(const Message& message)
    {
        say("message " + QString(message.text).replace('\n', ' '));
        return message.preferred;
    }

    Installation m_installation;
    Company m_company;
    Clerk m_clerk;
    std::mt19937 m_random;
    unsigned m_seed;
    std::optional<std::pair<const MoneyRegister*, Id>> m_lastPayment;
    OtherRoads m_otherRoads{m_company, m_clerk, m_random, m_seed};
};

int work(const QStringList& arguments)
{
    const unsigned seed = arguments.value(2).toUInt();
    const int count = arguments.value(3).toInt();
    const qsizetype notesAt = arguments.indexOf("notes");
    Workstation workstation(arguments.value(1), locationOf(arguments.mid(4, notesAt < 0 ? -1 : notesAt - 4)), seed);
    std::unique_ptr<Company> theirs;
    if (notesAt >= 0)
        theirs = std::make_unique<Company>(workstation.installation(), arguments.value(notesAt + 1),
                                           locationOf(arguments.mid(notesAt + 2)));
    say("ready");
    std::string go;
    std::getline(std::cin, go);
    if (theirs) {
        for (int n = 1; count == 0 || n <= count; ++n)
            if (!workstation.invoiceOtherCompanysNote(*theirs))
                break;
        return EXIT_SUCCESS;
    }
    if (arguments.endsWith("advances")) {
        for (int n = 1; count == 0 || n <= count; ++n)
            workstation.otherRoads().advanceByTheCustomerRun(n, workstation.issueAdvance(n, "25063677"));
        return EXIT_SUCCESS;
    }
    const bool allRoads = arguments.endsWith("all");
    for (int n = 1; count == 0 || n <= count; ++n) {
        say(QString("round %1").arg(n));
        workstation.issueInvoice(n);
        const Record advance = workstation.issueAdvance(n);
        const Record payable = workstation.saveDebts(n);
        workstation.payAnInvoice(n);
        if (n % 3 == 0)
            workstation.correctLastPayment();
        if (allRoads) {
            workstation.payAnInvoice(setOffs());
            workstation.otherRoads().travel(n, payable, advance);
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

} // namespace kolt

int main(int argc, char** argv)
{
    return kolt::runProgram(argc, argv, kolt::work);
}
