#pragma once

#include "base/date.h"
#include "platform/dbf/field.h"

#include <QHash>
#include <QStringList>

// Predecessor folders for tests and the benchmark: the tables of the predecessor products as their layouts have them,
// written through our DBF writer in the predecessor's code page, from a description of their records.

namespace kolt {

/// The version whose layout holds every field that any version of the predecessor knew, for a test of what each
/// version reads.
constexpr int everyVersion = 0;

/// The layout of the predecessor's table of this name (any case) in a version (924 for 9.24, 914 for 9.14); none
/// where the generator knows no such table. Fields that the version did not know are left out of its layout.
std::optional<DbfFields> predecessorLayout(const QString& table, int version = 924);

/// Records of a predecessor's table as text: the names of the fields that they fill, then one line of values for
/// each. A date reads 15.11.2025, a flag ano or ne; a line whose first word is "*" is a record marked as deleted.
struct PredecessorRecords {
    QStringList fields;
    std::vector<QStringList> lines;
};

/// Writes the table of the layout, less the fields named in `without` and with those described in `added`
/// ("Name:N18.2", as the layouts describe theirs) after its own, with those records; a field that the records do not
/// fill is empty. A field that the layout lacks, or a value that is not of its kind, is an Error.
void writePredecessorTable(const QString& path, const QString& table, const PredecessorRecords& records,
                           const QStringList& without = {}, int version = 924, Date today = Date(2026, 1, 1),
                           const QStringList& added = {});

/// The settings files of a predecessor installation in one version.
struct PredecessorSettings {
    int version = 924;
    /// Lantra's configuration lacks the fields of what only Pelmar kept.
    bool lantra = false;
    /// The one company's configuration record by the names of its fields; those that the version's layout lacks are
    /// left out.
    QHash<QString, QString> config;
    /// The first record of the second configuration table; none writes no such table, and an empty one a table
    /// without records.
    std::optional<QHash<QString, QString>> second;
    /// Further companies of the configuration after the first, named "Firma 2" and on.
    int otherCompanies = 0;
};

/// Writes CONFIG.DBF, B_CONFIG.DBF where it is asked for, and the status table STATUS.DBF that names the empty data
/// folder DATA beside them, into `folder`.
void writePredecessorSettings(const QString& folder, const PredecessorSettings& settings);

/// Sets fields of the records of a written table where `test` holds for them, keeping its layout.
void changePredecessorTable(const QString& path, const std::function<bool(const QHash<QString, QString>&)>& test,
                            const QStringList& fields, const QStringList& values);

/// A predecessor company of many records, for the benchmark and for a first day's work after it: a VAT payer with
/// its kinds, chart, accounts, bank account and cash desk, its partners, its issued invoices with their rows, each
/// paid in part and posted, and a journal of as many lines as asked, the invoices' entries among them.
struct PredecessorCompany {
    int invoices = 0;
    int rowsEach = 1;
    int partners = 1;
    int journalLines = 0;
    /// Stock issues of five rows each, of cards of one warehouse.
    int stockIssueRows = 0;
    /// Stock issues of one row each whose date is no date, so that the run leaves every one of them out.
    int leftOutStockIssues = 0;
    /// Invoices as those above but that their date is no date, in a folder of no other invoices: the run leaves
    /// every one of them out, and keeps their journal entries.
    int leftOutInvoices = 0;
    /// A task whose short note lies in a memo file of that size, the rest of which no record names.
    int memoMegabytes = 0;
    /// Further companies of the configuration, which the chooser lists.
    int otherCompanies = 0;
    /// Kept by Lantra, whose configuration lacks what only Pelmar kept.
    bool lantra = false;
    /// With records that cannot be stored as they came, which the run leaves out: the first partner again, an invoice
    /// more whose row's amount its field cannot hold, and one more whose journal line names an account with a control
    /// character, so that it comes unposted.
    bool leftOut = false;

    /// Names the company in the folder, so that a folder of the same description is not written twice.
    QString description() const;
};

/// Writes the configuration, its status table and the data folder DATA beside them into `folder`, unless it holds
/// that company already.
void writePredecessorCompany(const QString& folder, const PredecessorCompany& company);

} // namespace kolt
