/*
 * Answers the print, totals and export tools of the cash registers. Printing depends on where the
 * user stands: the overview gives a list of registers, the detail gives the card of the current
 * one. Both lists begin with the same columns and differ in the amounts added after them, in
 * crowns with totals or in each register's currency without.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "cash/registers/editor.h"
#include "schema/cash.h"

namespace kolt {

namespace {

// The amounts follow the common columns in the order given; a column is totalled only if the
// caller wrapped it in summed().
ListReport registerList(const frmPokladny& editor, const QString& title, ReportColumns amounts)
{
    ReportColumns columns{Pokladny::uct, Pokladny::nazev, Pokladny::ucet, Pokladny::mena, Pokladny::stred};
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    return listOf(editor, title, columns);
}

ListReport balancesInCrowns(const frmPokladny& editor)
{
    return registerList(
        editor, cashRegistersTitle,
        {summed(Pokladny::pocstav), summed(Pokladny::prijem), summed(Pokladny::vydej), summed(Pokladny::stav)});
}

/// Amounts in several currencies do not add up, so this list has no total.
ListReport balancesInOwnCurrencies(const frmPokladny& editor)
{
    return registerList(editor, "Stav pokladen v jejich měnách",
                        {Pokladny::pocstavc, Pokladny::prijemc, Pokladny::vydejc, Pokladny::stavc});
}

// The balance block comes from the editor itself, so the card only adds the heading and the
// register's settings, including its receipt and payment series.
PrintedForm registerCard(const frmPokladny& editor)
{
    using namespace paper;
    const Record& cashRegister = editor.header;
    const QString name = "Pokladna " + cashRegister[Pokladny::uct];
    return {name,
            {letterhead(name, cashRegister[Pokladny::nazev]),
             facts({{cashRegister, Pokladny::ucet},
                    {cashRegister, Pokladny::mena},
                    {cashRegister, Pokladny::stred},
                    {cashRegister, Pokladny::cisradap},
                    {cashRegister, Pokladny::cisradav}}),
             space(), editor.printedBalances("Stav pokladny v Kč")}};
}

} // namespace

// In the detail without a record nothing is printed.
void frmPokladny::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, balancesInCrowns(*this));
    else if (hasRecord())
        DlgTisk2(oApp, registerCard(*this), {.lcFileAgenda = "Pokladna", .lcFileDoklad = header[Pokladny::uct]});
}

// A choice of lists makes sense only on the overview; elsewhere this does the same as tisk.
void frmPokladny::tiskr()
{
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {balancesInCrowns(*this), balancesInOwnCurrencies(*this)});
}

// Only the crown columns are added up, since registers may be kept in different currencies. The
// closing line sums the stored stav column and is not worked out from the lines above it.
void frmPokladny::suma()
{
    frmSuma(*this, {{"Počáteční stav", {sumOf(Pokladny::pocstav)}, TotalsLine::Ruled},
                    {"Příjem", {sumOf(Pokladny::prijem)}},
                    {"Výdej", {sumOf(Pokladny::vydej)}, TotalsLine::Ruled},
                    {"Stav", {sumOf(Pokladny::stav)}}});
}

// The column ucet holds the note, as its caption here and in the window shows; the account is in
// pomuct. The exported balance is the one in crowns.
void frmPokladny::exdat()
{
    DlgExdat(*this, fullAndShort("dokladů", {{"Pokladna", Pokladny::uct},
                                             {"Název", Pokladny::nazev},
                                             {"Poznámka", Pokladny::ucet},
                                             {"Stav", Pokladny::stav}}));
}

} // namespace kolt
