#include "books/payments/credit.h"

#include "books/payments/payable_registers.h"
#include "company/company.h"
#include "company/keys/receivables.h"
#include "schema/partners.h"

namespace kolt {
namespace {

std::optional<Creditor> creditorOf(Company& company, const Record& document)
{
    const QString ico = document[payableRegisterOf(document.table())->ico];
    if (ico.isEmpty())
        return std::nullopt;
    const Query named = Query(Cisico::table()).where(Cisico::ico == ico).limit(1);
    const std::vector<Values> found = company.db.rows(named, {idColumn, Cisico::datumprep});
    if (found.empty())
        return std::nullopt;
    return Creditor{found.front()[0].integer(), ico, found.front()[1].date()};
}

/// The rule of drawingCredit(), for a document in hand. Overdue is judged as of the partner's last recomputation, so a
/// payment returns only credit that was drawn.
Decimal creditDrawn(const Company& company, const Record& document, const Creditor& partner)
{
    const bool counts = !company[lVrkObjKrPoSplat] || document[field::splatnost] < partner.recomputed;
    return counts && !document[field::zaplaceno] ? document[field::kcs] - document[field::zaplkcs] : Decimal();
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

Terms creditorTerms(const PayableRegister& payable)
{
    // The first partner of the document's number by id; a value read within a statement takes no order.
    const Term first = valueOf(minOf(Cisico::id), Query(Cisico::table()).where(Cisico::ico == payable.ico));
    return {first, valueOf(maxOf(Cisico::datumprep), Query(Cisico::table()).where(Cisico::id == first))};
}

std::optional<Creditor> creditorBeside(const Record& document, const Values& values)
{
    const QString ico = document[payableRegisterOf(document.table())->ico];
    if (ico.isEmpty() || values.at(0).integer() == 0)
        return std::nullopt;
    return Creditor{values.at(0).integer(), ico, values.at(1).date()};
}

void AppKody::ZapisKreditPoh(Company& company, const std::optional<Record>& before, const std::optional<Record>& after)
{
    moveCredit(company, before, after, std::nullopt);
}

void moveCredit(Company& company, const std::optional<Record>& before, const std::optional<Record>& after,
                std::optional<Creditor> partner)
{
    std::map<Id, Decimal> returned;
    // A payment leaves the partner as he was: both states name him, and he is read once, unless the caller knows him.
    const auto count = [&](const std::optional<Record>& document, int sign) {
        if (!document || !drawsOnCredit(document->table()))
            return;
        if (!partner || partner->ico != (*document)[payableRegisterOf(document->table())->ico])
            partner = creditorOf(company, *document);
        if (partner)
            returned[partner->id] += creditDrawn(company, *document, *partner) * sign;
    };
    count(before, 1);
    count(after, -1);
    for (const auto& [partner, amount] : returned)
        if (!amount.isZero())
            company.db.update(Cisico::id == partner, {{Cisico::kredityp, Cisico::kredityp + amount}});
}

} // namespace kolt
