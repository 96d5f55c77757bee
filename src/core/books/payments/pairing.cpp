#include "books/payments/pairing.h"

#include "books/currency.h"
#include "books/document/document_records.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/cash.h"
#include "schema/partners.h"
#include "store/locks.h"

#include <map>
#include <set>

namespace kolt {
namespace {

std::vector<Pairing> pairingsOf(const PayingDocument& document)
{
    std::vector<Pairing> pairings;
    for (const Record& paying : payingRecords(document))
        pairings.push_back(pairingOf(paying, document.head[field::pv]));
    return pairings;
}

/// Null when the record is not paired.
const PayableRegister* paidRegister(const Record& head, const Record& paying)
{
    const Pairing pairing = pairingOf(paying, head[field::pv]);
    return AppKody::dejSparAlias(pairing.code(), pairing.direction());
}

/// Each pairing stands for one instalment; those that are there before and after stay ticked. A new one ticks the
/// next instalment, or the one of its amount where the rule of its register says so.
void moveInstalments(Company& company, std::vector<Pairing> before, const Record& head, std::span<const Record> after,
                     const PaidRules& rules = {})
{
    for (const Record& paying : after) {
        const Pairing pairing = pairingOf(paying, head[field::pv]);
        const PayableRegister* payable = paidRegister(head, paying);
        if (const auto kept = std::ranges::find(before, pairing); kept != before.end())
            before.erase(kept);
        else if (payable && paidRuleOf(rules, *payable).ticksInstalmentOfItsAmount)
            tickInstalmentOfAmount(company, pairing, paying[field::kcs]);
        else
            AppKody::ZaskrOdskrOpa(company, {}, pairing);
    }
    for (const Pairing& pairing : before)
        AppKody::ZaskrOdskrOpa(company, pairing, {});
}

QString currencyOf(const Company& company, const Record& document)
{
    const QString mena = valueOr(document, field::mena);
    return mena.isEmpty() ? company[UcetniMena] : mena;
}

void setAmountInCurrency(Company& company, Record& payment, const Record& head, const Record& paying,
                         const Record& paid)
{
    const QString stated = valueOr(paying, field::pmena);
    const QString pairingCurrency = stated.isEmpty() ? currencyOf(company, paid) : stated;
    // A general document has no rate of its own, and its payments name none.
    const bool hasRate = head.has(field::kurz);
    if (pairingCurrency == currencyOf(company, head)) {
        payment.set(field::zaplcastka, valueOr(paying, field::castka, paying[field::kcs]));
        payment.set(field::zaplkurz, hasRate ? head[field::kurz] : Decimal(0));
        return;
    }
    const Decimal converted = exchangeOf(company, paid).toForeign(paying[field::kcs]);
    payment.set(field::zaplcastka, stated.isEmpty() ? converted : paying[field::pcastka]);
    payment.set(field::zaplkurz, hasRate ? paid[field::kurz] : Decimal(0));
}

/// The paid documents as a save has left them so far, so that the records that pay them need not read them again.
class PaidNow {
public:
    void keep(const Record& document)
    {
        m_documents.insert_or_assign({document.table().name(), document.id()}, document);
    }

