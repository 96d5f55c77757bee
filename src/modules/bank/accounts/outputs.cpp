/*
 * Prints, totals and exports the company's bank accounts for frmBanUcty. The helpers at the top
 * turn the editor into two list reports and a card, and the print commands choose among them by
 * whether the overview or the card is showing. Amounts come in pairs, one in the account's
 * currency and one in crowns.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "bank/accounts/editor.h"
#include "schema/bank.h"

namespace kolt {

namespace {

ListReport accountList(const frmBanUcty& editor)
{
    // Only the crown balance is totalled. The balance beside it is in each account's own currency,
    // and 100 EUR with 100 USD would add up to a meaningless 200.
    return listOf(
        editor, bankAccountsTitle,
        {Banucty::uct, Banucty::nazev, Banucty::ucet, Banucty::mena, Banucty::stavzahr, summed(Banucty::stav)});
}

/// For payments from abroad.
ListReport internationalNumbers(const frmBanUcty& editor)
{
    return listOf(editor, "Bankovní účty – IBAN a BIC",
                  {Banucty::uct, Banucty::nazev, Banucty::ucet, Banucty::iban, Banucty::bic, Banucty::mena});
}

// Takes the editor rather than the record alone, because the balances block at the end is produced
// by the editor.
PrintedForm accountCard(const frmBanUcty& editor)
{
    using namespace paper;
    const Record& account = editor.header;
    const QString name = "Bankovní účet " + account[Banucty::uct];
    return {name,
            {letterhead(name, account[Banucty::nazev]),
             facts({{account, Banucty::ucet},
                    {account, Banucty::iban},
                    {account, Banucty::bic},
                    {account, Banucty::mena},
                    {account, Banucty::stred}}),
             space(), editor.printedBalances("Stav účtu v Kč")}};
}

} // namespace

void frmBanUcty::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, accountList(*this));
    else if (hasRecord())
        DlgTisk2(oApp, accountCard(*this), {.lcFileAgenda = "Ucet", .lcFileDoklad = header[Banucty::uct]});
}

void frmBanUcty::tiskr()
{
    // This test comes before the card branch, so in a payroll company the command prints neither
    // list nor card, while tisk() still works there.
    if (company.isPayroll())
        return;
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {accountList(*this), internationalNumbers(*this)});
}

void frmBanUcty::suma()
{
    // Builds one line with two figures. The account currency goes first and crowns second, in the
    // order the labels announce as "Měna / Kč"; swapping the arguments would print figures under
    // the wrong heading.
    const auto line = [](const QString& label, const Column<Decimal>& own, const Column<Decimal>& home,
                         TotalsLine::Ending ending = TotalsLine::Plain) {
        return TotalsLine{label, {sumOf(own), sumOf(home)}, ending};
    };
    frmSuma(*this, {line("Počáteční stav (Měna / Kč)", Banucty::pocstavzah, Banucty::pocstav, TotalsLine::Ruled),
                    line("Příjem (Měna / Kč)", Banucty::prijemzahr, Banucty::prijem),
                    line("Výdej (Měna / Kč)", Banucty::vydejzahr, Banucty::vydej, TotalsLine::Ruled),
                    line("Stav (Měna / Kč)", Banucty::stavzahr, Banucty::stav)});
}

void frmBanUcty::exdat()
{
    DlgExdat(*this, fullAndShort("dokladů", {{"Účet", Banucty::uct},
                                             {"Banka", Banucty::nazev},
                                             {"Č_účtu", Banucty::ucet},
                                             {"Stav", Banucty::stav}}));
}

} // namespace kolt
