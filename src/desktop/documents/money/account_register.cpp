/*
 * Recomputes money balances with a progress window and gives the editors of money accounts their
 * common behaviour. While an account is edited, figuresChanged() derives the closing balances from
 * the header; it runs when the edit begins and again before the save. The full recomputation works
 * on the database instead, which is why recompute() reloads the editor afterwards.
 */
#include "documents/money/account_register.h"

#include "app/dialogs/frmteplo.h"
#include "company/codes.h"
#include "company/keys/currency.h"

namespace kolt {

void recomputeWithProgress(Aplikace& oApp, const Balances& balances, const BalanceRun& run)
{
    frmteplo window(oApp, run.caption);
    const bool twoBars = !run.computing.isEmpty();
    if (twoBars)
        window.showSecondBar();
    window.ZapisAkci(twoBars ? run.computing : run.reading);
    // With two bars the first gets the raw counts and the second the same progress as a whole
    // percentage.
    const Progress progress([&](qint64 done, qint64 total) {
        window.KresliTeplo(done, total);
        if (twoBars)
            window.KresliTeplo2(run.reading, wholePercent(done, total));
    });
    // The faults come back as a list and are written out only after the run, beneath the finished
    // bars.
    const QStringList faults = recomputeBalances(oApp.company().db, balances, progress);
    if (twoBars) {
        // The reading was half of the work.
        window.KresliTeplo(50, 100);
        window.KresliTeplo2(run.reading, 100);
        window.KresliTeplo2("Načítání bylo ukončeno.", 100);
    }
    for (const QString& fault : faults)
        window.ZapisTextChyby(fault);
    window.ZapisAkci("Výpočet byl ukončen.");
    window.KresliTeplo(100, 100);
    window.Chyba();
}

// `balances` is kept as a reference, so the object passed in must outlive the editor.
MoneyAccountEditor::MoneyAccountEditor(Aplikace& oApp, const QString& caption, const QString& area,
                                       const Balances& balances)
    : frmhlav(oApp, caption, balances.accounts, area), balances(balances)
{
    sortBy(balances.key);
}

bool MoneyAccountEditor::isForeign() const
{
    return header[field::mena] != company[UcetniMena];
}

void MoneyAccountEditor::figuresChanged()
{
    // For an account in crowns, an opening of 1000 is copied to the own-currency opening and the
    // settlement is cleared. This has to precede konstav(), which works from the header.
    if (!isForeign())
        header.set(balances.own.opening, header[balances.home.opening]).clear({balances.settlement});
    konstav(balances, header);
}

void MoneyAccountEditor::editBegan()
{
    // Asks about the stored code, not the one in the header that the user may retype. A new
    // account cannot be in use yet.
    m_used = !lpridanoh() && isNamed(stored()[balances.key]);
    figuresChanged();
}

bool MoneyAccountEditor::uloz()
{
    // Repeated here so that a figure set without a call to figuresChanged() is still in step when
    // saved.
    figuresChanged();
    return frmhlav::uloz();
}

void MoneyAccountEditor::defcopyrec()
{
    // A copied account has none of the original's movements, so it must not inherit its balances.
    clearBalances(balances, header);
}

void MoneyAccountEditor::faze4_fin()
{
    restateClosingBalances(db, balances, header.id());
}

bool MoneyAccountEditor::mayRecompute() const
{
    return !isEditing() && nPravo() >= level::edit;
}

void MoneyAccountEditor::recompute(const QString& question, void (*run)(Aplikace&))
{
    // The right is checked before the question is put, and a refusal leaves everything untouched.
    requireEditRight();
    if (!oMsg.lAnoNe(question, true, caption))
        return;
    run(oApp);
    reload();
}

paper::Block MoneyAccountEditor::printedBalances(const QString& closing) const
{
    using namespace paper;
    ReportColumns columns{{"", types::Name(28)}, {"v Kč", types::Money}};
    // The third column exists for foreign accounts only, so each line below must have two cells
    // for an account in crowns and three otherwise.
    if (isForeign())
        columns.push_back(blankIfZero({"v měně " + header[field::mena], types::Money}));
    std::vector<Values> lines;
    const auto addLine = [&](const QString& caption, const Column<Decimal>& home, const Column<Decimal>& own) {
        lines.push_back({caption, header[home]});
        if (isForeign())
            lines.back().push_back(header[own]);
    };
    addLine("Počáteční stav", balances.home.opening, balances.own.opening);
    addLine("Příjem", balances.home.receipts, balances.own.receipts);
    addLine("Výdej", balances.home.expenditures, balances.own.expenditures);
    // The settlement is an amount in crowns alone; the zero in its third cell prints blank because
    // of blankIfZero().
    if (isForeign())
        lines.push_back({"Roční zúčt. kurz. rozdílů", header[balances.settlement], Decimal()});
    addLine("Konečný stav", balances.home.closing, balances.own.closing);
    return stack({paper::table(lines, columns), space(), grandTotal(closing, header.shown(balances.home.closing))});
}

bool MoneyAccountEditor::codeIsFree() const
{
    return Jedin(db, header, balances.key);
}

} // namespace kolt
