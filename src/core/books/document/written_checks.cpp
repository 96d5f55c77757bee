#include "books/document/written_checks.h"

#include "books/document/document_records.h"
#include "books/posting/posting.h"

#include "books/money/money_register.h"
#include "books/money/storing.h"
#include "books/totals/rounding.h"
#include "company/company.h"
#include "schema/advances.h"
#include "schema/cash.h"
#include "schema/invoices.h"
#include "schema/system.h"
#include "store/store_error.h"

namespace kolt {

std::vector<Mismatch> breakdownMismatches(const Record& document)
{
    const Table& table = document.table();
    std::vector<Mismatch> mismatches;
    if (table != Poh1::table() && table != Poh3::table() && table != Poklad::table())
        return mismatches;
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        Breakdown breakdown = fields->read(document);
        if (breakdown == Breakdown())
            continue;
        if (fields->readAdvances(document) != Breakdown())
            breakdown.base = fields->remainingBase.read(document);
        // Before its rounding was taxed, an invoice kept it beside the breakdown.
        const Date date = document[field::datum];
        const bool roundingApart = table != Poklad::table() && !date.isEmpty() && date < roundingTaxedSince();
        const Decimal total = breakdown.total() + (roundingApart ? document[fields->rounding] : Decimal());
        if (total != document[fields->total])
            mismatches.push_back({fields->total, total});
    }
    return mismatches;
}

namespace {

const std::array paidAmounts{field::zaplkcs, field::zaplcastka};

/// Whether the payment that the record names is one of the paid document's.
bool isPaymentOf(Database& db, const PayableRegister& payable, const Record& paying, Id paid)
{
    const auto payment = db.find(payable.payments, paying[field::id_plat]);
    return payment && (*payment)[field::id_hlava] == paid;
}

} // namespace

namespace {

/// Where the paid amounts of the document differ from `sums`, those of its payment rows in the order of paidAmounts.
std::vector<Mismatch> mismatchesWith(const Record& document, const std::vector<Decimal>& sums)
{
    std::vector<Mismatch> mismatches;
    for (std::size_t n = 0; n < paidAmounts.size(); ++n)
        if (document.has(paidAmounts[n]) && document[paidAmounts[n]] != sums[n])
            mismatches.push_back({paidAmounts[n], sums[n]});
    return mismatches;
}

std::vector<Mismatch> mismatchesWith(const Record& document, const Records& payments)
{
    std::vector<Decimal> sums;
    for (const Column<Decimal>& paid : paidAmounts)
        sums.push_back(document.has(paid) ? sum(payments, paid) : Decimal());
    return mismatchesWith(document, sums);
}

} // namespace

std::vector<Mismatch> paidMismatches(Database& db, const PayableRegister& payable, const Record& document)
{
    return mismatchesWith(document, db.rowsOf(payable.payments, document.id()));
}

bool pairingHasItsPayment(Database& db, const Record& head, const Record& paying)
{
    const Pairing pairing = pairingOf(paying, head[field::pv]);
    const PayableRegister* payable = AppKody::dejSparAlias(pairing.code(), pairing.direction());
    return !payable || !db.exists(Query(payable->documents).where(idColumn == pairing.id_evid)) ||
           isPaymentOf(db, *payable, paying, pairing.id_evid);
}

Journal journalHolding(const Company& company, Database& db, const Record& document)
{
    return journalOf(company, document, postedInArchive(company, db, document));
}

bool hasItsJournalDocument(Database& db, const Journal& journal, const Record& document)
{
    const Id id = document[field::id_denik];
    return id == 0 || db.find(journal.documents, id);
}

