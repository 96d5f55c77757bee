#include "books/money/storing.h"

#include "books/document/document_records.h"
#include "books/money/checks.h"
#include "books/numbering/numbering.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "schema/advances.h"
#include "schema/cash.h"

#include <set>

namespace kolt {

namespace {

Filter paidTaxAdvances(MoneyDocument document)
{
    Ids advances;
    for (const Record& paying : document.book.rows ? document.rows : Records{document.header})
        if (valueOr(paying, field::danzal))
            advances.push_back(paying[field::id_danzal]);
    return oneOfIds(Danzal::id, advances);
}

/// In tax records an advance invoice whose payment a final invoice deducts expects what is paid of it, which the
/// payments just written may have raised.
void repostDeductedAdvances(Company& company, const std::optional<PayingDocument>& stored, MoneyDocument document)
{
    if (!company[lVrkDanEvid] || !document.book.rows)
        return;
    std::set<Id> advances;
    const auto take = [&](const Record& head, const Records& rows) {
        for (const Record& row : rows)
            if (valueOr(row, field::id_poh1dz) != 0)
                if (const Pairing paid = pairingOf(row, head[field::pv]);
                    paid.code() == PairingCode::Advance && paid.direction() == MoneyDirection::In)
                    advances.insert(paid.id_evid);
    };
    if (stored)
        take(stored->head, stored->rows);
    take(document.header, document.rows);
    for (const Id id : advances)
        if (const auto advance = company.db.find(Poh3::table(), id))
            repostChanged(company, *advance);
}

/// Fields that a save derives from others.
void complete(MoneyDocument document)
{
    Record& header = document.header;
    if (document.isReceipt() && header.has(field::uskut))
        header.set(field::uplat, header[postingSourceOf(header.table()).caseDate]);
    if (header.has(field::iddavka))
        header.set(field::iddavka, 0);
    for (Record& row : document.rows)
        if (row.has(Pokladr::eet))
            row.copy(header, {Pokladr::ex, Pokladr::eet, Pokladr::id_eet});
}

/// The posting that the document asks for in one state, from its rows and goods of that state where they are those
/// that it posts.
PostingRequest postingRequestIn(Company& company, const MoneyRegister& book, const Record& head, const Records& rows,
                                const Records& goods)
{
    if (const Table* posted = postingSourceOf(head.table()).rows; posted && posted != book.rows)
        return storedPostingRequestOf(company, head);
    return postingRequestOf(company, head, rows, goods);
}

/// What a save does to the rest of the books, judged by the document as the database holds it under the save's locks.
class Settlement {
public:
    Settlement(MoneyDocument document, std::optional<PayingDocument> stored) : m_stored(std::move(stored))
    {
        if (!m_stored)
            return;
        if (const Table* goods = document.book.goods)
            m_storedGoods = document.company.db.rowsOf(*goods, m_stored->head.id());
        m_posted = postingRequestIn(document.company, document.book, m_stored->head, m_stored->rows, m_storedGoods);
    }

    /// Gives a new document its final number, except in the archive.
    void number(MoneyDocument document) const
    {
        if (!m_stored && document.book.numbersFromSeries() && !document.header[field::archiv])
            document.header.set(field::doklad, AppKody::DejDoklad(document.company, document.header, Numbering::Final));
    }

    /// Refuses the save of a document that removes a row that a final invoice deducts as an advance, or lowers it
    /// below what the invoice deducts.
    void keepDeductedRows(MoneyDocument document) const
    {
        if (!m_stored)
            return;
        for (const Record& stored : m_stored->rows) {
            const auto row =
                std::ranges::find_if(document.rows, [&](const Record& r) { return r.id() == stored.id(); });
            const QString refusal =
                deductedRowRefusal(document.company, stored, row == document.rows.end() ? nullptr : &*row);
            if (!refusal.isEmpty())
                throw Refusal(refusal, document.book.title);
        }
    }

    /// Decides the posting of a new document before it is written, so that its insert names its journal document.
    /// `kind` as for post().
    void decidePosting(MoneyDocument document, const KindOfCode* kind)
    {
        if (!m_stored)
            m_newPosting.emplace(document.company, document.header, false, kind);
    }

    /// The header, the rows and the goods under them.
    void write(MoneyDocument document) const
    {
        Database& db = document.company.db;
        writeHeader(db, m_stored ? &m_stored->head : nullptr, document.header, m_newPosting ? &*m_newPosting : nullptr);
        writeRowsOf(db, document.header, m_stored ? m_stored->rows : Records(), document.rows);
        if (document.book.goods && document.goods)
            writeRowsOf(db, document.header, m_storedGoods, *document.goods);
    }

    /// Replaces the payments and moves the balance; where the writing says so, also where the register's pairing is
    /// only a note in this edition.
    void pay(MoneyDocument document, const MoneyWriting& writing) const
    {
        if (writing.paysInEveryEdition || writesPayments(document.company, document.book)) {
            PayingDocument paying{document.header, document.rows};
            AppKody::GenerujPlatbu(document.company, m_stored, paying, writing.paid);
            document.header = std::move(paying.head);
            document.rows = std::move(paying.rows);
            repostDeductedAdvances(document.company, m_stored, document);
        }
        if (const Balances* balances = document.book.balances)
            moveBalance(document.company.db, *balances, m_stored ? &m_stored->head : nullptr, &document.header);
    }

