/*
 * Turns a payment into the one line of text that a QR code carries. Helpers check and shorten the
 * single values, throwing Refusal for what the format cannot hold; spayd() then joins those that
 * are not empty as "*KEY:value" after the header.
 */
#include "platform/spayd.h"

#include "base/bank_account.h"
#include "base/error.h"
#include "base/text.h"

namespace kolt {

namespace {

QString account(const QrPayment& payment)
{
    if (!isValidIban(payment.iban))
        throw Refusal("QR platbu nelze vytvořit: chybí platné číslo účtu nebo IBAN.");
    return joinFilled({compactIban(payment.iban), payment.bic.trimmed().toUpper()}, "+");
}

QString amount(const Decimal& value)
{
    if (value.isNegative() || value.rounded() > 9999999.99_d)
        throw Refusal(QString("QR platbu nelze vytvořit na částku %1.").arg(value.toCzech()));
    // An empty text leaves AM out, so the code names no amount.
    return value.isZero() ? QString() : value.toString(2);
}

QString symbol(const QString& typed)
{
    constexpr int width = 10;
    const QString digits = onlyDigits(typed);
    // Counted after everything but digits is dropped, while the refusal quotes the symbol as it
    // was typed.
    if (digits.size() > width)
        throw Refusal(QString("QR platbu nelze vytvořit: symbol %1 má více než 10 číslic.").arg(typed));
    return digits;
}

QString plainText(const QString& text, int width)
{
    // Cut last, so that collapsed spaces do not use up the width; the escapes added later do not
    // count towards it.
    return withoutDiacritics(text).simplified().left(width);
}

} // namespace

QString spayd(const QrPayment& payment)
{
    const std::pair<const char*, QString> fields[] = {
        {"ACC", account(payment)},
        {"AM", amount(payment.amount)},
        {"CC", payment.currency.trimmed().toUpper()},
        {"DT", payment.due.toQDate().toString("yyyyMMdd")},
        {"MSG", plainText(payment.message, 60)},
        {"X-VS", symbol(payment.variableSymbol)},
        {"X-KS", symbol(payment.constantSymbol)},
        {"X-SS", symbol(payment.specificSymbol)},
        {"RN", plainText(payment.recipient, 35)},
        {"PT", payment.instant ? QString("IP") : QString()},
    };
    QString text = "SPD*1.0";
    for (auto [key, value] : fields) {
        // An asterisk separates the fields, so one inside a value is escaped. The percent sign
        // goes first, or the one in "%2A" would be escaped again: "5% * 2" becomes "5%25 %2A 2".
        if (!value.isEmpty())
            text += QString("*%1:").arg(key) + value.replace('%', "%25").replace('*', "%2A");
    }
    return text;
}

} // namespace kolt