namespace {

/// A breach in the user's words: the field's caption, what it holds and what it should.
QString mismatchText(const Record& document, const Mismatch& mismatch, const char* should)
{
    const ColumnInfo* info = document.table().find(mismatch.column.name());
    return QString("%1 je %2, %3 %4")
        .arg(info ? info->captionOrName() : mismatch.column.name(), document[mismatch.column].toCzech(), should,
             mismatch.expected.toCzech());
}

/// The breaches of the payments of what a money document is paired with.
QStringList paymentFaults(Company& company, const Record& head)
{
    Database& db = company.db;
    QStringList faults;
    const MoneyRegister* book = moneyRegisterOf(head.table());
    if (!book || !writesPayments(company, *book))
        return faults;
    for (const Record& paying : book->rows ? db.rowsOf(*book->rows, head.id()) : Records{head}) {
        const Pairing pairing = pairingOf(paying, head[field::pv]);
        const PayableRegister* payable = AppKody::dejSparAlias(pairing.code(), pairing.direction());
        // Of what it pays, its paid amounts are all that the checks look at.
        const auto paid = payable ? findFields(db, payable->documents, pairing.id_evid,
                                               Columns(paidAmounts.begin(), paidAmounts.end()))
                                  : std::nullopt;
        if (!paid)
            continue;
        const Records payments = db.rowsOf(payable->payments, paid->id());
        if (!findById(payments, paying[field::id_plat])) {
            faults << QString("spárovaný doklad %1 nemá platbu tohoto dokladu").arg(valueOr(paying, field::spardoklad));
            continue;
        }
        for (const Mismatch& mismatch : mismatchesWith(*paid, payments))
            faults << QString("u spárovaného dokladu %1 ").arg(valueOr(paying, field::spardoklad)) +
                          mismatchText(*paid, mismatch, "jeho platby dávají");
    }
    return faults;
}

/// The other documents of the table that name the journal document that `document` names.
Query othersNamingItsJournalDocument(const Record& document)
{
    return Query(document.table()).where(field::id_denik == document[field::id_denik] && idColumn != document.id());
}

/// Whether another document of the table names the journal document of `document` in the journal that holds it.
bool journalDocumentNamedElsewhere(Company& company, const Record& document, const Journal& journal)
{
    Database& db = company.db;
    return std::ranges::any_of(db.select(othersNamingItsJournalDocument(document)), [&](const Record& other) {
        return journalHolding(company, db, other).documents == journal.documents;
    });
}

/// What the checks of a posting read of the journal document that `document` names in `journal`: how many there are
/// of its id, its amount (a sum over that one, so that none reads as nought), the sum of its lines, and how many other
/// documents of the table name it.
Terms journalDocumentTerms(const Journal& journal, const Record& document)
{
    const Id id = document[field::id_denik];
    const Query head = Query(journal.documents).where(idColumn == id);
    return {valueOf(countOf(), head), valueOf(sumOf(field::kcs), head),
            valueOf(sumOf(field::kcs), Query(journal.lines).where(field::id_hlava == id)),
            valueOf(countOf(), othersNamingItsJournalDocument(document))};
}

/// The values of journalDocumentTerms(), read beside the document for the journal document that the save's own
/// record names.
struct JournalDocumentRead {
    const Table* documents;
    Id id;
    Values values;
};

/// The breaches of a posting that the save has written or kept. The journal document is read anew unless `read`
/// holds it, as the stored document names it in the journal that holds it.
QStringList postingFaults(Company& company, const Record& document, const PostingResult& posting,
                          const std::optional<JournalDocumentRead>& read)
{
    Database& db = company.db;
    const Journal journal = journalHolding(company, db, document);
    const Id id = document[field::id_denik];
    if (id == 0)
        return {"nemá doklad v deníku"};
    // Only the documents that name it besides are read to see in which journal they are.
    const bool readBeside = read && read->id == id && *read->documents == journal.documents;
    const Values values = readBeside ? read->values
                                     : db.rows(Query(document.table()).where(idColumn == document.id()),
                                               journalDocumentTerms(journal, document))
                                           .at(0);
    if (values[0].integer() == 0)
        return {"jeho doklad v deníku chybí"};
    const Decimal amount = values[1].number();
    const Decimal linesSum = values[2].number();
    if (values[3].integer() > 0 && journalDocumentNamedElsewhere(company, document, journal))
        return {"jeho doklad v deníku patří i jinému dokladu"};
    if (posting.outcome == PostingResult::Written && amount != posting.amount)
        return {"jeho doklad v deníku nemá částku dokladu"};
    // Kept lines are as the user may have corrected them; every line counts, also one that debits and credits one
    // account, and the VAT that the company declares itself stands beside the amount.
    if (posting.outcome == PostingResult::Written && linesSum != amount + posting.declaredVat)
        return {"řádky jeho zaúčtování nedávají částku dokladu v deníku"};
    return {};
}

/// The save's refusal of a document that its faults would leave broken in the books, naming it.
void refuseUnlessWhole(const Record& document, const QStringList& faults)
{
    if (faults.isEmpty())
        return;
    const QString number = valueOr(document, field::doklad);
    throw Error(QString("Doklad %1 (%2) nebyl uložen, protože by v knihách nebyl celý: %3.")
                    .arg(number.isEmpty() ? QString("id %1").arg(document.id()) : number, document.table().caption(),
                         faults.join("; ")));
}

/// The document as the save has written it.
struct WrittenDocument {
    Record stored;
    std::optional<std::vector<Decimal>> paymentSums;    ///< of its payment rows, by paidAmounts, where it has them
    std::optional<JournalDocumentRead> journalDocument; ///< where the save's own record names one
};

/// The fields of a document that the checks below compare, and what names it in their words: nothing else of its
/// wide record is read. `paid`: a money document that pairs itself is read for its pairing as well.
Columns checkedFields(bool paid)
{
    Columns fields{field::doklad, field::datum, field::id_denik, field::archiv, field::stara};
    for (const BreakdownFields* in : {&inHomeCurrency, &inDocumentCurrency}) {
        for (const SlotFields* slots : {&in->base, &in->tax, &in->advanceBase, &in->advanceTax, &in->remainingBase})
            std::ranges::move(slots->columns(), std::back_inserter(fields));
        fields.insert(fields.end(), {in->total, in->rounding});
    }
    fields.insert(fields.end(), paidAmounts.begin(), paidAmounts.end());
    if (paid)
        fields.insert(fields.end(), {field::pv, field::sparovano, field::sparpv, field::sparevid, field::id_evid,
                                     field::id_plat, field::spardoklad});
    return fields;
}

/// The document, with the sums of its payment rows read beside it where it has them, and the journal document that
/// the save's own record names in its own journal where its posting is to be checked, in one read.
WrittenDocument readWritten(Company& company, const Record& written, bool paid, const PostingResult& posting)
{
    const Table& table = written.table();
    const PayableRegister* payable = payableRegisterOf(table);
    Terms beside;
    if (payable) {
        const Query payments = Query(payable->payments).where(payable->payments.parentLink()->column == written.id());
        for (const Column<Decimal>& paid : paidAmounts)
            if (table.has(paid))
                beside.push_back(valueOf(sumOf(paid), payments));
    }
    const qsizetype sums = std::ssize(beside);
    std::optional<Journal> journal;
    if (posting.outcome != PostingResult::Skipped && written[field::id_denik] != 0) {
        journal.emplace(journalOf(company, written));
        std::ranges::move(journalDocumentTerms(*journal, written), std::back_inserter(beside));
    }
    auto found =
        selectFieldsBeside(company.db, Query(table).where(idColumn == written.id()), checkedFields(paid), beside);
    if (found.empty())
        throw StoreError(StoreFault::RecordGone, table.caption());
    auto& [document, values] = found.front();
    WrittenDocument read{std::move(document), std::nullopt, std::nullopt};
    if (payable) {
        std::vector<Decimal> paymentSums;
        auto next = values.begin();
        for (const Column<Decimal>& paid : paidAmounts)
            paymentSums.push_back(table.has(paid) ? (next++)->number() : Decimal());
        read.paymentSums = std::move(paymentSums);
    }
    if (journal)
        read.journalDocument = {&journal->documents, written[field::id_denik],
                                Values(values.begin() + sums, values.end())};
    return read;
}

} // namespace

