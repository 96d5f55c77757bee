#pragma once

#include "bookkeeper.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/other_debts.h"
#include "support/failing_statements.h"

#include <random>

// A new document's posting is decided before the document is written, so that its insert names the journal document
// that the posting then writes. Drawn new documents are saved as a run saves them, each within a savepoint of its own
// under the run's transaction, some with a statement failing on the way, and each is held against the plain way:
// inserted, then posted and updated with its journal document.

namespace kolt {

/// The record without its own id and that of its header, for comparing what two roads wrote under ids of their own.
inline Record withoutIds(Record record)
{
    record.set(idColumn, Id(0));
    if (record.has(field::id_hlava))
        record.set(field::id_hlava, Id(0));
    return record;
}

inline Records withoutIds(const Records& records)
{
    Records bare;
    std::ranges::transform(records, std::back_inserter(bare), [](const Record& record) { return withoutIds(record); });
    return bare;
}

class PlainPostings {
public:
    /// Writes the new document `header` names, and gives back its posting's result; when it throws, `header` is as it
    /// was.
    using Save = std::function<PostingResult(Record& header)>;

    PlainPostings(Bookkeeper& books, std::mt19937& draw) : m_books(books), m_draw(draw) {}

    /// Saves the document, at times with a statement failing first, which must leave the books as they were, or with
    /// an id drawn before as a window draws it; then holds what it wrote against the plain way. `archive`: saved in
    /// the archive's window.
    void saveAndCompare(Record& header, bool archive, const Save& save)
    {
        Database& db = m_books.db;
        const std::optional<int> failing = m_draw() % 3 == 0 ? std::optional(1 + int(m_draw() % 30)) : std::nullopt;
        const Id drawnBefore = m_draw() % 5 == 0 ? db.nextId(header.table()) : 0;
        header.set(idColumn, drawnBefore);
        SCOPED_TRACE(QString("%1%2")
                         .arg(failing ? QString("selže příkaz %1").arg(*failing) : QString(),
                              drawnBefore != 0 ? " s id předem" : "")
                         .toStdString());
        Ids last = counters(header.table());
        std::optional<PostingResult> result;
        if (failing) {
            const Records before = books(header.table());
            result = saveInRun(header, save, failing);
            if (!result) {
                ++seen["failed"];
                ASSERT_EQ(books(header.table()), before);
                if (!onPostgres()) { // a server's counters move on past a rollback
                    EXPECT_EQ(counters(header.table()), last);
                }
                last = counters(header.table());
            }
        }
        if (!result)
            result = saveInRun(header, save, std::nullopt);
        ASSERT_TRUE(result);
        compare(header, *result, archive, last, drawnBefore);
    }

    /// What came of the documents: "failed", "posted into uct2", "skipped: patří do uzavřeného období." and so on.
    std::map<QString, int> seen;

private:
    std::optional<PostingResult> saveInRun(Record& header, const Save& save, std::optional<int> failingStatement)
    {
        Database& db = m_books.db;
        std::optional<PostingResult> result;
        bool committed = false;
        Transaction run(db);
        {
            Transaction own(db);
            Record saved = header;
            std::optional<FailingStatement> failure;
            if (failingStatement)
                failure.emplace(db, *failingStatement);
            const QString error = errorOf([&] {
                result = save(saved);
                own.commit();
                committed = true;
            });
            if (committed)
                header = saved;
            else
                EXPECT_EQ(error, lostConnection);
        }
        run.commit();
        return committed ? result : std::nullopt;
    }

