/*
 * Looks up payment forms, picks the company's bank account for a currency and reckons the days
 * until a document is due. The functions that take the company read the rows and share their rules
 * with those that take rows already read, so both ways give the same answer.
 */
#include "books/payments/payment_terms.h"

#include "company/company.h"
#include "company/keys/defaults.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

namespace kolt {

Record paymentFormOf(Company& company, const QString& foruhr)
{
    return company.db.first(paymentFormQuery(foruhr)).value_or(Record(Cisuhr::table()));
}

Query paymentFormQuery(const QString& foruhr)
{
    return Cisuhr::foruhr == foruhr;
}

QString ownAccountIn(Company& company, const QString& mena, const QString& preferred)
{
    return ownAccountAmong(company.db.rows(bankAccountsQuery(), bankAccountTerms()), mena, preferred);
}

Query bankAccountsQuery()
{
    return Query(Banucty::table()).orderBy(Banucty::uct);
}

Terms bankAccountTerms()
{
    return {Banucty::uct, Banucty::mena};
}

QString ownAccountAmong(const std::vector<Values>& accounts, const QString& mena, const QString& preferred)
{
    // The indexes follow bankAccountTerms(): 0 is the code, 1 the currency. A change of order
    // there has to be made here too.
    const auto inCurrency = [&](const Values& account) { return account[1].text() == mena; };
    if (std::ranges::any_of(
            accounts, [&](const Values& account) { return inCurrency(account) && account[0].text() == preferred; }))
        return preferred;
    // With accounts A in EUR, B and C in CZK, asking for CZK and preferring A gives B, since A is
    // in another currency; asking for USD gives A.
    const auto first = std::ranges::find_if(accounts, inCurrency);
    if (first != accounts.end() && !(*first)[0].text().isEmpty())
        return (*first)[0].text();
    return accounts.empty() ? QString() : accounts.front()[0].text();
}

namespace {

/// The days that the partner's card names, else the company's.
int daysOfPartner(Company& company, const std::optional<Record>& partner)
{
    // Zero or negative days on the card count as not filled in.
    return partner && (*partner)[Cisico::splatdnu] > 0 ? (*partner)[Cisico::splatdnu] : company[nVrkSplatDnu];
}

} // namespace

int AppKody::dejSplatDnu(Company& company, const QString& foruhr, const QString& ico)
{
    if (paymentFormOf(company, foruhr)[Cisuhr::spla_vy])
        return 0;
    // An empty ico is not searched for, as it could match a card that has none.
    return daysOfPartner(company, ico.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == ico));
}

int AppKody::dejSplatDnu(Company& company, const Record& paymentForm, const std::optional<Record>& partner)
{
    return paymentForm[Cisuhr::spla_vy] ? 0 : daysOfPartner(company, partner);
}

} // namespace kolt
