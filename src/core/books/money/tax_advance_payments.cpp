#include "books/money/tax_advance_payments.h"

#include "base/error.h"
#include "books/money/rows.h"
#include "company/codes.h"
#include "company/company.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "store/database.h"

namespace kolt {
namespace {

/// The registers whose payments give tax advances.
std::vector<const MoneyRegister*> payingBooks()
{
    return {&bankStatements(), &cashBook()};
}

/// Names the tax advance in the row, or none where `advance` is empty.
void name(Database& db, const Record& row, const Record* advance)
{
    Record named = row;
    named.set(field::dokladdz, advance ? (*advance)[Danzal::doklad] : QString());
    named.set(field::id_danzal, advance ? advance->id() : 0);
    db.update(row, named);
}

void summariseDocument(Database& db, const TaxAdvancePayment& payment)
{
    const Record before = db.get(payment.book->header, payment.document);
    Record header = before;
    summariseTaxAdvances(header, db.rowsOf(*payment.book->rows, payment.document));
    db.update(before, header);
}

} // namespace

QString paymentMark(const MoneyRegister& book)
{
    return &book == &cashBook() ? "POK" : "BAN";
}

std::vector<TaxAdvancePayment> paymentsNaming(Database& db, Id advance)
{
    std::vector<TaxAdvancePayment> payments;
    for (const MoneyRegister* book : payingBooks())
        for (const Record& row : db.select(Query(*book->rows).where(field::id_danzal == advance).orderBy(idColumn)))
            payments.push_back({book, row[field::id_hlava], row.id()});
    return payments;
}

void lockPayment(Locks& locks, const TaxAdvancePayment& payment)
{
    locks.record(payment.book->header, payment.document, payment.book->title);
}

void enterTaxAdvance(Database& db, const TaxAdvancePayment& payment, const Record& advance)
{
    for (const Record& row : db.rowsOf(*payment.book->rows, payment.document)) {
        const bool chosen =
            payment.row != 0 ? row.id() == payment.row : row[field::danzal] && row[field::dokladdz].isEmpty();
        if (chosen)
            name(db, row, &advance);
    }
    summariseDocument(db, payment);
}

void forgetTaxAdvance(Database& db, Id advance)
{
    for (const TaxAdvancePayment& payment : paymentsNaming(db, advance)) {
        name(db, db.get(*payment.book->rows, payment.row), nullptr);
        summariseDocument(db, payment);
    }
}

FieldRefusals taxAdvanceRefusals(Database& db, const Record& advance)
{
    FieldRefusals refused;
    refuseIf(refused, advance[Danzal::cerpkcs].abs() > advance[Danzal::kcs].abs(), Danzal::kcs,
             "Částka daňové zálohy nemůže být nižší než částka, kterou již čerpají faktury!");
    refuseIf(refused, advance[Danzal::doklad].isEmpty(), Danzal::doklad, emptyTaxAdvanceNumber);
    refuseIf(refused, !advance[Danzal::doklad].isEmpty() && !Jedin(db, advance, Danzal::doklad), Danzal::doklad,
             repeatedTaxAdvanceNumber);
    return refused;
}

void writeTaxAdvance(Company& company, Record& advance, const std::optional<TaxAdvancePayment>& payment,
                     const SavedBy& by)
{
    Database& db = company.db;
    const std::optional<Record> stored = db.find(Danzal::table(), advance.id());
    requireSavable(company, taxAdvanceEditRules, stored ? &*stored : nullptr, by);
    if (const FieldRefusals refused = taxAdvanceRefusals(db, advance); !refused.empty())
        throw Refusal(refused.front().text);
    Record written = advance;
    const Decimal drawn = written[Danzal::cerpcast];
    written.set(Danzal::cerpano, !drawn.isZero() && drawn.abs() >= written[Danzal::castka].abs());
    Transaction transaction(db);
    if (const auto stored = db.find(Danzal::table(), written.id())) // read again within the transaction
        db.update(*stored, written);
    else
        db.insert(written);
    if (payment)
        enterTaxAdvance(db, *payment, written);
    transaction.commit();
    advance = std::move(written);
}

namespace {

void requireNotDeducted(Database& db, Id advance)
{
    if (db.exists(Poh1dz::id_danzal == advance))
        throw Refusal("Daňovou zálohu nelze vymazat, je odečtena na faktuře!");
}

} // namespace

void lockTaxAdvanceDeletion(Database& db, Id advance, Locks& locks)
{
    requireNotDeducted(db, advance);
    for (const TaxAdvancePayment& payment : paymentsNaming(db, advance))
        lockPayment(locks, payment);
}

void deleteTaxAdvance(Company& company, Id advance, const SavedBy& by)
{
    Database& db = company.db;
    if (const std::optional<Record> stored = db.find(Danzal::table(), advance))
        requireDeletable(company, taxAdvanceEditRules, *stored, by);
    Transaction transaction(db);
    requireNotDeducted(db, advance); // read again under the locks
    forgetTaxAdvance(db, advance);
    db.remove(Danzal::table(), advance);
    transaction.commit();
}

} // namespace kolt
