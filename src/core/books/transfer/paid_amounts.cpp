/*
 * Brings paid amounts and payment rows into agreement, for a whole package or for documents the
 * company already has. settlePaidAmounts changes the package in memory, while aktzapl settles each
 * sent document that is present here, replaces its stored payments and then has the pairings
 * mended. Both rely on settle, which adds a row for an amount that no row explains.
 */
#include "books/transfer/paid_amounts.h"

#include "books/currency.h"
#include "books/payments/payments.h"
#include "books/transfer/keys.h"
#include "books/transfer/pairings.h"
#include "company/company.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "store/locks.h"

namespace kolt {

namespace {

void makeUnpaid(Record& document)
{
    // A table without kcs counts as having something to pay, as the default of 1 is not zero. A
    // document with zero price and zero paid keeps its flags.
    const bool hasNothingToPay = valueOr(document, field::kcs, 1).isZero() && document[field::zaplkcs].isZero();
    if (!hasNothingToPay)
        document.set(field::zaplaceno, false).set(field::odeslano, false);
    setIfKept(document, Poh4::zaplsplat, 0);
    sumPayments(document, {});
}

/// Older versions kept amounts in the accounting currency only once.
void mirrorPaidAmount(Record& record)
{
    if (record.has(field::zaplcastka) && record[field::zaplcastka].isZero())
        record.set(field::zaplcastka, record[field::zaplkcs]);
}

void settle(const Company& company, const PayableRegister& payable, Record& document, Records& payments)
{
    // Must come before the remainder is computed, since the added row takes its zaplcastka from
    // the document and the rows.
    if (isHomeCurrency(company, valueOr(document, field::mena))) {
        mirrorPaidAmount(document);
        std::ranges::for_each(payments, mirrorPaidAmount);
    }
    const Decimal stated = document[field::zaplkcs];
    // With 1000 stated and rows of 600, a row of 400 is added; with rows of 1200 it is -200. A
    // stated zero adds no row, so there the rows prevail.
    const Decimal withoutRow = stated - sum(payments, field::zaplkcs);
    if (!stated.isZero() && !withoutRow.isZero()) {
        Record rest(payable.payments);
        rest.set(field::id_hlava, document.id()).set(field::zaplkcs, withoutRow);
        rest.set(field::zapldatum, document[field::dplatby]);
        if (rest.has(field::zaplcastka))
            rest.set(field::zaplcastka, document[field::zaplcastka] - sum(payments, field::zaplcastka))
                .set(field::zaplkurz, document[field::kurz]);
        payments.push_back(rest);
    }
    sumPayments(document, payments);
    // The flag is worked out again when the recount changed the amount, as when 0 was stated but
    // rows give 300. Otherwise the sender's flag stays. Recurring registers keep theirs in either
    // case.
    if (document[field::zaplkcs] != stated && !payable.isRecurring())
        document.set(field::zaplaceno, isCovered(company, document));
}

void takePaidState(Company& company, const PayableRegister& payable, Id local, const Record& sent, Records payments)
{
    // The sender's row ids and links to money documents mean nothing here, so the payments enter
    // as new ones that no money document has written.
    for (Record& payment : payments) {
        payment.clear({idColumn, field::id_radku});
        setIfKept(payment, Poh1p::id_eet, 0);
    }
    Record document = company.db.get(payable.documents, local);
    writeEditedPayments(company, document, company.db.rowsOf(payable.payments, local), payments);
    // Apart from what the payments bring, zaplaceno is the one field taken from the sent document.
    company.db.update(document.copy(sent, {field::zaplaceno}));
}

} // namespace

void settlePaidAmounts(const Company& company, const Transfer& transfer, Package& package, bool unpaid)
{
    const PayableRegister* payable = payableRegisterOf(transfer.table);
    if (!payable)
        return;
    // Looking up a document without payments creates its empty list here, so a row that settle
    // adds to it still reaches the joined table.
    auto paymentsOf = rowsByHeader(package, payable->payments);
    for (Record& document : package[transfer.table]) {
        if (unpaid)
            makeUnpaid(document);
        else
            settle(company, *payable, document, paymentsOf[document.id()]);
    }
    package[payable->payments] = unpaid ? Records() : joined(paymentsOf);
    if (unpaid && payable->isRecurring())
        for (Record& instalment : package[*payable->instalments])
            instalment.set(field::zaplaceno, false);
}

void lockForPaymentUpdate(Locks& locks, const Transfer& transfer)
{
    if (!locks.tryTable(transfer.table))
        throw Refusal("Se souborem právě pracuje jiný uživatel, tuto operaci nelze nyní provádět.",
                      "Aktualizace údajů o zaplacení");
}

QStringList aktzapl(Company& company, const Transfer& transfer, Package package, Locks* held)
{
    const PayableRegister* payable = payableRegisterOf(transfer.table);
    KOLT_ASSERT(payable);
    const char* const title = "Aktualizace plateb";
    if (!package.has(payable->documents))
        throw Refusal("Zdrojový soubor nebyl nalezen, aktualizace nebude provedena!", title);
    if (!package.has(payable->payments))
        throw Refusal("Zdrojový soubor plateb nebyl nalezen, aktualizace nebude provedena!", title);
    std::optional<Locks> own;
    // The caller's locks are used when given; otherwise the local ones live until the function
    // ends, past the commit.
    if (!held)
        lockForPaymentUpdate(own.emplace(company.db), transfer);
    Locks& locks = held ? *held : *own;

    Transaction transaction(company.db);
    auto paymentsOf = rowsByHeader(package, payable->payments);
    const auto present = presentKeys(company.db, transfer);
    Ids updated;
    for (Record& sent : package[transfer.table]) {
        const Values key = keyOf(sent, transfer);
        if (!present.contains(key))
            continue;
        Records payments = paymentsOf[sent.id()];
        settle(company, *payable, sent, payments);
        // The key is known to be present, so lower_bound points to a match, the first one should
        // several documents share the key.
        updated.push_back(present.lower_bound(key)->second);
        takePaidState(company, *payable, updated.back(), sent, payments);
    }
    QStringList warnings;
    // Runs after the payments are replaced, because it looks among the stored ones for those that
    // money documents can adopt. It belongs to the same transaction, so payments and pairings are
    // committed together.
    Pairings(company, transfer, locks, warnings).reattach(updated, Pairings::WithoutPayment::Unpair);
    transaction.commit();
    return warnings;
}

} // namespace kolt
