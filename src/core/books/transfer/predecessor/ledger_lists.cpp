#include "books/transfer/predecessor/ledger_lists.h"

#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/currencies.h"
#include "schema/ledger.h"

namespace kolt::predecessor {

namespace {

/// After a closing the year's receipts and expenditures are folded into the opening balance, in the currency and in
/// crowns, the year-end settlement of the crowns with them.
void carryCashForward(Run& run, const SourceRecord& source, Record& currency)
{
    if (!run.clean)
        return;
    const Decimal opening = source.number("PocStav") + source.number("Prijem") - source.number("Vydej");
    currency.set(Kurzy::pocstav, opening).set(Kurzy::prijem, Decimal()).set(Kurzy::vydej, Decimal());
    currency.set(Kurzy::stav, opening);
    const Decimal openingKc =
        source.number("PocStavKc") + source.number("PrijemKc") - source.number("VydejKc") + source.number("RocZuctKc");
    currency.set(Kurzy::pocstavkc, openingKc).set(Kurzy::prijemkc, Decimal()).set(Kurzy::vydejkc, Decimal());
    currency.set(Kurzy::roczuctkc, Decimal()).set(Kurzy::stavkc, openingKc);
}

/// The crown is the home currency at the rate 1, whether the predecessor lists it or not, in any letter case.
void completeCrown(Run& run, const SourceTable&)
{
    Database& db = run.company.db;
    std::optional<Record> crown;
    for (const Record& currency : db.select(Query(Kurzy::table()).orderBy(idColumn)))
        if (!crown && currency[Kurzy::mena].toUpper() == "CZK")
            crown = currency;
    Record written = crown.value_or(Record(Kurzy::table()).set(Kurzy::mena, QString("CZK")));
    written.set(Kurzy::nazev, QString("Česká republika")).set(Kurzy::mnozstvi, 1);
    written.set(Kurzy::devizy, Decimal(1)).set(Kurzy::vprodej, Decimal(1)).set(Kurzy::vnakup, Decimal(1));
    if (crown)
        db.update(*crown, written);
    else
        run.insert(written);
}

/// The balance of an off-balance account; after a closing it is the account's opening side, and the turnovers start
/// at zero.
void convertOffBalanceAccount(Run& run, const SourceRecord& source, Record& account)
{
    const Decimal balance =
        source.number("MDpoc") + source.number("Kcs") - source.number("Dpoc") - source.number("KcsD");
    account.set(Uct6::zustatek, balance);
    if (!run.clean)
        return;
    account.set(Uct6::kcs, Decimal()).set(Uct6::kcsd, Decimal());
    account.set(Uct6::mdpoc, balance.isNegative() ? Decimal() : balance);
    account.set(Uct6::dpoc, balance.isNegative() ? balance.abs() : Decimal());
}

} // namespace

Loader exchangeRates()
{
    return {.source = "Kurzy",
            .target = &Kurzy::table(),
            .emptied = {&Kurzyr::table(), &Kurzy::table()},
            .keptWithoutSource = true,
            .keyWord = "měna",
            .keyField = "Klic",
            .repeatedKey = "Měna s tímto kódem je v souboru vícekrát!",
            .renames = {{"mena", "Klic"}},
            .convert = carryCashForward,
            .finish = completeCrown};
}

Loader offBalanceAccounts()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct6",
            .target = &Uct6::table(),
            .emptied = {&Uct6::table()},
            .keyWord = "účet",
            .keyField = "Ucet",
            .convert = convertOffBalanceAccount};
}

} // namespace kolt::predecessor
