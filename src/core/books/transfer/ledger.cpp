/*
 * Describes the accounts, their chart, the journal and its archive to the package transfer.
 * Imports of accounts and of the journal both end by recomputing the turnovers, which the
 * archive's description leaves out.
 */
#include "schema/ledger.h"
#include "books/ledger/turnovers.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "company/keys/periods.h"

namespace kolt::transfers {

namespace {

void offerOpeningEntriesAsBalances(Company& company, Package& package, const Answerer& answerer)
{
    const char* const question =
        "Právě ukládáte \"Soubor účtů\".\n"
        "Budete tento ukládaný soubor používat pro aktualizaci počátečních stavů?\n\n"
        "(V takovém případě budou počáteční stavy upraveny podle otevíracích účetních zápisů.)";
    if (company[nVrkZpusobOte] != LedgerOpening::ByEntries || !ask(answerer, question, false, "Důležité upozornění"))
        return;
    // Changes only the package's records: an account with `mdote` 500 and `dote` 0 leaves with
    // `mdpoc` 500 and `dpoc` 0, whatever balances it had. Without the setting or a yes they go
    // unchanged.
    for (Record& account : package[Uct1::table()])
        account.set(Uct1::mdpoc, account[Uct1::mdote]).set(Uct1::dpoc, account[Uct1::dote]);
}

/// The turnovers are those of this company's journal, whatever the package says.
void keepTurnovers(Company& company)
{
    recomputeTurnovers(company);
}

} // namespace

Transfer chartOfAccounts()
{
    return codeList(Uctosn::table());
}

Transfer accounts()
{
    return {.table = Uct1::table(),
            .prihr_code = 1,
            .key = {Uct1::ucet, Uct1::stred},
            .exp1 = offerOpeningEntriesAsBalances,
            .imp3_upr = requireSource(Uct1::table()),
            .imp5_end = keepTurnovers};
}

Transfer journal()
{
    return {.table = Uct2::table(),
            .prihr_code = 2,
            .key = {Uct2::doklad, Uct2::druh, Uct2::datum, Uct2::kcs},
            .rows = {Uct2r::table()},
            .imp5_end = keepTurnovers};
}

Transfer archiveJournal()
{
    // Only the code and the key follow the current journal; a hook added there does not reach the
    // archive.
    const Transfer current = journal();
    return {.table = Uct2c::table(), .prihr_code = current.prihr_code, .key = current.key, .rows = {Uct2rc::table()}};
}

} // namespace kolt::transfers
