#pragma once

#include "base/error.h"
#include "books/batch.h"
#include "books/transfer/predecessor/key_set.h"
#include "books/transfer/predecessor/loader.h"

#include <QTemporaryFile>

#include <memory>

// The take-over of a company from its predecessor: the settings that the importer maps, then the loaders in their
// declared order (code lists, partners, documents, pairing, postings, balances) and the conversions after them, all
// in one transaction under the company's exclusive lock. A record that cannot be stored as it came is left out and
// named, and the rest comes over; a failure of the folder, a kill or a stop leaves the company as it was.

namespace kolt {
class Locks;
}

namespace kolt::predecessor {

/// The journal's new documents by the record numbers of the predecessor's journal entries that they were made of. The
/// numbers run from one to the journal's count, so each has its place in an array: a journal of millions of records
/// takes four bytes for each.
class EntryDocuments {
public:
    void insert(int entry, Id document)
    {
        KOLT_ASSERT(entry >= 0);
        if (entry >= qsizetype(m_documents.size()))
            m_documents.resize(static_cast<std::size_t>(entry) + 1, 0);
        m_documents[static_cast<std::size_t>(entry)] = document;
    }
    /// The document of the entry; 0 where it made none, or its document was left out.
    Id value(int entry) const
    {
        return entry >= 0 && entry < qsizetype(m_documents.size()) ? m_documents[static_cast<std::size_t>(entry)] : 0;
    }
    void erase(int entry)
    {
        if (value(entry) != 0)
            m_documents[static_cast<std::size_t>(entry)] = 0;
    }
    /// Calls `visit` with each entry that made a document and the document, by the entries' numbers.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (std::size_t entry = 0; entry < m_documents.size(); ++entry)
            if (m_documents[entry] != 0)
                visit(static_cast<int>(entry), m_documents[entry]);
    }

private:
    std::vector<Id> m_documents;
};

/// Why the rest of a closing list cannot go to its temporary file, named by the file, or by the temporary folder where
/// none could be made.
QString spillRefused(const QString& file);

/// One part of the closing list as a run gathers it. Its first lines are held, for the screen; those after them go to
/// a file of their own as they come, so that a million records left out take no more memory than the first few
/// hundred, and the whole list can be written out once the run is done.
template <class Line>
class ListPart {
public:
    /// The lines held in memory.
    static constexpr std::size_t held = 200;

    void push_back(Line line)
    {
        if (m_first.size() < held)
            return m_first.push_back(std::move(line));
        spill(textOf(line));
    }
    ListPart& operator<<(Line line)
    {
        push_back(std::move(line));
        return *this;
    }
    ListPart& operator<<(const QList<Line>& lines)
    {
        for (const Line& line : lines)
            push_back(line);
        return *this;
    }

    bool empty() const { return m_first.empty(); }
    /// The lines held, the first of the part.
    const std::vector<Line>& first() const { return m_first; }
    /// The lines that came after them.
    qint64 rest() const { return m_rest; }
    /// Writes every line of the part, one a line: those held, then the rest. False where the rest cannot be read back
    /// whole, as when the last of it could not reach a full disk: a list cut short is not the whole list.
    bool writeTo(QIODevice& file) const
    {
        for (const Line& line : m_first)
            file.write(textOf(line).toUtf8() + '\n');
        if (!m_spilled)
            return true;
        if (!m_spilled->flush() || !m_spilled->seek(0))
            return false;
        qint64 read = 0;
        while (read < m_spilledBytes) {
            const QByteArray block = m_spilled->read(1 << 20);
            if (block.isEmpty())
                return false;
            file.write(block);
            read += block.size();
        }
        return read == m_spilledBytes;
    }

private:
    static QString textOf(const QString& line) { return line; }
    static QString textOf(const RefusedRecord& record) { return record.line(); }

    void spill(const QString& text)
    {
        if (!m_spilled) {
            m_spilled = std::make_unique<QTemporaryFile>();
            if (!m_spilled->open())
                throw Error(spillRefused({}));
        }
        const QByteArray bytes = text.toUtf8() + '\n';
        if (m_spilled->write(bytes) < 0)
            throw Error(spillRefused(m_spilled->fileName()));
        m_spilledBytes += bytes.size();
        ++m_rest;
    }

