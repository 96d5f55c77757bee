/*
 * Guesses payment codes by looking for fragments of words in the name of a payment form. Both
 * formats share the search and the fragments, but differ in their codes and in what an
 * unrecognised or empty name gives: ISDOC falls back to a transfer, EDI to "ZZZ".
 */
#include "books/exchange/payment_means.h"

namespace kolt {
namespace {

struct Means {
    QStringList fragments;
    QString code;
};

const Means transfer{{"PRI", "PŘÍ", "UCET", "ÚČET"}, "42"};
const Means cash{{"HOT"}, "10"};
const QStringList billOfExchange{"SMENKA", "SMĚNKA"};
const QStringList cheque{"SEK", "ŠEK"};

/// The code of the first means of which the name contains a fragment.
QString codeOf(const QString& paymentForm, const std::vector<Means>& known, const QString& otherwise)
{
    // Fragments have to be in capitals, with and without accents, since only the name is
    // converted: "Hotově" becomes "HOTOVĚ" and matches "HOT".
    const auto isInName = [name = paymentForm.toUpper()](const QString& fragment) { return name.contains(fragment); };
    for (const Means& means : known) {
        if (std::ranges::any_of(means.fragments, isInName))
            return means.code;
    }
    return otherwise;
}

} // namespace

QString isdocPaymentMeans(const QString& paymentForm)
{
    return codeOf(paymentForm,
                  {transfer, cash, {{"KARTA", "CARD"}, "48"}, {cheque + billOfExchange, "20"}, {{"CLEARING"}, "97"}},
                  transfer.code);
}

QString ediPaymentMeans(const QString& paymentForm)
{
    return codeOf(paymentForm, {transfer, cash, {billOfExchange, "21"}, {cheque, "23"}}, "ZZZ");
}

} // namespace kolt
