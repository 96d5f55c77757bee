#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// Which accounts get a record for each centre instead of one without a centre.
enum class GenerationMode { WithoutCentres = 1, CostsAndRevenuesOnCentres = 2, AllOnCentres = 3 };

GenerationMode proposedGenerationMode(const Company& company);
bool isCostOrRevenue(const QString& ucet);
/// An account that belongs in the off-balance file `uct6`.
bool isOffBalance(const Company& company, const QString& ucet);

/// What the synchronisation of accounts with centres is to add. The ranges are inclusive.
struct Synchronisation {
    enum Kind { FromChart, FromChartOnCentres, PresentOnCentres };

    Kind kind = FromChart;
    bool allAccounts = true;
    QString cUctyOd; ///< first account
    QString cUctyDo; ///< last account
    bool allCentres = true;
    QString cStredOd; ///< first centre
    QString cStredDo; ///< last centre, or how the last ones begin
};

// Each of these adds only the pairs of account and centre that are missing, all or none, and moves to the new records
// the journal lines that now belong to them.

/// Fills the accounts file from the chart.
void prvgener(Company& company, GenerationMode mode);
/// Makes the records of one account of the chart, in the accounts file or in the off-balance file.
void novyucetgener(Company& company, const Record& chartAccount, GenerationMode mode);
void synchronise(Company& company, const Synchronisation& wanted);

/// After records of these accounts were added: recomputes the turnovers, if the journal names any of them.
void placeJournalLines(Company& company, const QStringList& accounts);

} // namespace kolt
