#pragma once

#include "store/query.h"
#include "store/record.h"

namespace kolt {

class Company;

/// The payment form of this name; an empty record when the list lacks it.
Record paymentFormOf(Company& company, const QString& foruhr);
/// What paymentFormOf() reads: the first of the name.
Query paymentFormQuery(const QString& foruhr);

/// The code of the company's first bank account in the currency, or else of its first account of all; `preferred`
/// where it is the code of an account in the currency.
QString ownAccountIn(Company& company, const QString& mena, const QString& preferred = {});
/// The same among the accounts that bankAccountsQuery() and bankAccountTerms() read.
QString ownAccountAmong(const std::vector<Values>& accounts, const QString& mena, const QString& preferred);
/// A company keeps few accounts: they are read at once, each as its code and currency, in the order of their codes.
Query bankAccountsQuery();
Terms bankAccountTerms();

namespace AppKody {

/// Days from issue to the due date: none for a form that is due at once, else the partner's, else the company's.
int dejSplatDnu(Company& company, const QString& foruhr, const QString& ico);
/// The same, of a payment form and a partner's card that the caller has read: none where the partners lack him.
int dejSplatDnu(Company& company, const Record& paymentForm, const std::optional<Record>& partner);

} // namespace AppKody
} // namespace kolt
