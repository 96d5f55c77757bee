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

int AppKody::dejSplatDnu(Company& company, const QString& foruhr, const QString& ico)
{
    if (paymentFormOf(company, foruhr)[Cisuhr::spla_vy])
        return 0;
    const auto partner = ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico);
    return partner && (*partner)[Cisico::splatdnu] > 0 ? (*partner)[Cisico::splatdnu] : company[nVrkSplatDnu];
}

} // namespace kolt
