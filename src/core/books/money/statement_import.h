#pragma once

#include "base/progress.h"
#include "books/conversation.h"
#include "books/currency.h"
#include "books/payments/payable_registers.h"
#include "platform/gpc.h"
#include "schema/bank.h"
#include "store/record.h"

#include <memory>

// The import of an electronic statement, without windows: each movement becomes an entry of the statement, paired by
// its variable symbol where exactly one open document has it, and all are saved through the usual save road.

namespace kolt {

class Company;
class Database;

/// What the entries of one statement are made from: its header and items, its account, and what each entry takes
/// from them. An entry is made from its item whenever it is asked for, and keeps only what the pairing or the user
/// changed, so that a statement of half a million items holds little more than its file.
struct StatementSource {
    GpcStatement statement;
    Record account{Banucty::table()};
    /// The kind of an entry of each direction, until the pairing names a better one.
    std::map<MoneyDirection, QString> kinds;
    /// The rate of each day that an item is paid on, in the account's currency.
    std::map<Date, Exchange> exchanges;

    /// The entry of an item as the file gives it. Refuses an advice longer than its field.
    Record entryOf(qsizetype item) const;

private:
    /// The entry made last: the pairing and the save ask for one entry several times in a row.
    mutable std::optional<std::pair<qsizetype, Record>> m_lastMade;
};

/// A movement on its way to becoming an entry: its item of the statement, and what differs from the entry that the
/// file gives.
class ImportedEntry {
public:
    /// The source is that of the import that holds the entry.
    ImportedEntry(const StatementSource& source, qsizetype item) : m_source(&source), m_item(item) {}

    /// Of the file.
    int line() const { return m_source->statement.movements.lineOf(m_item); }
    /// The rows that the pairing gave the entry; none for an entry that pays nothing.
    const Records& rows() const;
    void setRows(Records rows);
    /// The open documents with the movement's symbol; it is paired only when there is exactly one.
    const std::vector<Nalezy>& candidates() const;
    void setCandidates(std::vector<Nalezy> candidates);
    /// The user has said how an entry that pays nothing is posted; until then it is stored unposted.
    bool kindChosen = false;

    Record header() const;
    void setHeader(const Record& header);
    /// The save gives the entry the id under which it stored it, and keeps nothing else of what it wrote.
    void storedAs(Id id) { m_stored = id; }
    /// The entry as the file gives it, before any pairing, with the kind that the user chose.
    Record unpaired() const;
    void setUnpaired(const Record& unpaired);

private:
    /// What the entry has beside its item; held only while there is any.
    struct Changes {
        std::optional<RecordChanges> unpaired; ///< from the entry that the file gives
        std::optional<RecordChanges> header;   ///< from the unpaired entry
        Records rows;
        std::vector<Nalezy> candidates;
    };
    Changes& changes();
    /// Lets go of the changes once none is left.
    void tidy();

    const StatementSource* m_source;
    std::unique_ptr<Changes> m_changes;
    Id m_stored = 0;
    qsizetype m_item;
};

/// Where an entry will be posted: its accounts in full books, its column in tax records.
struct PostingPreview {
    QString md;
    QString d;
    QString sloupec;
};

struct StatementImport {
    /// What the entries are made from; they point into it, so it stays where it is while the import moves.
    std::unique_ptr<const StatementSource> source;
    std::vector<ImportedEntry> entries;
    /// What does not add up: the statement's own sums, and its opening balance against the account's.
    QStringList discrepancies;
    /// The entries paid outside the processed year, under the warning that a typed entry gets; empty when there are
    /// none.
    QStringList outsideYear;

    /// The statement's header; its items are the entries.
    const GpcStatement& statement() const { return source->statement; }
    /// The company's account that the statement belongs to.
    const Record& account() const { return source->account; }
};

/// The company's account that the statement belongs to. Refuses an unknown account and a statement already imported.
Record accountToImportInto(Database& db, const GpcStatement& statement);
/// The statements of a file that are still to be imported, in its order: those imported before are passed over, each
/// named in `passedOver`, so that a file whose import stopped after some of its statements can be imported again.
/// Refuses a statement of an unknown account, a statement that the file holds twice, and a file all of whose
/// statements were imported before.
std::vector<GpcStatement> statementsToImport(Database& db, std::vector<GpcStatement> statements,
                                             QStringList& passedOver);
/// Finds the company's account of the statement and makes its entries. Refuses a statement of an unknown account and
/// one already imported.
StatementImport prepareImport(Company& company, GpcStatement statement, const Progress& progress = {});

/// Pairs the entry anew after its symbol has changed; without a single open document it pays nothing.
void pairBySymbol(Company& company, ImportedEntry& entry);
/// Pairs the entry with a document that the user has chosen.
void pairWith(Company& company, ImportedEntry& entry, const Nalezy& paid);
/// Takes the pairing back, with all that it brought.
void unpair(ImportedEntry& entry);
/// The unpaid documents that money of the entry's direction can pay, for an entry whose symbol finds none.
std::vector<Nalezy> documentsToChooseFrom(Company& company, const ImportedEntry& entry);

/// Gives an entry that pays nothing a kind of its direction, and so has it posted. Refuses an unknown kind.
void chooseKind(Company& company, ImportedEntry& entry, const QString& druh);
/// Whether the save posts the entry: when it pays a document, or the user has chosen its kind.
bool isToBePosted(const ImportedEntry& entry);
/// The first line that posting the entry would give.
PostingPreview previewPosting(Company& company, const ImportedEntry& entry);

/// Saves every entry with its payments, balance and posting, all or nothing; an entry that is not to be posted is
/// stored unposted. Each entry is checked first as the statements' window checks a typed one, and one that it would
/// refuse refuses the statement, naming the entry by its line; then what the entries pay is locked, and a document
/// that another workstation holds is a Refusal too. Nothing is stored of a refused statement. What posting has to say
/// goes to the notices once the import has ended. Each entry learns the id under which it was stored. Gives how many
/// entries it posted.
qsizetype saveImport(Company& company, StatementImport& import, const Notices& notices, const Progress& progress = {});

/// The statement number of an entry: the account's prefix and the bank's number.
QString statementNumber(const Record& account, const GpcStatement& statement);

} // namespace kolt