    /// Posts the document, and tells its notices of any trouble once the transaction has ended. `kind` is the
    /// document's kind where the save has read it in this transaction.
    PostingResult post(MoneyDocument document, const KindOfCode* kind) const
    {
        Company& company = document.company;
        // The document as it is now written: its goods are those given, or else those that stay stored.
        const PostingRequest request = postingRequestIn(company, document.book, document.header, document.rows,
                                                        document.goods ? *document.goods : m_storedGoods);
        const PostingResult result = m_newPosting
                                         ? m_newPosting->post(document.header, request, document.notices)
                                         : zauctuj(company, document.header, request, document.notices, m_posted, kind);
        if (result.outcome == PostingResult::Written && paysClaimedTaxAdvance(document))
            withdrawClaims(document);
        return result;
    }

private:
    /// Posted anew, the document takes back the claims of VAT that its tax advances made on its former lines: its
    /// lines hold the tax as income again, until the tax advance claims it once more.
    static void withdrawClaims(MoneyDocument document)
    {
        Company& company = document.company;
        company.db.update(paidTaxAdvances(document),
                          {{Danzal::uplatneno, false}, {Danzal::id_denik, document.header[field::id_denik]}});
        for (const Record& paying : document.book.rows ? document.rows : Records{document.header})
            if (valueOr(paying, field::danzal) && paying[field::id_danzal] != 0)
                repostPayment(company, document.header, pairingOf(paying, document.header[field::pv]));
    }

