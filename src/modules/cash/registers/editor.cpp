/*
 * Keeps the rules of a cash register record: what a new one starts with, which values it needs,
 * and when it may be changed or deleted. The user's list of allowed registers filters the overview
 * in the constructor and is asked again for the single code in mayEdit, validace and mayDelete.
 * The first two kinds of refusal differ in form: access, edit and delete checks throw Refusal,
 * while validace collects objections and returns whether there were none. Balances are rebuilt by
 * Poklad_1, both as a command and from recompute.
 */
#include "cash/registers/editor.h"

#include "app/register/objections.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "company/keys/identity.h"
#include "company/keys/sales_registration.h"
#include "company/restrictions.h"
#include "schema/cash.h"
#include "schema/kinds.h"

namespace kolt {

frmPokladny::frmPokladny(Aplikace& oApp) : MoneyAccountEditor(oApp, cashRegistersTitle, "Poklad", cashBalances())
{
    shortCaption = "POKLADNY";
    // The filter compares the register's code, the same value that requireAccess later tests for
    // one record.
    cUserFilter = allowedCashRegisters(company).filter(Pokladny::uct);
    showTools({Tool::copydok, Tool::mmedia, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::cashRegisters());
}

bool frmPokladny::registersSales() const
{
    return company[lVrkEetEvid];
}

QString frmPokladny::premises() const
{
    // The register's own number counts only if the company allows own identifiers and the number
    // is not 0. With the setting on, own 11 and company 273 give "11", own 0 gives "273"; if the
    // number left is 0, the result is an empty text and not "0".
    const int own = header[Pokladny::id_provoz];
    const int premises = company[lVrkEetCust] && own != 0 ? own : company[iVrkEetProv];
    return premises == 0 ? QString() : QString::number(premises);
}

QString frmPokladny::device() const
{
    const QString own = header[Pokladny::id_pokl];
    return company[lVrkEetCust] && !own.isEmpty() ? own : company[cVrkEetPokl];
}

void frmPokladny::seriesChanged(const Column<QString>& series)
{
    // The branch stays as it is when the series is not found or when the register already has
    // documents.
    const auto found = db.first(Cisrady::cisrada == header[series]);
    if (found && mayChangeBranch())
        header.set(Pokladny::pobocka, (*found)[Cisrady::pobocka]);
}

void Poklad_1(Aplikace& oApp)
{
    recomputeWithProgress(oApp, cashBalances(),
                          {"Výpočet stavu jednotlivých pokladen...", "Načítám údaje z Pokladního deníku. Čekejte..."});
}

void frmPokladny::recompute()
{
    MoneyAccountEditor::recompute("Přejete si přepočítat stav jednotlivých pokladen ?", Poklad_1);
}

void frmPokladny::pridef()
{
    // mayEdit compares this branch with the company's current one, so a new register starts out
    // editable where it was created.
    header.set(Pokladny::pobocka, company[nVrkPobocka]);
}

void frmPokladny::requireAccess(const QString& code) const
{
    if (!allowedCashRegisters(company).allows(code))
        throw Refusal(noCashRegisterAccess, cashRegistersTitle);
}

bool frmPokladny::mayEdit()
{
    // Access comes first, so a user kept out of the register is told that and not something about
    // its branch. The branch is compared only while lVrk_nepobocky is off.
    requireAccess(header[Pokladny::uct]);
    if (!company[lVrk_nepobocky] && header[Pokladny::pobocka] != company[nVrkPobocka])
        throw Refusal("Není povoleno opravovat záznam patřící jiné pobočce.", "Oprava");
    return true;
}

bool frmPokladny::validace()
{
    const QString code = header[Pokladny::uct];
    Objections objections(*this, cashRegistersTitle);
    objections.warnIf(code.isEmpty(), Pokladny::uct, "Označení pokladny nemůže být prázdné!");
    // Uniqueness and access are tested only for a code that is filled in, so an empty one raises
    // just the objection above.
    objections.warnIf(!code.isEmpty() && !Jedin(db, header, Pokladny::uct), Pokladny::uct,
                      "Tato pokladna již byla zavedena!");
    // A register that its author could not see afterwards would be of no use to them.
    objections.warnIf(!code.isEmpty() && !allowedCashRegisters(company).allows(code), Pokladny::uct,
                      noCashRegisterAccess);
    objections.warnIf(header[Pokladny::nazev].isEmpty(), Pokladny::nazev, "Název pokladny musí být vyplněn!");
    objections.warnIf(header[Pokladny::mena].isEmpty(), Pokladny::mena, "Není uvedena měna!");
    return objections.none();
}

bool frmPokladny::mayDelete(Locks&)
{
    requireAccess(header[Pokladny::uct]);
    // The checks go from access to use to opening balance, and the first that fails throws, so the
    // user sees one reason at a time.
    if (isNamed(header[Pokladny::uct]))
        throw Refusal("V této pokladně se ve zpracovávaném roce vyskytl pohyb. Nelze ji proto vymazat.",
                      cashRegistersTitle);
    if (header[Pokladny::pocstav] != 0)
        throw Refusal("Pokladna má nenulový počáteční stav. Nelze ji proto vymazat.", cashRegistersTitle);
    return true;
}

bool frmPokladny::isNamed(const QString& code) const
{
    // A single cash book row with this code is enough to count as use.
    return db.exists(Poklad::uct == code);
}

} // namespace kolt
