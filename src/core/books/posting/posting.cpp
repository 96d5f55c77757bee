/*
 * Turns a posting request into a journal document of a head and lines, and ties it to the posted
 * document through that one's `id_denik`. For a stored document, post() first decides whether to
 * post at all, then replaces the former posting and the link in one transaction.
 * NewDocumentPosting decides before the document is inserted, so that the insertion can already
 * link the two, and writes the journal afterwards. The remaining functions change a posting that
 * exists: they put the user's lines in place of the old ones, or reckon the lines again and write
 * them only where columns or amounts differ.
 */
#include "books/posting/posting.h"

#include "books/posting/posting_lines.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "schema/kinds.h"
#include "schema/ledger.h"

#include <functional>

namespace kolt {
namespace {

const char* const title = "Zaúčtování";

/// Whether the document stands posted, asked of the journal only where the answer matters.
using Posted = std::function<bool()>;

/// A posting left out, told where `tell` says so.
PostingResult skipped(const PostingRequest& request, const Posted& posted, bool tell, const char* reason)
{
    // Returning here also spares the question to the journal, which only the wording below needs.
    if (!tell)
        return PostingResult{PostingResult::Skipped};
    const QString text = posted() ? "Zaúčtování dokladu %1 zůstalo beze změny: %2" : "Doklad %1 nebyl zaúčtován: %2";
    return PostingResult{PostingResult::Skipped, text.arg(request.doklad, reason)};
}

/// Why the document is not to be posted now, if it is not, but for its kind.
std::optional<PostingResult> reasonToSkip(Company& company, const PostingRequest& request, const Posted& posted)
{
    const PostingSource& source = *request.source;
    if (request.neuctovat || !postsOwnDocuments(company, source))
        return skipped(request, posted, false, "");
    // With automatic posting off, the user is told only where the document stands posted, for then
    // the old posting stays beside a document that may have changed. One never posted is passed
    // over in silence.
    if (source.automatic && !company[*source.automatic])
        return skipped(request, posted, posted(), "automatické účtování je vypnuto.");
    if (request.stara && !request.archiv)
        return skipped(request, posted, true, "patří do uzavřeného období.");
    return std::nullopt;
}

/// Whether the document is posted now: why not, if it is not, and else its kind as read, which may be missing in the
/// archive.
struct Decision {
    std::optional<PostingResult> skipped;
    std::optional<Record> kind;
};

// The reasons that need no kind come first, so a document left out by them costs no reading of it.
// A kind handed in by the caller is used only if it is of the request's `druh`.
Decision decide(Company& company, const PostingRequest& request, const Posted& posted, const KindOfCode* kind)
{
    if (auto skipping = reasonToSkip(company, request, posted))
        return {std::move(skipping)};
    // The kind is read once, for whether it is there, its name and its accounts.
    std::optional<Record> listed =
        kind && kind->druh == request.druh ? kind->first : readKindOf(company.db, request.druh).first;
    if (!listed && !request.archiv)
        return {skipped(request, posted, true, "jeho druh nebyl nalezen v Dokladové řadě.")};
    return {std::nullopt, std::move(listed)};
}

Record journalHead(const Company& company, const PostingRequest& request, const Record& kind, const Table& documents)
{
    Record head(documents);
    head.set(Uct2::doklad, request.doklad).set(Uct2::druh, request.druh).set(Uct2::kcs, request.total);
    head.set(Uct2::datum, request.datum).set(Uct2::datpripad, request.pripad);
    head.set(Uct2::obdobi, postingPeriod(company, request)).set(Uct2::schvaleno, company[lVrkAutoSchvaleno]);
    head.set(Uct2::zdroj, journalTitle(company, *request.source)).set(Uct2::obsah, kind[Cisdokl::nazev]);
    // The journal keeps the start of a document's note, which may be longer than its field, as an issue note's is.
    head.set(Uct2::firma, request.firma).setCut(Uct2::poznamka, request.poznamka);
    head.set(Uct2::variabil, request.objects.variabil);
    head.set(Uct2::stara, request.stara).set(Uct2::archiv, request.archiv);
    setIfKept(head, Uct9::stred, request.objects.stred);
    setIfKept(head, Uct9::zakazka, request.objects.zakazka);
    setIfKept(head, Uct9::aktivita, request.objects.aktivita);
    setIfKept(head, Uct9::id_evid, request.pairing.id_evid);
    return head;
}

// A kind missing in the archive is replaced by an empty record, so head and lines are still built,
// with nothing taken from the kind.
JournalDocument journalDocumentOf(Company& company, const PostingRequest& request, const std::optional<Record>& kind,
                                  const Journal& journal)
{
    const Record known = kind.value_or(Record(Cisdokl::table()));
    return {journalHead(company, request, known, journal.documents),
            postingLines(company, request, known, journal.lines)};
}

// Stops at the first incomplete line, so one warning stands for however many there are. A line
// with a column is asked for the column, one with accounts for both of them. The posting is
// written all the same; an empty text means that nothing is missing.
QString warningAbout(const Records& lines, const QString& doklad)
{
    for (const Record& line : lines) {
        if (line.has(field::sloupec) && line[field::sloupec].isEmpty())
            return QString("V zaúčtování dokladu %1 chybí sloupec příjmů/výdajů. Doplňte jej.").arg(doklad);
        if (line.has(field::md) && (line[field::md].isEmpty() || line[field::d].isEmpty()))
            return QString("V zaúčtování dokladu %1 chybí účet. Doplňte jej.").arg(doklad);
    }
    return {};
}

PostingResult writtenResult(const JournalDocument& written, const PostingRequest& request)
{
    return {PostingResult::Written, warningAbout(written.lines, request.doklad), declaredVatOf(request), request.total};
}

/// The result, whose warning the notices are told once the transaction has ended.
PostingResult told(Company& company, const PostingResult& result, const Notices& notices)
{
    if (!result.warning.isEmpty())
        warn(afterTransaction(company.db, notices), result.warning, title);
    return result;
}

// Writes this one column and not the whole record, so other changes that the caller holds in
// `document` are not stored by the way. The record in memory follows, because later steps find the
// posting by it.
void linkToJournal(Database& db, Record& document, Id journalDocument)
{
    if (document[field::id_denik] == journalDocument)
        return;
    db.update(Query(document.table()).where(idColumn == document.id()), {{field::id_denik, journalDocument}});
    document.set(field::id_denik, journalDocument);
}

std::optional<JournalDocument> postingOf(Company& company, const Record& document, bool archive = false)
{
    return findJournalDocument(company.db, journalOf(company, document, archive).documents, document[field::id_denik]);
}

} // namespace

QString postingPeriod(const Company& company, const PostingRequest& request)
{
    // Without the setting, or without a day to reckon from, the request's own period holds, and
    // failing that the one set for its source.
    if (!company[lVrkAutoObdobi] || request.pripad.isEmpty())
        return request.period.value_or(company[request.source->period]);
    // The remainder of a negative number is negative in C++, hence the added 12. With a shift of
    // 3, April gives (4 - 1 - 3) = 0 and period "01", while March gives -1, which becomes 11 and
    // period "12".
    const int monthsIntoYear = ((request.pripad.month() - 1 - company[nVrkObdobiPosun]) % 12 + 12) % 12;
    return QString::number(monthsIntoYear + 1).rightJustified(2, '0');
}

// Needs a document already stored. The result is Kept where nothing changed, Skipped with or
// without a warning, or Written; the warning is only returned here, and zauctuj() is the one that
// tells it.
PostingResult post(Company& company, Record& document, const PostingRequest& request,
                   const std::optional<PostingRequest>& before, const KindOfCode* kind)
{
    KOLT_ASSERT(document.id() != 0);
    const Journal journal = journalOf(company, document, request.archiv && request.stara);
    // Where it stands posted, under the number that it was posted by. A closed period's document that came posted
    // into the current journal has its posting taken over by the archive's.
    Record asPosted = document;
    // The number may have been changed since the last posting, so the search goes by the old one,
    // in a copy that leaves the document itself alone.
    if (before)
        asPosted.set(field::doklad, before->doklad);
    const Journal holding = journalOf(company, document, postedInArchive(company, company.db, asPosted));
    // An id means something only within its own journal. Where the posting is held in the other
    // one, `former` is 0, so that an unrelated journal document that happens to have the same id
    // is not taken for it.
    const Id former = holding.documents == journal.documents ? Id(document[field::id_denik]) : 0;
    // A posting that is written reads its former journal document anyway.
    const Posted posted = [&] { return company.db.find(journal.documents, former).has_value(); };
    // An unchanged request is not enough: if the journal document has vanished meanwhile, the
    // posting is written again. Without `before` the two never compare equal.
    if (before == request && posted())
        return {PostingResult::Kept};
    // Decided before anything is written, so a skipped document keeps its old posting and its
    // link.
    const Decision decision = decide(company, request, posted, kind);
    if (decision.skipped)
        return *decision.skipped;

    Transaction transaction(company.db, Nesting::Joined);
    // They differ only where the posting is held in the other journal. It must go while `id_denik`
    // still names it, for linkToJournal() below overwrites that.
    if (former != document[field::id_denik])
        deleteJournalDocument(company, holding.documents, document[field::id_denik]);
    JournalDocument written = journalDocumentOf(company, request, decision.kind, journal);
    storeJournalDocument(company, written, former);
    // Comes after the storing, since a new journal document has its id only then.
    linkToJournal(company.db, document, written.head.id());
    transaction.commit();
    return writtenResult(written, request);
}

PostingResult zauctuj(Company& company, Record& document, const PostingRequest& request, const Notices& notices,
                      const std::optional<PostingRequest>& before, const KindOfCode* kind)
{
    return told(company, post(company, document, request, before, kind), notices);
}

// A document that already names a journal document is left undecided: insert() then stores it
// plainly and post() takes the usual way through zauctuj(). Otherwise either `m_skipped` or
// `m_journal` is set, not both, and the two later calls go by that.
NewDocumentPosting::NewDocumentPosting(Company& company, const Record& document, bool archive, const KindOfCode* kind)
    : m_company(company), m_terms(postingTermsOf(document)), m_kind(kind),
      m_namesJournal(document[field::id_denik] != 0)
{
    // The argument can only add the archive to what the document says, not take it away.
    m_terms.archiv = m_terms.archiv || archive;
    if (m_namesJournal)
        return;
    // Not stored yet, it stands posted nowhere.
    Decision decision = decide(
        company, m_terms, [] { return false; }, kind);
    m_skipped = std::move(decision.skipped);
    m_listed = std::move(decision.kind);
    if (!m_skipped)
        m_journal.emplace(journalOf(company, document, m_terms.archiv && m_terms.stara));
}

// To be called before post(), which expects the linked insertion to have left the id of the coming
// journal document in `id_denik`.
void NewDocumentPosting::insert(Record& document, std::span<DrawnBlock> blocks) const
{
    if (m_journal)
        m_company.db.insertLinking(document, field::id_denik, m_journal->documents, blocks);
    else
        m_company.db.insert(document, blocks);
}

// The journal was chosen from the terms in the constructor, so a request that differs in them
// would be written by a decision made for another; the assertion holds the two together.
PostingResult NewDocumentPosting::post(Record& document, const PostingRequest& request, const Notices& notices) const
{
    if (m_namesJournal)
        return zauctuj(m_company, document, request, notices, std::nullopt, m_kind);
    // What decided the posting is what the request says.
    KOLT_ASSERT(request.source == m_terms.source && request.druh == m_terms.druh && request.stara == m_terms.stara &&
                request.archiv == m_terms.archiv && request.neuctovat == m_terms.neuctovat);
    if (m_skipped)
        return told(m_company, *m_skipped, notices);
    KOLT_ASSERT(document.id() != 0 && document[field::id_denik] != 0);
    JournalDocument written = journalDocumentOf(m_company, request, m_listed, *m_journal);
    // The document was inserted with this id in its link, so the head must take it over, and no
    // update of the document is needed afterwards.
    written.head.set(idColumn, document[field::id_denik]);
    insertJournalDocument(m_company, written);
    return told(m_company, writtenResult(written, request), notices);
}

Records journalLinesOf(Company& company, const Record& document, bool archive)
{
    return company.db.rowsOf(journalOf(company, document, archive).lines, document[field::id_denik]);
}

namespace {

/// The books hold a posted document's lines to its amount unless the user has corrected them, as this keeps.
void markCorrected(Record& head)
{
    // Not every journal's head has the mark; one without it is left as it is.
    if (head.has(Uct2::rucne))
        head.set(Uct2::rucne, true);
}

} // namespace

// Leaves the head as it was but for the mark of a correction. Its total is not reckoned from the
// new lines, unlike in replaceJournalDocument().
void replaceJournalLines(Company& company, const Record& document, Records lines, bool archive)
{
    Transaction transaction(company.db);
    auto posting = postingOf(company, document, archive);
    if (!posting)
        throw Refusal(QString("Doklad %1 není zaúčtován!").arg(document[field::doklad]), title);
    posting->lines = std::move(lines);
    markCorrected(posting->head);
    storeJournalDocument(company, *posting);
    transaction.commit();
}

void replaceJournalDocument(Company& company, const Record& document, Record head, Records lines, bool archive)
{
    Transaction transaction(company.db);
    auto posting = postingOf(company, document, archive);
    // The head must belong to the journal document that the document names now. If it was posted
    // anew under another id since the user opened it, the corrections are refused.
    if (!posting || posting->head.id() != head.id())
        throw Refusal(QString("Doklad %1 není zaúčtován!").arg(document[field::doklad]), title);
    // The total follows the lines: 1000 and 210 make a head of 1210. It has to be summed before
    // the next line moves them away.
    posting->head = std::move(head.set(Uct2::kcs, sum(lines, Uct2r::kcs)));
    posting->lines = std::move(lines);
    markCorrected(posting->head);
    storeJournalDocument(company, *posting);
    transaction.commit();
}

// Exchanges only the lines that pay `paid`; the others stay as they are, corrections by hand
// included. It looks in the current journal and opens no transaction of its own.
void repostPayment(Company& company, const Record& document, const Pairing& paid)
{
    auto posting = postingOf(company, document);
    const PostingRequest request = storedPostingRequestOf(company, document);
    if (!posting || request.neuctovat || request.stara)
        return;
    const auto naming = [&](const Record& line) { return pairingOfLine(line) == paid; };
    const Record kind = company.db.first(Cisdokl::druh == request.druh).value_or(Record(Cisdokl::table()));
    Records lines = postingLines(company, request, kind, journalOf(company, document).lines);
    std::erase_if(lines, std::not_fn(naming));
    const auto amounts = [&](const Records& lines) {
        std::vector<std::pair<QString, Decimal>> amounts;
        // The stored posting still holds lines of other pairings, so they are filtered here.
        // Columns and amounts are compared in order, so a change of text alone rewrites nothing.
        for (const Record& line : lines)
            if (naming(line))
                amounts.emplace_back(valueOr(line, field::sloupec), line[field::kcs]);
        return amounts;
    };
    if (amounts(lines) == amounts(posting->lines))
        return;
    std::erase_if(posting->lines, naming);
    // The new lines go to the end, wherever the old ones stood.
    posting->lines.insert(posting->lines.end(), lines.begin(), lines.end());
    storeJournalDocument(company, *posting);
}

// Compares all lines, whatever they pay, and on a difference replaces them all. Going through
// replaceJournalDocument() also renews the head's total and sets the mark of a correction, which
// repostPayment() does not do.
void repostChanged(Company& company, const Record& document)
{
    auto posting = postingOf(company, document);
    const PostingRequest request = storedPostingRequestOf(company, document);
    if (!posting || request.neuctovat || request.stara)
        return;
    const Record kind = company.db.first(Cisdokl::druh == request.druh).value_or(Record(Cisdokl::table()));
    Records lines = postingLines(company, request, kind, journalOf(company, document).lines);
    const auto amounts = [](const Records& lines) {
        std::vector<std::pair<QString, Decimal>> amounts;
        for (const Record& line : lines)
            amounts.emplace_back(valueOr(line, field::sloupec), line[field::kcs]);
        return amounts;
    };
    if (amounts(lines) == amounts(posting->lines))
        return;
    replaceJournalDocument(company, document, posting->head, std::move(lines));
}

void deletePosting(Company& company, Record& document, bool archive)
{
    Transaction transaction(company.db);
    // The journal document is found by the link, so it is deleted before the link is set to 0.
    deleteJournalDocument(company, journalOf(company, document, archive).documents, document[field::id_denik]);
    linkToJournal(company.db, document, 0);
    transaction.commit();
}

PostingResult AppKody::AutoUct(Company& company, Record& document, const Notices& notices, const Decimal& dan5,
                               const Decimal& dan22)
{
    PostingRequest request = postingRequestOf(company, document);
    // Each tax moves out of the first item into a VAT item of its own, so the sum of the items
    // stays the same. A first item of 1260 with 210 basic and 50 reduced becomes 1050 and then
    // 1000, beside items of 210 and 50.
    for (const auto& [slot, tax] : {std::pair{Slot::Basic, dan22}, std::pair{Slot::Reduced, dan5}}) {
        if (tax.isZero() || request.items.empty())
            continue;
        request.items.front().amount -= tax;
        request.items.push_back({PostingItem::Role::Vat, slot, tax, {}, {}, {}, {}, request.objects, request.pairing});
    }
    // No former request is passed, so the result is never Kept: the document is posted again
    // unless a reason to skip holds.
    return zauctuj(company, document, request, notices);
}

// Belongs after the posting whose result it takes. A posting just written has replaced the lines
// that the user corrected, so his corrections are dropped and he is told; one kept or skipped
// still has them, and they are stored.
void keepJournalCorrections(Company& company, const Record& document, const PostingResult& posting,
                            const JournalCorrections& corrections, const Notices& notices)
{
    if (posting.outcome == PostingResult::Written) {
        inform(afterTransaction(company.db, notices),
               "Doklad se změnil, a proto byl zaúčtován znovu. Ruční opravy zaúčtování uloženy nebyly.",
               company[lVrkDanEvid] ? "Peněžní deník" : "Účetní deník");
        return;
    }
    // The document's own fields need not tell which journal holds its posting, so the books are
    // asked.
    const bool inArchive = postedInArchive(company, company.db, document);
    if (corrections.head)
        replaceJournalDocument(company, document, *corrections.head, corrections.lines, inArchive);
    else
        replaceJournalLines(company, document, corrections.lines, inArchive);
}

} // namespace kolt