    std::vector<Line> m_first;
    qint64 m_rest = 0;
    std::unique_ptr<QTemporaryFile> m_spilled;
    qint64 m_spilledBytes = 0; ///< what the file of the rest must give back
};

/// What the run is given.
struct TakeOverRequest {
    const Importer* importer;
    /// The folder of the predecessor company's data.
    QString dataFolder;
    /// Take over only what is open, as after a year's closing.
    bool clean = false;
    /// Writes the importer's settings into the company's working copy, and its texts of documents; they are stored
    /// within the run.
    std::function<HandedOn(Company&)> mapSettings;
};

/// What a run left behind.
struct TakeOverResult {
    enum class Outcome { Done, Stopped };
    Outcome outcome = Outcome::Done;
    /// Every record left out since it could not be stored as it came: those that settings are made of first, each
    /// register's followed by what the company kept for them, then the others, each in the order of the run. A long
    /// list holds its first lines, and the file of the whole list tells the rest.
    std::vector<RefusedRecord> leftOut;
    /// The records taken as they were that their registers would refuse or ask about, in the order of the run.
    std::vector<RefusedRecord> told;
    /// The documents that the company kept, such as its own bank statements where the predecessor kept none, that
    /// their registers' balances leave out.
    std::vector<RefusedRecord> kept;
    /// What the loaded books do not make as the predecessor stored it, such as a balance of a cash desk, and what a
    /// record left out changed in those that depend on it.
    QStringList differences;
    /// What the books computed where the predecessor's tables lack it, register by register.
    QStringList computed;
    /// The lines of each of those parts that came after those held.
    struct Rest {
        qint64 leftOut = 0, told = 0, kept = 0, differences = 0;
    } rest;
    /// The file of the whole closing list beside the company, where the list is longer than the lines held; empty
    /// otherwise.
    QString listFile;
    /// The predecessor's registers that this program does not keep, whose records stay behind.
    QStringList untaken;
    /// The values of the configuration that could not be read, whose settings and texts kept the company's own.
    QStringList settingsKept;

    /// The words of the end of a run that took nothing.
    QString text() const;
    /// What the closing list tells of a run that went through: the records left out first; empty where all agrees.
    QString unsettled() const;
};

/// A tax advance that an invoice deducts, as the predecessor keeps it in the invoice's header.
struct Deduction {
    Id invoice;
    QString invoiceNumber;
    /// The number of the advance, where the invoice names it.
    QString advance;
    Decimal total, zeroRate, reduced, basic, reducedTax, basicTax;
};

