/*
 * Produces the outputs of the declarations: prints, totals, exports and charts. What a print gives
 * depends on the page shown: the overview yields lists, any other page the card of the current
 * declaration. The lists share one set of columns from declarationList, which the report with
 * payments extends by rows. Totals are described as terms over the columns and handed to the
 * totals window together with their captions.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/vat/vat_code.h"
#include "company/keys/vat.h"
#include "documents/debt/debt_charts.h"
#include "payables/customs/editor.h"
#include "schema/payables.h"

namespace kolt {

namespace {

ListReport declarationList(const frmZav_jcd& editor, const QString& title)
{
    // The two summed columns are the total and the paid amount. Both list reports start from here,
    // so a column added here appears in both.
    return listOf(editor, title,
                  {ZavJcd::doklad,
                   ZavJcd::datum,
                   ZavJcd::druh,
                   {"Celnice", ZavJcd::nazcel},
                   {"Dodavatel", ZavJcd::nazdod},
                   ZavJcd::variabil,
                   ZavJcd::splatnost,
                   summed(ZavJcd::kcs),
                   summed(ZavJcd::zaplkcs)});
}

ListReport withPayments(const frmZav_jcd& editor)
{
    ListReport list = declarationList(editor, "Evidence JSD a jejich platby");
    // Puts the payments under each declaration as rows with their own columns; the columns of the
    // declaration stay those of the plain list.
    list.rows = {Query(ZavpJcd::table()),
                 {{"Datum", ZavpJcd::zapldatum},
                  {"Způsob", ZavpJcd::zaplzpusob},
                  {"Účet", ZavpJcd::zaplucet},
                  {"Doklad", ZavpJcd::zapldoklad},
                  summed({"Zaplaceno Kč", ZavpJcd::zaplkcs})}};
    return list;
}

} // namespace

void frmZav_jcd::tisk()
{
    // On the overview the list is printed even when no record is current; the check for a record
    // matters only to the card below.
    if (view().isOnOverview())
        return DlgTisk(oApp, declarationList(*this, customsTitle));
    if (!hasRecord())
        return;
    DlgTisk2(oApp,
             recordCard("Jednotný správní doklad", header,
                        {ZavJcd::doklad,    ZavJcd::druh,      ZavJcd::datum,    ZavJcd::dosla,    ZavJcd::vystavena,
                         ZavJcd::splatnost, ZavJcd::uskut,     ZavJcd::uplat,    ZavJcd::variabil, ZavJcd::konstsym,
                         ZavJcd::kfakture,  ZavJcd::foruhr,    ZavJcd::icocel,   ZavJcd::nazcel,   ZavJcd::icodod,
                         ZavJcd::nazdod,    ZavJcd::predmet,   ZavJcd::ex,       ZavJcd::narok,    ZavJcd::clo,
                         ZavJcd::spotrdan,  ZavJcd::zakladosv, ZavJcd::zaklad0,  ZavJcd::zaklad5,  ZavJcd::dan5,
                         ZavJcd::zaklad3,   ZavJcd::dan3,      ZavJcd::zaklad22, ZavJcd::dan22,    ZavJcd::kcs,
                         ZavJcd::zaplkcs,   ZavJcd::zaplaceno}));
}

void frmZav_jcd::tiskr()
{
    // Away from the overview there is no choice of reports, and the command prints the same card
    // as tisk.
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {declarationList(*this, customsTitle), withPayments(*this)});
}

void frmZav_jcd::suma()
{
    // The captions name the rates of the settings, whatever rates the declarations carry.
    const auto rate = [this](const Setting<Decimal>& key) {
        // A rate set to zero has no percentage worth showing, so the line is called by the name of
        // the second reduced rate instead.
        const Decimal percent = company[key];
        return "Základ/DPH - " + (percent.isZero() ? QString("2. snížená") : AppKody::dph2str(percent).trimmed() + "%");
    };
    // Counts only declarations flagged as paid; the others add zero. Take one of 1000 flagged and
    // paid by 1050, and another of 500 unpaid: the total is 1500, paid 1050, overpaid 50 and
    // remaining 450. The overpayment of one therefore lowers the remainder of all.
    const Term overpaid = choose(Filter(ZavJcd::zaplaceno), ZavJcd::zaplkcs - ZavJcd::kcs, Decimal());
    // Exempt and zero-rated bases are included, although they have no tax beside them. Duty and
    // excise duty stay out and have their own line.
    const Term bases = ZavJcd::zakladosv + ZavJcd::zaklad0 + ZavJcd::zaklad5 + ZavJcd::zaklad22 + ZavJcd::zaklad3;
    frmSuma(*this, {
                       {"Celkem Kč", {"", sumOf(ZavJcd::kcs)}, TotalsLine::Ruled},
                       {"Zaplaceno", {"", sumOf(ZavJcd::zaplkcs)}},
                       {"- z toho přeplaceno", {"", sumOf(overpaid)}, TotalsLine::Ruled},
                       {"Zbývá k úhradě", {"", sumOf(ZavJcd::kcs - ZavJcd::zaplkcs)}, TotalsLine::Ruled},
                       {"Základ - osvobozeno od daně", {sumOf(ZavJcd::zakladosv), ""}},
                       {"Základ - 0%", {sumOf(ZavJcd::zaklad0), ""}},
                       {rate(nVrkSazDph3), {sumOf(ZavJcd::zaklad3), sumOf(ZavJcd::dan3)}},
                       {rate(nVrkSazDph1), {sumOf(ZavJcd::zaklad5), sumOf(ZavJcd::dan5)}},
                       {rate(nVrkSazDph2), {sumOf(ZavJcd::zaklad22), sumOf(ZavJcd::dan22)}, TotalsLine::Ruled},
                       {"Základ/DPH - celkem", {sumOf(bases), sumOf(ZavJcd::dan5 + ZavJcd::dan22 + ZavJcd::dan3)}},
                       {"Spotřební daň/Clo", {sumOf(ZavJcd::spotrdan), sumOf(ZavJcd::clo)}, TotalsLine::Ruled},
                       {"Počet záznamů", {"", countOf()}, TotalsLine::Ruled},
                   });
}

void frmZav_jcd::exdat()
{
    // These columns head the export, and the three captions passed below name the forms it can
    // take, from the full documents to the shortened ones with payments. The page shown is passed
    // along too.
    const ReportColumns heading{{"Číslo_JSD", ZavJcd::doklad}, {"Datum", ZavJcd::datum},
                                {"Druh", ZavJcd::druh},        {"Celnice", ZavJcd::nazcel},
                                {"Dodavatel", ZavJcd::nazdod}, {"Splatnost", ZavJcd::splatnost}};
    DlgExdat(*this, paidDocumentsOffer(heading, payable.payments,
                                       {"plné znění dokladů", "zkrácené znění dokladů", "zkrácené znění + platby"},
                                       view().page()));
}

void frmZav_jcd::grafy()
{
    // A declaration enters the books on the day it arrived.
    chartMenu(oApp, debtCharts(company, payable, selection(),
                               {.ofWhat = "závazků z JSD",
                                .recorded = ZavJcd::dosla,
                                .series = {"Došlé", "Splatné", "Zaplacené"},
                                .balanceSeries = "Stav závazků",
                                .monthsEntry = "Vývoj závazků po měsících"}));
}

} // namespace kolt