    void compare(const Record& header, const PostingResult& result, bool archive, Ids expected, Id drawnBefore)
    {
        Company& company = m_books.company;
        Database& db = m_books.db;
        const Record stored = db.get(header.table(), header.id());
        EXPECT_EQ(stored, header);
        const Journal journal = journalOf(company, stored, stored[field::stara] && (archive || stored[field::archiv]));
        const std::optional<JournalDocument> written =
            findJournalDocument(db, journal.documents, stored[field::id_denik]);
        EXPECT_EQ(written.has_value(), stored[field::id_denik] != 0);
        EXPECT_EQ(written.has_value(), result.outcome == PostingResult::Written);
        ++seen[written ? "posted into " + journal.documents.name()
                       : "skipped" + result.warning.mid(result.warning.indexOf(':'))];

        // The ids are the next ones, as the plain way draws them, and a skipped posting draws none.
        if (drawnBefore == 0)
            expected.front() += 1;
        if (written)
            expected[std::ranges::find(journalTables(), &journal.documents) - journalTables().begin() + 1] += 1;
        EXPECT_EQ(counters(header.table()), expected);
        EXPECT_EQ(stored.id(), drawnBefore != 0 ? drawnBefore : expected.front());

        // The plain way, within a transaction that rolls back: the same document unposted, then posted.
        const Transaction replay(db);
        Record plain = stored;
        deletePosting(company, plain, postedInArchive(company, db, plain));
        PostingRequest request = storedPostingRequestOf(company, plain);
        request.archiv = request.archiv || archive;
        const PostingResult replayed = post(company, plain, request);
        EXPECT_EQ(replayed.outcome, result.outcome);
        EXPECT_EQ(replayed.warning, result.warning);
        EXPECT_EQ(replayed.declaredVat, result.declaredVat);
        EXPECT_EQ(db.get(header.table(), plain.id()).set(field::id_denik, stored[field::id_denik]), stored);
        const std::optional<JournalDocument> again = findJournalDocument(db, journal.documents, plain[field::id_denik]);
        ASSERT_EQ(again.has_value(), written.has_value());
        if (written) {
            EXPECT_EQ(withoutIds(again->head), withoutIds(written->head));
            EXPECT_EQ(withoutIds(again->lines), withoutIds(written->lines));
        }
    }

    static const std::vector<const Table*>& journalTables()
    {
        static const std::vector<const Table*> tables{&Uct2::table(), &Uct2c::table(), &Uct8::table(), &Uct9::table()};
        return tables;
    }

    /// The last ids of the documents' table and of the journals.
    Ids counters(const Table& documents)
    {
        Ids last{m_books.db.lastId(documents)};
        for (const Table* table : journalTables())
            last.push_back(m_books.db.lastId(*table));
        return last;
    }

    /// What a failed save must leave as it was.
    Records books(const Table& documents)
    {
        Records all;
        for (const Table* table :
             {&documents, &Poh1r::table(), &Pokladr::table(), &Bankar::table(), &Uct5r::table(), &Uct2::table(),
              &Uct2r::table(), &Uct2c::table(), &Uct2rc::table(), &Uct8::table(), &Uct8r::table(), &Uct9::table(),
              &Uct9r::table(), &Uct1::table(), &Cisico::table(), &Pokladny::table(), &Banucty::table()})
            std::ranges::move(m_books.db.select(Query(*table).orderBy(idColumn)), std::back_inserter(all));
        return all;
    }

    Bookkeeper& m_books;
    std::mt19937& m_draw;
};

/// Runs `documents` in a new company of each edition with a partner on file, and gives what came of them all.
inline std::map<QString, int> inEachEdition(std::mt19937& draw,
                                            const std::function<void(Bookkeeper&, PlainPostings&)>& documents)
{
    std::map<QString, int> seen;
    for (const TestCompany::Edition edition : {TestCompany::FullBooks, TestCompany::TaxRecords}) {
        Bookkeeper books(edition);
        filePartner(books.db, "25063677");
        PlainPostings postings(books, draw);
        documents(books, postings);
        if (testing::Test::HasFatalFailure())
            break;
        EXPECT_EQ(books.breaches().toStdString(), "");
        seen.merge(postings.seen);
    }
    return seen;
}

} // namespace kolt
