#include "roads.h"

#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/jobs/job_document.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/payments/order_sending.h"
#include "books/payments/payment_orders.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/jobs.h"
#include "schema/other_debts.h"
#include "schema/payment_orders.h"

namespace kolt {

namespace {

/// A number that the user types in the archive, of letters alone, so that it stands in no series of the current
/// documents: the process's mark and the round, each digit a letter.
QString archivedNumber(const QString& mark, int n)
{
    QString number = "A" + mark + QString::number(n);
    for (QChar& c : number)
        if (c.isDigit())
            c = QChar('A' + c.digitValue());
    return number;
}

/// Saves a document of the archive as the archive window does: its own number, the archive's checks, the lock of
/// what it pays.
void saveArchived(Company& company, const MoneyRegister& book, Record& header, Records& rows)
{
    header.set(field::archiv, true).set(field::stara, true);
    const MoneyDocument document{company, book, header, rows};
    bringInStep(document);
    Locks locks(company.db);
    const MoneyWriting writing{.checking = {.archive = true}};
    lockPaidDocuments(document, locks, writing);
    writeMoneyDocument(document, SavedBy::run(), writing);
}

/// Takes the lock of a stored record as its window does before it deletes it, refusing in the window's words what
/// another workstation holds.
void holdForDeletion(Locks& locks, const Table& table, Id id)
{
    if (!locks.tryRecord(table, id))
        throw Refusal("Tento záznam právě někdo mění.\nZkuste to znovu za chvíli.");
}

/// Deletes a stored document as its window does, holding its lock.
void deleteArchived(Company& company, const MoneyRegister& book, const Record& header)
{
    Locks locks(company.db);
    holdForDeletion(locks, book.header, header.id());
    deleteMoneyDocument(company, book, header.id(), SavedBy::run());
}

} // namespace

void OtherRoads::deletedMoneyAndJobs(int n)
{
    deletedArchivedCash(n);
    held([&] { deletedArchivedStatementItem(n); });
    held([&] { deletedArchivedGeneral(n); });
    held([&] { deletedJob(n); });
    deletedPaidOrders(n);
}

void OtherRoads::deletedArchivedCash(int n)
{
    Record invoice = m_clerk.newInvoice().set(Poh1::predmet, subject(n, "archived"));
    held([&] {
        say("saving deletedArchivedCash");
        Record tried = invoice;
        m_clerk.saveInvoice(tried, {Clerk::invoiceRow(100)});
        invoice = tried;
    });
    say(QString("invoice %1").arg(invoice.id()));

    Record receipt(Poklad::table());
    held([&] {
        say("saving deletedArchivedCash");
        receipt = m_clerk.newMoneyHeader(cashBook(), "PP").set(Poklad::doklad, archivedNumber(m_mark, n));
        receipt.set(Poklad::obsah, subject(n, "archived"));
        Records rows;
        const MoneyDocument document{m_company, cashBook(), receipt, rows};
        // Another workstation may have paid a part of the invoice meanwhile, or all of it.
        const Nalezy open = describeForPayment(m_company, m_company.db.get(Poh1::table(), invoice.id()));
        const bool pays = open.zaplatit > 0;
        setPlainAmount(receipt, pays ? open.zaplatit : Decimal(100), pays ? open.zaplatit : Decimal(100));
        if (pays)
            takeIntoHeader(document, open, Found::ByPicker);
        saveArchived(m_company, cashBook(), receipt, rows);
        if (pays)
            say(QString("paid %1 %2").arg(invoice.id()).arg(receipt[field::kcs].toString()));
        else
            say(QString("document poklad %1").arg(receipt.id()));
    });
    // What was paid in a closed year stays paid: the invoice keeps the payment of the deleted receipt.
    say(QString("deleting poklad %1").arg(receipt.id()));
    held([&] { deleteArchived(m_company, cashBook(), receipt); });
}

void OtherRoads::deletedArchivedStatementItem(int n)
{
    say("saving deletedArchivedStatementItem");
    Record item = m_clerk.newMoneyHeader(bankStatements(), "BP").set(Banka::doklad, archivedNumber(m_mark, n));
    item.set(Banka::organ, subject(n, "archived statement"));
    setPlainAmount(item, 200, 200);
    Records rows;
    saveArchived(m_company, bankStatements(), item, rows);
    say(QString("document banka %1").arg(item.id()));
    say(QString("deleting banka %1").arg(item.id()));
    deleteArchived(m_company, bankStatements(), item);
}

void OtherRoads::deletedArchivedGeneral(int n)
{
    say("saving deletedArchivedGeneral");
    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::doklad, archivedNumber(m_mark, n)).set(Uct5::obsah, subject(n, "archived general"));
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 100), Record(Uct5r::table()).set(Uct5r::kcs, 50)};
    entry.head.set(Uct5::kcs, 150);
    saveArchived(m_company, generalDocuments(), entry.head, entry.rows);
    say(QString("document uct5 %1").arg(entry.head.id()));
    say(QString("deleting uct5 %1").arg(entry.head.id()));
    deleteArchived(m_company, generalDocuments(), entry.head);
}

