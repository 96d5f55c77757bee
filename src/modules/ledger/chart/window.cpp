#include "ledger/chart/window.h"

#include "app/accounting_guide.h"
#include "company/keys/public_sector.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

using enum OrganisationType;

Field statementRow(const QString& caption, const Column<int>& row, int last, const QString& description)
{
    return field(caption, row).range(0, last).tooltip(description);
}

Field mainActivity()
{
    return field("Hlavní činnost", Uctosn::hosphlavni).tooltip("Rozdělení na hlavní a hospodářskou činnost.");
}

Field correction()
{
    return field("Korekce", Uctosn::korbru).tooltip("Směřování účtu do sloupce korekce v Rozvaze.");
}

Item accountGroup(frmUctOsn& editor)
{
    const auto hasForeignNames = [&editor] { return editor.organisation != PublicSector; };
    const auto account = [&editor] { return editor.header[Uctosn::ucet]; };
    const Item guide = accountingGuideButton(editor.company, account, "OSTRAK - Účetní a daňový průvodce");
    // clang-format off
    return Group{"Účet", Row{
        Form{
            Row{field("Účet", Uctosn::ucet).tooltip("Číslo účtu.").onLeave(&frmUctOsn::checkNumber)
                    .enabledIf(&frmhlav::lpridanoh), guide},
            field("Název", Uctosn::nazev).tooltip("Název účtu.").onLeave(&frmUctOsn::checkName),
            field("německy", Uctosn::nem).tooltip("Název účtu německy.").enabledIf(hasForeignNames),
            field("anglicky", Uctosn::ang).tooltip("Název účtu anglicky.").enabledIf(hasForeignNames),
        },
        Stack{
            field(Uctosn::dodane).tooltip("Započítat do daně z příjmu."),
            field(Uctosn::vzdyzakaz).tooltip("Účet musí být uveden se zakázkou."),
            field(Uctosn::vzdystred).tooltip("Účet musí být uveden se střediskem."),
        },
    }};
    // clang-format on
}

/// Shared by businesses and non-profit organisations, which keep their rows in different fields.
Item privateSectorGroup(OrganisationType organisation)
{
    const bool nonProfit = organisation == NonProfit;
    Items lines{statementRow("V rozvaze/výsledovce započítat zůstatek do řádku:",
                             nonProfit ? Uctosn::zavernevy : Uctosn::zaverka, nonProfit ? 133 : 149,
                             "V závěrce započítat do řádku."),
                statementRow("ve zkráceném rozsahu:", nonProfit ? Uctosn::zavernevz : Uctosn::zaverzkr, 30,
                             "V závěrce ve zkráceném rozsahu započítat do řádku.")};
    if (organisation != PublicSector) {
        const QString outsideTurnover = "Nezahrnovat do čistého obratu";
        Field mark = nonProfit ? mainActivity() : field(outsideTurnover, Uctosn::hosphlavni).tooltip(outsideTurnover);
        lines.insert(lines.end(), {mark.onChange(&frmUctOsn::checkRevenueMark), correction()});
    }
    return Group{nonProfit ? "NEVÝDĚLEČNÉ ORGANIZACE:" : "PODNIKATELÉ:", Form(lines)}.enabledIf(
        [organisation] { return organisation != PublicSector; });
}

Item publicSectorGroup(frmUctOsn& editor)
{
    const bool applies = editor.organisation == PublicSector;
    Field annex = statementRow("V příloze č.5 A4/M započítat do řádku:", Uctosn::zaverpri3, 202,
                               "V příloze č.5 ÚSC započítat do řádku.");
    if (applies)
        annex.captionFrom([&editor] {
            return QString("V příloze č.5 %1 započítat do řádku:")
                .arg(editor.header[Uctosn::ucet].startsWith('9') ? "A4" : "A5");
        });
    Items lines{statementRow("V rozvaze / výsledovce započítat do řádku:", Uctosn::zaverropo, 202,
                             "V závěrce USC započítat do řádku."),
                annex};
    if (applies)
        lines.insert(lines.end(), {mainActivity(), correction()});
    if (applies && editor.company[lVrkPovolitPap])
        lines.push_back(
            field(Uctosn::papuct).suggestions(&frmUctOsn::papAccounts).onEnter(&frmUctOsn::proposePapAccount));
    return Group{"PŘÍSPĚVKOVÉ ORGANIZACE:", Form(lines)}.enabledIf([applies] { return applies; });
}

} // namespace

RegisterLayout chartLayout(frmUctOsn& editor)
{
    const Stack card{accountGroup(editor), Row{privateSectorGroup(editor.organisation), publicSectorGroup(editor)}};
    return {.columns = {field(Uctosn::ucet), field(Uctosn::nazev)}, .pages = {{"&Karta", card}}};
}

} // namespace kolt
