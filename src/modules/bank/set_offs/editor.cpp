#include "bank/set_offs/editor.h"

#include "app/outputs/chart_window.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/money/amounts.h"
#include "books/transfer/registers.h"
#include "company/keys/currency.h"
#include "company/keys/periods.h"
#include "schema/set_offs.h"

namespace kolt {

frmZap1::frmZap1(Aplikace& oApp, bool foreign)
    : MoneyEditor(oApp, foreign ? foreignSetOffs() : setOffs(), "Zap", false), foreign(foreign),
      m_last(*this, {field::pv, field::druh, field::doklad, field::paidOn, field::mena, field::kurz},
             {field::pv, field::druh, field::paidOn, field::mena, field::kurz})
{
    opensOnLast = true;
    showTools({Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat, Tool::grafy});
    // A set-off is corrected, never deleted.
    hideTools({Tool::vymazh});
    offerTransfer(foreign ? transfers::foreignSetOffs() : transfers::setOffs());
    journal.offersSplit = true;
    journal.offerHead();
    // In tax records the lines are those of the cash journal, which have a column instead of the accounts.
    journal.shownColumns = {"md", "d", "sloupec", "stred", "zakazka", "kcs", "text"};
    journal.postedCaption = "Celkem";
}

void frmZap1::Init()
{
    MoneyEditor::Init();
    m_last.recallNewest();
}

void frmZap1::pridef()
{
    MoneyEditor::pridef();
    header.set(field::datum, workingDate())
        .set(field::pv, m_last[field::pv])
        .set(field::druh, m_last[field::druh])
        .set(field::doklad, m_last[field::doklad])
        .set(field::paidOn, m_last[field::paidOn])
        .set(field::mena, foreign ? m_last[field::mena] : company[UcetniMena])
        .set(field::kurz, foreign ? m_last[field::kurz] : Decimal(1));
    focus(field::pv);
}

bool frmZap1::validace()
{
    return passes(checkMoneyDocument(document(), completedByChecks(checking())));
}

/// A foreign set-off takes the currency of what it pays, and what is left of it in that currency; the rate of a new
/// currency and the amount in crowns change on the user's word where they hold one already.
void frmZap1::tookPaidDocument(On, const Record& before, Found)
{
    // The centre is the set-off's own.
    header.set(field::stred, before[field::stred]);
    if (!foreign)
        return;
    header.set(field::kcs, before[field::kcs]);
    const QString paidIn = header[field::pmena];
    if (!paidIn.isEmpty() && paidIn != header[field::mena]) {
        header.set(field::mena, paidIn).set(field::castka, header[field::pcastka]);
        const Decimal listed = AppKody::dejkurz(company, paidIn, header[field::paidOn], rateKind());
        if (header[field::kurz].isZero() ||
            oMsg.lAnoNe("Přejete si načíst nový kurz z Kurzovního lístku?", false, "Načtení kurzu"))
            header.set(field::kurz, listed);
    }
    recompute();
}

void frmZap1::recompute()
{
    VypCelkem(document(), header);
}

/// A set-off that a matching run has paid pays what it says when it is saved again: its save withdraws the run's
/// payment and writes that of its present pairing. One that no run has paid pays nothing.
MoneyWriting frmZap1::writing()
{
    MoneyWriting writing = MoneyEditor::writing();
    writing.paysInEveryEdition = !lpridanoh() && stored()[field::id_plat] != 0;
    return writing;
}

void frmZap1::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_last.remember(header);
}

namespace {

/// Columns of both twins, by name.
const Column<QString> organ{"organ"};
const Column<QString> spardoklad{"spardoklad"};

/// The crowns of the set-offs of one direction; receipts and expenditures are totalled apart, as the totals do.
ReportColumn inCrowns(const QString& caption, const char* pv)
{
    return blankIfZero(summed({caption, types::Money, choose(field::pv == QString(pv), field::kcs, Term(0))}));
}

ListReport setOffList(const frmZap1& editor)
{
    if (editor.foreign)
        return listOf(editor, "Evidence provedených zahraničních zápočtů",
                      {field::doklad, field::datum, field::pv, field::druh, organ, field::mena, field::castka,
                       inCrowns("Příjem Kč", "P"), inCrowns("Výdej Kč", "V")});
    return listOf(editor, "Evidence provedených zápočtů",
                  {field::doklad, field::datum, field::pv, field::druh, organ, field::variabil,
                   inCrowns("Příjem Kč", "P"), inCrowns("Výdej Kč", "V")});
}

PrintedForm setOffCard(const frmZap1& editor)
{
    using namespace paper;
    const Record& setOff = editor.header;
    const QString title = editor.foreign ? "Výpis ze zahraničního zápočtu" : "Výpis ze zápočtu";
    Facts shown{{"Datum", setOff[field::datum]},
                {"Příjem/výdej", setOff[field::pv] == "P" ? QString("příjem") : QString("výdej")},
                {"Druh", setOff[field::druh]},
                {"IČO", setOff[field::ico]},
                {"Firma", setOff[organ]},
                {"Variabilní symbol", setOff[field::variabil]},
                {"Započteno", setOff[field::paidOn]},
                {"Spárováno s dokladem", setOff[spardoklad]}};
    if (editor.foreign)
        shown.insert(
            shown.end(),
            {{"Měna", setOff[field::mena]}, {"Kurz", setOff[field::kurz]}, {"Částka", setOff.shown(field::castka)}});
    return {title + " " + setOff[field::doklad],
            {letterhead(title, setOff[field::doklad]), facts(shown), grandTotal("Částka Kč", setOff.shown(field::kcs)),
             space(12 * mm), signatures({"Vystavil", "Schválil"})}};
}

} // namespace

