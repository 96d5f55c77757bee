#include "ledger/chart/editor.h"

#include "app/dialogs/frmteplo.h"
#include "books/ledger/accounts_file.h"
#include "books/transfer/registers.h"
#include "company/codes.h"
#include "ledger/accounts/dialogs.h"
#include "ledger/chart/remapping.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

OrganisationType organisationOf(const Company& company)
{
    const OrganisationType type = company[nVrkTypOrg];
    return type == OrganisationType::PublicSector || type == OrganisationType::NonProfit ? type
                                                                                         : OrganisationType::Business;
}

/// A synthetic account, of three digits, can be chosen only where it has no analytical ones.
Query selectablePapAccounts()
{
    return Query(matches(Papucty::papuct, "????*") || Papucty::jensynt).orderBy(Papucty::papuct);
}

} // namespace

frmUctOsn::frmUctOsn(Aplikace& oApp)
    : frmhlav(oApp, chartTitle, Uctosn::table(), oApp.company().isPayroll() ? "CisJine" : "Uct"),
      organisation(organisationOf(company))
{
    pickerArea = "";
    pickerCaption = "Vyhledejte účet:";
    shortCaption = "UČT.OSN.";
    deleteQuestion = "Tento účet bude vymazán i v souboru účtů. Přejete si pokračovat?";
    deleteTitle = "Výmaz účtu";
    sortBy(Uctosn::ucet);
    showTools({Tool::copydok, Tool::tisk, Tool::tiskr, Tool::exdat});
    noun = nouns::zapis.inRegister("číselníku");
    offerTransfer(transfers::chartOfAccounts());
}

void frmUctOsn::Init()
{
    if (nPravo() >= level::edit)
        offerRemapping(oApp);
}

bool frmUctOsn::checkNumber()
{
    if (header[Uctosn::ucet].isEmpty())
        oMsg.Vystraha("Číslo účtu musí být vyplněno!", chartTitle);
    else if (!Jedin(db, header, Uctosn::ucet))
        oMsg.Vystraha("Tento účet již byl do Účtové osnovy zaveden!", chartTitle);
    else
        return true;
    return false;
}

bool frmUctOsn::checkName()
{
    if (header[Uctosn::nazev].isEmpty())
        oMsg.Vystraha("Název účtu nemůže být prázdný!", chartTitle);
    return !header[Uctosn::nazev].isEmpty();
}

bool frmUctOsn::checkRevenueMark()
{
    constexpr int shownForMs = 2000;
    if (!header[Uctosn::hosphlavni] || header[Uctosn::ucet].startsWith('6'))
        return true;
    oMsg.Info("Toto můžete zaškrtnout jen pro 6. účetní třídu!", chartTitle, shownForMs);
    return false;
}

Options frmUctOsn::papAccounts() const
{
    Options options;
    for (const Record& account : db.select(selectablePapAccounts()))
        options.push_back({account[Papucty::papuct], account[Papucty::papuct] + "  " + account[Papucty::nazev]});
    return options;
}

void frmUctOsn::proposePapAccount()
{
    if (header[Uctosn::papuct].isEmpty())
        header.setValue(Uctosn::papuct, db.value(Papucty::papuct, selectablePapAccounts().where(Papucty::papuct >=
                                                                                                header[Uctosn::ucet])));
}

bool frmUctOsn::validace()
{
    const bool hasNumber = checkNumber();
    const bool hasName = checkName();
    if (!hasNumber || !hasName)
        focus(hasNumber ? Uctosn::nazev : Uctosn::ucet);
    return hasNumber && hasName;
}

std::optional<GenerationMode> frmUctOsn::novyucet()
{
    if (!db.exists(Uct1::table())) // it will be generated from the whole chart
        return std::nullopt;
    const QString file = isOffBalance(company, header[Uctosn::ucet]) ? "podrozvahových účtů?" : "souboru účtů?";
    if (!oMsg.lAnoNe("Přejete si tento účet založit ihned do " + file, false, "Nový účet"))
        return std::nullopt;
    return Dlg_Uct1(oApp);
}

bool frmUctOsn::faze1_test()
{
    m_generation = lpridanoh() ? novyucet() : std::nullopt;
    return true;
}

void frmUctOsn::faze3_save()
{
    if (!m_generation)
        return;
    const frmteplo waiting(oApp, "Zakládám nový účet do souboru účtů. Čekejte...");
    novyucetgener(company, header, *m_generation);
}

bool frmUctOsn::mayDelete(Locks& locks)
{
    for (const Id id : db.ids(Uct1::ucet == header[Uctosn::ucet]))
        locks.record(Uct1::table(), id, "Účet " + header[Uctosn::ucet]);
    bylpohyb(db, header[Uctosn::ucet], std::nullopt, chartTitle);
    return true;
}

void frmUctOsn::deleteDependents()
{
    deleteAccountsOf(company, header[Uctosn::ucet], chartTitle);
}

} // namespace kolt
