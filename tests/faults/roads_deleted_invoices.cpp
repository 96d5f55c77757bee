// The deletions of invoices, advance invoices and debts that kolt-bookkeeper takes on its other roads: each a document
// of the round, saved and then deleted as its window deletes it.

#include "roads.h"

#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/debt/instalments.h"
#include "books/invoice/storing.h"
#include "books/payments/payments.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// The lock that a window takes on the record that it edits or deletes; held elsewhere, the user is told so.
void lockRecord(Locks& locks, const Table& table, Id id)
{
    if (!locks.tryRecord(table, id))
        throw Refusal("Tento záznam právě někdo mění.\nZkuste to znovu za chvíli.");
}

/// Marks a record as the archive window marks those that it adds: of a closed period.
Record& archived(Record& record)
{
    for (const Column<bool>& flag : {field::archiv, field::stara, field::starde})
        setIfKept(record, flag, true);
    return record;
}

/// The stored invoice, as a window reads it under its lock.
StoredInvoice storedUnderLock(Company& company, const InvoiceProfile& profile, Id id, Locks& locks)
{
    lockRecord(locks, profile.header(), id);
    std::optional<StoredInvoice> stored = storedInvoice(company.db, profile, id);
    if (!stored)
        throw Error(QString("%1 %2 is not there to change").arg(profile.header().name()).arg(id));
    return *stored;
}

/// Deletes a stored invoice as its window does: under the lock of its record, refused before the locks of what the
/// deletion changes beside it are taken.
void deleteAsTheWindow(Company& company, const InvoiceProfile& profile, Id id)
{
    Locks locks(company.db);
    StoredInvoice stored = storedUnderLock(company, profile, id, locks);
    const InvoiceDocument document{company,         profile,        stored.header,     stored.rows,
                                   stored.payments, stored.sources, stored.retentions, stored.deductions};
    requireInvoiceDeletable(document, SavedBy::run());
    lockInvoiceDeletion(document, locks);
    deleteInvoice(document, SavedBy::run());
}

/// Says that the document is being deleted, and the number of one of the books, which its series keeps as a gap.
void sayDeleting(const Record& document, const Column<QString>& number = field::doklad)
{
    const QString deleting = QString("deleting %1 %2").arg(document.table().name()).arg(document.id());
    say(valueOr(document, field::archiv) ? deleting : deleting + " " + document[number]);
}

/// A debt of a hundred crowns outside VAT from the company's customer, with its dates of today.
Record debtOf(const Table& documents, Date today)
{
    Record debt(documents);
    for (const auto& date : {field::datum, field::pripad, field::splatnost, field::vystavena, field::dosla})
        setIfKept(debt, date, today);
    debt.set(field::foruhr, "Převodem").set(field::kcs, 100);
    setIfKept(debt, field::castka, Decimal(100));
    setIfKept(debt, field::zaklad0, Decimal(100));
    setIfKept(debt, field::ex, QString("NE"));
    setIfKept(debt, field::narok, QString("X"));
    return debt.set(payableRegisterOf(documents)->ico, "25063677");
}

} // namespace

void OtherRoads::deletedInvoicesAndDebts(int n)
{
    deletedInvoice(n);
    deletedAdvance(n);
    deletedReceivable(n);
    deletedPayable(n);
    deletedReceivedAdvance(n);
    deletedRecurringCard(n);
}

