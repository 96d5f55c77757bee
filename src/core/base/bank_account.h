#pragma once

#include <QString>

#include <optional>

namespace kolt {

/// A Czech account number, written "19-2000145399/0800". The prefix and the number are kept without leading zeros.
struct BankAccount {
    /// Reads the shape only, whatever the check digits say. The bank code may be missing.
    static std::optional<BankAccount> parse(const QString& text);

    bool hasValidCheckDigits() const;
    QString toString() const;

    bool operator==(const BankAccount&) const = default;

    QString prefix;
    QString number;
    QString bank;
};

/// 0 when the account number is formally right; 1 for a wrong shape, 2 for wrong check digits.
int check_bank_account(const QString& account);
/// Why the text is not a Czech account number, told to the user; nothing when it is one.
std::optional<QString> bankAccountFault(const QString& account);

/// The IBAN of a domestic account number; empty unless the number is formally right and has its bank code. A Slovak
/// bank numbers its accounts as a Czech one does, and its IBAN holds the number alike: with `country` "SK", that IBAN.
QString ucet2iban(const QString& account, const QString& country = "CZ");

/// The IBAN that a record holding `iban` takes from its account number whenever the number is left: the number's own,
/// which mends one of another account. Empty where the number gives none, as a foreign one does not, so that a typed
/// IBAN stays; and so does the Slovak IBAN of a number at a Slovak bank, which is numbered as a Czech one.
QString ibanOfNumber(const QString& account, const QString& iban);
/// Whether `iban` is the IBAN that the account number gives, its Czech or its Slovak one. A number retyped as one that
/// gives none drops such an IBAN of the number it replaces, which would pay the former account.
bool isIbanOfNumber(const QString& account, const QString& iban);

/// The BIC of the Czech bank of a domestic account number; empty for a bank code that is not known here.
QString ucet2bic(const QString& account);

/// In capitals and without blanks.
QString compactIban(const QString& iban);
/// In capitals and in groups of four, as it is printed for people to read and type.
QString printedIban(const QString& iban);
bool isValidIban(const QString& iban);
/// Why the text is not an IBAN, told to the user: its shape, or its check digits; nothing when it is one.
std::optional<QString> ibanFault(const QString& iban);

} // namespace kolt
