#include "books/jobs/preliminary.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "schema/jobs.h"

namespace kolt::transfers {

/// The sums and the total of an incoming calculation follow from its rows, as a save keeps them; a calculation that
/// the register's own save would refuse refuses the whole package.
Transfer preliminaryCalculations()
{
    Transfer transfer{Zak2::table(), 0, {Zak2::doklad}, PresentRecords::Ask, {Zak2m::table(), Zak2v::table()}};
    transfer.repeatedKey = "Tato kalkulace již byla zapsána!";
    transfer.imp1_test = [](Company&, Package& package) {
        std::map<Id, Records> material = rowsByHeader(package, Zak2m::table());
        std::map<Id, Records> services = rowsByHeader(package, Zak2v::table());
        for (Record& calculation : package[Zak2::table()])
            computeCalculation(calculation, material[calculation.id()], services[calculation.id()]);
        package[Zak2m::table()] = joined(material);
        package[Zak2v::table()] = joined(services);
    };
    transfer.refusals = [](Company& company, const Package&, const Record& calculation, const Records&) {
        return textsOf(calculationRefusals(company.db, calculation, true));
    };
    return transfer;
}

} // namespace kolt::transfers
