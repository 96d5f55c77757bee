/*
 * Turns an account number, a form type and a routing code into the fixed-width texts that a postal
 * order takes. The three functions are independent of each other and keep no state.
 */
#include "office/mail/postal_orders.h"

#include <QStringList>

namespace kolt {

OrderAccount splitAccount(QString text)
{
    // With one separator left, the count of parts tells which form was typed: "19-123456789/0100"
    // becomes three parts and yields "0000190123456789" with bank "0100".
    text = text.trimmed().replace('-', ' ').replace('/', ' ');
    const QStringList parts = text.split(' ');
    QString prefix = "0";
    QString number;
    QString bank;
    if (parts.size() <= 2) {
        // value() gives an empty text for a part that is absent, so an account without a bank code
        // leaves the bank empty.
        number = parts.value(0);
        bank = parts.value(1).left(4);
    } else if (parts.size() == 3) {
        prefix = parts[0];
        number = parts[1];
        bank = parts[2].left(4);
    } else {
        // A number written with a blank in it: its last part follows on.
        prefix = parts[0];
        number = parts[1] + parts[2].left(3);
        bank = parts[3].left(4);
    }
    // Padding only lengthens: a prefix over 6 digits or a number over 10 is not cut.
    return {prefix.trimmed().rightJustified(6, '0') + number.trimmed().rightJustified(10, '0'), bank};
}

QString orderType(int lcTKod)
{
    return lcTKod == 116 || lcTKod == 110 ? QString::number(lcTKod) : QString(3, ' ');
}

QString routingCode(const QString& lcSmerKod)
{
    static const QStringList codes{"01", "11", "21", "31", "41", "51", "61", "71"};
    return codes.contains(lcSmerKod) ? lcSmerKod : QString(2, ' ');
}

} // namespace kolt
