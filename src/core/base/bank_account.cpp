#include "base/bank_account.h"

#include <QRegularExpression>

namespace kolt {

namespace {

QString withoutBlanks(const QString& text)
{
    return text.simplified().remove(' ');
}

/// From the right, the digits weigh the powers of two.
bool passesModulo11(const QString& digits)
{
    int sum = 0;
    for (const QChar digit : digits)
        sum = (sum * 2 + digit.digitValue()) % 11;
    return sum == 0;
}

/// ISO 13616: the first four characters go to the end, and letters count as 10 to 35.
int ibanRemainder(const QString& iban)
{
    int remainder = 0;
    for (const QChar character : iban.mid(4) + iban.left(4)) {
        remainder = character.isDigit() ? remainder * 10 + character.digitValue()
                                        : remainder * 100 + character.unicode() - 'A' + 10;
        remainder %= 97;
    }
    return remainder;
}

} // namespace

std::optional<BankAccount> BankAccount::parse(const QString& text)
{
    static const QRegularExpression shape(R"(^(?:0*(\d{0,6})-)?0*([1-9]\d{1,9})(?:/(\d{4}))?$)");
    const QRegularExpressionMatch match = shape.match(withoutBlanks(text));
    if (!match.hasMatch())
        return std::nullopt;
    return BankAccount{match.captured(1), match.captured(2), match.captured(3)};
}

bool BankAccount::hasValidCheckDigits() const
{
    return passesModulo11(prefix) && passesModulo11(number);
}

QString BankAccount::toString() const
{
    return (prefix.isEmpty() ? "" : prefix + '-') + number + (bank.isEmpty() ? "" : '/' + bank);
}

int check_bank_account(const QString& account)
{
    const std::optional<BankAccount> parsed = BankAccount::parse(account);
    if (!parsed)
        return 1;
    return parsed->hasValidCheckDigits() ? 0 : 2;
}

QString ucet2iban(const QString& account)
{
    const std::optional<BankAccount> parsed = BankAccount::parse(account);
    if (!parsed || !parsed->hasValidCheckDigits() || parsed->bank.isEmpty())
        return {};
    const QString domestic =
        parsed->bank + parsed->prefix.rightJustified(6, '0') + parsed->number.rightJustified(10, '0');
    return "CZ" + QString::number(98 - ibanRemainder("CZ00" + domestic)).rightJustified(2, '0') + domestic;
}

QString compactIban(const QString& iban)
{
    return withoutBlanks(iban).toUpper();
}

QString printedIban(const QString& iban)
{
    const QString compact = compactIban(iban);
    QStringList groups;
    for (qsizetype at = 0; at < compact.size(); at += 4)
        groups << compact.mid(at, 4);
    return groups.join(' ');
}

bool isValidIban(const QString& iban)
{
    static const QRegularExpression shape(R"(^[A-Z]{2}\d{2}[A-Z\d]{11,30}$)");
    const QString compact = compactIban(iban);
    return shape.match(compact).hasMatch() && ibanRemainder(compact) == 1;
}

} // namespace kolt
