/*
 * Pads an IČO to eight digits, the form that both the refusal and the check of the last digit
 * build on.
 */
#include "base/ico.h"

#include "base/error.h"

#include <QRegularExpression>

namespace kolt {

namespace {
constexpr int icoLength = 8;
}

QString fullIco(const QString& ico)
{
    static const QRegularExpression shape(R"(^\d{1,8}$)");
    const QString digits = ico.trimmed();
    return shape.match(digits).hasMatch() ? digits.rightJustified(icoLength, '0') : QString();
}

QString requireIco(const QString& ico)
{
    const QString digits = fullIco(ico);
    if (digits.isEmpty())
        throw Refusal(QString("IČO „%1“ nemá správný tvar.").arg(ico.trimmed()));
    return digits;
}

bool check_ico(const QString& ico)
{
    const QString digits = fullIco(ico);
    if (digits.isEmpty())
        return false;
    // The first seven digits weigh 8 down to 2. "19" is padded to 00000019, so the sum is 1 * 2 =
    // 2, and (11 - 2) % 10 = 9 matches the last digit.
    int sum = 0;
    for (int position = 0; position < icoLength - 1; ++position)
        sum += digits[position].digitValue() * (icoLength - position);
    return digits.back().digitValue() == (11 - sum % 11) % 10;
}

} // namespace kolt