void requireWrittenWhole(Company& company, const Record& written, const PostingResult& posting, bool paid)
{
    const WrittenDocument read = readWritten(company, written, paid, posting);
    const Record& document = read.stored;
    QStringList faults;
    for (const Mismatch& mismatch : breakdownMismatches(document))
        faults << mismatchText(document, mismatch, "rozpis DPH dává");
    if (read.paymentSums)
        for (const Mismatch& mismatch : mismatchesWith(document, *read.paymentSums))
            faults << mismatchText(document, mismatch, "platby dávají");
    if (paid)
        faults << paymentFaults(company, document);
    if (posting.outcome != PostingResult::Skipped)
        faults << postingFaults(company, document, posting, read.journalDocument);
    refuseUnlessWhole(document, faults);
}

void requireRecordedFile(Company& company, const Table& documents, Id added, const FileRecord& file)
{
    // Looked up by what its indexes hold, so that the check costs the same however many files the company has.
    const Filter ofFile = file.item.isEmpty() ? Impsoub::otisk == file.fingerprint : Impsoub::otisk_pol == file.item;
    if (!company.db.exists(Impsoub::tabulka == documents.name() && ofFile && Impsoub::id_hlava == added))
        refuseUnlessWhole(company.db.get(documents, added), {"nemá záznam souboru " + file.name});
}

void requireLinkedWhole(Company& company, const Record& written)
{
    const Record document = company.db.get(written.table(), written.id());
    if (!hasItsJournalDocument(company.db, journalOf(company, document), document))
        refuseUnlessWhole(document, {"jeho doklad v deníku chybí"});
}

void requirePaidWhole(Company& company, const Record& written, const Table& payments)
{
    Database& db = company.db;
    const Record document = db.get(written.table(), written.id());
    QStringList faults;
    for (const Mismatch& mismatch :
         mismatchesWith(document, db.select(Query(payments).where(field::id_hlava == document.id()))))
        faults << mismatchText(document, mismatch, "platby dávají");
    refuseUnlessWhole(document, faults);
}

} // namespace kolt
