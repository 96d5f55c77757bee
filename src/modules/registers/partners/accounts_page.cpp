#include "app/dialogs/file_choice.h"
#include "app/register/objections.h"
#include "base/bank_account.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "registers/partners/pages.h"
#include "schema/currencies.h"

#include <QDir>

namespace kolt {

namespace {

bool isMain(const Record& row)
{
    return row[Cisicobu::hlavni];
}

} // namespace

void frmCisIco::mirrorAccount(const Record& account)
{
    header.copy(account, bankAccountFields());
}

/// Whenever the number is left, changed or not, the row's IBAN becomes the number's own (ibanOfNumber()), and the
/// partner's where the row is his main account; a number that gives none drops the IBAN of the number it replaces. A
/// BIC typed by hand stays where the number gives none.
bool frmCisIco::accountLeft(const Value& before)
{
    Record& row = *accounts.current();
    const QString account = row[Cisicobu::ucet];
    const bool changed = account != before.text();
    if (changed && check_bank_account(account) > 0 &&
        oMsg.lAnoNe("Zadané číslo účtu je formálně chybné. Chcete ho opravit?", false, title))
        return false;
    const QString formerIban = row[Cisicobu::iban];
    if (const QString iban = ibanOfNumber(account, formerIban); !iban.isEmpty())
        row.set(Cisicobu::iban, iban);
    else if (changed && isIbanOfNumber(before.text(), formerIban))
        row.set(Cisicobu::iban, QString());
    if (const QString bic = ucet2bic(account); !bic.isEmpty())
        row.set(Cisicobu::bic, bic);
    if (changed || row[Cisicobu::iban] != formerIban)
        forgetPublication(row);
    if (!isMain(row))
        return true;
    if (changed)
        header.set(Cisico::ucet, account);
    header.set(Cisico::iban, row[Cisicobu::iban]).set(Cisico::bic, row[Cisicobu::bic]);
    return true;
}

bool frmCisIco::mirroredAccountFieldChanged(const Column<QString>& column)
{
    Record& row = *accounts.current();
    if (isMain(row))
        header.copy(row, {column});
    if (column.sameName(Cisicobu::iban))
        forgetPublication(row);
    return true;
}

bool frmCisIco::currencyLeft()
{
    const QString currency = (*accounts.current())[Cisicobu::mena];
    return currency.isEmpty() || db.exists(Kurzy::mena == currency);
}

/// The main flag moves to the ticked row; it cannot be taken off the only main one.
bool frmCisIco::mainAccountTicked(const Value& before)
{
    Record& ticked = *accounts.current();
    if (before.flag()) {
        ticked.set(Cisicobu::hlavni, true);
        return true;
    }
    for (Record& row : accounts.records)
        row.set(Cisicobu::hlavni, &row == &ticked);
    mirrorAccount(ticked);
    return true;
}

/// A payment order to an IBAN that fails its check digits would go nowhere or to another account; the payment
/// order's card refuses it in the same words.
void frmCisIco::checkAccountIbans(Objections& objections)
{
    for (int index = 0; index < accounts.size(); ++index) {
        const QString iban = accounts.records[index][Cisicobu::iban];
        if (iban.trimmed().isEmpty())
            continue;
        if (const std::optional<QString> fault = ibanFault(iban))
            objections.warn(*fault, [this, index] {
                accounts.moveTo(index);
                focus(Cisicobu::iban, accounts);
            });
    }
}

/// Before a save: the partner's account has its row, and exactly the rows of that account are main ones. Rows
/// without a number, known only by their IBAN, never count.
bool frmCisIco::hlavniucet()
{
    std::vector<const Record*> numbered;
    for (const Record& row : accounts.records)
        if (!row[Cisicobu::ucet].isEmpty())
            numbered.push_back(&row);
    const QString account = header[Cisico::ucet];
    if (!account.isEmpty()) {
        if (std::ranges::none_of(numbered, [&](const Record* row) { return (*row)[Cisicobu::ucet] == account; }))
            appendRow(accounts).copy(header, bankAccountFields());
    } else {
        const Record* chosen = nullptr;
        for (const Record* row : numbered)
            if (isMain(*row))
                chosen = row;
        if (!chosen && numbered.size() == 1)
            chosen = numbered.front();
        if (chosen)
            mirrorAccount(*chosen);
        else
            return numbered.size() > 1;
    }
    for (Record& row : accounts.records)
        row.set(Cisicobu::hlavni, row[Cisicobu::ucet] == header[Cisico::ucet]);
    return false;
}

void frmCisIco::pickLogo()
{
    QString file = chooseFile(oApp, "Vyhledání souboru s logem firmy.", "Obrázky (*.bmp *.BMP)");
    if (file.isEmpty())
        return;
    const QString folder = QDir::currentPath() + '/';
    if (file.startsWith(folder))
        file = file.mid(folder.size());
    header.set(Cisico::logo, file);
}

void frmCisIco::openLogoAddress()
{
    if (!header[Cisico::logoi].isEmpty())
        oApp.installation.desktop->sys_runexe(webAddress(header[Cisico::logoi]));
}

// clang-format off
Item accountsPage(frmCisIco& editor)
{
    const auto mirrored = [&editor](const Column<QString>& column) {
        return field(column).onChange([&editor, column] { return editor.mirroredAccountFieldChanged(column); });
    };
    return Stack{partnerHeading(), Grid(editor.accounts, {
        mirrored(Cisicobu::banka).tooltip("Bankovní spojení."),
        field(Cisicobu::ucet).onLeave(&frmCisIco::accountLeft).tooltip("Číslo bankovního účtu."),
        mirrored(Cisicobu::iban).tooltip("Mezinárodní číslo účtu."),
        mirrored(Cisicobu::bic).tooltip("Kód banky."),
        field(Cisicobu::hlavni).onChange(&frmCisIco::mainAccountTicked).tooltip("Hlavní bankovní spojení."),
        mirrored(Cisicobu::spec).tooltip("Specifický symbol."),
        mirrored(Cisicobu::mena).onLeave(&frmCisIco::currencyLeft),
        field("zveřejněný", Cisicobu::zverejnen).readOnly(),
        field("zveř. od", Cisicobu::datzareg).readOnly(),
        field("zveř. do", Cisicobu::datodreg).readOnly(),
    }).onActivate([&editor] { if (editor.isPicker()) editor.cmdOk1(); })};
}

Item textsPage(frmCisIco& editor)
{
    return Stack{partnerHeading(), Form{
        field("Další texty a poznámky:", Cisico::texty).lines(12).tooltip("Texty a poznámky."),
        Row{field("Logo v souboru", Cisico::logo).width(60).tooltip("Logo firmy (název souboru typu BMP)."),
            Button("...", &frmCisIco::pickLogo).tooltip("Vyhledání souboru s logem firmy.")},
        picture(QSize(240, 120), [&editor] { return editor.header[Cisico::logo]; }, "Logo firmy."),
        Row{field("Logo na internetu", Cisico::logoi).lines(2).tooltip("Internetová adresa loga firmy"),
            Button("", &frmCisIco::openLogoAddress).icon("internet-web-browser")
                .tooltip("Otevření zadané stránky na Internetu.").enabledIf(&frmCisIco::mayUseInternet)
                .evenWhenReading()},
    }};
}
// clang-format on

} // namespace kolt