void frmZap1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, setOffList(*this));
    else if (hasRecord())
        DlgTisk2(oApp, setOffCard(*this), {.lcFileAgenda = "Zapocet", .lcFileDoklad = header[field::doklad]});
}

void frmZap1::tiskr()
{
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {setOffList(*this), groupedBy(organ, setOffList(*this))});
}

void frmZap1::suma()
{
    const auto sumOfDirection = [](const char* pv, const Column<Decimal>& amount) {
        return sumOf(choose(field::pv == QString(pv), amount, 0));
    };
    const Term in = sumOfDirection("P", field::kcs);
    const Term out = sumOfDirection("V", field::kcs);
    if (!foreign)
        return frmSuma(oApp, "Zápočty", selection(),
                       {{"Příjem", {in}}, {"Výdej", {out}, TotalsLine::Ruled}, {"Příjem - výdej", {in - out}}});
    // The amounts of all currencies are added together.
    const Term inCurrency = sumOfDirection("P", field::castka);
    const Term outCurrency = sumOfDirection("V", field::castka);
    frmSuma(oApp, "Zahraniční zápočty", selection(),
            {{"Příjem", {inCurrency}},
             {"Výdej", {outCurrency}, TotalsLine::Ruled},
             {"Příjem - výdej", {inCurrency - outCurrency}, TotalsLine::Ruled},
             {"Příjem v Kč", {in}},
             {"Výdej v Kč", {out}, TotalsLine::Ruled},
             {"Příjem Kč - výdej Kč", {in - out}}});
}

void frmZap1::exdat()
{
    ReportColumns shortForm{
        {"Doklad", field::doklad}, {"Datum", field::datum}, {"PV", field::pv}, {"Druh", field::druh}, {"Firma", organ}};
    if (foreign)
        shortForm.insert(shortForm.end(), {{"Měna", field::mena}, {"Částka", field::castka}, {"Kč", field::kcs}});
    else
        shortForm.push_back({"Částka_Kč", field::kcs});
    DlgExdat(*this, fullAndShort("dokladů", shortForm));
}

/// A set-off of any other direction than income counts as expense in the running totals, but only "V" by month.
void frmZap1::grafy()
{
    const Query listed = selection();
    const auto of = [listed](const Filter& direction) {
        return ChartAmounts{listed.where(direction), field::datum, field::kcs};
    };
    const QString turnover = foreign ? "Obrat dle provedených zahraničních zápočtů" : "Obrat dle provedených zápočtů";
    // A point for each set-off, in the order of their dates.
    const auto running = [this, listed, turnover] {
        Chart chart{turnover, Chart::Lines, {"Příjem", "Výdej"}, {}};
        std::vector<Decimal> sums(2);
        for (const Record& setOff : db.select(listed.unordered().orderBy(field::datum).orderBy(idColumn))) {
            sums[setOff[field::pv] == "P" ? 0 : 1] += setOff[field::kcs];
            chart.points.push_back({setOff[field::datum], sums});
        }
        return chart;
    };
    const auto byMonth = [this, of, turnover] {
        const QString year = company[cVrkRok].trimmed();
        return monthlyChart(db, turnover + " po měsících za rok " + year, year.toInt(),
                            {{"Příjem", {of(field::pv == "P")}}, {"Výdej", {of(field::pv == "V")}}});
    };
    chartMenu(oApp, {{turnover, Chart::Lines, running}, {"Obrat po měsících", Chart::Bars, byMonth}});
}

} // namespace kolt
