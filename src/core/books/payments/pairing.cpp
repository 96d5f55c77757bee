#include "books/payments/pairing.h"

#include "books/currency.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/cash.h"
#include "schema/partners.h"
#include "store/locks.h"

namespace kolt {
namespace {

std::vector<Pairing> pairingsOf(const PayingDocument& document)
{
    std::vector<Pairing> pairings;
    for (const Record& paying : payingRecords(document))
        pairings.push_back(pairingOf(paying, document.head[field::pv]));
    return pairings;
}

/// Each pairing stands for one instalment; those that are there before and after stay ticked.
void moveInstalments(Company& company, std::vector<Pairing> before, const std::vector<Pairing>& after)
{
    for (const Pairing& pairing : after) {
        if (const auto kept = std::ranges::find(before, pairing); kept != before.end())
            before.erase(kept);
        else
            AppKody::ZaskrOdskrOpa(company, {}, pairing);
    }
    for (const Pairing& pairing : before)
        AppKody::ZaskrOdskrOpa(company, pairing, {});
}

/// Null when the record is not paired.
const PayableRegister* paidRegister(const Record& head, const Record& paying)
{
    const Pairing pairing = pairingOf(paying, head[field::pv]);
    return AppKody::dejSparAlias(pairing.code(), pairing.direction());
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
    if (pairingCurrency == currencyOf(company, head)) {
        payment.set(field::zaplcastka, valueOr(paying, field::castka, paying[field::kcs]));
        payment.set(field::zaplkurz, valueOr(head, field::kurz, 1));
        return;
    }
    const Decimal converted = exchangeOf(company, paid).toForeign(paying[field::kcs]);
    payment.set(field::zaplcastka, stated.isEmpty() ? converted : paying[field::pcastka]);
    payment.set(field::zaplkurz, paid[field::kurz]);
}

/// Returns the id of the payment; 0 when the record is not paired.
Id pay(Company& company, const Record& head, const Record& paying, const PaidRule& rule)
{
    const PayableRegister* payable = paidRegister(head, paying);
    if (!payable)
        return 0;
    const auto paid = company.db.find(payable->documents, paying[field::id_evid]);
    if (!paid)
        throw Refusal(QString("Spárovaný doklad %1 už neexistuje (%2).\nZrušte párování, nebo vyberte jiný doklad.")
                          .arg(paying[field::spardoklad], payable->name),
                      "Párování");
    return applyPayment(company, paymentFor(company, head, paying, *paid), rule);
}

void withdrawEach(Company& company, const PayingDocument& stored)
{
    for (const Record& paying : payingRecords(stored))
        if (const PayableRegister* payable = paidRegister(stored.head, paying))
            withdrawPayment(company, *payable, paying[field::id_evid], paying[field::id_plat]);
}

/// Stores the link to the payment, and whether the paid document is now settled.
void notePayment(Company& company, const Record& head, Record& paying)
{
    std::vector<Assignment> changes{{field::id_plat, paying[field::id_plat]}};
    if (paying.has(field::evidjezap)) {
        const PayableRegister* payable = paidRegister(head, paying);
        paying.set(field::evidjezap,
                   payable && isSettled(company, company.db.get(payable->documents, paying[field::id_evid])));
        changes.push_back({field::evidjezap, paying[field::evidjezap]});
    }
    company.db.update(Query(paying.table()).where(idColumn == paying.id()), changes);
}

} // namespace

void lockPairings(Company& company, Locks& locks, const PayingDocument& document)
{
    for (const Record& paying : payingRecords(document))
        if (const PayableRegister* payable = paidRegister(document.head, paying))
            lockPaidDocument(company, locks, *payable, paying[field::id_evid]);
}

void lockPaidDocument(Company& company, Locks& locks, const PayableRegister& payable, Id document)
{
    locks.record(payable.documents, document, payable.name);
    if (!drawsOnCredit(payable.documents))
        return;
    if (const auto paid = company.db.find(payable.documents, document))
        if (const auto partner = partnerOf(company, *paid))
            locks.record(Cisico::table(), partner->id(), "Číselník organizací");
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
    moveInstalments(company, pairingsOf(stored), {});
    transaction.commit();
}

void AppKody::GenerujPlatbu(Company& company, const std::optional<PayingDocument>& before, PayingDocument& after,
                            const PaidRule& rule)
{
    Transaction transaction(company.db);
    PayingDocument saved = after;

    // The new payments come first, so that a document paid before and after never passes for unpaid in between.
    for (Record& paying : payingRecords(saved))
        paying.set(field::id_plat, pay(company, saved.head, paying, rule));
    if (before)
        withdrawEach(company, *before);
    for (Record& paying : payingRecords(saved))
        notePayment(company, saved.head, paying);
    moveInstalments(company, before ? pairingsOf(*before) : std::vector<Pairing>(), pairingsOf(saved));

    transaction.commit();
    after = std::move(saved);
}

} // namespace kolt
