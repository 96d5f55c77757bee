/*
 * Checks a job before it is stored and collects a refusal for each field that fails, rather than
 * stopping at the first. One function checks the kind or the uniqueness of the number, as the
 * company's setting decides, then appends what the other finds in the record itself.
 */
#include "books/jobs/job_checks.h"

#include "books/numbering/numbering.h"
#include "company/codes.h"
#include "company/company.h"
#include "company/keys/defaults.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/references.h"

namespace kolt {

FieldRefusals refusedJob(Company& company, const Record& job, bool isNew, const std::set<QString>& broughtPartners)
{
    Database& db = company.db;
    const bool withoutKinds = company[lVrkZakNotDruh];
    FieldRefusals refused;
    if (!withoutKinds) {
        const QString kind = job[Zak1::druh];
        // The code alone is not enough: the kind must also be in group KA and among those of the
        // branch.
        const Filter listed = Cisdokl::druh == kind && Cisdokl::skupina == "KA" && kindsOfBranch(company);
        refuseIf(refused, kind.isEmpty(), Zak1::druh, "Druh musí být vyplněn!");
        refuseIf(refused, !kind.isEmpty() && !db.exists(listed), Zak1::druh,
                 QString("Druh: kód %1 nebyl nalezen.").arg(kind));
    }
    // Only a new job's number is tested, and an empty one is left to refusedJobRecord(), so that
    // it is refused once.
    refuseIf(refused, withoutKinds && isNew && !job[Zak1::zakazka].isEmpty() && !Jedin(db, job, Zak1::zakazka),
             Zak1::zakazka, "Tato zakázka již byla zapsána!");
    const FieldRefusals ofRecord = refusedJobRecord(company, job, broughtPartners);
    refused.insert(refused.end(), ofRecord.begin(), ofRecord.end());
    return refused;
}

// Partner, centre and employee are optional: an empty field passes without a lookup. A partner in
// `broughtPartners` passes even though the database does not hold him yet.
FieldRefusals refusedJobRecord(Company& company, const Record& job, const std::set<QString>& broughtPartners)
{
    Database& db = company.db;
    const QString ico = job[Zak1::ico];
    FieldRefusals refused;
    refuseIf(refused, job[Zak1::zakazka].isEmpty(), Zak1::zakazka, "Číslo zakázky musí být vyplněno!");
    refuseIf(refused, !ico.isEmpty() && !broughtPartners.contains(ico) && !db.exists(Cisico::ico == ico), Zak1::ico,
             "Firma nebyla nalezena v Číselníku organizací!");
    refuseIf(refused, !job[Zak1::stred].isEmpty() && !db.exists(Cisstred::stred == job[Zak1::stred]), Zak1::stred,
             "Středisko nebylo nalezeno v Seznamu středisek!");
    refuseIf(refused, !job[Zak1::oscislo].isEmpty() && !db.exists(Perzon::oscislo == job[Zak1::oscislo]), Zak1::oscislo,
             "Pracovník nebyl nalezen v Osobní evidenci!");
    return refused;
}

} // namespace kolt
