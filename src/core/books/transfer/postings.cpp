/*
 * Takes journal documents through a transfer in three steps linked by id_denik. packPostings
 * copies them into the package under ids that are unique there, prunePostings makes sure that each
 * one left belongs to exactly one document, and storePostings relies on this when it writes them
 * to the company's journal and puts the new ids into the documents.
 */
#include "books/transfer/postings.h"

#include "company/company.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

JournalDocument copyInto(const Journal& journal, const Record& head, const Records& lines, Id id)
{
    // The id is set after the copying so that it replaces the source's. Lines keep their own ids
    // but point to the new header.
    JournalDocument copy{Record(journal.documents).copyMatching(head).set(idColumn, id), {}};
    for (const Record& line : lines)
        copy.lines.push_back(
            Record(journal.lines).copyMatching(line).set(idColumn, line.id()).set(field::id_hlava, id));
    return copy;
}

} // namespace

void packPostings(Company& company, const Transfer& transfer, Package& package)
{
    const auto journal = packageJournal(company, transfer);
    if (!journal)
        return;
    Records& heads = package[journal->documents];
    Records& lines = package[journal->lines];
    // Both journals number from their own sequence. If the current one ends at 500, the archive's
    // document 7 travels as 507 and cannot meet a current one.
    const Id archiveShift = company.db.lastId(journal->documents);
    std::set<Id> packed;
    for (Record& document : package[transfer.table]) {
        const Table& documents = journalOf(company, document).documents;
        const auto posting = postsAutomatically(company, transfer)
                                 ? findJournalDocument(company.db, documents, document[field::id_denik])
                                 : std::nullopt;
        const Id id = posting ? posting->head.id() + (documents == journal->documents ? 0 : archiveShift) : 0;
        document.set(field::id_denik, id);
        // A posting shared by several documents is packed once, though each of them has already
        // been given its id.
        if (!posting || !packed.insert(id).second)
            continue;
        const JournalDocument copy = copyInto(*journal, posting->head, posting->lines, id);
        heads.push_back(copy.head);
        lines.insert(lines.end(), copy.lines.begin(), copy.lines.end());
    }
}

void prunePostings(const Company& company, const Transfer& transfer, Package& package, bool take)
{
    const auto journal = packageJournal(company, transfer);
    if (!journal)
        return;
    Records& heads = package[journal->documents];
    // With no heads left, the loop below finds nothing to claim and sets every document as
    // unposted.
    if (!take || !package.has(journal->lines) || !postsAutomatically(company, transfer))
        heads.clear();

    const Ids ids = idsIn(heads);
    std::set<Id> unclaimed(ids.begin(), ids.end());
    // Erasing succeeds once for an id. If two documents both name posting 12, the first keeps it
    // and the second gets 0.
    for (Record& document : package[transfer.table])
        if (document[field::id_denik] == 0 || !unclaimed.erase(document[field::id_denik]))
            document.set(field::id_denik, 0);
    // What no document claimed goes first, so that the lines of these heads then count as orphans.
    std::erase_if(heads, [&](const Record& head) { return unclaimed.contains(head.id()); });
    dropOrphans(package, journal->lines);
}

void storePostings(Company& company, const Transfer& transfer, Package& package)
{
    const auto journal = packageJournal(company, transfer);
    if (!journal)
        return;
    // Needs a pruned package: one document for each head, or at() throws. Unposted documents all
    // fall under key 0.
    std::map<Id, Record*> documents;
    for (Record& document : package[transfer.table])
        documents[document[field::id_denik]] = &document;
    auto lines = rowsByHeader(package, journal->lines);
    for (const Record& head : package[journal->documents]) {
        Record& document = *documents.at(head.id());
        const Journal own = journalOf(company, document);
        // The target is the journal of the document itself, which may be the archive. There the
        // package's id does not apply, so the head goes in with 0.
        JournalDocument posting =
            copyInto(own, head, lines[head.id()], own.documents == journal->documents ? head.id() : 0);
        // The sender's lines, as its own posting or its user wrote them.
        if (posting.head.has(Uct2::rucne))
            posting.head.set(Uct2::rucne, true);
        storeJournalDocument(company, posting);
        // Read after storing, as the journal may have given the head another id.
        document.set(field::id_denik, posting.head.id());
    }
}

} // namespace kolt
