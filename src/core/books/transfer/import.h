#pragma once

#include "base/progress.h"
#include "books/transfer/transfer.h"

namespace kolt {
class Pairings;
class PackageReader;
} // namespace kolt

namespace kolt {

/// What an import did with the records of the main table.
struct ImportResult {
    Ids added;            ///< the ids of all the records taken
    Records replaced;     ///< present records that were deleted, as they were
    Records dropped;      ///< records of the package that were not taken, as they came
    QStringList warnings; ///< of documents that were posted incompletely or lost their pairing
    /// The faults that the warnings tell, each record left out one, though a line counts those past the ones named.
    qsizetype faults() const { return warnings.size() + toldTogether; }
    /// The faults that lines telling several of them count beyond the one of the line itself.
    qsizetype toldTogether = 0;
};

/// The files that the package lacks.
struct MissingFiles {
    QStringList required;
    QStringList optional;

    /// Says that the import cannot go on; for a package that lacks a required file.
    QString refusal() const;
    /// Asks whether to go on without the optional files.
    QString question() const;
};

MissingFiles missingFiles(const Company& company, const Transfer& transfer, const Package& package,
                          const ImportOptions& options);

/// Adds a package to its register, all or nothing, and within the caller's transaction when there is one.
/// Payments, turnovers and balances are right afterwards. A package that cannot be taken is a Refusal, and so is
/// a register to be changed that somebody else is working on.
ImportResult importPackage(Company& company, const Transfer& transfer, Package package, const ImportOptions& options,
                           const Progress& progress = {});
/// The same for a package in its folder, taken a few hundred documents at a time within the one transaction, so that
/// a package of any size takes little memory. The checks across the package see all of it; those of its documents'
/// registers see the documents of the parts before, and refuse the package at the first part with a document refused.
ImportResult importPackage(Company& company, const Transfer& transfer, PackageReader& package,
                           const ImportOptions& options, const Progress& progress = {});

/// Deletes a present record that an incoming one replaces, as a package's newer version of it does: what it drew is
/// given back, its payments are taken back through `pairings`, and its posting and the credit that it drew go with it.
/// The money documents that paid it are then mended by `Pairings::reattach`.
void removeSuperseded(Company& company, const Transfer& transfer, Pairings& pairings, Record record);

} // namespace kolt
