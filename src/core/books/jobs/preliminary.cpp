/*
 * Prices, totals, checks and stores a preliminary calculation. Amounts flow one way: price times
 * quantity gives each row's amount, the amounts give two sums, and recomputeCalculation turns the
 * sums into surcharge and total. A save repeats the sums but not the row amounts, so whoever
 * changes a price or quantity has to bring the row's amount up to date first. Repricing does that
 * for each calculation under a lock and then saves through the same writeCalculation as any other
 * caller, with the field checks switched off.
 */
#include "books/jobs/preliminary.h"

#include "base/error.h"
#include "books/document/document_records.h"
#include "books/jobs/job_calculation.h"
#include "company/codes.h"
#include "company/company.h"
#include "schema/jobs.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/database.h"
#include "store/locks.h"

namespace kolt {

// The group is text, so " 3 " is trimmed to "3" and reads prices[2], which is cenapj3. An empty
// group, "0", "7" or "12" fails the test and falls through to cenapj0.
Decimal priceForGroup(const Record& card, const QString& censkup)
{
    static const Column<Decimal> prices[] = {Sklkarta::cenapj1, Sklkarta::cenapj2, Sklkarta::cenapj3,
                                             Sklkarta::cenapj4, Sklkarta::cenapj5, Sklkarta::cenapj6};
    const QString group = censkup.trimmed();
    // The length is tested first, so group[0] is not touched on an empty string, and the range
    // keeps the index within 0 to 5.
    if (group.size() == 1 && group[0] >= '1' && group[0] <= '6')
        return card[prices[group[0].digitValue() - 1]];
    return card[Sklkarta::cenapj0];
}

void recomputeCalculation(Record& calculation)
{
    // The surcharge is taken from the services alone and rounded before it enters the total, so
    // that the stored parts add up: services of 1234.56 at 7.5 % give 92.592, kept as 92.59.
    calculation.set(Zak2::prirazka, (calculation[Zak2::vykony] * calculation[Zak2::prirazkapr] / 100).rounded(2));
    const Rounded total =
        toWholeCrowns(calculation[Zak2::material] + calculation[Zak2::vykony] + calculation[Zak2::extfakt] +
                      calculation[Zak2::extnak] + calculation[Zak2::prirazka] + calculation[Zak2::cestovne] +
                      calculation[Zak2::ztrata]);
    // The rounding is stored beside the total, so the difference between the exact sum and the
    // whole crowns stays on record.
    calculation.set(Zak2::celkem, total.total).set(Zak2::zaokr, total.rounding);
}

// The sums are read from the rows' kcs as it stands; a row whose price changed without its kcs
// would go in with the old amount. Without rows the sum has nothing to add, and the total rests on
// the other amounts.
void sumCalculation(Record& calculation, const Records& material, const Records& services)
{
    calculation.set(Zak2::material, sum(material, Zak2m::kcs)).set(Zak2::vykony, sum(services, Zak2v::kcs));
    recomputeCalculation(calculation);
}

Decimal highestSurcharge()
{
    return Decimal(100);
}

// The row amounts have to be set before sumCalculation, which adds up kcs and never looks at price
// or quantity.
void computeCalculation(Record& calculation, Records& material, Records& services)
{
    for (Record& row : material)
        row.set(Zak2m::kcs, row[Zak2m::cena] * row[Zak2m::pocet]);
    for (Record& row : services)
        row.set(Zak2v::kcs, row[Zak2v::cena] * row[Zak2v::pocet]);
    sumCalculation(calculation, material, services);
}

FieldRefusals calculationRefusals(Database& db, const Record& calculation, bool isNew)
{
    FieldRefusals refusals;
    // An empty number gets its own message and skips the search for a duplicate. The search is
    // made for a new calculation alone.
    if (calculation[Zak2::doklad].isEmpty())
        refuseIf(refusals, true, Zak2::doklad, "Číslo kalkulace musí být vyplněno!");
    else
        refuseIf(refusals, isNew && !Jedin(db, calculation, Zak2::doklad), Zak2::doklad,
                 "Tato kalkulace již byla zapsána!");
    refuseIf(refusals, calculation[Zak2::popis].isEmpty(), Zak2::popis, "Předmět kalkulace nemůže být prázdný!");
    refuseIf(refusals, calculation[Zak2::datum].isEmpty(), Zak2::datum, "Datum vyhotovení nemůže být prázdné!");
    // The customer is optional: an empty ico passes, a filled one has to be found.
    refuseIf(refusals, !calculation[Zak2::ico].isEmpty() && !db.exists(Cisico::ico == calculation[Zak2::ico]),
             Zak2::ico, "Firma nebyla nalezena v Číselníku organizací!");
    const Decimal surcharge = calculation[Zak2::prirazkapr];
    // Both bounds are allowed: 0 and 100 pass, -1 and 100.01 are refused.
    refuseIf(refusals, surcharge < Decimal() || highestSurcharge() < surcharge, Zak2::prirazkapr,
             "Přirážka musí ležet v rozmezí 0 až 100 %!");
    return refusals;
}

void writeCalculation(CalculationDocument document, const SavedBy& by, CalculationWriting writing)
{
    Database& db = document.company.db;
    // The work is done on copies, handed back after the commit, so a throw on the way leaves the
    // caller's records untouched.
    Record calculation = document.calculation;
    Records material = document.material;
    Records services = document.services;

    Transaction transaction(db);
    // An id of zero and an id that is not found both count as new: the number must then be free,
    // and the rows are written against an empty old set.
    const std::optional<Record> stored =
        calculation.id() == 0 ? std::nullopt : db.find(Zak2::table(), calculation.id());
    requireSavable(document.company, calculationEditRules, stored ? &*stored : nullptr, by);
    sumCalculation(calculation, material, services);
    // An unchecked save gets an empty list here, so a calculation whose customer has since left
    // the register can still be repriced. The right to save is required above in either case.
    if (const QStringList refused =
            writing.checked ? textsOf(calculationRefusals(db, calculation, !stored)) : QStringList();
        !refused.isEmpty())
        throw Refusal(refused.join('\n'), "Předběžná kalkulace");
    writeHeader(db, stored ? &*stored : nullptr, calculation);
    writeRowsOf(db, calculation, stored ? db.rowsOf(Zak2m::table(), calculation.id()) : Records(), material);
    writeRowsOf(db, calculation, stored ? db.rowsOf(Zak2v::table(), calculation.id()) : Records(), services);
    transaction.commit();

    document.calculation = std::move(calculation);
    document.material = std::move(material);
    document.services = std::move(services);
}

void deleteCalculation(Company& company, Id calculation, const SavedBy& by)
{
    deleteStoredDocument(company.db, Zak2::table(), calculation,
                         [&](const Record& stored) { requireDeletable(company, calculationEditRules, stored, by); });
}

namespace {

/// Each row whose card of the kind is there takes the card's price for the group, and its amount follows; a row
/// whose card is gone keeps both.
void reprice(Database& db, Records& rows, const Column<QString>& code, TypKarty kind, const QString& censkup,
             const Column<Decimal>& cena, const Column<Decimal>& pocet, const Column<Decimal>& kcs)
{
    // Code and kind must both match, so a service card with the same code does not price a
    // material row. The new price is set before row[cena] is read for the amount, because the
    // first set() is sequenced before the arguments of the second.
    for (Record& row : rows)
        if (const auto card = db.first(Query(Sklkarta::oznaceni == row[code] && Sklkarta::typ == kind)))
            row.set(cena, priceForGroup(*card, censkup)).set(kcs, row[cena] * row[pocet]);
}

} // namespace

BatchSummary repriceCalculations(Company& company, const Query& calculations, CalculationRows rows, BatchWatch watch)
{
    Database& db = company.db;
    // This selection serves as a list of ids and numbers; the contents are read again under the
    // lock.
    const Records chosen = db.select(calculations);
    Batch batch(db, {Zak2::doklad}, std::ssize(chosen), std::move(watch));
    for (const Record& each : chosen) {
        const auto write = [&](const Notices&) {
            Locks locks(db);
            locks.record(Zak2::table(), each.id(), "Kalkulace " + each[Zak2::doklad]);
            // The calculation may have been changed since the selection, so header and rows are
            // read afresh once the lock is held. Writing back the earlier copy could undo another
            // user's edit.
            Record calculation = db.get(Zak2::table(), each.id());
            Records material = db.rowsOf(Zak2m::table(), each.id());
            Records services = db.rowsOf(Zak2v::table(), each.id());
            const QString group = calculation[Zak2::censkup];
            // Each test excludes the opposite choice, so Both passes the two of them. The rows not
            // repriced are still handed to the save, which needs them for the sums.
            if (rows != CalculationRows::Services)
                reprice(db, material, Zak2m::material, TypKarty::Zbozi, group, Zak2m::cena, Zak2m::pocet, Zak2m::kcs);
            if (rows != CalculationRows::Material)
                reprice(db, services, Zak2v::vykon, TypKarty::Sluzba, group, Zak2v::cena, Zak2v::pocet, Zak2v::kcs);
            writeCalculation({company, calculation, material, services}, SavedBy::run(), {.checked = false});
        };
        // A false from the batch ends the run; calculations already written stay written.
        if (!batch.save(each, write))
            break;
    }
    return batch.summary();
}

} // namespace kolt
