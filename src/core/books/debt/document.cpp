/*
 * Saves and deletes one receivable or payable together with its number, payments, further rows,
 * credit and posting. A save works on copies of the caller's records: it has them accepted,
 * numbers and completes them, writes them in one transaction, reads the result back and only then
 * hands the copies to the caller. A deletion judges what the database holds, takes back the credit
 * and the posting, and removes the record last.
 */
#include "books/debt/document.h"

#include "books/debt/debt_checks.h"
#include "books/debt/instalments.h"
#include "books/fields.h"

#include "books/document/document_records.h"
#include "books/numbering/numbering.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "books/vat/vat_types.h"
#include "company/company.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

/// A new document of a numbered register takes the final number of its kind's series. A receivable's variable symbol
/// that was the provisional number, or empty, follows it, since another document may have taken the provisional one.
void number(DebtDocument document, DebtWriting writing, bool isNew)
{
    const PayableRegister& payable = document.payable;
    Record& header = document.header;
    if (!isNew || writing.keepsNumber || document.archive || payable.rules.numbering != DebtNumbering::Series)
        return;
    // The old number is read before the draw, because the next line overwrites it and the symbol
    // is compared with it. If 250012 is drawn as 250013, a symbol of 250012 or an empty one
    // becomes 250013, while a typed 777 stays.
    const QString provisional = header[payable.number];
    header.set(payable.number, AppKody::DejDoklad(document.company, header, Numbering::Final, payable.number));
    const QString symbol = header[field::variabil];
    if (payable.isReceivable() && (symbol.isEmpty() || symbol == provisional))
        header.set(field::variabil, header[payable.number]);
}

/// The fields that a save derives from others.
void complete(DebtDocument document, const Record& stored)
{
    // For a new document the stored side is an empty record, so its total is compared with an
    // empty one. While the total is unchanged the paid flag keeps the value that came in the
    // header. Without a payment row a changed total clears the flag.
    Record& header = document.header;
    if (document.payable.isRecurring())
        sumCardInstalment(header);
    else if (header.differs(stored, {field::kcs}))
        header.set(field::zaplaceno, !document.payments.empty() && isCovered(document.company, header));
}

/// A new document that the save itself numbers needs no number of its own yet.
bool numberedBySave(DebtDocument document, const DebtWriting& writing, bool isNew)
{
    // This is the opposite of the early return in number(). The two conditions have to change
    // together, or the checks would be told of a number that the save does not draw.
    return isNew && !writing.keepsNumber && !document.archive &&
           document.payable.rules.numbering == DebtNumbering::Series;
}

/// The document is what its register's checks accepted, or they accept it now.
void requireAccepted(DebtDocument document, const DebtWriting& writing, bool isNew)
{
    // An acceptance replaces the checks, so they are not run a second time. It holds for the
    // judged state only, and any change to the document after the checks trips the assertion.
    if (writing.accepted) {
        KOLT_ASSERT(writing.accepted->isOf(document));
        return;
    }
    requireAccepted(document, kindsOf(document.payable), numberedBySave(document, writing, isNew));
}

} // namespace

// The two fields are taken independently: a kind that names only one of them leaves the other as
// the document has it.
void takeDebtKindDefaults(Record& header, const Record& kind)
{
    // A kind without VAT defaults keeps those of the document.
    if (const QString ex = kind[Cisdokl::ex2]; !ex.isEmpty())
        setIfKept(header, field::ex, ex);
    if (const QString narok = kind[Cisdokl::narok2]; !narok.isEmpty())
        setIfKept(header, field::narok, narok);
}

