#include "books/payments/credit.h"

#include "books/payments/payable_registers.h"
#include "company/company.h"
#include "company/keys/receivables.h"
#include "schema/partners.h"

namespace kolt {
namespace {

/// What a document draws on its partner's credit: its open amount, and where only overdue documents draw, the due day
/// that his last recomputation must have passed for it to count.
struct Drawn {
    Decimal amount;
    std::optional<Date> dueDate;
};

/// The rule of drawingCredit(), for a document in hand.
Drawn creditDrawn(const Company& company, const Record& document)
{
    const Decimal open = document[field::zaplaceno] ? Decimal() : document[field::kcs] - document[field::zaplkcs];
    return {open, company[lVrkObjKrPoSplat] ? std::optional(document[field::splatnost]) : std::nullopt};
}

/// The card that a credit write moves: the first of the partner's number, found by the update itself, or the one that
/// the caller has read. Overdue is judged as of his last recomputation, as his card holds it then, so that a payment
/// returns only credit that was drawn.
Filter creditedCard(const QString& ico, const std::optional<Date>& dueDate, const std::optional<Creditor>& partner)
{
    const Term first = valueOf(minOf(Cisico::id), Query(Cisico::table()).where(Cisico::ico == ico));
    const Filter card = partner && partner->ico == ico ? Cisico::id == partner->id : Cisico::id == first;
    return dueDate ? card && Cisico::datumprep > *dueDate : card;
}

} // namespace

std::optional<Record> partnerOf(Company& company, const Record& document)
{
    const PayableRegister* payable = payableRegisterOf(document.table());
    KOLT_ASSERT(payable);
    const QString ico = document[payable->ico];
    return ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico);
}

Id partnerIdOf(Company& company, const Record& document)
{
    const QString ico = partnerIcoOf(document);
    return ico.isEmpty() ? 0 : company.db.value(idColumn, Query(Cisico::table()).where(Cisico::ico == ico)).integer();
}

Id partnerIdOf(Company& company, const Table& documents, Id document)
{
    const PayableRegister* payable = payableRegisterOf(documents);
    KOLT_ASSERT(payable);
    const Query named = Query(documents).where(idColumn == document);
    const Filter naming = Cisico::ico != QString() && oneOf(Cisico::ico, payable->ico, named);
    return company.db.value(idColumn, Query(Cisico::table()).where(naming)).integer();
}

bool drawsOnCredit(const Table& documents)
{
    const PayableRegister* payable = payableRegisterOf(documents);
    return payable && payable->drawsCredit;
}

Filter drawingCredit(const Company& company, Date asOf)
{
    const Filter unpaid = !Filter(field::zaplaceno);
    return company[lVrkObjKrPoSplat] ? unpaid && field::splatnost < asOf : unpaid;
}

Term creditorTerm(const PayableRegister& payable)
{
    // The first partner of the document's number by id; a value read within a statement takes no order.
    return valueOf(minOf(Cisico::id), Query(Cisico::table()).where(Cisico::ico == payable.ico));
}

std::optional<Creditor> creditorBeside(const Record& document, const Value& value)
{
    const QString ico = document[payableRegisterOf(document.table())->ico];
    if (ico.isEmpty() || value.integer() == 0)
        return std::nullopt;
    return Creditor{value.integer(), ico};
}

void AppKody::ZapisKreditPoh(Company& company, const std::optional<Record>& before, const std::optional<Record>& after)
{
    moveCredit(company, before, after, std::nullopt);
}

void moveCredit(Company& company, const std::optional<Record>& before, const std::optional<Record>& after,
                const std::optional<Creditor>& partner)
{
    // Summed for each partner and due day, so that a payment, whose both states name him, moves him once. Each write
    // finds his card itself, unless the caller has read it, and moves its credit by a relative update, which keeps
    // what another workstation moved meanwhile.
    std::map<std::pair<QString, std::optional<Date>>, Decimal> returned;
    const auto count = [&](const std::optional<Record>& document, int sign) {
        if (!document || !drawsOnCredit(document->table()))
            return;
        const QString ico = (*document)[payableRegisterOf(document->table())->ico];
        const Drawn drawn = creditDrawn(company, *document);
        if (!ico.isEmpty())
            returned[{ico, drawn.dueDate}] += drawn.amount * sign;
    };
    count(before, 1);
    count(after, -1);
    for (const auto& [key, amount] : returned)
        if (!amount.isZero())
            company.db.updateLater(Query(Cisico::table()).where(creditedCard(key.first, key.second, partner)),
                                   {{Cisico::kredityp, Cisico::kredityp + amount}});
}

} // namespace kolt
