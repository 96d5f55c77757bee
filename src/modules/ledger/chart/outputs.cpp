#include "ledger/chart/editor.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

ListReport chartWithRows(const frmUctOsn& editor)
{
    const auto print = [&](const QString& title, const AnyColumn& row, const AnyColumn& secondRow) {
        return listOf(editor, title,
                      {Uctosn::ucet,
                       Uctosn::nazev,
                       blankIfZero(row),
                       blankIfZero(secondRow),
                       Uctosn::korbru,
                       {"Daňový", Uctosn::dodane}});
    };
    if (editor.organisation == OrganisationType::PublicSector)
        return print("Účtová osnova pro USC", Uctosn::zaverropo, Uctosn::zaverpri3);
    if (editor.organisation == OrganisationType::NonProfit)
        return print("Účtová osnova pro nevýdělečné organizace", Uctosn::zavernevy, Uctosn::zavernevz);
    return print(chartTitle, Uctosn::zaverka, Uctosn::zaverzkr);
}

} // namespace

void frmUctOsn::tisk()
{
    DlgTisk(oApp, chartWithRows(*this));
}

void frmUctOsn::tiskr()
{
    ListReport byClasses = listOf(*this, "Účtový rozvrh po třídách", {Uctosn::ucet, Uctosn::nazev});
    byClasses.groups = {{{"Třída", types::Code(1), leftOf(Uctosn::ucet, 1)}}};
    ReportMenu(oApp,
               {chartWithRows(*this), byClasses,
                listOf(*this, "Cizojazyčné názvy účtů", {Uctosn::ucet, Uctosn::nazev, Uctosn::nem, Uctosn::ang})});
}

void frmUctOsn::exdat()
{
    DlgExdat(*this, fullAndShort("karet", {{"Účet", Uctosn::ucet}, {"Název_účtu", Uctosn::nazev}}));
}

} // namespace kolt
