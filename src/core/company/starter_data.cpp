/*
 * Fills the database of a new company with its first records and settings, all within one
 * transaction. The way of bookkeeping, the VAT status, the type of organisation and the working
 * date are read from the company on the way, so they have to be set before addStarterData() is
 * called. The settings come last because they refer to codes inserted earlier.
 */
#include "company/starter_data.h"

#include "company/company.h"
#include "company/keys/defaults.h"
#include "company/keys/done_once.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/periods.h"
#include "company/keys/vat.h"
#include "company/starter/records.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/references.h"

namespace kolt {

namespace {

/// The code of the first cash register, bank account and warehouse.
constexpr auto firstCode = "1";

// Keeps the order of the list and opens no transaction of its own; it relies on the one in
// addStarterData().
void insertAll(Database& db, Records records)
{
    for (Record& record : records)
        db.insert(record);
}

/// The chart, and the accounts file with each account once, without a centre.
void addAccounts(Database& db)
{
    for (Record& account : starter::chartOfAccounts()) {
        db.insert(account);
        db.insert(Record(Uct1::table()).set(Uct1::ucet, account[Uctosn::ucet]));
    }
}

void addKindsAndSeries(Company& company)
{
    // The year comes from the working date, as does `cVrkRok` in chooseSettings(), so the numbers
    // and the setting agree.
    insertAll(company.db, starter::numberSeries(company.workingDate().year()));
    // The starter table does not know the type of organisation, so each kind gets it here, just
    // before it is inserted.
    for (Record& kind : starter::documentKinds(company[lVrkDanEvid]))
        company.db.insert(kind.set(Cisdokl::typorg, static_cast<int>(company[nVrkTypOrg])));
}

void addCodeLists(Company& company)
{
    // The prices of a non-payer are final, which is what a price with VAT means to the totals.
    for (Record& group : starter::priceGroups())
        company.db.insert(group.set(Ciscsk::zpetdan, !company[lVrkPlatceDph]));

    using namespace starter;
    // A list of function pointers, which must all have one type: a list that needs an argument,
    // like numberSeries(), cannot be added here.
    for (const auto list : {paymentForms, transportMethods, constantSymbols, units, goodsGroups, currencies, countries,
                            euVatRates, reverseChargeCodes, educationLevels, depreciationGroups, assetClasses})
        insertAll(company.db, list());
}

// The accounts are those of the default kinds: 211000 for cash in crowns and 221000 for the bank.
// Tax records have no accounts, so there both stay empty.
void addCashRegisterAndBankAccount(Company& company)
{
    const bool hasAccounts = !company[lVrkDanEvid];
    company.db.insert(Record(Pokladny::table())
                          .set(Pokladny::uct, firstCode)
                          .set(Pokladny::nazev, "Hlavní pokladna")
                          .set(Pokladny::mena, "CZK")
                          .set(Pokladny::pomuct, hasAccounts ? "211000" : "")
                          .set(Pokladny::cisradap, "POK")
                          .set(Pokladny::cisradav, "POK"));
    // No series is given, as the bank kinds have none either.
    company.db.insert(Record(Banucty::table())
                          .set(Banucty::uct, firstCode)
                          .set(Banucty::nazev, "Běžný účet")
                          .set(Banucty::mena, "CZK")
                          .set(Banucty::pomuct, hasAccounts ? "221000" : ""));
}

// For a VAT payer `bezdph` is true here while `zpetdan` of the price groups is false; for a
// non-payer it is the other way round.
void addHeadOfficeWithWarehouse(Company& company)
{
    constexpr int averagePrices = 2;
    company.db.insert(Record(Cispobo::table()).set(Cispobo::nazev, "Centrála"));
    company.db.insert(Record(Cisskl::table())
                          .set(Cisskl::sklad, firstCode)
                          .set(Cisskl::nazev, "Hlavní sklad")
                          .set(Cisskl::censkup, "0")
                          .set(Cisskl::ocenovani, averagePrices)
                          .set(Cisskl::bezdph, company[lVrkPlatceDph]));
}

/// The settings whose values depend on the date or on the records above; all others keep their defaults.
void chooseSettings(Company& company)
{
    Settings& settings = company.oFConfig;
    settings.set(cVrkRok, QString::number(company.workingDate().year()))
        .set(cVrkZakForUhr, "Převodní příkaz")
        .set(cVrkZakPoklad, firstCode)
        .set(cVrkZakSklad, firstCode)
        .set(cVrkZakSkuZbo, "ZBOZI");
    // The leading space belongs to the stored text, so `0` alone would be a different value.
    if (!company[lVrkPlatceDph])
        settings.set(cVrkZakSazDph, " 0").set(cVrkZakSazDphZak, " 0");
    // A new company has no data of an older version to be corrected.
    for (const auto& done : {lVrkNavedOsn2016, lVrkNavedOsn16a, lVrkNavedOsn16b, lVrkNavedOsn16c, lVrkKorekceVS})
        settings.set(done, true);
    // Stays behind the last set(), so that it works with the complete settings.
    settings.UlozKonfig();
}

} // namespace

// No step looks for records that already exist, so this is to be run once, on an empty company. An
// exception in any step skips the commit().
void addStarterData(Company& company)
{
    Transaction transaction(company.db);
    if (company[lVrkDanEvid])
        insertAll(company.db, starter::taxRecordsColumns());
    else
        addAccounts(company.db);
    addKindsAndSeries(company);
    addCodeLists(company);
    addCashRegisterAndBankAccount(company);
    addHeadOfficeWithWarehouse(company);
    chooseSettings(company);
    transaction.commit();
}

} // namespace kolt