void OtherRoads::deletedJob(int n)
{
    say("saving deletedJob");
    Record job(Zak1::table());
    job.set(Zak1::zakazka, QString("D%1-%2").arg(m_mark).arg(n)).set(Zak1::druh, "ZAK");
    job.set(Zak1::datum, m_company.workingDate()).set(Zak1::popis, subject(n, "deleted job"));
    job.set(Zak1::material22, 50).set(Zak1::vykony, 100);
    writeJob(m_company, job, SavedBy::run());
    say(QString("document zak1 %1").arg(job.id()));
    // The job's number is told, so that the gap that its deletion leaves in the series is known.
    say(QString("deleting zak1 %1 %2").arg(job.id()).arg(job[Zak1::zakazka]));
    Locks locks(m_company.db);
    holdForDeletion(locks, Zak1::table(), job.id());
    deleteJob(m_company, job.id(), SavedBy::run());
}

void OtherRoads::deletedPaidOrders(int n)
{
    Record payable(Zav2::table());
    for (const Column<Date>& date : {Zav2::datum, Zav2::pripad, Zav2::splatnost})
        payable.set(date, m_company.workingDate());
    payable.set(Zav2::druh, "OP").set(Zav2::foruhr, "Převodem").set(Zav2::predmet, subject(n, "paid order"));
    payable.set(Zav2::ico, "25063677").set(Zav2::variabil, QString("4%1%2").arg(m_mark).arg(n, 4, 10, QChar('0')));
    payable.set(Zav2::ucet, "19-2000145399/0800").set(Zav2::kcs, 100);
    held([&] {
        say("saving deletedPaidOrders");
        Record saved = payable;
        Records payments;
        writeDebtDocument({m_company, *payableRegisterOf(Zav2::table()), saved, payments}, SavedBy::run());
        payable = saved;
    });
    say(QString("document zav2 %1").arg(payable.id()));

    Ids orders;
    held([&] {
        say("saving deletedPaidOrders");
        orders =
            writePaymentOrders(m_company, *orderSourceOf("zav2_uhr"), {{payable.id(), payable[Zav2::kcs]}}, {}).orders;
        for (const Id order : orders)
            say(QString("document banprik %1").arg(order));
    });
    // Once paid, another workstation's deletion of the paid orders may take it too.
    for (const Id order : orders)
        say(QString("deleting banprik %1").arg(order));
    held([&] {
        say("saving deletedPaidOrders");
        markOrdersPaid(m_company, orders, m_company.workingDate());
    });

    held([&] {
        say("saving deletedPaidOrders");
        Locks locks(m_company.db);
        if (n % 2) {
            // The register's mass deletion of every paid order that it shows.
            const Ids paid = m_company.db.ids(Query(Banprik::zaplaceno != Date()));
            lockOrders(locks, m_company.db, paid);
            deletePaidOrders(m_company, locks, Banprik::table(), paid);
        } else {
            for (const Id order : orders) {
                holdForDeletion(locks, Banprik::table(), order);
                deletePaymentOrder(m_company, Banprik::table(), order, SavedBy::run());
            }
        }
    });
}

} // namespace kolt
