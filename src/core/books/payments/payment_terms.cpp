#include "books/payments/payment_terms.h"

#include "company/company.h"
#include "company/keys/defaults.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

namespace kolt {

Record paymentFormOf(Company& company, const QString& foruhr)
{
    return company.db.first(Cisuhr::foruhr == foruhr).value_or(Record(Cisuhr::table()));
}

QString ownAccountIn(Company& company, const QString& mena)
{
    const Query accounts = Query(Banucty::table()).orderBy(Banucty::uct);
    const QString inCurrency = company.db.value(Banucty::uct, accounts.where(Banucty::mena == mena)).text();
    return inCurrency.isEmpty() ? company.db.value(Banucty::uct, accounts).text() : inCurrency;
}

namespace {

/// The days that the partner's card names, else the company's.
int daysOfPartner(Company& company, const std::optional<Record>& partner)
{
    return partner && (*partner)[Cisico::splatdnu] > 0 ? (*partner)[Cisico::splatdnu] : company[nVrkSplatDnu];
}

} // namespace

int AppKody::dejSplatDnu(Company& company, const QString& foruhr, const QString& ico)
{
    if (paymentFormOf(company, foruhr)[Cisuhr::spla_vy])
        return 0;
    return daysOfPartner(company, ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico));
}

int AppKody::dejSplatDnu(Company& company, const QString& foruhr, const std::optional<Record>& partner)
{
    return paymentFormOf(company, foruhr)[Cisuhr::spla_vy] ? 0 : daysOfPartner(company, partner);
}

} // namespace kolt
