#pragma once

#include "base/decimal.h"
#include "books/fields.h"
#include "store/table.h"
#include "support/test_company.h"
#include "support/testing.h" // breaches print as text

#include <QProcess>

#include <functional>

namespace kolt {

/// The screws that the company has in stock before any invoice issues them.
inline const Decimal screwsInStock = 1'000'000;

/// The program kolt-bookkeeper at work on the company of a test, and what it has said it stored.
class Bookkeeping {
public:
    /// What it saves beside its invoices and payments.
    enum Roads {
        InvoicesAndPayments,
        AllRoads,
        AdvancesByMatching, ///< only advance invoices, paid by money that the customer run pairs
    };

    /// Starts it; it issues and pays `count` invoices, or goes on until it is killed when `count` is 0. Given the
    /// company `notesOf`, it invoices that company's delivery notes instead, until none is left.
    Bookkeeping(const TestCompany& books, unsigned seed, int count, const TestCompany* notesOf = nullptr,
                Roads roads = InvoicesAndPayments);
    ~Bookkeeping();

    /// Waits until it has opened the company.
    bool ready();
    /// Sets it to work.
    void go();
    /// Waits until it has begun `count` saves in all, or has ended.
    void waitForSaves(int count);
    /// Waits until what it has said so far makes `reached` true, or it has ended; what it says after is left unread.
    void waitUntil(const std::function<bool()>& reached);
    void kill();
    /// Waits for its end; true when it ended by itself, having done all its work.
    bool finished(int milliseconds);

    /// What it says, as far as it has said it.
    Ids invoices;
    /// The other documents that it has stored, by the name of their table.
    std::map<QString, Ids> documents;
    /// The documents that it has begun to delete and their numbers, where it told them, by the name of their table.
    std::map<QString, std::vector<std::pair<Id, QString>>> deletedNumbers;
    std::map<Id, Decimal> paid;
    int payments = 0;
    int corrections = 0;
    /// How often an invoice that it was to pay was held by another workstation.
    int refusals = 0;
    QStringList messages;
    QString errors;
    /// Whether the last it said is that it was beginning a save.
    bool saving = false;
    /// The saves that it has begun.
    int saves = 0;
    /// The round that it is in, from 1, and the saves that it had begun before each round, by the round.
    int round = 0;
    std::map<int, int> savesBefore;
    /// The saves that it has begun on each road.
    std::map<QString, int> begun;
    /// The road of the last save that it has begun, and how many documents that save may commit before it tells of
    /// them: one, or each file of a folder that an import takes.
    QString road;
    int together = 1;
    /// The correction of a payment that it has begun and not yet told the end of: the invoice and the change.
    std::optional<std::pair<Id, Decimal>> correcting;

private:
    void read(const std::function<bool()>& reached = {});

    QProcess m_process;
    QByteArray m_unread;
};

/// The card of the customer whom the processes bill, recomputed on the working day with a credit of its own, so that
/// the books' invariants judge the credit that each of their saves moves.
Record customerCard(const Company& company);

/// What the books must show after the work of these processes, a line for each breach: every document that a
/// process has stored is there, and whole; the numbers of invoices, advance invoices, other receivables and payables
/// and cash documents run without a gap or a repeat;
/// each invoice has been paid what the processes say, and `unsaid` documents at most are there that no process has
/// told of, and each document of a posted register has its journal document and its lines; the list of imported files
/// agrees with the invoices that they brought. The books' invariants are part of it.
QStringList breachesAfter(Company& company, const std::vector<const Bookkeeping*>& processes, int unsaid);

/// What the books of this company and the other must show after invoices of the other's delivery notes, a line for
/// each breach: no note is billed by two invoices or marked invoiced by an invoice that this company lacks, every
/// invoice has its note marked, none is left reserved, and no record of a save is left. The invariants of both are
/// part of it.
QStringList notesBreachesAfter(Company& company, Company& theirs, const std::vector<const Bookkeeping*>& processes);

/// The breaches of the files that the imports take up and the e-shop's download: the time of the newest e-shop invoice
/// that the company keeps passes none that it has not imported, and every file archived has all that it brought there.
QStringList eshopTimePassingUntaken(Company& company);
QStringList archivedWithoutTheirDocuments(Company& company);
/// No document of the other system's tables, which stay where they are, is brought by two invoices.
QStringList outsideDocumentsBroughtTwice(Database& db);
/// The breaches of payment orders handed to the bank: an order of the hand-off dated paid that no file hands over, a
/// file whose orders a later one hands over again beyond those that the processes killed between a file and its dates
/// leave, a payable ordered twice.
QStringList halfSentOrders(Company& company, const std::vector<const Bookkeeping*>& processes);
/// A renewed calendar of a recurring payable is whole: its first three instalments or all six, each once, of the
/// card's amount, with one or two of them moved into the instalments that enter VAT, none twice.
QStringList brokenCalendars(Database& db);
/// A partner's card or a label saved is whole, a deleted card left none of its rows, and no two cards share an IČO nor
/// two labels a name.
QStringList brokenGenericRecords(Database& db);

/// The transfer packages that the processes took are in the books whole or not at all: the copies of each process in
/// each register are those of whole packages, numbered from the first without a gap or a repeat, each the copy of the
/// document of the round that its number tells; each journal document of a package has lines that make its amount.
QStringList halfTakenPackages(Database& db);

/// Of the deleted money documents and jobs. A journal document of the cash book, the bank statements or the general
/// documents that no document of theirs names is left behind by a deletion.
QStringList postingsOfDeletedMoneyDocuments(Company& company);
/// Their rows, and a job's realisation, go with them.
QStringList rowsOfDeletedMoneyDocumentsAndJobs(Database& db);

// The deletions of invoices, advance invoices and debts.

/// The numbers of a register's series: those of its documents but for the archive's, which keep the numbers that
/// were typed, and those of the documents that the processes have deleted, which the series leaves as gaps. A
/// number given again after its deletion is a repeat.
QStringList seriesNumbers(Database& db, const Table& documents, const std::vector<const Bookkeeping*>& processes,
                          const Column<QString>& number = field::doklad);
/// Nothing is left of a deleted invoice, advance invoice or debt: no row, payment or instalment without its
/// document, no journal document, the books' or the archive's, of a document that is not there; and one whose
/// deletion a kill cut off is whole.
QStringList leftOfDeletedDocuments(Company& company);

/// How many documents the company holds that the processes have not told of.
int unsaidDocuments(Company& company, const std::vector<const Bookkeeping*>& processes);

} // namespace kolt
