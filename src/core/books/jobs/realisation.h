#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "books/jobs/job_sources.h"
#include "store/record.h"

#include <optional>

// A cost row of a job may be realised over several months. Its history is the records of `zak1n` of its register's
// code, document and row, in the order of their months; each holds what was realised in its month and what remained.

namespace kolt {

class Database;

/// A cost row as its history names and describes it.
struct RealisedRow {
    QString evidence; ///< "VM", "VV", "FP", "PV", "VU"
    Id document = 0;
    Id row = 0;
    Date date;
    QString doklad;
    QString zdroj;
    QString firma;
    QString oznaceni;
    QString nazev;
    Decimal amount; ///< the whole row as it stands now
};

/// The cost row of a source as its history names it; none for a source whose rows are not realised over months (the
/// payroll closings and the income).
std::optional<RealisedRow> realisedRowOf(const JobSourceRow& row);

/// The history of the row, latest month first.
Records realisationOf(Database& db, const RealisedRow& row);

/// Carries the row's present amount into its history and opens the record of the month: a new one, holding what
/// remains, when the history is empty or its last month is earlier and something remains. At most one record a
/// month. Returns the history, latest month first.
Records splitRealisation(Database& db, Id job, const RealisedRow& row, Date workingDate);

/// What the record realises in its month; the remainders of the history follow it.
void setRealised(Database& db, Id record, const Decimal& realised);

} // namespace kolt
