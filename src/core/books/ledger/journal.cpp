/*
 * Stores, replaces, approves and deletes journal documents, and keeps what is derived from them in
 * step. A write reads the stored state first, changes the head and lines, and then passes the
 * states before and after to followChange(), all in one transaction. A change in uct2 moves the
 * turnovers of accounts, one in uct8 or uct9 recomputes the realised part of the expected entries
 * that its lines name, and the archive uct2c has nothing derived. A caller that wrote to these
 * tables by another way would leave the derived amounts behind.
 */
#include "books/ledger/journal.h"

#include "books/ledger/turnovers.h"
#include "books/posting/posting_sources.h"
#include "books/totals/rounding.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "schema/ledger.h"

#include <numeric>

namespace kolt {
namespace {

const Journal& journalWith(const Table& documents)
{
    // Compares addresses, so the table must be the very object listed in journals(). Any other
    // table is a programming error and stops at the assertion.
    const auto found = std::ranges::find(journals(), &documents, [](const Journal& each) { return &each.documents; });
    KOLT_ASSERT(found != journals().end());
    return *found;
}

Query linesNaming(const Table& lines, const Pairing& paid)
{
    return Query(lines).where(field::id_evid == paid.id_evid && field::sparevid == paid.sparevid &&
                              field::pv == paid.pv);
}

// Adds to the list that it is given, so that a pairing found in both states of a document is
// recomputed once. Lines with an incomplete pairing name nothing to follow.
void collectPairings(const JournalDocument& document, std::vector<Pairing>& pairings)
{
    for (const Record& line : document.lines) {
        const Pairing pairing = pairingOfLine(line);
        if (pairing.isComplete() && std::ranges::count(pairings, pairing) == 0)
            pairings.push_back(pairing);
    }
}

/// How the realised part of a document falls on its expected lines. Once the payments reach what the lines expect,
/// every line is realised in full, an advance that the document deducts too. Short of that, the payments go on the
/// lines that they pay, in proportion, and a line that takes off what came before, such as a deducted advance, keeps
/// waiting with the rest of the document.
std::vector<Decimal> realisedLines(const Records& lines, const Decimal& realised)
{
    // Lines of 1000, 200 and -300 expect 900. When 900 is realised, each line gets its own amount,
    // -300 included. When 600 is realised, the weights are 1000, 200 and 0, and the parts 500, 100
    // and 0.
    std::vector<Decimal> amounts;
    for (const Record& line : lines)
        amounts.push_back(line[field::kcs]);
    if (realised == std::accumulate(amounts.begin(), amounts.end(), Decimal()))
        return amounts;
    std::vector<Decimal> weights;
    // Only lines with the sign of the payments take a share, so a negative realised amount falls
    // on the negative lines.
    for (const Decimal& amount : amounts)
        weights.push_back(amount.isNegative() == realised.isNegative() ? amount : Decimal());
    // No line has the sign of the payments, for example -50 realised on lines that are all
    // positive. Zero weights give no proportion, so the amounts themselves serve.
    if (std::ranges::all_of(weights, &Decimal::isZero))
        weights = amounts;
    return apportion(realised, weights);
}

/// Brings what is derived from a journal into step with one document's change.
void followChange(Company& company, const Table& documents, const JournalDocument* before, const JournalDocument* after)
{
    // A null `before` means an insert and a null `after` a deletion. The old state is taken off
    // and the new one added before a single write.
    if (documents == Uct2::table()) {
        TurnoverChange change(company);
        if (before)
            change.subtract(before->head, before->lines);
        if (after)
            change.add(after->head, after->lines);
        change.write();
    } else if (documents != Uct2c::table()) {
        // Pairings of both states are needed: if a line moves from one receivable to another, the
        // one it left must lose the amount as well.
        std::vector<Pairing> pairings;
        for (const JournalDocument* state : {before, after})
            if (state)
                collectPairings(*state, pairings);
        for (const Pairing& pairing : pairings)
            AppKody::AktualizujODpodlePD(company, pairing);
    }
}

// Expects the head to have its final id, which is copied into the lines. A line is kept as stored
// only if its id is among the stored lines of this document; any other id is reset to 0, so that
// the line is written as a new one.
void writeLines(Database& db, const Records& stored, JournalDocument& document)
{
    bool keepsAny = false;
    for (Record& line : document.lines) {
        line.set(field::id_hlava, document.head.id());
        if (findById(stored, line.id()))
            keepsAny = true;
        else
            line.set(idColumn, 0);
    }
    // With nothing stored there is nothing to remove, and with a kept line the stored and new rows
    // must be matched one by one.
    if (keepsAny || stored.empty()) {
        db.writeRows(stored, document.lines);
        return;
    }
    // Posted anew: the stored lines go at once.
    db.remove(Query(stored.front().table()).where(field::id_hlava == document.head.id()));
    db.writeRows({}, document.lines);
}

void insertWithLines(Database& db, JournalDocument& document)
{
    // The head goes first, because writeLines() takes the id for the lines from it.
    db.insertLater(document.head);
    writeLines(db, {}, document);
}

} // namespace

const std::vector<Journal>& journals()
{
    // Built once and never changed, so references into it, such as those that journalWith()
    // returns, stay valid.
    static const std::vector<Journal> all{
        {Uct2::table(), Uct2r::table()},
        {Uct2c::table(), Uct2rc::table()},
        {Uct8::table(), Uct8r::table()},
        {Uct9::table(), Uct9r::table()},
    };
    return all;
}

Journal journalOf(const Company& company, const Record& document, bool archive)
{
    const auto& sources = postingSources();
    const auto source = std::ranges::find(sources, document.table().name(), &PostingSource::table);
    // In tax records a document goes to uct9 if its table has a payable register and to uct8 if
    // not. Only sources marked alwaysInFullJournal go on to the full journal below.
    if (company[lVrkDanEvid] && (source == sources.end() || !source->alwaysInFullJournal))
        return journalWith(payableRegisterOf(document.table()) ? Uct9::table() : Uct8::table());
    return journalWith(archive || valueOr(document, field::archiv) ? Uct2c::table() : Uct2::table());
}

bool postedInArchive(const Company& company, Database& db, const Record& document)
{
    const Journal own = journalOf(company, document);
    // Asking again with the archive flag gives the same table when the flag makes no difference.
    // Past this point the document's own journal is uct2.
    if (own.documents == journalOf(company, document, true).documents)
        return true; // one of the archive data set, or of tax records, which keep no archive's journal
    const Id id = document[field::id_denik];
    if (id == 0 || !valueOr(document, field::stara))
        return false;
    // The same id can belong to different documents in the two journals. If id_denik is 40 and
    // document 40 in uct2 has another number or source, the posting meant is number 40 of the
    // archive.
    const std::optional<Record> head = db.find(own.documents, id);
    return !head || (*head)[Uct2::doklad] != document[field::doklad] ||
           (*head)[Uct2::zdroj] != journalTitle(company, postingSourceOf(document.table()));
}

std::optional<JournalDocument> findJournalDocument(Database& db, const Table& documents, Id id)
{
    const Query query = Query(documents).where(idColumn == id);
    // Id 0 stands for a document not stored yet and is not looked up. The row is locked only
    // inside a transaction, since the lock would not outlast the query otherwise.
    const auto head = id == 0 ? std::nullopt : db.first(db.inTransaction() ? query.forUpdate() : query);
    if (!head)
        return std::nullopt;
    return JournalDocument{*head, db.rowsOf(journalWith(documents).lines, id)};
}

void storeJournalDocument(Company& company, JournalDocument& document, Id replaced)
{
    Database& db = company.db;
    const Table& documents = document.head.table();
    Transaction transaction(db, Nesting::Joined);
    // Read before any change, because followChange() needs the old head and lines at the end.
    const auto stored = findJournalDocument(db, documents, replaced != 0 ? replaced : document.head.id());
    // A new posting in place of a stored one takes over its id, so that what names it still finds it; its lines are
    // new lines, after all others, as those of any posting.
    if (stored && document.head.id() == 0)
        document.head.set(idColumn, stored->head.id());
    // Replacing 7 with a document of id 0 has given it id 7 by now, so 7 is updated. A document
    // that came with id 9 goes the other way: 7 is removed and 9 inserted.
    if (stored && stored->head.id() == document.head.id()) {
        db.update(stored->head, document.head);
        writeLines(db, stored->lines, document);
    } else {
        if (stored)
            db.remove(documents, replaced);
        insertWithLines(db, document);
    }
    followChange(company, documents, stored ? &*stored : nullptr, &document);
    transaction.commit();
}

void insertJournalDocument(Company& company, JournalDocument& document)
{
    Transaction transaction(company.db, Nesting::Joined);
    insertWithLines(company.db, document);
    followChange(company, document.head.table(), nullptr, &document);
    transaction.commit();
}

void deleteJournalDocument(Company& company, const Table& documents, Id id)
{
    Transaction transaction(company.db);
    // A document that is already gone is no error; there is then nothing to take out of the
    // derived amounts.
    if (const auto stored = findJournalDocument(company.db, documents, id)) {
        company.db.remove(documents, id);
        followChange(company, documents, &*stored, nullptr);
    }
    transaction.commit();
}

void setApproved(Company& company, const Table& documents, Id id, bool approved)
{
    Transaction transaction(company.db);
    if (auto document = findJournalDocument(company.db, documents, id)) {
        // Goes through the full writer with the lines just read. Their ids match the stored ones,
        // so the lines keep them.
        document->head.set(Uct2::schvaleno, approved);
        storeJournalDocument(company, *document);
    }
    transaction.commit();
}

Pairing pairingOfLine(const Record& line)
{
    return {line[field::pv], line[field::sparevid], line[field::id_evid]};
}

Decimal realisedAmount(Database& db, const Pairing& paid)
{
    return db.sum(field::kcs, linesNaming(Uct8r::table(), paid));
}

void AppKody::AktualizujODpodlePD(Company& company, const Pairing& paid)
{
    Database& db = company.db;
    Transaction transaction(db);
    // One line is enough to find the expected document. If there is none, nothing is written.
    const Id id = db.value(field::id_hlava, linesNaming(Uct9r::table(), paid)).integer();
    if (const auto expected = findJournalDocument(db, Uct9::table(), id)) {
        const Decimal realised = realisedAmount(db, paid);
        const std::vector<Decimal> parts = realisedLines(expected->lines, realised);
        // The parts are in the order of the lines. They are written straight to the tables, as
        // storeJournalDocument() would come back here through followChange().
        for (std::size_t i = 0; i < parts.size(); ++i)
            db.update(expected->lines[i], Record(expected->lines[i]).set(Uct9r::real_kcs, parts[i]));
        db.update(Uct9::id == id, {{Uct9::real_kcs, realised}});
    }
    transaction.commit();
}

} // namespace kolt
