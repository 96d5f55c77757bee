/*
 * Judges the fields of a payment order and returns what is wrong as texts for the user, leaving
 * the order as it is. A check of the whole order gathers a refusal for each faulty field, while
 * payeeFault stops at the first fault it finds in the payee. Both rely on payeeAccountFault, which
 * first decides whether the order names a domestic account at all. The database is read only for
 * the lists of own accounts, currencies and constant symbols; the payee is judged from the order
 * alone.
 */
#include "books/payments/order_checks.h"

#include "base/bank_account.h"
#include "company/codes.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/payment_orders.h"
#include "store/database.h"

namespace kolt {

Decimal highestOrderAmount()
{
    return Decimal::parse(u"999999999999.99").value();
}

FieldRefusals paymentOrderRefusals(Database& db, const Record& order)
{
    FieldRefusals refusals;
    const Decimal amount = order[Banprik::castka];
    // Both ends are allowed: 0.00 and 999999999999.99 pass, -0.01 and 1000000000000.00 do not.
    refuseIf(refusals, amount < Decimal() || highestOrderAmount() < amount, Banprik::castka,
             "Částka musí ležet v rozmezí 0,00 až 999 999 999 999,99!");
    const QString account = order[Banprik::muj_uct];
    // An empty code passes without a query. The text is looked up untrimmed, so a code made of
    // spaces counts as filled in.
    refuseIf(refusals, !account.isEmpty() && !db.exists(Banucty::uct == account), Banprik::muj_uct,
             "Bankovní účet nebyl nalezen v Seznamu bankovních účtů.");
    const QString currency = order[Banprik::mena];
    refuseIf(refusals, !currency.isEmpty() && !db.exists(Kurzy::mena == currency), Banprik::mena,
             "Měna nebyla nalezena v Kurzovním lístku!");
    refuseIf(refusals, !Dej_Test_VS(order[Banprik::var_sym]), Banprik::var_sym,
             "Variabilní symbol smí obsahovat nejvýše 10 číslic!");
    refuseIf(refusals, !Dej_Test_VS(order[Banprik::spe_sym]), Banprik::spe_sym,
             "Specifický symbol smí obsahovat nejvýše 10 číslic!");
    const QString symbol = order[Banprik::kon_sym];
    refuseIf(refusals, !symbol.trimmed().isEmpty() && !db.exists(Cisks::konstsym == symbol), Banprik::kon_sym,
             "Konstantní symbol nebyl nalezen v Číselníku konstantních symbolů!");
    std::ranges::move(payeeAccountRefusals(order), std::back_inserter(refusals));
    return refusals;
}

FieldRefusals payeeAccountRefusals(const Record& order)
{
    FieldRefusals refusals;
    // The account and the IBAN are judged apart, so one order can yield both refusals.
    if (const std::optional<QString> fault = payeeAccountFault(order))
        refusals.push_back({Banprik::ucet, *fault});
    if (const QString iban = order[Banprik::iban]; !iban.trimmed().isEmpty())
        if (const std::optional<QString> fault = ibanFault(iban))
            refusals.push_back({Banprik::iban, *fault});
    return refusals;
}

std::optional<QString> payeeAccountFault(const Record& order)
{
    const QString number = order[Banprik::ucet].trimmed();
    const QString bank = order[Banprik::bank].trimmed();
    // A bank code alone makes the account domestic: "2010" without a number is judged as "/2010",
    // not passed over. A number without a bank code is domestic only while the IBAN is blank;
    // beside an IBAN it is left unjudged.
    const bool domestic = !bank.isEmpty() || (!number.isEmpty() && order[Banprik::iban].trimmed().isEmpty());
    if (!domestic)
        return std::nullopt;
    return bankAccountFault(bank.isEmpty() ? number : number + "/" + bank);
}

std::optional<QString> payeeFault(const Record& order)
{
    if (const std::optional<QString> fault = payeeAccountFault(order))
        return fault;
    const QString iban = order[Banprik::iban].trimmed();
    if (iban.isEmpty())
        return std::nullopt;
    // A number with its bank code is a domestic one, which the check above found right: any IBAN beside it, Czech or
    // foreign, must be its own, or the order would name two accounts; the user is told which that is.
    const QString bank = order[Banprik::bank].trimmed();
    const QString account = order[Banprik::ucet].trimmed() + "/" + bank;
    // Without a bank code the number has no IBAN of its own here, so nothing is suggested below
    // and nothing is compared.
    const QString ownIban = bank.isEmpty() ? QString() : ucet2iban(account);
    if (std::optional<QString> fault = ibanFault(iban)) {
        if (!ownIban.isEmpty())
            *fault += QString(" Číslo účtu %1 má IBAN %2.").arg(account, ownIban);
        return fault;
    }
    return ibanOfAnotherAccountFault(bank.isEmpty() ? QString() : account, iban);
}

namespace {

/// Held to the number's own IBAN in the country.
std::optional<QString> ibanOfAnotherAccountIn(const QString& country, const QString& account, const QString& iban)
{
    const QString ownIban = ucet2iban(account.trimmed(), country);
    // The compact form is compared, while the message shows the IBAN as it was typed.
    if (iban.trimmed().isEmpty() || ownIban.isEmpty() || ownIban == compactIban(iban))
        return std::nullopt;
    return QString("IBAN %1 patří jinému účtu než číslo účtu %2, které má IBAN %3.")
        .arg(iban.trimmed(), account.trimmed(), ownIban);
}

} // namespace

std::optional<QString> ibanOfAnotherAccountFault(const QString& account, const QString& iban)
{
    return ibanOfAnotherAccountIn("CZ", account, iban);
}

std::optional<QString> ownIbanOfAnotherAccountFault(const QString& account, const QString& iban)
{
    // Only the prefix SK selects Slovakia; an IBAN of any other country is held to the number's
    // Czech one.
    return ibanOfAnotherAccountIn(compactIban(iban).startsWith("SK") ? "SK" : "CZ", account, iban);
}

QString payeeIbanOf(const Record& order)
{
    // The order's own IBAN wins and is not checked here, so a caller that needs a valid one must
    // test the result.
    if (!order[Banprik::iban].trimmed().isEmpty())
        return compactIban(order[Banprik::iban]);
    return ucet2iban(order[Banprik::ucet].trimmed() + "/" + order[Banprik::bank].trimmed());
}

QString paymentOrderName(const Record& order)
{
    QString name = order[Banprik::firma].trimmed();
    if (!order[Banprik::var_sym].isEmpty())
        name += QString(" (VS %1)").arg(order[Banprik::var_sym]);
    return name;
}

} // namespace kolt
