#pragma once

#include "base/progress.h"
#include "store/record.h"

#include <optional>

// The writers of the accounts file are these: its window's save and deletion, the deletion of a chart's account and
// the recomputation, here; the journal's writers, which move its turnovers (`turnovers.h`); the generation of its
// records from the chart and their synchronisation with the centres (`generation.h`); the update of the opening
// balances from last year's file (`opening_update.h`); and the transfer package and the take-over of a company, which
// load it whole.

namespace kolt {

class Company;
class Database;

/// Refuses to delete an account that has amounts in the accounts file or in the journal, and says which.
/// With a centre, be it the blank one, only that centre counts.
void bylpohyb(Database& db, const QString& ucet, const std::optional<QString>& stred, const QString& title);

/// Saves a record of the accounts file as its window edited it from `began` (an empty record for a new one), within
/// the caller's transaction if there is one: what the user changed, then its balance made from the record as stored
/// now, since postings move the turnovers during an edit too; a new account takes the journal lines that name it.
void writeAccount(Company& company, const Record& began, Record& account);

/// Deletes a record of the accounts file, refused where it has amounts (bylpohyb()).
void deleteAccount(Company& company, const Record& account, const QString& title);

/// Deletes the records of the accounts file of an account of the chart, refused where any of them has amounts.
void deleteAccountsOf(Company& company, const QString& ucet, const QString& title);

/// Rebuilds the turnovers and balances in one transaction, once the duplicate records given are deleted. Returns the
/// faults of the journal, as recomputeTurnovers() does.
QStringList recomputeAccounts(Company& company, const Ids& duplicates, const Progress& progress = {});

} // namespace kolt
