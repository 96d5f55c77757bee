#include "ledger/chart/remapping.h"

#include "app/aplikace.h"
#include "app/outputs/print.h"
#include "company/keys/done_once.h"
#include "company/keys/identity.h"
#include "schema/ledger.h"
#include "store/locks.h"

namespace kolt {

namespace {

constexpr auto title = "Účetní osnova";

struct Offer {
    OrganisationType organisation;
    Setting<bool> made;
    const char* into;
    std::vector<Column<int>> rows;
};

std::vector<Offer> offers()
{
    using enum OrganisationType;
    return {{Business, lVrkNavedOsn2016, "", {Uctosn::zaverka, Uctosn::zaverzkr}},
            {PublicSector, lVrkNavedOsn16a, "", {Uctosn::zaverropo, Uctosn::zaverpri3}},
            {NonProfit, lVrkNavedOsn16b, " do řádků plných výkazů", {Uctosn::zavernevy}},
            {NonProfit, lVrkNavedOsn16c, " do řádků zkrácených výkazů", {Uctosn::zavernevz}}};
}

void fillFromSiblings(Records& chart, const Column<int>& row)
{
    const auto synthetic = [](const Record& account) { return account[Uctosn::ucet].left(3); };
    std::map<QString, int> rows;
    for (const Record& account : chart)
        if (account[row] != 0)
            rows.emplace(synthetic(account), account[row]);
    for (Record& account : chart)
        if (account[row] == 0)
            account.set(row, rows[synthetic(account)]);
}

/// Gives the accounts that were changed.
Records remap(Database& db, const Offer& offer)
{
    Locks locks(db);
    locks.table(Uctosn::table());
    Transaction transaction(db);
    const Records before = db.select(Query(Uctosn::table()).orderBy(Uctosn::ucet));
    Records chart = before;
    for (const Column<int>& row : offer.rows)
        fillFromSiblings(chart, row);
    db.writeRows(before, chart);
    transaction.commit();
    std::erase_if(chart, [&](const Record& account) { return account == *findById(before, account.id()); });
    return chart;
}

/// Maps the accounts anew, and offers the protocol of the changes.
void UctOsn_1(Aplikace& oApp, const Offer& offer)
{
    const Records changed = remap(oApp.company().db, offer);
    if (changed.empty())
        return oApp.oMsg.Info("U žádného účtu nebylo možné řádek výkazu doplnit podle jiného účtu téže syntetiky.",
                              title);
    if (!oApp.oMsg.lAnoNe(QString("Počet nově navedených účtů: %1. Vytisknout protokol?").arg(changed.size()), true,
                          title))
        return;
    ReportColumns columns{Uctosn::ucet, Uctosn::nazev};
    columns.insert(columns.end(), offer.rows.begin(), offer.rows.end());
    DlgTisk(oApp, ListReport{.title = "Protokol o navedení účtů", .source = changed, .columns = columns});
}

} // namespace

void offerRemapping(Aplikace& oApp)
{
    Company& company = oApp.company();
    const QString question =
        "Chcete provést nové navedení účtů%1? Na závěr můžete vytisknout protokol o provedených změnách.";
    for (const Offer& offer : offers()) {
        if (company[nVrkTypOrg] != offer.organisation || company[offer.made])
            continue;
        const Answer answer = company.oMsg.AnoNePozdeji(question.arg(offer.into), true, title);
        if (answer == Answer::Yes)
            UctOsn_1(oApp, offer);
        if (answer == Answer::Yes || answer == Answer::No)
            company.oFConfig.set(offer.made, true).UlozHodnotu(offer.made.info());
    }
}

} // namespace kolt
