#pragma once

#include "books/document/edit_right.h"
#include "store/record.h"

#include <set>

// The save of a job. Without a window it is
//
//     locks.tryRecord(Zak1::table(), job.id());   // a stored job
//     writeJob(company, job, SavedBy::run());
//
// and the window takes the same steps: it shows the register's checks one by one, holds the edit lock, then makes
// this one call, which checks again and refuses in their words. A job is deleted by `deleteJob`.

namespace kolt {

class Company;
class Database;

/// Who may recalculate a stored job by its date of entry.
inline constexpr EditRight jobEditRight = EditRight::ExactLevels;
/// Who may change or delete a stored job through its window: any user who may edit in the register, whatever its date.
inline const EditRules jobEditRules = {};

/// How a save writes a job.
struct JobWriting {
    /// A job that comes with its number, such as one of an imported file, keeps it.
    bool keepsNumber = false;
    /// A run that rewrites only what the other registers give, such as a recalculation, leaves the job's own fields
    /// as they are, and unchecked.
    bool checked = true;
    /// The registration numbers of partners that come along with the job, as in a transfer package's partners' table,
    /// and count as listed.
    std::set<QString> broughtPartners;
};

/// Writes the job, all or nothing, within the caller's transaction if there is one. A user without the right to it is
/// refused, and so is a job that the register's checks refuse, in their words, where it is checked. A new job of a kind
/// takes the final number of its series; where the series gives none it keeps the one it has. The markup, total,
/// rounding, wage share and balance follow its amounts. The caller holds the lock of a stored job. When this throws,
/// the job is as it was.
void writeJob(Company& company, Record& job, const SavedBy& by, JobWriting writing = {});

/// Deletes the stored job with the realisation of its costs, unless the user may not; the documents that name the job
/// keep its number. The caller holds the job's lock.
void deleteJob(Company& company, Id job, const SavedBy& by);

} // namespace kolt
