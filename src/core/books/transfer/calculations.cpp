#include "books/jobs/preliminary.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/jobs.h"

namespace kolt::transfers {

namespace {

QStringList refusalsOf(Company& company, const Record& calculation)
{
    return textsOf(calculationRefusals(company.db, calculation, true));
}

/// Saves each incoming calculation with its rows through the register's own save: each row's amount follows from its
/// price and quantity, and the sums and the total from the rows, whatever the package says of them.
void storeCalculations(Company& company, Package& package, const Progress& progress)
{
    std::map<Id, Records> material = rowsByHeader(package, Zak2m::table());
    std::map<Id, Records> services = rowsByHeader(package, Zak2v::table());
    storeEach(
        {Zak2::doklad}, package[Zak2::table()], progress,
        [&](const Record& calculation) { return refusalsOf(company, calculation); },
        [&](Record& calculation) {
            Records& itsMaterial = material[calculation.id()];
            Records& itsServices = services[calculation.id()];
            computeCalculation(calculation, itsMaterial, itsServices);
            writeCalculation({company, calculation, itsMaterial, itsServices}, SavedBy::run());
        });
}

} // namespace

/// A calculation that the register's own save would refuse refuses the whole package.
Transfer preliminaryCalculations()
{
    Transfer transfer{Zak2::table(), 0, {Zak2::doklad}, PresentRecords::Ask, {Zak2m::table(), Zak2v::table()}};
    transfer.repeatedKey = "Tato kalkulace již byla zapsána!";
    transfer.store = storeCalculations;
    transfer.refusals = [](Company& company, const Package&, const Record& calculation, const Records&) {
        return refusalsOf(company, calculation);
    };
    return transfer;
}

} // namespace kolt::transfers
