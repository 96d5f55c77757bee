#pragma once

#include "books/batch.h"
#include "store/record.h"

#include <QStringList>

#include <functional>
#include <optional>

#include <vector>

// Jobs from XML files of the program's own exchange format: the jobs of a file are created or updated by their
// numbers, all of a file together or none of them, and each file in a transaction of its own.

namespace kolt {

class Company;

/// What became of one file.
struct JobFile {
    enum Outcome {
        NotJobs,   ///< not a file of jobs, or malformed
        OtherType, ///< a file of jobs of another export type, left as it is
        Imported,  ///< its jobs are stored
        Refused,   ///< nothing of it is stored: a job was held elsewhere, unreadable or refused
    };
    Outcome outcome = NotJobs;
    /// The place among the file's items, counted from 1, of the last one that named a job; 0 when none did. The
    /// number and whether it was new are of that item.
    int lastItem = 0;
    QString lastNumber;
    bool lastWasNew = false;
    /// The jobs that it created, in its order.
    Ids added;
    /// Why it was refused, each in its own words.
    QStringList warnings;
};

/// Reads the file's jobs and stores them in one transaction. A job that another workstation holds, a value that is not
/// of its field's type or that an item gives twice, or a job that the register's save would refuse, refuses the whole
/// file. The file itself is only read; a refused value names it by `name` where that is given.
JobFile importJobFile(Company& company, const QByteArray& content, const QString& name = {});

/// What became of the files of one run, in their order.
struct JobImport {
    /// Each file reached, by its path; those after a cancel are missing.
    std::vector<std::pair<QString, JobFile>> files;
    /// The files imported, and those refused by their names with their warnings.
    BatchSummary summary;
};

/// Imports the files one after another, each in a transaction of its own, telling the watch of each one done and
/// stopping between files when it is cancelled. Each file is claimed before it is read: one that another workstation
/// is importing at this moment, or has taken away meanwhile, is refused and stays for the next run. A file that cannot
/// be read, or is larger than any file of jobs, is not one of jobs.
JobImport importJobFiles(Company& company, const QStringList& paths, BatchWatch watch = {});

/// Moves an imported file into the folder of processed files `cVrkZakImpZ`, where that is set and is a folder.
/// `replaces` decides whether a file of the same name there gives way; declined, the file stays. A processed folder
/// that is the incoming one leaves the file where it is. Gives why a file could not be moved, if it could not.
std::optional<QString> moveJobFile(Company& company, const QString& path,
                                   const std::function<bool(const QString& target)>& replaces);

} // namespace kolt
