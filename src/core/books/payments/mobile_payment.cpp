/*
 * Works out what a mobile payment of one payable asks for, and refuses or questions it beforehand.
 * What is left to pay comes from describeForPayment(), which both the refusal and the payment
 * itself ask, so the two agree on the amount. The functions keep no state: the caller passes the
 * payable to each of them, and markHandedOver() is the one that writes.
 */
#include "books/payments/mobile_payment.h"

#include "base/bank_account.h"
#include "books/payments/payable_registers.h"
#include "company/company.h"
#include "schema/other_debts.h"

namespace kolt {

// Under rule 3 noon already counts as the next day: 11:59 gives today, 12:00 gives tomorrow. A
// rule without a case of its own gives today.
Date mobilePaymentDay(int rule, const DateTime& now)
{
    const Date today = now.date();
    switch (rule) {
    case 2:
        return today + 1;
    case 3:
        return now.time().hour() < 12 ? today : today + 1;
    default:
        return today;
    }
}

void requireLeftToPay(const Company& company, const Record& payable)
{
    // Either sign is enough: a payable without the paid mark is refused too once its computed rest
    // is zero.
    if (payable[field::zaplaceno] || describeForPayment(company, payable).zaplatit.isZero())
        throw Refusal("Závazek již byl uhrazen.", "");
}

QString handedOverQuestion(const Record& payable)
{
    // Other payables are also paid by set-offs, whose proposals take them in.
    if (payable.table() == Zav2::table() && (payable[field::odeslano] || payable[Zav2::zapoc]))
        return "Úhrada závazku již byla zařazena do kontejneru pro platby z bankovního účtu nebo zahrnuta do návrhu "
               "zápočtu.\nVygenerovat QR kód?";
    if (payable[field::odeslano])
        return "Úhrada závazku již byla zařazena do kontejneru pro platby z bankovního účtu.\nVygenerovat QR kód?";
    return {};
}

QrPayment mobilePaymentOf(const Company& company, const Record& payable, Date day)
{
    const Nalezy owed = describeForPayment(company, payable);
    // A stored IBAN wins; the domestic account number is converted where there is none.
    const QString iban = payable[field::iban].isEmpty() ? ucet2iban(payable[field::ucet]) : payable[field::iban];
    return {.iban = iban,
            .bic = payable[field::bic],
            .amount = owed.zaplatit,
            .currency = owed.mena,
            .due = day,
            .message = owed.predmet,
            .variableSymbol = owed.variabil,
            .constantSymbol = owed.konstsym};
}

void markHandedOver(Company& company, const Record& payable, Date day)
{
    Record after = payable;
    after.set(field::odeslano, true).set(Zav2::dodeslano, day);
    company.db.update(payable, after);
}

} // namespace kolt