void OtherRoads::deletedInvoice(int n)
{
    const InvoiceProfile& profile = issuedInvoiceProfile();
    // The archive numbers its invoices as they are typed. Paid in full, as its payment typed on it says and the user
    // ticked, it is no open invoice for another road to pay.
    Record invoice = m_clerk.newInvoice().set(Poh1::doklad, QString("A%1%2").arg(m_mark).arg(n));
    invoice.set(Poh1::variabil, invoice[Poh1::doklad]).set(Poh1::predmet, subject(n, "deleted"));
    archived(invoice.set(Poh1::zaplaceno, true));
    Record row = Clerk::invoiceRow(100);
    archived(row);
    Record payment(Poh1p::table());
    payment.set(Poh1p::zapldatum, m_company.workingDate()).set(Poh1p::zaplkcs, 121).set(Poh1p::zaplcastka, 121);
    payment.set(Poh1p::zaplkurz, 1);
    Id id;
    held([&] {
        say("saving deletedInvoice");
        Record header = invoice;
        Records rows{row}, payments{payment}, none;
        const InvoiceDocument document{m_company, profile, header, rows, payments, none, none, none};
        totalInvoice(document);
        Locks locks(m_company.db);
        writeInvoice(document, SavedBy::run(), {.locks = &locks, .archive = true});
        id = header.id();
    });
    say(QString("document poh1 %1").arg(id));

    held([&] {
        sayDeleting(m_company.db.get(Poh1::table(), id));
        say("saving deletedInvoice");
        deleteAsTheWindow(m_company, profile, id);
    });
}

void OtherRoads::deletedAdvance(int n)
{
    const InvoiceProfile& profile = issuedAdvanceProfile();
    const Date today = m_company.workingDate();
    Record advance(Poh3::table());
    advance.set(Poh3::druh, "FZV").set(Poh3::ex, "D1").set(Poh3::mena, "CZK").set(Poh3::kurz, 1);
    advance.set(Poh3::sklad, "1").set(Poh3::typfa, TypZalohy::Textova).set(Poh3::foruhr, "Převodem");
    advance.set(Poh3::predmet, subject(n, "deleted")).set(Poh3::icoodb, "25063677");
    for (const auto& date : {Poh3::datum, Poh3::vystavena, Poh3::splatnost})
        advance.set(date, today);
    const Record row = Record(Poh3r::table()).set(Poh3r::kcs, 100).set(Poh3r::kcraduct, 100).set(Poh3r::dan, "21");
    Id id;
    held([&] {
        say("saving deletedAdvance");
        Record header = advance;
        Records rows{row}, none;
        const InvoiceDocument document{m_company, profile, header, rows, none, none, none, none};
        totalInvoice(document);
        Locks locks(m_company.db);
        writeInvoice(document, SavedBy::run(), {.locks = &locks});
        id = header.id();
    });
    say(QString("document poh3 %1").arg(id));

    // Only a cancelled advance invoice leaves the books.
    held([&] {
        say("saving deletedAdvance");
        Locks locks(m_company.db);
        StoredInvoice stored = storedUnderLock(m_company, profile, id, locks);
        stored.header.set(Poh3::zrusena, true);
        const InvoiceDocument document{m_company,       profile,        stored.header,     stored.rows,
                                       stored.payments, stored.sources, stored.retentions, stored.deductions};
        writeInvoice(document, SavedBy::run(), {.locks = &locks});
    });

    held([&] {
        sayDeleting(m_company.db.get(Poh3::table(), id));
        say("saving deletedAdvance");
        deleteAsTheWindow(m_company, profile, id);
    });
}

Id OtherRoads::savedDebt(const QString& road, DebtDocument document)
{
    Id id;
    held([&] {
        say("saving " + road);
        Record header = document.header;
        Records payments = document.payments;
        writeDebtDocument({m_company, document.payable, header, payments, document.archive, {}, document.rows},
                          SavedBy::run());
        id = header.id();
    });
    say(QString("document %1 %2").arg(document.payable.documents.name()).arg(id));
    return id;
}

void OtherRoads::editedDebt(const QString& road, const PayableRegister& payable, Id id,
                            const std::function<void(Record&)>& change)
{
    held([&] {
        say("saving " + road);
        Locks locks(m_company.db);
        lockRecord(locks, payable.documents, id);
        Record header = m_company.db.get(payable.documents, id);
        Records payments = m_company.db.rowsOf(payable.payments, id);
        change(header);
        writeDebtDocument({m_company, payable, header, payments}, SavedBy::run());
    });
}

