/*
 * Keeps the paid totals, remainders and paid flag of a document in step with its payments. A
 * single payment goes through documentToPay(), which reads the document for update, and
 * followPayment(), which moves the totals by the difference; both have to run in one transaction.
 * A whole edited list is summed afresh instead. The rest ticks the instalments of recurring
 * documents and finds the money document that a payment came from.
 */
#include "books/payments/payments.h"

#include "books/currency.h"
#include "books/document/document_records.h"
#include "books/payments/credit.h"
#include "books/posting/posting_sources.h"
#include "company/company.h"
#include "company/keys/receivables.h"
#include "schema/other_debts.h"

namespace kolt {
namespace {

// Callers pass either the documents table or the payments table of a register, and both must lead
// to it. A table of no register is a programming error.
const PayableRegister& registerOf(const Table& table)
{
    const PayableRegister* payable = payableRegisterOf(table);
    KOLT_ASSERT(payable);
    return *payable;
}

Query byId(const Table& table, Id id)
{
    return Query(table).where(idColumn == id);
}

// Takes the new totals, not an increment, and derives the remainders from them: 1000 with 400 paid
// leaves 600, with 1200 paid leaves -200. Columns that a register may lack go through setIfKept().
void setPaid(Record& document, const Decimal& kcs, const Decimal& castka, Date last)
{
    document.set(field::zaplkcs, kcs).set(field::dplatby, last);
    setIfKept(document, field::zaplcastka, castka);
    setIfKept(document, field::zbyva, valueOr(document, field::kcs) - kcs);
    setIfKept(document, field::zbyvac, valueOr(document, field::castka) - castka);
}

/// Moves a document by a payment that was just written (sign 1) or deleted (-1), whose payments now end on `last`,
/// and returns it as it now stands.
Record followPayment(Company& company, const DocumentToPay& paid, const Record& payment, int sign, const PaidRule& rule,
                     Date last)
{
    const Record& before = paid.document;
    Record after = before;
    // Paid 300 and a payment of 200 give 500 with sign 1; deleting it with sign -1 gives 300
    // again. The result is right only if `before` is the current stored state.
    setPaid(after, before[field::zaplkcs] + payment[field::zaplkcs] * sign,
            valueOr(before, field::zaplcastka) + valueOr(payment, field::zaplcastka) * sign, last);

    // A recurring payment has no total to reach; its flag says that the user has ended it.
    if (!registerOf(before.table()).isRecurring())
        after.set(field::zaplaceno, rule.isPaid(company, after));
    // This applies after a new payment too: one that covers only a part leaves the document
    // unpaid, and the rule's columns are cleared.
    if (!after[field::zaplaceno])
        after.clearKept(rule.unsettled);

    company.db.update(before, after);
    if (rule.movesCredit)
        moveCredit(company, before, after, paid.partner);
    return after;
}

/// What a payment reads of the document that it pays: what it writes there, what the paid test and the partner's
/// credit judge by, and the rate at which a payment in another currency counts.
Columns readForPayment(const PayableRegister& payable, const PaidRule& rule)
{
    // documentToPay() asks for these columns, so a field that followPayment() or a paid rule comes
    // to need has to be added here or to paidTestFields().
    Columns read = paidTestFields();
    read.insert(read.end(), {field::kurz, field::dplatby, field::zbyva, field::zbyvac, field::zaplaceno,
                             field::splatnost, payable.ico});
    read.insert(read.end(), rule.unsettled.begin(), rule.unsettled.end());
    return read;
}

Query paymentsOf(const PayableRegister& payable, Id document)
{
    return Query(payable.payments).where(field::id_hlava == document);
}

/// Ticks the first unpaid instalment, or unticks the last paid one; with an amount, only the instalment of that amount.
void tickInstalment(Company& company, const Pairing& pairing, bool paid, const std::optional<Decimal>& amount = {})
{
    Database& db = company.db;
    const PayableRegister* payable = AppKody::dejSparAlias(pairing.code(), pairing.direction());
    if (!payable || !payable->isRecurring())
        return;
    const Query instalments = Query(*payable->instalments).where(field::id_hlava == pairing.id_evid);
    const Query candidates = instalments.where(field::zaplaceno == !paid);
    // With instalments 1 and 2 paid and 3 and 4 unpaid, ticking takes 3 and unticking takes 2.
    const auto instalment = db.first(paid ? candidates : candidates.reversed());
    // The amount is compared with that one instalment, within the tolerance. If 3 is for 500 and 4
    // for 700, an amount of 700 ticks nothing under a small tolerance.
    if (!instalment || (amount && ((*instalment)[Poh4s::kuhrade] - *amount).abs() > company[nVrkZaplDo]))
        return;
    db.update(byId(*payable->instalments, instalment->id()), {{field::zaplaceno, paid}});
    // Counted after the update, so the number on the document includes the change just made and
    // does not depend on its former value.
    const int paidCount = db.count(instalments.where(field::zaplaceno));
    db.update(byId(payable->documents, pairing.id_evid), {{Poh4::zaplsplat, paidCount}});
}

/// A document in another currency is paid in that currency, whatever the rates of its payments.
bool isInOwnCurrency(const Company& company, const Record& document)
{
    return document.has(field::zaplcastka) && !isHomeCurrency(company, document[field::mena]);
}

} // namespace

PaidRule paidRuleOf(const PaidRules& rules, const PayableRegister& payable)
{
    return rules ? rules(payable) : PaidRule{};
}

bool isCovered(const Company& company, const Record& document)
{
    // An overpaid document is covered but not settled: with 1000 due, 1200 paid and a tolerance of
    // 1, this gives true and isSettled() false. Absolute values let negative documents pass the
    // same test.
    if (isInOwnCurrency(company, document))
        return document[field::castka].abs() <= document[field::zaplcastka].abs() + company[nVrkZaplDo_z];
    return valueOr(document, field::kcs).abs() <= document[field::zaplkcs].abs() + company[nVrkZaplDo];
}

bool isSettled(const Company& company, const Record& document)
{
    // The difference keeps its signs until the end, so 1000 due against -1000 paid differs by 2000
    // and is not settled, though isCovered() would accept it.
    if (isInOwnCurrency(company, document))
        return (document[field::castka] - document[field::zaplcastka]).abs() <= company[nVrkZaplDo_z];
    return (valueOr(document, field::kcs) - document[field::zaplkcs]).abs() <= company[nVrkZaplDo];
}

const Columns& paidTestFields()
{
    static const Columns fields{field::kcs, field::zaplkcs, field::castka, field::zaplcastka, field::mena};
    return fields;
}

// Leaves the paid flag as it is, unlike followPayment(). Without payments the date stays a default
// one.
void sumPayments(Record& document, const Records& payments)
{
    Date last;
    for (const Record& payment : payments)
        last = std::max(last, payment[field::zapldatum]);
    const Decimal inCurrency = document.has(field::zaplcastka) ? sum(payments, field::zaplcastka) : Decimal();
    setPaid(document, sum(payments, field::zaplkcs), inCurrency, last);
}

std::optional<DocumentToPay> documentToPay(Company& company, const PayableRegister& payable, Id id,
                                           const PaidRule& rule)
{
    // The partner whose credit the payment moves is read with it, in the transaction that moves it.
    const bool credit = rule.movesCredit && drawsOnCredit(payable.documents);
    // The order matters below: value 0 is the date of the last payment, value 1 the creditor,
    // which is there only when `credit` is true.
    Terms beside{valueOf(maxOf(field::zapldatum), paymentsOf(payable, id))};
    if (credit)
        beside.push_back(creditorTerm(payable));
    // The row is read for update, so a transaction must be open already and last until the new
    // totals are written. Otherwise two payments could start from the same total and one would be
    // lost.
    auto found =
        selectFieldsBeside(company.db, byId(payable.documents, id).forUpdate(), readForPayment(payable, rule), beside);
    if (found.empty())
        return std::nullopt;
    auto& [document, values] = found.front();
    DocumentToPay paid{std::move(document), values.front().date()};
    if (credit)
        paid.partner = creditorBeside(paid.document, values.at(1));
    return paid;
}

Id applyPayment(Company& company, Record payment, const PaidRule& rule)
{
    const PayableRegister& payable = registerOf(payment.table());
    Transaction transaction(company.db);
    const auto document = documentToPay(company, payable, payment[field::id_hlava], rule);
    if (!document)
        throw Refusal(QString("Placený doklad už neexistuje (%1).").arg(payable.name), "Párování");
    applyPaymentTo(company, *document, payment, rule);
    transaction.commit();
    return payment.id();
}

Record applyPaymentTo(Company& company, const DocumentToPay& paid, Record& payment, const PaidRule& rule)
{
    // `paid` is not changed here. A second payment of the same document must start from the
    // returned record or a new documentToPay(), or it would overwrite the first one's total.
    KOLT_ASSERT(company.db.inTransaction() && payment[field::id_hlava] == paid.document.id());
    company.db.insert(payment);
    // A payment entered late does not move the date back: after one of 10 May, a payment of 3 May
    // leaves 10 May.
    return followPayment(company, paid, payment, 1, rule, std::max(paid.lastPaid, payment[field::zapldatum]));
}

std::optional<Record> withdrawPayment(Company& company, const PayableRegister& payable, Id document, Id payment,
                                      const PaidRule& rule)
{
    Database& db = company.db;
    Transaction transaction(db);
    const auto paid = documentToPay(company, payable, document, rule);
    // The payment must belong to this document; if either is gone, nothing is written and the
    // result is empty.
    const auto stored = db.first(byId(payable.payments, payment).where(field::id_hlava == document));
    std::optional<Record> after;
    if (paid && stored) {
        db.remove(payable.payments, payment);
        // Read after the removal, because the deleted payment may have been the latest and
        // paid->lastPaid would still count it.
        const Date last = db.value(maxOf(field::zapldatum), paymentsOf(payable, document)).date();
        after = followPayment(company, *paid, *stored, -1, rule, last);
    }
    transaction.commit();
    return after;
}

void writeEditedPayments(Company& company, Record& document, const Records& before, Records& after)
{
    Database& db = company.db;
    Transaction transaction(db);
    // New rows need the document's id before they are written, or the reading by document below
    // would miss them.
    for (Record& payment : after)
        payment.set(field::id_hlava, document.id());
    db.writeRows(before, after);

    const Records payments = db.rowsOf(registerOf(document.table()).payments, document.id());
    // The totals go into a freshly read record, so other changes that the caller has made in
    // `document` are not saved here. The caller's record then gets the same totals.
    Record stored = db.get(document.table(), document.id());
    sumPayments(stored, payments);
    db.update(stored);
    sumPayments(document, payments);
    transaction.commit();
}

void AppKody::ZaskrOdskrOpa(Company& company, const Pairing& before, const Pairing& after)
{
    if (before == after)
        return;
    // A pairing that leads to no recurring register is passed over, so either side may be of
    // another kind.
    tickInstalment(company, before, false);
    tickInstalment(company, after, true);
}

void tickInstalmentOfAmount(Company& company, const Pairing& pairing, const Decimal& amount)
{
    tickInstalment(company, pairing, true, amount);
}

std::optional<PaymentOrigin> originOf(Database& db, const Record& payment)
{
    // Document and payment ids can repeat between registers, so sparevid has to match as well.
    const Filter paying = field::id_evid == payment[field::id_hlava] && field::id_plat == payment.id() &&
                          field::sparevid == registerOf(payment.table()).sparevid;
    for (const PostingSource& source : postingSources()) {
        const Table* table = source.rows ? source.rows : db.findTable(source.table);
        if (!table || !source.isMoney() || source.wayOfPayment != payment[field::zaplzpusob])
            continue;
        // Where the source pays by its rows, the match is a row and the document is its id_hlava;
        // otherwise the match is the document itself.
        if (const auto found = db.first(Query(*table).where(paying)))
            return PaymentOrigin{&source, source.rows ? (*found)[field::id_hlava] : found->id()};
    }
    return std::nullopt;
}

// True means that the payment must be left alone, and the user has been told where it can be
// changed. A payment with no origin found gives false and no warning.
bool AppKody::NelzeSmazatPlatbu(Company& company, const Record& payment, const Notices& notices)
{
    const auto paying = originOf(company.db, payment);
    if (paying)
        warn(notices,
             QString("Tuto platbu zapsal doklad %1 (%2).\nZměnit nebo vymazat ji lze jen tam.")
                 .arg(payment[field::zapldoklad], journalTitle(company, *paying->source)),
             "Platby");
    return paying.has_value();
}

} // namespace kolt
