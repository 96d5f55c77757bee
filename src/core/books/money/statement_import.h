#pragma once

#include "base/progress.h"
#include "books/conversation.h"
#include "books/payments/payable_registers.h"
#include "platform/gpc.h"
#include "store/record.h"

#include <memory>

// The import of an electronic statement, without windows: each movement becomes an entry of the statement, paired by
// its variable symbol where exactly one open document has it, and all are saved through the usual save road.

namespace kolt {

class Company;
class Database;

/// A movement on its way to becoming an entry. It keeps its header as what differs from the statement's first entry,
/// so that a statement of many thousand items holds little more than the list that shows them.
class ImportedEntry {
public:
    ImportedEntry(int line, std::shared_ptr<const Record> base, const Record& unpaired);

    /// Of the file.
    int line = 0;
    Records rows;
    /// The open documents with the movement's symbol; it is paired only when there is exactly one.
    std::vector<Nalezy> candidates;
    /// The user has said how an entry that pays nothing is posted; until then it is stored unposted.
    bool kindChosen = false;

    Record header() const;
    void setHeader(const Record& header);
    /// The save gives the entry the id under which it stored it, and keeps nothing else of what it wrote.
    void storedAs(Id id) { m_stored = id; }
    /// The entry as the file gives it, before any pairing.
    Record unpaired() const { return m_unpaired.on(*m_base); }
    void setUnpaired(const Record& unpaired);

private:
    std::shared_ptr<const Record> m_base;
    RecordChanges m_unpaired;
    /// None while the header is the unpaired entry.
    std::optional<RecordChanges> m_header;
    Id m_stored = 0;
};

/// Where an entry will be posted: its accounts in full books, its column in tax records.
struct PostingPreview {
    QString md;
    QString d;
    QString sloupec;
};

struct StatementImport {
    /// The statement's header; its movements are the entries.
    GpcStatement statement;
    /// The company's account that the statement belongs to.
    Record account;
    std::vector<ImportedEntry> entries;
    /// What does not add up: the statement's own sums, and its opening balance against the account's.
    QStringList discrepancies;
    /// The entries paid outside the processed year, under the warning that a typed entry gets; empty when there are
    /// none.
    QStringList outsideYear;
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