PostingResult writeDebtDocument(DebtDocument document, const SavedBy& by, DebtWriting writing)
{
    Company& company = document.company;
    Database& db = company.db;
    const PayableRegister& payable = document.payable;
    // Everything up to the commit changes these copies, so an exception at any step leaves the
    // caller's header, payments and rows untouched.
    Record header = document.header;
    Records payments = document.payments;
    // The copies keep the order of document.rows; both loops below pair them by index.
    std::vector<Records> rows;
    for (const auto& [table, records] : document.rows)
        rows.push_back(*records);
    // The helpers get the copies through this view, so the number and the derived fields land in
    // the local header and not in the caller's.
    const DebtDocument saved{company, payable, header, payments, document.archive, document.notices};

    Transaction transaction(db);
    // Whether the database holds the record decides between an update and a new document, and with
    // it the numbering and the way of posting.
    const std::optional<Record> stored = db.find(payable.documents, header.id());
    requireSavable(company, payable.rules.edit, stored ? &*stored : nullptr, by);
    // This comes before number() and complete(), since both change the header and an acceptance
    // matches only the state that the checks saw.
    requireAccepted(document, writing, !stored);
    const Records storedPayments = stored ? db.rowsOf(payable.payments, header.id()) : Records();
    number(saved, writing, !stored);
    complete(saved, stored.value_or(Record(payable.documents)));
    const bool posts = writing.posts && header.has(field::id_denik);
    // The posting of a new document has to exist before its header is written, since the insert
    // names the journal document. A stored document is posted after its update instead.
    std::optional<NewDocumentPosting> newPosting;
    if (posts && !stored)
        newPosting.emplace(company, header, document.archive);
    writeHeader(db, stored ? &*stored : nullptr, header, newPosting ? &*newPosting : nullptr);
    writeRowsOf(db, header, storedPayments, payments);
    for (std::size_t each = 0; each < rows.size(); ++each)
        writeRowsOf(db, header, stored ? db.rowsOf(*document.rows[each].first, header.id()) : Records(), rows[each]);
    // The credit is given the state before and after the save; a new document has no state before.
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, stored, header);
    PostingResult posting{PostingResult::Skipped};
    if (posts) {
        // The archive posts what it shows as archived, whatever the document's own flag says.
        const auto request = [&](const Record& record) {
            PostingRequest request = postingRequestOf(company, record);
            request.archiv = request.archiv || document.archive;
            return request;
        };
        if (newPosting) {
            posting = newPosting->post(header, request(header), document.notices);
        } else {
            // The stored record supplies the request as it was before this save, under the same
            // archive rule as the new one.
            const PostingRequest before = request(*stored);
            posting = zauctuj(company, header, request(header), document.notices, before);
        }
    }
    // This stands before the commit, so that a document found not whole is rolled back with all
    // that was written for it.
    requireWrittenWhole(company, header, posting);
    transaction.commit();

    // Nothing reaches the caller's records before the commit has succeeded.
    document.header = std::move(header);
    document.payments = std::move(payments);
    for (std::size_t each = 0; each < rows.size(); ++each)
        *document.rows[each].second = std::move(rows[each]);
    return posting;
}

namespace {

/// A recurring card goes with its calendar, its instalments and the payments typed on it; not with those that money
/// documents wrote, nor with instalments that a filed VAT return holds.
void requireCardDeletable(DebtDocument document)
{
    requireRightToDelete(document.payable.rules.deletion, document.header, document.archive);
    for (const Record& payment : document.payments)
        if (originOf(document.company.db, payment))
            throw Refusal("Kartu nelze vymazat, protože má platby zapsané z jiných dokladů (" +
                              payment[field::zaplzpusob] + " " + payment[field::zapldoklad] + ").",
                          "Opakující se platby");
    // The instalments are read from the database and not from document.rows, which a deletion does
    // not fill. A recurring register must therefore have its table of instalments.
    const Records instalments = document.company.db.rowsOf(*document.payable.instalments, document.header.id());
    for (const Record& instalment : instalments)
        if (isInLockedVatReturn(instalment[field::datum]))
            throw Refusal("Kartu nelze vymazat, protože její splátky jsou v uzavřeném daňovém přiznání.",
                          "Opakující se platby");
}

} // namespace

void requireDeletable(DebtDocument document)
{
    if (document.payable.isRecurring())
        return requireCardDeletable(document);
    const Record& header = document.header;
    if (!document.payments.empty())
        throw Refusal("Doklad má zapsané platby, a proto ho nelze vymazat.");
    if (!valueOr(header, field::konecnafa).isEmpty())
        throw Refusal("Záloha je odečtena v konečné faktuře, a proto ji nelze vymazat.");
    // The window offers no deletion here; a run is told so.
    const DeleteRight right = document.payable.rules.deletion;
    // The wording depends on the right: a register that deletes only in the archive says so, and
    // the others refuse deletion altogether.
    if (!offersDeletion(right, document.archive))
        throw Refusal(right == DeleteRight::Archived ? "Doklady této evidence lze vymazat jen v archivu."
                                                     : "Doklady této evidence nelze mazat.");
    requireRightToDelete(document.payable.rules.deletion, header, document.archive);
}

// The credit call mirrors that of a new document: here the document is the state before, and there
// is none after. Both steps need the record's contents, so they run before it is removed.
void unsettleDebtDocument(Company& company, const PayableRegister& payable, Record& document)
{
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, document, std::nullopt);
    if (document.has(field::id_denik))
        deletePosting(company, document, postedInArchive(company, company.db, document));
}

void deleteDebtDocument(DebtDocument document, const SavedBy& by)
{
    Database& db = document.company.db;
    // The caller's document only tells the register, the id and the archive; header and payments
    // are read anew, so unsaved edits do not affect the judgement.
    Record header = db.get(document.payable.documents, document.header.id());
    Records payments = db.rowsOf(document.payable.payments, header.id());
    requireDeletable({document.company, document.payable, header, payments, document.archive});
    // A run has no user, so the rights of a user are judged only for a deletion that has one.
    if (by.user())
        requireDeletable(document.company, document.payable.rules.edit, header, *by.user());
    Transaction transaction(db);
    unsettleDebtDocument(document.company, document.payable, header);
    db.remove(document.payable.documents, header.id());
    transaction.commit();
}

} // namespace kolt
