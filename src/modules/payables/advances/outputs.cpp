/*
 * Prints, totals, exports and charts the received advance invoices. The output follows what the
 * user has open: printing gives a list from the overview and a single card elsewhere, and the
 * export is told the current page. Each method only picks columns and captions and hands them to a
 * shared dialog or window.
 */
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "documents/debt/advance_totals.h"
#include "documents/debt/debt_charts.h"
#include "payables/advances/editor.h"
#include "schema/payables.h"

namespace kolt {

void frmZav3::tisk()
{
    // On the overview the whole list is printed, with totals of the crown amount and of the paid
    // part, and no current record is needed.
    if (view().isOnOverview())
        return DlgTisk(oApp, listOf(*this, advancesTitle,
                                    {Zav3::doklad,
                                     Zav3::datum,
                                     Zav3::druh,
                                     {"Dodavatel", Zav3::nazdod},
                                     Zav3::variabil,
                                     Zav3::splatnost,
                                     summed(Zav3::kcs),
                                     summed(Zav3::zaplkcs)}));
    // The card is made from header, so there is nothing to print without a record.
    if (!hasRecord())
        return;
    ReportColumns card{Zav3::doklad,    Zav3::druh,      Zav3::datum,    Zav3::dosla,   Zav3::vystavena,
                       Zav3::splatnost, Zav3::variabil,  Zav3::konstsym, Zav3::foruhr,  Zav3::icodod,
                       Zav3::nazdod,    Zav3::predmet,   Zav3::ucet,     Zav3::iban,    Zav3::ex,
                       Zav3::narok,     Zav3::zakladosv, Zav3::zaklad0,  Zav3::zaklad5, Zav3::dan5,
                       Zav3::zaklad3,   Zav3::dan3,      Zav3::zaklad22, Zav3::dan22,   Zav3::kcs,
                       Zav3::zaplkcs,   Zav3::zaplaceno, Zav3::konecnafa};
    // The currency, its rate and the amounts in it are added for foreign invoices alone; on a
    // crown invoice they would add nothing to kcs and zaplkcs.
    if (isForeign())
        card.insert(card.end(), {Zav3::mena, Zav3::kurz, Zav3::castka, Zav3::zaplcastka});
    DlgTisk2(oApp, recordCard("Přijatá zálohová faktura", header, card));
}

void frmZav3::suma()
{
    frmSuma(*this, advanceTotals(company));
}

void frmZav3::exdat()
{
    // The same short heading serves the export with payments, where these columns identify the
    // invoice.
    const ReportColumns heading{{"Č_faktury", Zav3::doklad},
                                {"Datum", Zav3::datum},
                                {"Druh", Zav3::druh},
                                {"Dodavatel", Zav3::nazdod},
                                {"Splatnost", Zav3::splatnost}};
    DlgExdat(*this,
             paidDocumentsOffer(heading, payable.payments,
                                {"úplné hlavičky faktur", "zkrácené hlavičky faktur", "zkrácené hlavičky + platby"},
                                view().page()));
}

void frmZav3::grafy()
{
    // An advance invoice enters the books on the day it arrived.
    chartMenu(oApp, debtCharts(company, payable, selection(),
                               {.ofWhat = "závazků z přijatých zálohových faktur",
                                .recorded = Zav3::dosla,
                                .series = {"Došlé", "Splatné", "Zaplacené"},
                                .balanceSeries = "Stav závazků",
                                .monthsEntry = "Vývoj závazků po měsících"}));
}

} // namespace kolt