    std::optional<PayingDocument> m_stored;
    Records m_storedGoods; ///< the goods rows under its items as stored, in a register that has them
    std::optional<PostingRequest> m_posted;
    std::optional<NewDocumentPosting> m_newPosting;
};

} // namespace

bool writesPayments(const Company& company, const MoneyRegister& book)
{
    return book.payments == PaymentRule::Always || (book.payments == PaymentRule::InTaxRecords && company[lVrkDanEvid]);
}

std::optional<PayingDocument> storedMoneyDocument(Database& db, const MoneyRegister& book, Id id)
{
    const std::optional<Record> header = db.find(book.header, id);
    if (!header)
        return std::nullopt;
    return PayingDocument{*header, book.rows ? db.rowsOf(*book.rows, id) : Records()};
}

namespace {

/// The document as it is stored, as the caller gives it or else read now.
std::optional<PayingDocument> storedFor(MoneyDocument document, const MoneyWriting& writing)
{
    if (writing.stored)
        return *writing.stored;
    return storedMoneyDocument(document.company.db, document.book, document.header.id());
}

} // namespace

bool lockPaidDocuments(MoneyDocument document, Locks& locks, const MoneyWriting& writing, CreditLocks credit)
{
    if (!writing.paysInEveryEdition && !writesPayments(document.company, document.book))
        return true;
    bool all = true;
    if (const auto stored = storedFor(document, writing))
        all = lockPairings(document.company, locks, *stored, credit);
    return lockPairings(document.company, locks, {document.header, document.rows}, credit) && all;
}

/// What only the money road may do of the checks' verdict.
struct MoneyRoad {
    static std::optional<Acceptance> acceptanceFor(const MoneyChecks& checks, MoneyDocument judged)
    {
        return checks.acceptanceFor(judged);
    }
};

namespace {

MoneyJudgement judgedBeside(MoneyDocument document, const MoneyChecking& given,
                            const std::optional<PayingDocument>& stored)
{
    MoneyChecking checking = given;
    if (!checking.stored && stored)
        checking.stored = &stored->head;
    Record header = document.header;
    Records rows = document.rows;
    try {
        const MoneyChecks checks = checkMoneyDocument(
            {document.company, document.book, header, rows, document.answerer, {}, document.goods}, checking);
        if (checks.passed())
            return {{}, MoneyRoad::acceptanceFor(checks, document)};
        const QStringList reasons = textsOf(checks.refused());
        return {reasons.isEmpty() ? QStringList{checks.declined()} : reasons, std::nullopt};
    } catch (const Refusal& refusal) {
        // An answerer that refuses the question.
        return {{refusal.text()}, std::nullopt};
    }
}

Acceptance acceptedBeside(MoneyDocument document, const MoneyChecking& checking,
                          const std::optional<PayingDocument>& stored)
{
    MoneyJudgement judged = judgedBeside(document, checking, stored);
    if (!judged.accepted)
        throw Refusal(judged.refusals.join(' '), checking.title.isEmpty() ? document.book.title : checking.title);
    return std::move(*judged.accepted);
}

} // namespace

MoneyJudgement judgeMoneyDocument(MoneyDocument document, const MoneyChecking& checking)
{
    return judgedBeside(document, checking,
                        storedMoneyDocument(document.company.db, document.book, document.header.id()));
}

MoneyJudgement judgeNewMoneyDocument(MoneyDocument document, const MoneyChecking& checking)
{
    return judgedBeside(document, checking, std::nullopt);
}

QStringList saveRefusals(MoneyDocument document, const MoneyChecking& checking)
{
    return judgeMoneyDocument(document, checking).refusals;
}

Acceptance requireAccepted(MoneyDocument document, const MoneyChecking& checking)
{
    return acceptedBeside(document, checking,
                          storedMoneyDocument(document.company.db, document.book, document.header.id()));
}

Batch::Write writingInBatch(MoneyDocument document, MoneyWriting writing)
{
    return [document, writing = std::move(writing)](const Notices& notices) {
        MoneyDocument saved = document;
        saved.notices = notices;
        writeMoneyDocument(saved, SavedBy::run(), writing);
    };
}

bool lockMoneyDocument(MoneyDocument document, Locks& locks, const MoneyWriting& writing, CreditLocks credit)
{
    const bool all = lockPaidDocuments(document, locks, writing, credit);
    if (document.book.steps.lock)
        document.book.steps.lock(document, locks);
    return all;
}

PostingResult writeMoneyDocument(MoneyDocument document, const SavedBy& by, const MoneyWriting& writing)
{
    Record header = document.header;
    Records rows = document.rows;
    std::optional<Records> goods = document.goods ? std::optional(*document.goods) : std::nullopt;
    const MoneyDocument saved{
        document.company, document.book, header, rows, document.answerer, document.notices, goods ? &*goods : nullptr};
    // The caller holds the document's locks: what is stored now stays so until the save has written it.
    std::optional<PayingDocument> stored = storedFor(saved, writing);
    requireSavable(document.company, document.book.edit, stored ? &stored->head : nullptr, by);
    // Where the caller's transaction holds the checks too, the kind is read once, for them and for the posting.
    std::optional<KindOfCode> kind;
    if (writing.accepted && !writing.accepted->isOf(document))
        programmingError("a money document was saved in another state than its checks accepted");
    for (const auto& [column, value] : writing.links) {
        if (std::ranges::none_of(document.book.links, [&](const AnyColumn& link) { return link.sameName(column); }))
            programmingError("a money document was linked by " + column.name() + ", which is no link of its register");
        header.setValue(column, value);
    }
    if (!writing.accepted) {
        MoneyChecking checking = writing.checking;
        if (document.company.db.inTransaction() && !header[field::druh].isEmpty())
            checking.kind = &kind.emplace(readKindOf(document.company.db, header[field::druh]));
        acceptedBeside(saved, checking, stored);
    }

    if (writing.relied)
        writing.relied->requireUnchanged(document.company.db);
    Transaction transaction(document.company.db);
    Settlement settlement(saved, std::move(stored));
    if (!writing.keepsNumber)
        settlement.number(saved);
    settlement.keepDeductedRows(saved);
    if (const auto numbered = document.book.steps.numbered; numbered && writing.completes)
        numbered(saved, writing);
    complete(saved);
    const bool posts = writing.posting == Posting::Post;
    if (posts)
        settlement.decidePosting(saved, kind ? &*kind : nullptr);
    settlement.write(saved);
    if (writing.pays)
        settlement.pay(saved, writing);
    if (const auto paid = document.book.steps.paid)
        paid(saved);
    const PostingResult result =
        posts ? settlement.post(saved, kind ? &*kind : nullptr) : PostingResult{PostingResult::Skipped};
    requireWrittenWhole(saved.company, header, result, writing.pays);
    transaction.commit();

    document.header = std::move(header);
    document.rows = std::move(rows);
    if (goods)
        *document.goods = std::move(*goods);
    return result;
}

void unsettleMoneyDocument(Company& company, const MoneyRegister& book, Id id)
{
    Transaction transaction(company.db);
    if (std::optional<PayingDocument> stored = storedMoneyDocument(company.db, book, id)) {
        for (const Record& row : stored->rows)
            if (QString refusal = deductedRowRefusal(company, row, nullptr); !refusal.isEmpty())
                throw Refusal(refusal.replace("Položku nelze vymazat,", "Doklad nelze vymazat, jeho položka"),
                              book.title);
        if (!stored->head[field::archiv] && writesPayments(company, book))
            withdrawPayments(company, *stored);
        if (book.balances)
            moveBalance(company.db, *book.balances, &stored->head, nullptr);
        deletePosting(company, stored->head);
    }
    transaction.commit();
}

void deleteMoneyDocument(Company& company, const MoneyRegister& book, Id id, const SavedBy& by)
{
    Transaction transaction(company.db);
    if (const std::optional<Record> stored = company.db.find(book.header, id); stored && by.user())
        requireDeletable(company, book.edit, *stored, *by.user());
    unsettleMoneyDocument(company, book, id);
    company.db.remove(book.header, id);
    transaction.commit();
}

bool paysClaimedTaxAdvance(MoneyDocument document)
{
    return document.company[lVrkDanEvid] && document.company.db.exists(paidTaxAdvances(document) && Danzal::uplatneno);
}

} // namespace kolt
