#pragma once

#include <QString>

namespace kolt {

/// The account of a postal order as its form wants it.
struct OrderAccount {
    /// The prefix padded with zeros to 6 digits, then the number padded to 10.
    QString lcUcet;
    QString lcBanka;
};

/// Splits "19-123456789/0100", "123456789/0100" or the same parted by blanks into the fields of the form.
OrderAccount splitAccount(QString text);

/// "116" or "110"; three blanks for any other type of form.
QString orderType(int lcTKod);
/// One of the eight routing codes; two blanks for anything else.
QString routingCode(const QString& lcSmerKod);

} // namespace kolt
