/*
 * Saves and deletes jobs, each in one transaction. A save works on a copy: it looks up the stored
 * record, asks the edit right, runs the register's checks, numbers a new job, recomputes the
 * amounts and writes. The caller's record takes the copy over only after the commit, so a throw on
 * the way leaves it untouched.
 */
#include "books/jobs/job_document.h"

#include "base/error.h"
#include "books/document/document_records.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_checks.h"
#include "books/numbering/numbering.h"
#include "company/company.h"
#include "company/keys/defaults.h"
#include "schema/jobs.h"
#include "store/database.h"

namespace kolt {

namespace {

/// A new job of a kind takes the final number of its series; where the series gives none, it keeps the one it has.
void number(Company& company, Record& job)
{
    if (company[lVrkZakNotDruh] || job[Zak1::druh].isEmpty())
        return;
    QString number;
    // A series that refuses is treated like one that gives an empty number: the job keeps its own.
    // Other errors pass on and end the save.
    try {
        number = AppKody::DejDoklad(company, job[Zak1::druh], Zak1::table(), Zak1::zakazka, Numbering::Final);
    } catch (const Refusal&) {
    }
    if (!number.isEmpty())
        job.set(Zak1::zakazka, number);
}

} // namespace

void writeJob(Company& company, Record& job, const SavedBy& by, JobWriting writing)
{
    Database& db = company.db;
    Record written = job;

    Transaction transaction(db);
    const std::optional<Record> stored = written.id() == 0 ? std::nullopt : db.find(Zak1::table(), written.id());
    requireSavable(company, jobEditRules, stored ? &*stored : nullptr, by);
    if (const QStringList refused =
            writing.checked ? textsOf(refusedJob(company, written, !stored, writing.broughtPartners)) : QStringList();
        !refused.isEmpty())
        throw Refusal(refused.join('\n'), "Evidence zakázek");
    // Comes after the checks, so that a refused job takes no final number.
    if (!stored && !writing.keepsNumber)
        number(company, written);
    recomputeJob(written);
    writeHeader(db, stored ? &*stored : nullptr, written);
    transaction.commit();

    job = std::move(written);
}

void deleteJob(Company& company, Id job, const SavedBy& by)
{
    Transaction transaction(company.db);
    // A job that is already gone has no record to ask the right for.
    if (const std::optional<Record> stored = company.db.find(Zak1::table(), job))
        requireDeletable(company, jobEditRules, *stored, by);
    company.db.remove(Zak1::table(), job); // its realisation goes with it
    transaction.commit();
}

} // namespace kolt
