/*
 * Reads domestic account numbers and IBANs as people type them, checks them, and turns the former
 * into the latter. BankAccount::parse() settles the shape and strips leading zeros, and the
 * functions that take an account number build on its result. Check digits are a separate step,
 * which ucet2iban() requires and ucet2bic() does not. IBANs pass through compactIban() before they
 * are compared or checked, so blanks and small letters make no difference.
 */
#include "base/bank_account.h"

#include <QHash>
#include <QRegularExpression>

namespace kolt {

namespace {

// simplified() first turns tabs and line breaks into plain spaces, so that removing ' ' catches
// them too.
QString withoutBlanks(const QString& text)
{
    return text.simplified().remove(' ');
}

/// From the right, the digits weigh the powers of two.
bool passesModulo11(const QString& digits)
{
    // Doubling the sum before each digit builds the weights from the left: "19" gives 1, then 1 *
    // 2 + 9 = 11, which leaves 0. An empty prefix leaves 0 as well and so passes.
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
        // A letter stands for two decimal digits, hence the factor 100. Only digits and the
        // capitals A to Z may come here.
        remainder = character.isDigit() ? remainder * 10 + character.digitValue()
                                        : remainder * 100 + character.unicode() - 'A' + 10;
        remainder %= 97;
    }
    return remainder;
}

} // namespace

std::optional<BankAccount> BankAccount::parse(const QString& text)
{
    // The greedy 0* keeps leading zeros out of the captures: "000019-" gives the prefix "19", and
    // "0-" an empty one. The number needs at least two digits once its zeros are gone.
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

std::optional<QString> bankAccountFault(const QString& account)
{
    switch (check_bank_account(account)) {
    case 1:
        return QString("Účet %1 nemá tvar českého čísla účtu: předčíslí nejvýše šest číslic, číslo nejvýše deset "
                       "číslic a kód banky čtyři číslice.")
            .arg(account.trimmed());
    case 2:
        return QString("Účet %1 nemá správné kontrolní číslice.").arg(account.trimmed());
    default:
        return std::nullopt;
    }
}

QString ucet2iban(const QString& account, const QString& country)
{
    const std::optional<BankAccount> parsed = BankAccount::parse(account);
    if (!parsed || !parsed->hasValidCheckDigits() || parsed->bank.isEmpty())
        return {};
    // Four, six and ten digits make up 20. parse() has capped the lengths, which matters because
    // rightJustified() pads but does not shorten here.
    const QString domestic =
        parsed->bank + parsed->prefix.rightJustified(6, '0') + parsed->number.rightJustified(10, '0');
    // With 00 for the check digits, 19-2000145399/0800 leaves 33, so 98 - 33 = 65 and the IBAN
    // starts with CZ65. The remainder is 0 to 96, so the check digits are 02 to 98.
    return country + QString::number(98 - ibanRemainder(country + "00" + domestic)).rightJustified(2, '0') + domestic;
}

QString ibanOfNumber(const QString& account, const QString& iban)
{
    const QString slovakIban = ucet2iban(account, "SK");
    if (!slovakIban.isEmpty() && compactIban(iban) == slovakIban)
        return {};
    return ucet2iban(account);
}

bool isIbanOfNumber(const QString& account, const QString& iban)
{
    const QString held = compactIban(iban);
    // Without the test for empty, a blank IBAN would equal the empty result of a number that gives
    // none.
    return !held.isEmpty() && (held == ucet2iban(account) || held == ucet2iban(account, "SK"));
}

QString ucet2bic(const QString& account)
{
    // The banks' codes of the Czech clearing and their BICs.
    static const QHash<QString, QString> bics{
        {"0100", "KOMBCZPP"}, {"0300", "CEKOCZPP"}, {"0600", "AGBACZPP"}, {"0710", "CNBACZPP"}, {"0800", "GIBACZPX"},
        {"2010", "FIOBCZPP"}, {"2060", "CITFCZPP"}, {"2070", "MPUBCZPP"}, {"2220", "ARTTCZPP"}, {"2240", "POBNCZPP"},
        {"2250", "CTASCZ22"}, {"2600", "CITICZPX"}, {"2700", "BACXCZPP"}, {"3030", "AIRACZPP"}, {"3050", "BPPFCZP1"},
        {"3060", "BPKOCZPP"}, {"3500", "INGBCZPP"}, {"4000", "EXPNCZPP"}, {"4300", "CMZRCZP1"}, {"5500", "RZBCCZPP"},
        {"5800", "JTBPCZPP"}, {"6000", "PMBPCZPP"}, {"6100", "EQBKCZPP"}, {"6200", "COBACZPX"}, {"6210", "BREXCZPP"},
        {"6300", "GEBACZPP"}, {"6700", "SUBACZPP"}, {"7910", "DEUTCZPX"}, {"7940", "SPWTCZ21"}, {"8030", "GENOCZ21"},
        {"8040", "OBKLCZ2X"}, {"8090", "CZEECZPP"}, {"8150", "MIDLCZPP"}, {"8250", "BKCHCZPP"}, {"8255", "COMMCZPP"},
        {"8265", "ICBKCZPP"},
    };
    const std::optional<BankAccount> parsed = BankAccount::parse(account);
    // The check digits play no part here. A missing bank code is looked up as an empty key, and a
    // key that is not in the table gives an empty string.
    return parsed ? bics.value(parsed->bank) : QString();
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
    return !ibanFault(iban);
}

std::optional<QString> ibanFault(const QString& iban)
{
    static const QRegularExpression shape(R"(^[A-Z]{2}\d{2}[A-Z\d]{11,30}$)");
    const QString compact = compactIban(iban);
    // The shape has to be settled first, as ibanRemainder() and the reading of the check digits
    // below count on capitals and digits in their places.
    if (!shape.match(compact).hasMatch())
        return QString("IBAN %1 nemá tvar mezinárodního čísla účtu: dvě písmena země, dvě kontrolní číslice a 11 až "
                       "30 písmen a číslic účtu.")
            .arg(iban.trimmed());
    // The check digits run from 02 to 98: 00, 01 and 99 are never given, though 99 leaves the remainder of 02.
    const int checkDigits = compact.mid(2, 2).toInt();
    if (checkDigits < 2 || checkDigits > 98 || ibanRemainder(compact) != 1)
        return QString("IBAN %1 nemá správné kontrolní číslice.").arg(iban.trimmed());
    return std::nullopt;
}

} // namespace kolt
