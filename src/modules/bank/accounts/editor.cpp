#include "bank/accounts/editor.h"

#include "app/register/objections.h"
#include "base/bank_account.h"
#include "books/payments/order_checks.h"
#include "books/transfer/registers.h"
#include "company/keys/edition.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/invoices.h"
#include "schema/payables.h"

namespace kolt {

frmBanUcty::frmBanUcty(Aplikace& oApp) : MoneyAccountEditor(oApp, bankAccountsTitle, "Banka", bankBalances())
{
    shortCaption = "BANK.UC";
    if (company.isPayroll())
        cPristup = "CisMzd";
    showTools({Tool::copydok, Tool::mmedia, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::bankAccounts());
}

bool frmBanUcty::offersHomeBanking() const
{
    return !company[llParKoltObchod];
}

/// Whenever the number is left, changed or not, the IBAN becomes the number's own (ibanOfNumber()). A BIC typed by
/// hand stays where the number gives none.
void frmBanUcty::numberLeft()
{
    const QString number = header[Banucty::ucet];
    if (const QString iban = ibanOfNumber(number, header[Banucty::iban]); !iban.isEmpty())
        header.set(Banucty::iban, iban);
    if (const QString bic = ucet2bic(number); !bic.isEmpty())
        header.set(Banucty::bic, bic);
}

void frmBanUcty::numberChanged(const Value& former)
{
    if (ibanOfNumber(header[Banucty::ucet], header[Banucty::iban]).isEmpty() &&
        isIbanOfNumber(former.text(), header[Banucty::iban]))
        header.set(Banucty::iban, QString());
}

void Banka_1(Aplikace& oApp)
{
    recomputeWithProgress(oApp, bankBalances(),
                          {"Výpočet stavu bankovních účtů...", "Načítám údaje z evidence bankovních výpisů...",
                           "Probíhá výpočet stavu jednotlivých účtů. Čekejte..."});
}

void frmBanUcty::recompute()
{
    MoneyAccountEditor::recompute("Přejete si přepočítat stav jednotlivých bankovních účtů ?", Banka_1);
}

bool frmBanUcty::isRepeatedInCurrency(const Column<QString>& column) const
{
    return db.exists(column == header[column] && Banucty::mena == header[Banucty::mena] && Banucty::id != header.id());
}

bool frmBanUcty::validace()
{
    const QString code = header[Banucty::uct];
    Objections objections(*this, bankAccountsTitle);
    objections.warnIf(code.isEmpty(), Banucty::uct, "Kód účtu nemůže být prázdný!");
    objections.warnIf(!code.isEmpty() && !codeIsFree(), Banucty::uct, "Tento kód účtu je již zaveden!");
    objections.warnIf(!header[Banucty::ucet].isEmpty() && isRepeatedInCurrency(Banucty::ucet), Banucty::ucet,
                      "Tento účet v této měně je již zaveden!");
    // Accounts without an IBAN are not the same account.
    objections.warnIf(!header[Banucty::iban].isEmpty() && isRepeatedInCurrency(Banucty::iban), Banucty::iban,
                      "Tento IBAN v této měně je již zaveden!");
    objections.warnIf(header[Banucty::nazev].isEmpty(), Banucty::nazev, "Bankovní spojení musí být vyplněno!");
    objections.warnIf(header[Banucty::ucet].isEmpty(), Banucty::ucet, "Číslo účtu nemůže být prázdné!");
    objections.warnIf(header[Banucty::mena].isEmpty(), Banucty::mena, "Není uvedena měna!");
    // The credit transfer debits the account by its IBAN, and refuses one that fails its check in the same words.
    // So does it one that is not the IBAN of the number with its bank code, which the domestic file debits.
    if (const QString iban = header[Banucty::iban]; !iban.trimmed().isEmpty()) {
        if (const std::optional<QString> fault = ibanFault(iban))
            objections.warnIf(true, Banucty::iban, *fault);
        else if (const std::optional<QString> other = ownIbanOfAnotherAccountFault(header[Banucty::ucet], iban))
            objections.warnIf(true, Banucty::iban, *other);
    }
    return objections.none();
}

bool frmBanUcty::mayDelete(Locks&)
{
    const Decimal moved = header[Banucty::prijem].abs() + header[Banucty::vydej].abs() +
                          header[Banucty::prijemzahr].abs() + header[Banucty::vydejzahr].abs();
    // Statements that add up to nothing have moved the account all the same.
    if (moved != 0 || db.exists(Banka::uct == header[Banucty::uct]))
        throw Refusal("Na tomto účtu se ve zpracovávaném roce vyskytl pohyb. Nelze jej zatím vymazat!",
                      bankAccountsTitle);
    return true;
}

bool frmBanUcty::isNamed(const QString& code) const
{
    return db.exists(Banka::uct == code) || db.exists(Poh1::uct == code) || db.exists(Poh3::uct == code) ||
           db.exists(Zav1::uct == code);
}

} // namespace kolt