/// The state of one run, which the loaders and the conversions share.
struct Run {
    Company& company;
    SourceFolder folder;
    bool clean;
    bool taxRecords;
    /// The source is Pelmar; Lantra keeps no ledger of full bookkeeping.
    bool pelmar;
    HandedOn handedOn;
    /// The day of the last year's closing: a document dated on or before it is of a closed period.
    Date closing;
    /// The journal's new documents by the record number of their entry in the predecessor's journal.
    EntryDocuments journal;
    /// The columns of the cash journal by the document kinds that name one, read once the kinds are loaded.
    std::optional<QHash<QString, QString>> kindColumns;
    /// The jobs that are open, by their code.
    QSet<QString> openJobs;
    /// The stock cards taken over, by their goods and warehouse: the card and its goods group.
    QHash<std::pair<QString, QString>, std::pair<Id, QString>> stockCards;
    /// The records left out, in the order of the run.
    ListPart<RefusedRecord> leftOut;
    /// The same of the records that settings are made of, with what the company kept for them: the closing list
    /// tells them first, where its box shows them, whatever the run left out before.
    std::vector<RefusedRecord> settingsLeftOut;
    /// The keys of the records left out, by their registers: a money document may name a receivable left out as what
    /// it paid, an invoice a tax advance left out as what it deducts.
    QHash<const Table*, KeySet> leftOutKeys;
    /// Those of one register; none where it left none out.
    const KeySet& leftOutOf(const Table& table) const
    {
        static const KeySet none;
        const auto found = leftOutKeys.constFind(&table);
        return found == leftOutKeys.cend() ? none : *found;
    }
    /// The predecessor's journal records left out, by their record numbers: a document that names one comes unposted.
    QSet<int> leftOutEntries;
    /// The journal documents of the predecessor's records left out, by their kind and number.
    QSet<std::pair<QString, QString>> leftOutJournalDocuments;
    /// The stock cards left out, by their goods and warehouse.
    QSet<std::pair<QString, QString>> leftOutCards;
    /// A paired money document left out: the direction of what it paid ("P" a receivable, "V" a payable), its own
    /// number and that of the document it paid, whose payment by it is undone.
    struct LeftOutPayer {
        QString direction;
        QString number;
        QString paid;
    };
    std::vector<LeftOutPayer> leftOutPayers;
    /// A later receivable or payable of a number taken before, left out though something paid it: its register, its
    /// number, the name the list gives it and the number of what paid it, where the predecessor tells it.
    struct LeftOutTwin {
        const Table* documents;
        QString number;
        QString name;
        QString payer;
    };
    std::vector<LeftOutTwin> leftOutTwins;
    /// The accounts of the money documents left out, by the table of the documents and the account's code: their
    /// balances are counted again of the documents taken.
    QSet<std::pair<const Table*, QString>> leftOutAccounts;
    /// What leaves the record being taken out, as its conversions and its completion find it: a value that its field
    /// cannot hold, also in its rows and payments.
    QStringList reasons;
    /// What the record being taken lost of what it named, as its posting to a journal entry that was left out.
    QStringList changes;
    /// The records that the record being taken has stored so far, its rows and payments, while it is taken: what its
    /// completion refuses leaves none of them.
    std::vector<std::pair<const Table*, Id>>* written = nullptr;
    /// What the register of the record being taken would refuse or ask about in its window: the record is taken as
    /// it was, and this is told.
    QStringList toTell;
    /// The records taken with what is told of them, in the order of the run.
    ListPart<RefusedRecord> told;
    /// The company's own documents that the run kept, told as their registers would refuse them.
    ListPart<RefusedRecord> kept;
    ListPart<QString> differences;
    /// What the books computed where the predecessor's tables lack it, told after the differences: a line for each
    /// field of a register, so that it stays short.
    QStringList computed;
    QStringList untaken;
    /// The deductions of the issued invoices and of the received ones, in the order of the invoices.
    std::vector<Deduction> issuedDeductions, receivedDeductions;
    BatchWatch watch;
    /// The first bar shows the whole run by its parts, each loader and named step one; the second the part at work.
    StepBars bars;
    int parts = 1;
    int partsDone = 0;
    QString partText;
    qint64 partDone = 0;
    qint64 partRecords = 0;
    bool stopped = false;
    std::chrono::steady_clock::time_point reported;

    /// Begins a part of the run that walks `records` records, naming it on the second bar.
    void beginPart(const QString& text, qint64 records = 0);
    /// Counts a source record of the part; false once the user has asked the run to stop.
    bool step();
    /// Counts the part as done, with its bar full under `text`, or under the words it began with; the first bar under
    /// `whole`, or under the words of the whole run.
    void endPart(const QString& text = {}, const QString& whole = {});
    /// Stores a new record, its id drawn from a block of its table's, as a million records need.
    void insert(Record& record);
    void insert(Record&& record) { insert(record); }

    /// The ids of each table that the run has reserved and not yet given.
    struct IdBlock {
        Id next = 0;
        Id end = 0;
    };
    std::map<const Table*, IdBlock> ids = {};
};

/// Whether the folder holds the predecessor's data: at least one table that the run reads.
bool holdsPredecessorData(const SourceFolder& folder);

/// Takes the company's exclusive lock; a Refusal while another workstation has it open.
void lockExclusively(Locks& locks);

/// Runs the take-over in one transaction, committed once at its end. A record that cannot be stored is left out and
/// named in the result; a stop leaves nothing changed and says so; an error, such as a table that cannot be read,
/// leaves nothing changed and is thrown. The settings drop what was not stored.
TakeOverResult takeOver(Company& company, const TakeOverRequest& request, BatchWatch watch = {}, StepBars bars = {});

} // namespace kolt::predecessor
