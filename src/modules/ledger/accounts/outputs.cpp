/*
 * Prints, totals and exports the accounts file for its editor. Lists are put together in layers: a
 * common base with account, centre and name, then the amounts of the given report, then an
 * optional grouping that also narrows the records. The card of a single account is built from the
 * editor's current record instead. Reports, card and totals take the opening state from the
 * editor's openingDebit and openingCredit, so they follow the way the company opens its ledger.
 */
#include "ledger/accounts/editor.h"

#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "books/ledger/turnovers.h"
#include "company/business_year.h"
#include "company/keys/periods.h"

namespace kolt {

namespace {

ReportColumn amount(const QString& caption, const Term& term)
{
    // Every amount column goes through here, which gives them all the same width and a total.
    return sized(12, summed({caption, types::Money, term}));
}

ListReport accountList(const frmUct1& editor, const QString& title, const ReportColumns& amounts)
{
    // The name isn't a field of the accounts file, so it is looked up for each record through the
    // editor. The function keeps a reference to the editor, which has to exist as long as the
    // report is in use.
    const auto name = [&editor](const Record& account) { return editor.nameOf(account); };
    ReportColumns columns{Uct1::ucet, Uct1::stred, {"Název účtu", types::Name(40), name}};
    columns.insert(columns.end(), amounts.begin(), amounts.end());
    return listOf(editor, title, columns);
}

/// Across a line, the opening state and the turnovers give the balance.
ListReport trialBalance(const frmUct1& editor, const QString& title)
{
    return accountList(editor, title,
                       {amount("Počáteční stav", editor.openingDebit - editor.openingCredit),
                        amount("Obrat MD", Uct1::mdkon), amount("Obrat D", Uct1::dkon),
                        amount("Závěrkové operace", Uct1::mdzav - Uct1::dzav), amount("Zůstatek", Uct1::zustatek)});
}

ListReport comparison(const frmUct1& editor)
{
    // The closing entries in mdzav and dzav are not part of this sum. An opening state of 100 with
    // turnovers of 500 debit and 200 credit gives 400; against 300 last year the difference is
    // 100.
    const Term thisYear = editor.openingDebit - editor.openingCredit + Uct1::mdkon - Uct1::dkon;
    const Term lastYear = Uct1::mdmin - Uct1::dmin;
    return accountList(
        editor, "Srovnání s minulým obdobím",
        {amount("Konečný stav", thisYear), amount("Minulé období", lastYear), amount("Rozdíl", thisYear - lastYear)});
}

/// Most accounts of a chart are never used, so a grouped print leaves out those without any amount.
ListReport groupedBy(const frmUct1& editor, const ReportColumn& key, ListReport list)
{
    // A chain of "or" has to start from a filter that matches nothing, as one that matches
    // everything would let all accounts through. The columns are tested one by one and not as
    // differences, so an account with 100 on both sides stays in the print.
    Filter used = Filter::nothing();
    for (const auto& amount : {editor.openingDebit, editor.openingCredit, Uct1::mdkon, Uct1::dkon, Uct1::mdzav,
                               Uct1::dzav, Uct1::mdmin, Uct1::dmin})
        used = used || amount != 0;
    // Replaces the source of the list but starts from the editor's selection, so the grouped print
    // still covers only the records chosen there.
    list.source = editor.selection().where(used);
    list.groups = {{key}};
    return list;
}

// Reads the editor's current record, so the caller has to make sure that there is one.
PrintedForm accountCard(const frmUct1& editor)
{
    using namespace paper;
    const Record& account = editor.header;
    std::vector<Values> lines;
    const auto addLine = [&](const QString& caption, const Decimal& debit, const Decimal& credit, int period) {
        // The five values have to keep the order of the table's columns below. The fourth is the
        // movement of this period alone, the fifth the balance since the opening: after an opening
        // of 1000, a period with 200 debit and 50 credit shows 150 and 1150.
        lines.push_back({caption, debit, credit, debit - credit, editor.balanceAfter(period)});
    };
    addLine(editor.opensByBalances ? "Počáteční stav" : "Otevírací účetní zápisy", account[editor.openingDebit],
            account[editor.openingCredit], openingPeriod);
    // The list is indexed by the same period numbers as the turnover columns, and the company's
    // setting for shifted periods decides which period each number names.
    const auto periods = journalPeriods(editor.company[nVrkObdobiPosun]);
    // The opening period already has its line above, so the loop starts one further and includes
    // the closing period. Periods without turnover are printed too.
    for (int period = openingPeriod + 1; period <= closingPeriod; ++period)
        addLine(periods[period].code + "  " + periods[period].name, account[debitTurnover(period)],
                account[creditTurnover(period)], period);

    const QString name = "Účet " + account[Uct1::ucet];
    return {name,
            {letterhead(name, editor.nameOf(account)), facts({{account, Uct1::stred}}),
             table(lines, {{"Období", types::Name(28)},
                           {"Má dáti", types::Money},
                           {"Dal", types::Money},
                           {"Rozdíl obratů", types::Money},
                           {"Průběžný zůstatek", types::Money}}),
             sideBySide({{},
                         stack({amounts({{account, Uct1::mdkon},
                                         {account, Uct1::dkon},
                                         {"Minulé období", (account[Uct1::mdmin] - account[Uct1::dmin]).toCzech(2)}}),
                                grandTotal("Konečný stav", account.shown(Uct1::zustatek))})})}};
}

} // namespace

// On the overview the whole list is printed, elsewhere the card of the current account; without a
// record nothing happens.
void frmUct1::tisk()
{
    if (view().isOnOverview())
        DlgTisk(oApp, trialBalance(*this, accountsTitle));
    else if (hasRecord())
        DlgTisk2(oApp, accountCard(*this));
}

void frmUct1::tiskr()
{
    // The menu holds only lists, so away from the overview this command prints the card just as
    // tisk does.
    if (!view().isOnOverview())
        return tisk();
    // The groups come from the beginning of the account number: 311100 belongs to class 3 and to
    // the synthetic account 311.
    const ReportColumn accountClass{"Třída", types::Code(1), leftOf(Uct1::ucet, 1)};
    const ReportColumn synthetic{"Účet", types::Code(3), leftOf(Uct1::ucet, 3)};
    // The first list isn't grouped and therefore keeps accounts without amounts, which the other
    // four leave out.
    ReportMenu(oApp, {trialBalance(*this, accountsTitle),
                      groupedBy(*this, accountClass, trialBalance(*this, "Obratová předvaha po třídách")),
                      groupedBy(*this, synthetic, trialBalance(*this, "Obratová předvaha po syntetických účtech")),
                      groupedBy(*this, Uct1::stred, trialBalance(*this, "Obratová předvaha po střediscích")),
                      groupedBy(*this, accountClass, comparison(*this))});
}

void frmUct1::suma()
{
    TotalsLines lines;
    // Makes two lines of each pair. Sums of 900 debit and 650 credit give 900 on the first line,
    // and 650 with the difference 250 on the second, which is ruled to close the pair.
    const auto addSides = [&](const QString& label, const Term& debit, const Term& credit) {
        lines.push_back({label + " MD", {sumOf(debit)}});
        lines.push_back({label + " D", {sumOf(credit), sumOf(debit - credit)}, TotalsLine::Ruled});
    };
    addSides(opensByBalances ? "Počáteční stav" : "Otevírací zápisy", openingDebit, openingCredit);
    addSides("Za období 01-12", Uct1::mdkon, Uct1::dkon);
    addSides("Uzavírací zápisy", Uct1::mdzav, Uct1::dzav);
    // Each side is added up by itself, so the two sums are gross, and only the second column shows
    // the net state.
    addSides("Konečný stav", openingDebit + Uct1::mdkon, openingCredit + Uct1::dkon);
    addSides("Minulé období", Uct1::mdmin, Uct1::dmin);
    // The empty first cell moves the count into the second column, under the differences.
    lines.push_back({"Počet účtů", {"", countOf()}, TotalsLine::Ruled});
    frmSuma(*this, lines);
}

void frmUct1::exdat()
{
    // Both pairs of opening columns are exported whatever the company's way of opening, unlike in
    // the prints, which show just the pair in use.
    DlgExdat(*this, fullAndShort("karet", {{"Účet", Uct1::ucet},
                                           {"Středisko", Uct1::stred},
                                           {"Konstav_MD", Uct1::mdkon},
                                           {"Konstav_D", Uct1::dkon},
                                           {"Minobd_MD", Uct1::mdmin},
                                           {"Minobd_D", Uct1::dmin},
                                           {"Otevzápisy_MD", Uct1::mdote},
                                           {"Otevzápisy_D", Uct1::dote},
                                           {"Počstav_MD", Uct1::mdpoc},
                                           {"Počstav_D", Uct1::dpoc},
                                           {"Uzavzápisy_MD", Uct1::mdzav},
                                           {"Uzavzápisy_D", Uct1::dzav},
                                           {"Zůstatek", types::Money, Uct1::mdkon - Uct1::dkon}}));
}

} // namespace kolt
