#include "bank/set_offs/editor.h"

#include "app/dialogs/dialog.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/transfer/registers.h"
#include "company/keys/currency.h"
#include "schema/set_offs.h"
#include "ui/grid.h"

namespace kolt {

frmZap1::frmZap1(Aplikace& oApp)
    : MoneyEditor(oApp, setOffs(), "Zap", false),
      m_last(*this, {field::pv, field::druh, field::doklad, field::paidOn}, {field::pv, field::druh, field::paidOn})
{
    opensOnLast = true;
    showTools({Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    // A set-off is corrected, never deleted.
    hideTools({Tool::vymazh});
    offerTransfer(transfers::setOffs());
    journal.offersSplit = true;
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
        .set(field::mena, company[UcetniMena])
        .set(field::kurz, 1);
    focus(field::pv);
}

bool frmZap1::mayEdit()
{
    requireRightToEarlierDay(stored()[field::datum]);
    return MoneyEditor::mayEdit();
}

/// An advance invoice that is paid has nothing left to set off.
bool frmZap1::acceptsPaidDocument(On, const Record& paid)
{
    const PayableRegister* payable = payableRegisterOf(paid.table());
    if (!payable || payable->sparevid != PairingCode::Advance || !paid[field::zaplaceno])
        return true;
    oMsg.Vystraha("Tato zálohová faktura již byla zaplacena.", "Předpárování dle variabilního symbolu");
    return false;
}

bool frmZap1::validace()
{
    if (!passes(checkMoneyDocument(document(), checking())))
        return false;
    return MoneyEditor::validace();
}

/// A set-off in crowns says so in the currencies that the matching runs pair it by.
void frmZap1::faze2_cisl()
{
    MoneyEditor::faze2_cisl();
    const QString crowns = company[UcetniMena];
    const Decimal amount = header[field::castka];
    header.set(field::mena, crowns).set(field::kurz, 1).set(field::kcs, amount);
    header.set(field::pmena, crowns).set(Zapoc1::pkurz, 1).set(field::pcastka, amount);
}

void frmZap1::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_last.remember(header);
}

namespace {

ListReport setOffList(const frmZap1& editor)
{
    return listOf(editor, "Evidence provedených zápočtů",
                  {Zapoc1::doklad, Zapoc1::datum, Zapoc1::pv, Zapoc1::druh, Zapoc1::organ, Zapoc1::variabil,
                   summed(Zapoc1::kcs)});
}

PrintedForm setOffCard(const Record& setOff)
{
    using namespace paper;
    return {"Výpis ze zápočtu " + setOff[Zapoc1::doklad],
            {letterhead("Výpis ze zápočtu", setOff[Zapoc1::doklad]),
             facts({{setOff, Zapoc1::datum},
                    {"Příjem/výdej", setOff[Zapoc1::pv] == "P" ? QString("příjem") : QString("výdej")},
                    {setOff, Zapoc1::druh},
                    {"IČO", setOff[Zapoc1::ico]},
                    {"Firma", setOff[Zapoc1::organ]},
                    {"Variabilní symbol", setOff[Zapoc1::variabil]},
                    {"Započteno", setOff[Zapoc1::zaplaceno]},
                    {"Spárováno s dokladem", setOff[Zapoc1::spardoklad]}}),
             grandTotal("Částka Kč", setOff.shown(Zapoc1::kcs)), space(12 * mm), signatures({"Vystavil", "Schválil"})}};
}

} // namespace

void frmZap1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, setOffList(*this));
    else if (hasRecord())
        DlgTisk2(oApp, setOffCard(header), {.lcFileAgenda = "Zapocet", .lcFileDoklad = header[Zapoc1::doklad]});
}

void frmZap1::tiskr()
{
    if (!view().isOnOverview())
        return tisk();
    ReportMenu(oApp, {setOffList(*this), groupedBy(Zapoc1::organ, setOffList(*this))});
}

void frmZap1::suma()
{
    const auto sumOfDirection = [](const char* pv) { return sumOf(choose(Zapoc1::pv == QString(pv), Zapoc1::kcs, 0)); };
    const Term in = sumOfDirection("P");
    const Term out = sumOfDirection("V");
    frmSuma(*this, {{"Příjem", {in}}, {"Výdej", {out}, TotalsLine::Ruled}, {"Příjem - výdej", {in - out}}});
}

void frmZap1::exdat()
{
    DlgExdat(*this, fullAndShort("dokladů", {{"Doklad", Zapoc1::doklad},
                                             {"Datum", Zapoc1::datum},
                                             {"PV", Zapoc1::pv},
                                             {"Druh", Zapoc1::druh},
                                             {"Firma", Zapoc1::organ},
                                             {"Částka_Kč", Zapoc1::kcs}}));
}

} // namespace kolt
