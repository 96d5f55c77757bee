// Prints, totals, export and charts of the bank statements.

#include "app/outputs/chart_window.h"
#include "app/outputs/export_dialog.h"
#include "app/outputs/print.h"
#include "app/outputs/totals_window.h"
#include "bank/statements/editor.h"
#include "books/money/money_direction.h"
#include "company/keys/periods.h"
#include "reports/blocks.h"
#include "schema/bank.h"

namespace kolt {

namespace {

/// Of the user's selection, what narrows the opening balance: one account or all but one, a currency, a first date.
struct Restriction {
    QString account;
    QString currency;
    bool inverted = false;
    // The first day the list covers. An empty date means that the selection sets no start, and
    // openingBalance() then counts no earlier entries.
    Date from;

    // Takes the columns as parameters, so that the same rule narrows both the accounts table and
    // the entries table. The columns are upper-cased because account and currency already are.
    // With neither set, the default Filter goes back unchanged.
    Filter onAccounts(const AnyColumn& uct, const AnyColumn& mena) const
    {
        Filter filter;
        if (!account.isEmpty())
            filter = filter && (inverted ? Filter(upperOf(uct) != account) : Filter(upperOf(uct) == account));
        if (!currency.isEmpty())
            filter = filter && (inverted ? Filter(upperOf(mena) != currency) : Filter(upperOf(mena) == currency));
        return filter;
    }
};

// Reads the restriction from the lines of the user's selection. A line on another field, or with a
// test not handled here, has no effect on the opening balance.
Restriction restrictionOf(const frmhlav& editor)
{
    Restriction restriction;
    for (const Selection::Line& line : editor.userSelection().lines) {
        const QString name = line.field.toLower();
        const bool equal = line.test == Selection::Test::Equal;
        if ((equal || line.test == Selection::Test::NotEqual) && (name == "uct" || name == "mena")) {
            (name == "uct" ? restriction.account : restriction.currency) = line.value.trimmed().toUpper();
            restriction.inverted = !equal;
        }
        // The bool adds one day to a strict comparison, because from is the first day included:
        // datum > 31 January gives 1 February, while datum >= 31 January stays 31 January.
        if (name == "datum" && (line.test == Selection::Test::Greater || line.test == Selection::Test::GreaterOrEqual))
            restriction.from = Date::parse(line.value).value_or(Date()) + (line.test == Selection::Test::Greater);
    }
    return restriction;
}

/// Money in counts up, money out down.
Term signedAmount(const AnyColumn& amount)
{
    // A receipt of 500 gives 500, a payment of 200 gives -200 and another direction gives 0, so a
    // plain sum of the term is the change of the balance.
    return choose(field::pv == MoneyDirection::In, amount,
                  choose(field::pv == MoneyDirection::Out, Term(0) - amount, Term(0)));
}

Term onlyOf(const QString& pv, const AnyColumn& amount)
{
    // Rows of another direction give 0 instead of being filtered out, so receipts and payments can
    // be summed side by side over the same rows.
    return choose(field::pv == pv, amount, Term(0));
}

/// The opening balance in the accounts' currencies and in crowns: the accounts' own, and the entries before the
/// selection's first date. A currency restriction narrows both.
std::pair<Decimal, Decimal> openingBalance(frmBanka& editor, const Restriction& restriction)
{
    const Query accounts = Query(Banucty::table()).where(restriction.onAccounts(Banucty::uct, Banucty::mena));
    // One totals line with two sums is asked for, hence front(). Their order, currency first and
    // crowns second, is what own[0], own[1] and the returned pair rely on.
    const Values own =
        computeTotals(editor.db, accounts, {{"", {sumOf(Banucty::pocstavzah), sumOf(Banucty::pocstav)}}}).front();
    Decimal inCurrency = own[0].number(), inCrowns = own[1].number();
    if (restriction.from.isEmpty())
        return {inCurrency, inCrowns};
    // The comparison is strict, since entries of the first day itself belong to the list and would
    // otherwise count twice. The archive flag keeps to archived or current entries, whichever the
    // editor works with.
    const Query earlier = Query(Banka::table())
                              .where(field::archiv == editor.ArchivData && field::datum < restriction.from &&
                                     restriction.onAccounts(Banka::uct, Banka::mena));
    const Values moved =
        computeTotals(editor.db, earlier, {{"", {sumOf(signedAmount(Banka::castka)), sumOf(signedAmount(field::kcs))}}})
            .front();
    // Accounts that start with 1000, then take in 500 and pay out 200 before the first date, open
    // with 1300.
    return {inCurrency + moved[0].number(), inCrowns + moved[1].number()};
}

QString totalsTitle(const frmBanka& editor, const Restriction& restriction)
{
    if (restriction.account.isEmpty())
        return editor.caption;
    return editor.caption + (restriction.inverted ? " (Kromě: " : " (Účet: ") + restriction.account + ")";
}

// The amount is 0 in rows of the other direction, and blankIfZero() leaves that cell empty, so a
// row fills at most one of the two columns.
ReportColumn inCrowns(const QString& caption, const QString& pv)
{
    return blankIfZero(summed({caption, types::Money, onlyOf(pv, Banka::kcs)}));
}

ReportColumns listColumns(ReportColumn balance)
{
    return {Banka::uct,
            Banka::doklad,
            Banka::zaplaceno,
            Banka::pv,
            Banka::druh,
            Banka::organ,
            Banka::variabil,
            Banka::mena,
            Banka::castka,
            inCrowns("Příjem Kč", "P"),
            inCrowns("Výdej Kč", "V"),
            std::move(balance)};
}

// Holds just the signed movement of one entry. The callers wrap it in runningBalance() together
// with the opening it starts from.
ReportColumn balanceInCrowns()
{
    return {"Zůstatek Kč", types::Money, signedAmount(Banka::kcs)};
}

/// The list from the opening balance of what it shows.
ListReport statementList(frmBanka& editor, const QString& title)
{
    // Takes the crown figure of the pair, because the balance column adds up kcs whatever the
    // currency of the accounts.
    const Decimal opening = openingBalance(editor, restrictionOf(editor)).second;
    return listOf(editor, title, listColumns(runningBalance(balanceInCrowns(), opening)));
}

/// Each account from its own opening balance.
ListReport listByAccounts(frmBanka& editor)
{
    const Restriction restriction = restrictionOf(editor);
    // Answers with the opening balance for the account of one group. It works on a copy of the
    // restriction, so the first date carries over while the account is replaced. The editor is
    // held by reference and must outlive the report's use of this function.
    const auto openingOf = [&editor, restriction](const Value& uct) {
        Restriction ofAccount = restriction;
        ofAccount.account = uct.text().toUpper();
        ofAccount.inverted = false;
        return openingBalance(editor, ofAccount).second;
    };
    ListReport list =
        listOf(editor, "Bankovní výpisy po účtech", listColumns(runningBalance(balanceInCrowns(), openingOf)));
    list.groups = {{Banka::uct}};
    return list;
}

// The total at the foot is the crown amount stored in the entry, not a sum of the printed rows.
PrintedForm entryForm(const Record& entry, const Records& rows)
{
    using namespace paper;
    const QString name = "Výpis z bankovního výpisu " + entry[Banka::doklad];
    return {name,
            {letterhead(name),
             sideBySide({box("Zápis", {facts({{entry, Banka::uct},
                                              {entry, Banka::pv},
                                              {entry, Banka::druh},
                                              {"Datum zápisu", entry[Banka::datum]},
                                              {"Datum zaplacení", entry[Banka::zaplaceno]},
                                              {"Částka", entry.shown(Banka::castka) + ' ' + entry[Banka::mena]}})}),
                         box("Firma", {text(entry[Banka::organ], strong), facts({{entry, Banka::ico},
                                                                                 {entry, Banka::ucet},
                                                                                 {entry, Banka::variabil},
                                                                                 {entry, Banka::poznamka}})})}),
             table(rows, {Bankar::variabil,
                          {"Evidence", Bankar::sparevid},
                          {"Doklad", Bankar::spardoklad},
                          Bankar::poznamka,
                          Bankar::md,
                          Bankar::d,
                          Bankar::castka,
                          Bankar::kcs}),
             sideBySide({{}, grandTotal("Celkem Kč", entry.shown(Banka::kcs))})}};
}

} // namespace

void frmBanka::tisk()
{
    // The overview prints as a list and an open record as a form of its own. With neither, nothing
    // is printed.
    if (view().isOnOverview())
        DlgTisk(oApp, statementList(*this, "Evidence bankovních výpisů"));
    else if (hasRecord())
        DlgTisk2(oApp, entryForm(header, items.records),
                 {.lcFileAgenda = "Ban", .lcFileDoklad = header[Banka::doklad]});
}

void frmBanka::tiskr()
{
    if (!view().isOnOverview())
        return tisk();
    ListReport withRows = statementList(*this, "Bankovní výpisy s řádky");
    withRows.rows = {items.table(), {Bankar::variabil, Bankar::spardoklad, Bankar::poznamka, Bankar::kcs}};
    ReportMenu(oApp, {statementList(*this, "Evidence bankovních výpisů"), listByAccounts(*this), withRows});
}

void frmBanka::suma()
{
    const Restriction restriction = restrictionOf(*this);
    // Computed apart from the sums below, because the entries before the first date lie outside
    // selection(), over which those sums run.
    const auto [openingInCurrency, openingInCrowns] = openingBalance(*this, restriction);
    const Term receipts = sumOf(onlyOf("P", Banka::castka)), receiptsInCrowns = sumOf(onlyOf("P", field::kcs));
    const Term payments = sumOf(onlyOf("V", Banka::castka)), paymentsInCrowns = sumOf(onlyOf("V", field::kcs));
    // The closing line repeats the terms of the lines above it: opening 1000, receipts 500 and
    // payments 200 give 1300. The count has no currency counterpart, so its first cell is blank.
    frmSuma(
        oApp, totalsTitle(*this, restriction), selection(),
        {{"", {"V měně", "V Kč"}},
         {"Počáteční stav (Měna / Kč)", {openingInCurrency, openingInCrowns}, TotalsLine::Ruled},
         {"Příjem (Měna / Kč)", {receipts, receiptsInCrowns}},
         {"Výdej (Měna / Kč)", {payments, paymentsInCrowns}, TotalsLine::Ruled},
         {"Konečný stav (Měna/Kč)",
          {Term(openingInCurrency) + receipts - payments, Term(openingInCrowns) + receiptsInCrowns - paymentsInCrowns}},
         {"Počet záznamů", {"", countOf()}, TotalsLine::Ruled}});
}

void frmBanka::exdat()
{
    DlgExdat(*this, fullAndShort("dokladů", {{"Účet", Banka::uct},
                                             {"Doklad", Banka::doklad},
                                             {"Datum", Banka::datum},
                                             {"PV", Banka::pv},
                                             {"Druh", Banka::druh},
                                             {"Firma", Banka::organ},
                                             {"Částka_Kč", Banka::kcs}}));
}

void frmBanka::grafy()
{
    const Query listed = selection();
    const auto inOut = [listed](const QString& pv) {
        return std::vector<ChartAmounts>{{listed.where(field::pv == pv), field::datum, field::kcs}};
    };
    // The query is captured by copy, so the function does not depend on the locals of grafy() when
    // the menu calls it.
    const auto balance = [this, listed] {
        const auto first = db.first(listed.orderBy(field::datum));
        // The earliest listed entry gives the first date, so entries before its day go into the
        // opening. With nothing listed the date is empty, and only the opening balances stored
        // with the accounts count.
        const auto [unused, opening] = openingBalance(*this, {.from = first ? (*first)[field::datum] : Date()});
        return runningChart(db, "Stav bankovních účtů",
                            {{"Stav účtů",
                              {{listed.where(field::pv == MoneyDirection::In), field::datum, field::kcs},
                               {listed.where(field::pv != MoneyDirection::In), field::datum, Term(0) - field::kcs}},
                              opening}});
    };
    const int year = company[cVrkRok].toInt();
    chartMenu(oApp,
              {{"Stav bankovních účtů", Chart::Lines, balance},
               {"Obrat bankovních účtů", Chart::Lines,
                [=, this] {
                    return runningChart(db, "Obrat bankovních účtů", {{"Příjem", inOut("P")}, {"Výdej", inOut("V")}});
                }},
               {"Obrat po měsících", Chart::Bars, [=, this] {
                    return monthlyChart(db, "Obrat bankovních účtů po měsících za rok " + QString::number(year), year,
                                        {{"Příjem", inOut("P")}, {"Výdej", inOut("V")}});
                }}});
}

} // namespace kolt