    /// Whether the document is settled, as the save has left it, or else as it is stored.
    bool isSettled(Company& company, const PayableRegister& payable, Id id) const
    {
        if (const auto kept = m_documents.find({payable.documents.name(), id}); kept != m_documents.end())
            return kolt::isSettled(company, kept->second);
        const auto stored = findFields(company.db, payable.documents, id, paidTestFields());
        return stored && kolt::isSettled(company, *stored);
    }

private:
    std::map<std::pair<QString, Id>, Record> m_documents;
};

/// Returns the id of the payment; 0 when the record is not paired.
Id pay(Company& company, const Record& head, const Record& paying, const PaidRules& rules, PaidNow& paidNow)
{
    const PayableRegister* payable = paidRegister(head, paying);
    if (!payable)
        return 0;
    const PaidRule rule = paidRuleOf(rules, *payable);
    const auto paid = documentToPay(company, *payable, paying[field::id_evid], rule);
    if (!paid)
        throw Refusal(QString("Spárovaný doklad %1 už neexistuje (%2).\nZrušte párování, nebo vyberte jiný doklad.")
                          .arg(paying[field::spardoklad], payable->name),
                      "Párování");
    Record payment = paymentFor(company, head, paying, paid->document);
    paidNow.keep(applyPaymentTo(company, *paid, payment, rule));
    return payment.id();
}

/// The payment that the stored state of the record made, where the record would make the same one again: the save
/// keeps it as it is. 0 where there is none.
Id keptPayment(Company& company, const PayingDocument& before, const Record& head, const Record& paying)
{
    const PayableRegister* payable = paidRegister(head, paying);
    const auto records = payingRecords(before);
    const auto stored = std::ranges::find_if(records, [&](const Record& r) { return r.id() == paying.id(); });
    if (!payable || paying.id() == 0 || stored == records.end() ||
        pairingOf(*stored, before.head[field::pv]) != pairingOf(paying, head[field::pv]))
        return 0;
    const Id id = (*stored)[field::id_plat];
    const auto payment = id == 0 ? std::nullopt : company.db.find(payable->payments, id);
    const auto paid = company.db.find(payable->documents, paying[field::id_evid]);
    if (!payment || !paid)
        return 0;
    Record again = paymentFor(company, head, paying, *paid);
    again.set(idColumn, id);
    return again == *payment ? id : 0;
}

/// Withdraws the payments of the stored state but those kept, noting what they leave of the paid documents where the
/// caller asks.
void withdrawEach(Company& company, const PayingDocument& stored, const PaidRules& rules = {},
                  const std::set<Id>& kept = {}, PaidNow* paidNow = nullptr)
{
    for (const Record& paying : payingRecords(stored))
        if (const PayableRegister* payable = paidRegister(stored.head, paying);
            payable && !kept.contains(paying[field::id_plat]))
            if (const auto after = withdrawPayment(company, *payable, paying[field::id_evid], paying[field::id_plat],
                                                   paidRuleOf(rules, *payable));
                after && paidNow)
                paidNow->keep(*after);
}

/// Stores the link to the payment, and whether the paid document is now settled by it: of several records that pay
/// one document, the last, whose payment comes last.
void notePayment(Company& company, const Record& head, Record& paying, bool paidAgainLater, const PaidNow& paidNow)
{
    std::vector<Assignment> changes{{field::id_plat, paying[field::id_plat]}};
    if (paying.has(field::evidjezap)) {
        const PayableRegister* payable = paidRegister(head, paying);
        paying.set(field::evidjezap,
                   payable && !paidAgainLater && paidNow.isSettled(company, *payable, paying[field::id_evid]));
        changes.push_back({field::evidjezap, paying[field::evidjezap]});
    }
    company.db.update(Query(paying.table()).where(idColumn == paying.id()), changes);
}

} // namespace

bool lockPairings(Company& company, Locks& locks, const PayingDocument& document, CreditLocks credit)
{
    bool all = true;
    for (const Record& paying : payingRecords(document))
        if (const PayableRegister* payable = paidRegister(document.head, paying))
            all = lockPaidDocument(company, locks, *payable, paying[field::id_evid], credit) && all;
    return all;
}

bool lockPaidDocument(Company& company, Locks& locks, const PayableRegister& payable, Id document, CreditLocks credit)
{
    locks.record(payable.documents, document, payable.name);
    if (!drawsOnCredit(payable.documents))
        return true;
    const Id partner = partnerIdOf(company, payable.documents, document);
    if (partner == 0)
        return true;
    if (credit == CreditLocks::WhereFree)
        return locks.tryRecord(Cisico::table(), partner);
    locks.record(Cisico::table(), partner, "Číselník organizací");
    return true;
}

Record paymentFor(Company& company, const Record& head, const Record& paying, const Record& paidDocument)
{
    const PostingSource& source = postingSourceOf(head.table());
    const Date paidOn = valueOr(head, source.caseDate);
    Record payment(payableRegisterOf(paidDocument.table())->payments);
    payment.set(field::id_hlava, paidDocument.id()).set(field::zaplkcs, paying[field::kcs]);
    payment.set(field::zapldatum, paidOn.isEmpty() ? head[field::datum] : paidOn);
    payment.set(field::zapldoklad, head[field::doklad]).set(field::zaplucet, valueOr(head, field::uct));
    payment.set(field::zaplzpusob, source.wayOfPayment);
    if (paying.table() != head.table())
        payment.set(field::zradku, true).set(field::id_radku, paying.id());
    if (payment.has(field::zaplcastka))
        setAmountInCurrency(company, payment, head, paying, paidDocument);
    setIfKept(payment, Poklad::eet, valueOr(head, Poklad::eet));
    setIfKept(payment, Poklad::id_eet, valueOr(head, Poklad::id_eet));
    return payment;
}

void withdrawPayments(Company& company, const PayingDocument& stored)
{
    Transaction transaction(company.db);
    withdrawEach(company, stored);
    moveInstalments(company, pairingsOf(stored), stored.head, {});
    transaction.commit();
}

void AppKody::GenerujPlatbu(Company& company, const std::optional<PayingDocument>& before, PayingDocument& after,
                            const PaidRules& rules)
{
    Transaction transaction(company.db);
    PayingDocument saved = after;

    // The new payments come first, so that a document paid before and after never passes for unpaid in between. A
    // payment that a record would make again alike stays as it is.
    std::set<Id> kept;
    PaidNow paidNow;
    for (Record& paying : payingRecords(saved)) {
        const Id same = before ? keptPayment(company, *before, saved.head, paying) : 0;
        if (same != 0)
            kept.insert(same);
        paying.set(field::id_plat, same != 0 ? same : pay(company, saved.head, paying, rules, paidNow));
    }
    if (before)
        withdrawEach(company, *before, rules, kept, &paidNow);
    const auto records = payingRecords(saved);
    for (auto paying = records.begin(); paying != records.end(); ++paying) {
        const Pairing paid = pairingOf(*paying, saved.head[field::pv]);
        const bool paidAgainLater = std::any_of(paying + 1, records.end(), [&](const Record& later) {
            return paid.isComplete() && pairingOf(later, saved.head[field::pv]) == paid;
        });
        notePayment(company, saved.head, *paying, paidAgainLater, paidNow);
    }
    moveInstalments(company, before ? pairingsOf(*before) : std::vector<Pairing>(), saved.head, payingRecords(saved),
                    rules);

    transaction.commit();
    after = std::move(saved);
}

} // namespace kolt