void OtherRoads::deletedDebt(const QString& road, const PayableRegister& payable, Id id, bool archive)
{
    held([&] {
        Database& db = m_company.db;
        sayDeleting(db.get(payable.documents, id), payable.number);
        say("saving " + road);
        Locks locks(db);
        lockRecord(locks, payable.documents, id);
        Record header = db.get(payable.documents, id);
        Records payments = db.rowsOf(payable.payments, id);
        // As the window refuses it before it asks, and the deletion again as the database holds it.
        requireDeletable({m_company, payable, header, payments, archive});
        deleteDebtDocument({m_company, payable, header, payments, archive}, SavedBy::run());
    });
}

void OtherRoads::deletedInArchive(const QString& road, Record debt)
{
    const PayableRegister& payable = *payableRegisterOf(debt.table());
    Records payments;
    const Id id = savedDebt(road, {m_company, payable, archived(debt), payments, true});
    deletedDebt(road, payable, id, true);
}

void OtherRoads::deletedReceivable(int n)
{
    Record receivable = debtOf(Poh2::table(), m_company.workingDate());
    receivable.set(Poh2::druh, "OV").set(Poh2::doklad, QString("B%1%2").arg(m_mark).arg(n));
    deletedInArchive("deletedReceivable", receivable.set(Poh2::predmet, subject(n, "deleted")));
}

void OtherRoads::deletedPayable(int n)
{
    Record owed = debtOf(Zav2::table(), m_company.workingDate());
    owed.set(Zav2::druh, "OP").set(Zav2::doklad, QString("C%1%2").arg(m_mark).arg(n));
    owed.set(Zav2::predmet, subject(n, "deleted")).set(Zav2::ucet, "19-2000145399/0800");
    deletedInArchive("deletedPayable", owed);
}

void OtherRoads::deletedReceivedAdvance(int n)
{
    const PayableRegister& payable = *payableRegisterOf(Zav3::table());
    Record advance = debtOf(Zav3::table(), m_company.workingDate());
    advance.set(Zav3::druh, "FZP").set(Zav3::predmet, subject(n, "deleted"));
    advance.set(Zav3::variabil, QString("4%1%2").arg(m_mark).arg(n, 4, 10, QChar('0')));
    Records payments;
    const Id id = savedDebt("deletedReceivedAdvance", {m_company, payable, advance, payments});
    // Only a cancelled advance invoice leaves the books, under the number of the series, which keeps the gap.
    editedDebt("deletedReceivedAdvance", payable, id, [](Record& header) { header.set(Zav3::zrusena, true); });
    deletedDebt("deletedReceivedAdvance", payable, id, false);
}

void OtherRoads::deletedRecurringCard(int n)
{
    const PayableRegister& payable = *payableRegisterOf(Zav4::table());
    Record card(Zav4::table());
    card.set(idColumn, m_company.oUniq.Nove_ID(Zav4::table()));
    card.set(Zav4::evidcis, QString("U%1-%2").arg(m_mark).arg(n)).set(Zav4::druh, "OP").set(Zav4::ex, "D1");
    card.set(Zav4::nazev, subject(n, "deleted")).set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem");
    card.set(Zav4::prvsplatka, m_company.workingDate()).set(Zav4::perioda, "měsíc").set(Zav4::pocsplatek, 3);
    card.set(Zav4::ico, "25063677").set(Zav4::variabil, QString("3%1%2").arg(m_mark).arg(n, 4, 10, QChar('0')));
    card.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210);
    Records calendar = plannedInstalments(card, Zav4k::table(), 0, 3);
    Records instalments = {instalmentOf(calendar.front(), Zav4s::table())};
    // The first instalment paid as typed on the card's payments page.
    Records payments{Record(Zav4p::table()).set(Zav4p::zapldatum, m_company.workingDate()).set(Zav4p::zaplkcs, 1210)};
    sumPayments(card, payments); // as the page sums what is typed on it
    DebtDocument document{m_company, payable, card, payments};
    document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
    const Id id = savedDebt("deletedRecurringCard", document);
    // A card leaves the register once its payments have ended.
    editedDebt("deletedRecurringCard", payable, id, [](Record& header) { header.set(Zav4::zaplaceno, true); });
    deletedDebt("deletedRecurringCard", payable, id, false);
}

} // namespace kolt
