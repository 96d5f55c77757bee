#pragma once

#include "base/progress.h"
#include "books/conversation.h"
#include "store/record.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// A run over many independent documents, such as invoices generated from recurring cards, a matching run or an
// import of documents that do not depend on one another. Each document is saved in a transaction of its own; one that
// is refused is left out with its reason, as if the run had never touched it, and the run goes on with the next:
//
//     Batch batch(company.db, key, std::ssize(headers), watch);
//     for (Record& header : headers) {
//         Records rows = rowsOf(header);
//         const MoneyDocument document{company, book, header, rows, answerer};
//         if (!batch.save(header, [&] { return prepare(document); },
//                         [&](const Notices& told) { write(document, told); }))
//             break; // cancelled
//     }
//     return batch.summary();
//
// pairUnmatched() is such a run. As in any save, what the rules ask comes first, with no transaction open: a question
// goes to the answerer that the run gives its documents, and refusingQuestions() makes each question leave its document
// out, in its own words.

namespace kolt {

class Database;
class Transaction;

/// Where a run is, and whether it is to stop.
struct BatchWatch {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// Told of the documents done and their number, at most once in each interval, and at the end.
    Progress progress;
    std::chrono::milliseconds interval{250};
    /// Asked before each document; true stops the run there.
    std::function<bool()> cancelled;
    Clock clock = [] { return std::chrono::steady_clock::now(); };
};

/// The two bars of a run of several steps: the whole run, and the step that works.
struct StepBars {
    std::function<void(const QString& text, int percent)> whole;
    std::function<void(const QString& text, int percent)> step;
};

/// A document that the run left out: named by its register's key, and why.
struct RefusedDocument {
    QString name;
    QString reason;
};

/// What a run did.
struct BatchSummary {
    qint64 stored = 0;
    qint64 unchanged = 0; ///< had nothing to save
    std::vector<RefusedDocument> refused;
    qint64 left = 0; ///< not reached, because the run was cancelled
    /// What the stored documents were told, in order; that of a refused document is dropped with it.
    std::vector<Message> told;

    /// The summary in the words of a closing message, naming the first ten refused documents and why.
    QString text() const;
};

/// The name of a document by its key: "Číslo dokladu FV26001"; one without a key is named by its place, from 1.
QString nameByKey(const Record& document, const Columns& key, qsizetype place);

/// Where the documents of a run are written.
enum class BatchWrites {
    /// Each in a transaction of its own, begun outside any.
    Apart,
    /// Each in a savepoint of the transaction that the caller holds open and commits, so that the run is one whole of
    /// the documents that were not refused, such as a bank file of payment orders. Nothing may ask then.
    Together,
    /// Each in a savepoint of a transaction that the batch begins outside any and commits as often as it tells the
    /// progress, and at its summary: a run of many small documents then waits for the disk a few times a second and
    /// not after each. A run that is killed, or left without its summary, loses the documents since the last commit,
    /// whole, and must be able to take them up again. Nothing may ask then. The additions to balances, as the
    /// turnovers of the accounts file, are held back to each commit and written once for each record there
    /// (Additions::AtCommit): until then the run reads them as they were before the group, and never for an update.
    /// The records of the accounts file that the group's postings found to add to stay theirs until the commit.
    InGroups,
};

/// Saves the documents of one run, each in its own transaction, or each in its savepoint of one.
class Batch {
public:
    /// Makes the document ready to be written, asking what its rules ask; false when it has nothing to save.
    using Prepare = std::function<bool()>;
    /// Writes the document, telling the notices what there is to tell.
    using Write = std::function<void(const Notices& notices)>;

    Batch(Database& db, Columns key, qint64 total, BatchWatch watch = {}, BatchWrites writes = BatchWrites::Apart);
    ~Batch();

    /// Works on one document: `prepare` with no transaction open, then `write` in a transaction of its own (or, when
    /// the writes go together, both within a savepoint of the caller's transaction). A Refusal
    /// or any other Error of either leaves the document out: nothing of it is stored, and it is listed by its key
    /// with the error's text. The caller takes the document's locks in either step; one held elsewhere refuses it.
    /// False, doing nothing, once the run is cancelled; the caller then stops.
    bool save(const Record& document, const Prepare& prepare, const Write& write);
    /// The same, for a document that has nothing to ask.
    bool save(const Record& document, const Write& write) { return save(document, {}, write); }
    /// The documents stored so far: one whose savepoint or transaction failed at its end is not among them.
    qint64 stored() const { return m_summary.stored; }

    /// What the run did, and the last word to the progress.
    BatchSummary summary();

private:
    void report(bool last);
    void commitGroup();

    Database& m_db;
    Columns m_key;
    qint64 m_total;
    BatchWrites m_writes;
    BatchWatch m_watch;
    qint64 m_done = 0;
    bool m_cancelled = false;
    std::chrono::steady_clock::time_point m_reported;
    qint64 m_reportedDone = -1;
    BatchSummary m_summary;
    std::unique_ptr<Transaction> m_group; ///< of the documents written in groups since the last commit
    std::chrono::steady_clock::time_point m_groupBegan;
};

} // namespace kolt
