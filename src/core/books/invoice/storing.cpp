#include "books/invoice/storing.h"

#include "books/invoice/from_job.h"
#include "books/invoice/other_company.h"
#include "schema/jobs.h"

#include "books/document/document_records.h"
#include "books/invoice/deductions.h"
#include "books/ledger/journal.h"
#include "books/payments/credit.h"
#include "books/payments/payable_registers.h"
#include "books/payments/payments.h"
#include "books/posting/posting_sources.h"
#include "books/sales/invoice_sale.h"
#include "books/stock/issue_note.h"
#include "books/totals/document_totals.h"
#include "books/vat/typed_breakdown.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "schema/partners.h"
#include "store/locks.h"

#include <QScopeGuard>

namespace kolt {

namespace {

Records rowsOf(Database& db, const Table* table, Id id)
{
    return table ? db.rowsOf(*table, id) : Records();
}

/// `card`: the partner's card as the caller has read it, where it has.
void lockPartner(Company& company, Locks& locks, const Record& invoice, const std::optional<Record>* card = nullptr)
{
    const bool read = card && *card && (**card)[Cisico::ico] == partnerIcoOf(invoice);
    if (const Id partner = read ? (*card)->id() : partnerIdOf(company, invoice); partner != 0)
        locks.record(Cisico::table(), partner, "Číselník organizací");
}

/// The advance invoices that the sources of an invoice name; nothing where they name none.
std::optional<Filter> namedAdvanceInvoices(const InvoiceProfile& profile, const Records& sources)
{
    QStringList numbers;
    if (const auto& named = profile.writeBack.advanceInvoice)
        for (const Record& source : sources)
            if (const QString number = source[*named]; !number.isEmpty())
                numbers << number;
    if (numbers.isEmpty())
        return std::nullopt;
    return oneOfTexts(field::doklad, numbers);
}

/// The advance invoices that the sources of an invoice close; nothing where they name none.
std::optional<Query> closedAdvanceInvoices(InvoiceDocument document)
{
    const std::optional<Filter> named = namedAdvanceInvoices(document.profile, document.sources);
    if (!named)
        return std::nullopt;
    return Query(issuedAdvanceProfile().header()).where(*named);
}

Ids idsOf(const std::set<Id>& ids)
{
    return {ids.begin(), ids.end()};
}

/// An advance invoice that a final invoice no longer deducts, nor names once deleted, names it no more as its final
/// invoice; one that names another invoice, as typed or imported, keeps that.
void releaseAdvanceInvoices(Database& db, const std::optional<Filter>& released, const QString& number)
{
    if (released && !number.isEmpty())
        db.update(Query(issuedAdvanceProfile().header()).where(*released && field::konecnafa == number),
                  {{field::konecnafa, QString()}});
}

/// A saved invoice is the final invoice of the advance invoices whose payments it has come to deduct, where they name
/// none, and no longer of those whose payments it has ceased to deduct.
void followDeductedAdvanceInvoices(InvoiceDocument document, const Records& before)
{
    Database& db = document.company.db;
    const std::set<Id> were = deductedAdvanceInvoices(db, before);
    const std::set<Id> are = deductedAdvanceInvoices(db, document.deductions);
    std::set<Id> lost;
    std::set<Id> gained;
    std::ranges::set_difference(were, are, std::inserter(lost, lost.end()));
    std::ranges::set_difference(are, were, std::inserter(gained, gained.end()));
    const QString number = document.header[field::doklad];
    if (!lost.empty())
        releaseAdvanceInvoices(db, Filter(oneOfIds(idColumn, idsOf(lost))), number);
    if (!gained.empty() && !number.isEmpty())
        db.update(Query(issuedAdvanceProfile().header())
                      .where(oneOfIds(idColumn, idsOf(gained)) && field::konecnafa == QString()),
                  {{field::konecnafa, number}});
}

/// Writes a new invoice's number into the issue notes and the advance invoices that it was made from. The issue
/// notes of an invoice from a package are the sender's, and those of another company are marked there.
void markSourcesInvoiced(InvoiceDocument document, bool notesElsewhere)
{
    const InvoiceProfile::WriteBack& writeBack = document.profile.writeBack;
    Database& db = document.company.db;
    if (writeBack.issueNote && !notesElsewhere)
        for (const Record& source : document.sources)
            if (const QString note = source[*writeBack.issueNote]; !note.isEmpty())
                markNoteInvoiced(db, note, document.header);
    if (const std::optional<Query> closed = closedAdvanceInvoices(document))
        db.update(*closed, {{field::konecnafa, document.header[field::doklad]}});
}

void writeRecords(InvoiceDocument document, const std::optional<StoredInvoice>& stored,
                  const NewDocumentPosting* posting)
{
    Database& db = document.company.db;
    const InvoiceProfile& profile = document.profile;
    const std::pair<const Table*, Records*> children[] = {
        {&profile.rows, &document.rows},
        {&profile.payments(), &document.payments},
        {profile.sources, &document.sources},
        {profile.retentions, &document.retentions},
        {profile.deductions, &document.deductions},
    };
    if (!stored) {
        std::vector<Records*> rows;
        for (const auto& [table, records] : children)
            if (table)
                rows.push_back(records);
        writeNewDocument(db, document.header, rows, posting);
        return;
    }
    writeHeader(db, &stored->header, document.header, posting);
    for (const auto& [table, records] : children)
        if (table)
            writeRowsOf(db, document.header, rowsOf(db, table, document.header.id()), *records);
}

void lockInvoice(InvoiceDocument document, const std::optional<StoredInvoice>& stored, Locks& locks,
                 const std::optional<Record>* partnersCard = nullptr)
{
    Company& company = document.company;
    lockDrawn(document, stored ? stored->deductions : Records(), locks);
    lockAdvanceInvoices(document, stored ? stored->deductions : Records(), locks);
    if (stored)
        lockPartner(company, locks, stored->header);
    lockPartner(company, locks, document.header, stored ? nullptr : partnersCard);
}

/// Fills what a save derives from other fields.
void completeInvoice(InvoiceDocument document)
{
    Record& header = document.header;
    if (document.company[lVrkFakPredmet] && header[field::predmet].isEmpty() && !document.rows.empty())
        // A received invoice keeps fewer characters of its subject than of a row's name: their start, as it always has.
        header.setCut(field::predmet, document.rows.front()[field::nazev]);
    stampDeductions(document);
}

/// The steps of a save that its register takes beside the invoice's own records.
class RegisterSteps {
public:
    RegisterSteps(InvoiceDocument document, const InvoiceSaving& saving)
        : m_takes(!saving.fromPackage && !saving.fromOutside),
          m_registersSales(m_takes && !document.profile.salesCode.isEmpty()), m_sale(document.company)
    {}

    void prepare(InvoiceDocument document, const std::optional<StoredInvoice>& stored, Locks& locks)
    {
        if (m_takes && document.profile.issuesStock)
            m_stock.prepare(document, stored, locks);
        if (m_registersSales)
            m_sale.prepare(document);
    }

    void write(InvoiceDocument document)
    {
        m_stock.write(document);
        if (m_registersSales)
            m_sale.write(document);
    }

    void tell(const Record& before, InvoiceDocument document)
    {
        if (m_registersSales)
            m_sale.send(before, document);
    }

private:
    bool m_takes;
    bool m_registersSales;
    InvoiceStockIssue m_stock;
    InvoiceSaleRegistration m_sale;
};

} // namespace

std::optional<StoredInvoice> storedInvoice(Database& db, const InvoiceProfile& profile, Id id)
{
    std::optional<Record> header = db.find(profile.header(), id);
    if (!header)
        return std::nullopt;
    return StoredInvoice{std::move(*header),
                         db.rowsOf(profile.rows, id),
                         db.rowsOf(profile.payments(), id),
                         rowsOf(db, profile.sources, id),
                         rowsOf(db, profile.retentions, id),
                         rowsOf(db, profile.deductions, id)};
}

void lockAdvanceInvoices(InvoiceDocument document, const Records& before, Locks& locks)
{
    Database& db = document.company.db;
    std::set<Id> advances = deductedAdvanceInvoices(db, before);
    advances.merge(deductedAdvanceInvoices(db, document.deductions));
    if (const std::optional<Query> closed = closedAdvanceInvoices(document))
        for (const Id named : db.ids(*closed))
            advances.insert(named);
    for (const Id advance : advances)
        locks.record(issuedAdvanceProfile().header(), advance, "Zálohová faktura");
}

void lockInvoice(InvoiceDocument document, Locks& locks)
{
    lockInvoice(document, storedInvoice(document.company.db, document.profile, document.header.id()), locks);
}

void numberInvoice(InvoiceDocument document, Numbering numbering, bool isNew)
{
    if (!isNew || document.isArchived())
        return;
    Record& header = document.header;
    const QString former = header[field::doklad].trimmed();
    const QString number = AppKody::DejDoklad(document.company, header, numbering);
    header.set(field::doklad, number);
    for (const auto& follower : {field::variabil, field::ecdd}) {
        if (!header.has(follower))
            continue;
        const QString own = header[follower].trimmed();
        if (own == former || (own.isEmpty() && numbering == Numbering::Provisional))
            header.set(follower, number);
    }
}

BreakdownProfile breakdownProfileOf(const InvoiceProfile& profile)
{
    return {.rateDate = profile.rateDate,
            .taxQuestions = profile.taxQuestions,
            .homeTotalOfParts = true,
            .deductsAdvances = profile.deductions != nullptr};
}

std::optional<bool> paidFlagOf(InvoiceDocument document)
{
    const Company& company = document.company;
    const Record& header = document.header;
    if (document.profile.hasTypedBreakdown(header))
        return isSettled(company, header);
    if (company[lVrkDanEvid])
        return isCovered(company, header);
    if (document.profile.paidFlagFollowsTotals)
        return isSettled(company, header);
    return std::nullopt;
}

namespace {

/// The header's sums, from the rows or the typed breakdown.
Decimal sumHeader(InvoiceDocument document, DiscountSource discount)
{
    Company& company = document.company;
    Record& header = document.header;
    if (document.profile.hasTypedBreakdown(header)) {
        TypedBreakdown(company, header, breakdownProfileOf(document.profile), document.answerer).vypcelkemrozpis();
        return {};
    }
    return recomputeTotals(company, header, document.rows, header[document.profile.rateDate], discount, document.codes)
        .atUnknownRates;
}

void takePaidFlag(InvoiceDocument document)
{
    if (const std::optional<bool> paid = paidFlagOf(document))
        document.header.set(field::zaplaceno, *paid);
}

/// An invoice from a package: its header's amounts follow from its rows, and its rows keep the amounts that the
/// sender posted them by.
void completeAmounts(InvoiceDocument document, const InvoiceSaving& saving)
{
    sumPayments(document.header, document.payments);
    sumHeader(document, DiscountSource::Stored);
    if (saving.keepsFilesTotals)
        saving.keepsFilesTotals(document.header);
    takePaidFlag(document);
}

} // namespace

Decimal sumInvoice(InvoiceDocument document, DiscountSource discount)
{
    const Decimal atUnknownRates = sumHeader(document, discount);
    if (!document.profile.hasTypedBreakdown(document.header))
        vypkcraduct(document.company, document.header, document.rows);
    return atUnknownRates;
}

Decimal totalInvoice(InvoiceDocument document, DiscountSource discount)
{
    sumPayments(document.header, document.payments);
    const Decimal atUnknownRates = sumInvoice(document, discount);
    takePaidFlag(document);
    return atUnknownRates;
}

void offerPaidFlag(InvoiceDocument document, const Answerer& answerer)
{
    Record& header = document.header;
    const Company& company = document.company;
    const bool settled = isSettled(company, header);
    if (paidFlagOf(document) || header[field::zakladcast].isZero() || settled == header[field::zaplaceno])
        return;
    const bool coveredByAdvances = isSettled(company, Record(header).clear({field::zaplkcs, field::zaplcastka}));
    const char* const question = settled ? "Není zaškrtnuto zaplaceno, ale zbývá je nulové! Zaškrtnout zaplaceno?"
                                         : "Je zaškrtnuto zaplaceno, ale faktura není vyrovnaná! Odškrtnout zaplaceno?";
    if ((settled && coveredByAdvances) || ask(answerer, question, true, document.profile.title))
        header.set(field::zaplaceno, settled);
}

namespace {

/// What the save writes, within its transaction: into `saved`, the document or a copy of it.
PostingResult writeSaved(InvoiceDocument saved, const std::optional<StoredInvoice>& stored, RegisterSteps& steps,
                         const InvoiceSaving& saving)
{
    Company& company = saved.company;
    if (saving.fromPackage || saving.fromOutside)
        completeAmounts(saved, saving);
    else
        numberInvoice(saved, Numbering::Final, !stored);
    steps.write(saved);
    completeInvoice(saved);
    const auto inWindow = [&saving](PostingRequest request) {
        request.archiv = request.archiv || saving.archive;
        return request;
    };
    // The kind as the caller's save has read it, where it has.
    const KindOfCode* kind = saved.codes ? &saved.codes->kind(saved.header[field::druh]) : nullptr;
    std::optional<NewDocumentPosting> newPosting;
    if (!stored && !saving.fromPackage)
        newPosting.emplace(company, saved.header, saving.archive, kind);
    writeRecords(saved, stored, newPosting ? &*newPosting : nullptr);
    AppKody::ZapisKreditPoh(company, stored ? std::optional(stored->header) : std::nullopt, saved.header);
    PostingResult result{PostingResult::Skipped};
    if (newPosting) {
        result = newPosting->post(saved.header, inWindow(postingRequestOf(company, saved.header, saved.rows)),
                                  saved.notices);
    } else if (!saving.fromPackage) {
        const PostingRequest posted = inWindow(storedPostingRequestOf(company, stored->header));
        result = zauctuj(company, saved.header, inWindow(postingRequestOf(company, saved.header, saved.rows)),
                         saved.notices, posted, kind);
    }
    if (saving.corrections && !saving.fromPackage)
        keepJournalCorrections(company, saved.header, result, *saving.corrections, saved.notices);
    writeDrawing(saved, stored ? stored->deductions : Records());
    if (!stored)
        markSourcesInvoiced(saved, saving.fromPackage || saving.notesElsewhere != nullptr);
    if (!saving.fromPackage)
        followDeductedAdvanceInvoices(saved, stored ? stored->deductions : Records());
    // An invoice moved to another job bills nothing of the one that it was built from.
    if (saving.job && saved.header[field::zakazka] == saving.job->job[Zak1::zakazka])
        writeJobInvoiced(company.db, saved.header, *saving.job);
    return result;
}

/// The invoice is saved: the other company's notes that it bills are marked now, or by the next invoice of that
/// company's notes.
void markNotesElsewhere(const NotesElsewhere& elsewhere, const Record& invoice, const Notices& notices)
{
    elsewhere.notes.invoiceSaved();
    try {
        elsewhere.notes.markInvoiced(invoice);
    } catch (const Error& error) {
        warn(notices,
             QString("Faktura je uložena, ale dodací listy firmy %1 se nyní nepodařilo označit jako vyfakturované: "
                     "%2\nOznačí se při příští fakturaci jejích dodacích listů.")
                 .arg(elsewhere.company, error.text()),
             "Vytvoření faktury");
    }
}

/// The checks of a save whose caller did not run them: those of a run, or of an invoice that came with its number.
InvoiceCheckContext contextOf(InvoiceDocument document, const InvoiceSaving& saving, bool isNew)
{
    if (saving.fromPackage || saving.fromOutside)
        return outsideContext(document);
    InvoiceCheckContext context = runContext(document, isNew);
    context.archive = context.archive || saving.archive;
    context.notesElsewhere = saving.notesElsewhere != nullptr;
    return context;
}

/// The invoice is what its register's checks accepted, or they accept it now.
void requireAccepted(InvoiceDocument document, const InvoiceSaving& saving, bool isNew)
{
    if (saving.accepted) {
        KOLT_ASSERT(saving.accepted->isOf(document));
        return;
    }
    if (const QStringList refused = invoiceRefusals(document, contextOf(document, saving, isNew)); !refused.isEmpty())
        throw Refusal(refused.join(' '), document.profile.title);
}

} // namespace

PostingResult writeInvoice(InvoiceDocument document, const SavedBy& by, const InvoiceSaving& saving)
{
    Company& company = document.company;
    const InvoiceProfile& profile = document.profile;
    if (saving.fromPackage) {
        requireAccepted(document, saving, true);
        RegisterSteps steps(document, saving);
        // An invoice from a package is new here, and its import is all or nothing as a whole: it is written as it
        // stands, with no savepoint of its own.
        KOLT_ASSERT(company.db.inTransaction());
        return writeSaved(document, std::nullopt, steps, saving);
    }

    const std::optional<StoredInvoice> stored = storedInvoice(company.db, profile, document.header.id());
    requireSavable(company, profile.edit, stored ? &stored->header : nullptr, by);
    requireAccepted(document, saving, !stored);
    RegisterSteps steps(document, saving);
    KOLT_ASSERT(saving.locks);
    lockInvoice(document, stored, *saving.locks, saving.partnersCard);
    steps.prepare(document, stored, *saving.locks);
    if (!saving.fromOutside) // it keeps the flag that it came with
        offerPaidFlag(document, document.answerer);

    Record header = document.header;
    // The rows of an invoice from outside, which its caller drops when the save fails, are written in place, so that
    // a file of many rows is not held twice.
    Records copiedRows = saving.fromOutside ? Records() : document.rows;
    Records& rows = saving.fromOutside ? document.rows : copiedRows;
    Records payments = document.payments;
    Records sources = document.sources;
    Records retentions = document.retentions;
    Records deductions = document.deductions;
    const InvoiceDocument saved{company,           profile,          header,        rows,
                                payments,          sources,          retentions,    deductions,
                                document.answerer, document.notices, document.codes};
    if (saving.relied)
        saving.relied->requireUnchanged(company.db);
    const NotesElsewhere* elsewhere = stored ? nullptr : saving.notesElsewhere;
    if (elsewhere) {
        KOLT_ASSERT(!company.db.inTransaction());
        elsewhere->notes.reserve(header.id(), elsewhere->billed);
    }
    auto release = qScopeGuard([&] { elsewhere->notes.release(header.id()); });
    if (!elsewhere)
        release.dismiss();
    // A caller that goes on after a failed save has a savepoint of its own around it.
    Transaction transaction(company.db, Nesting::Joined);
    const PostingResult result = writeSaved(saved, stored, steps, saving);
    requireWrittenWhole(company, header, result);
    transaction.commit();
    release.dismiss();
    if (elsewhere)
        markNotesElsewhere(*elsewhere, header, document.notices);

    document.header = std::move(header);
    if (&rows != &document.rows)
        document.rows = std::move(rows);
    document.payments = std::move(payments);
    document.sources = std::move(sources);
    document.retentions = std::move(retentions);
    document.deductions = std::move(deductions);

    // The invoice is saved: what fails from here on is told, not thrown as a failed save.
    try {
        steps.tell(stored ? stored->header : Record(profile.header()), document);
    } catch (const Error& error) {
        warn(document.notices, QString::fromStdString(error.what()), profile.title);
    }
    return result;
}

namespace {

/// An advance invoice that may leave the books: cancelled, never registered as a sale, paid by no document.
void requireAdvanceInvoiceDeletable(InvoiceDocument document)
{
    const Record& header = document.header;
    const QString& title = document.profile.title;
    if (!header[field::zrusena])
        throw Refusal("Tato zálohová faktura nebyla zrušena. Nelze ji vymazat z evidence!", title);
    if (header[field::eet] && header[field::id_eet] != 0)
        throw Refusal("Tato zálohová faktura byla zaevidována na Daňovém portálu. Nelze ji vymazat z evidence!", title);
    for (const Record& payment : document.payments)
        if (const auto paying = originOf(document.company.db, payment))
            throw Refusal(QString("Zálohovou fakturu platí doklad %1 (%2). Nelze ji vymazat z evidence!")
                              .arg(payment[field::zapldoklad], journalTitle(document.company, *paying->source)),
                          title);
}

/// Takes back what a stored invoice drew on others and its posting.
void unsettleInvoice(Company& company, const InvoiceProfile& profile, Record& invoice)
{
    const Records deductions = rowsOf(company.db, profile.deductions, invoice.id());
    const std::set<Id> deducted = deductedAdvanceInvoices(company.db, deductions);
    std::optional<Filter> released = namedAdvanceInvoices(profile, rowsOf(company.db, profile.sources, invoice.id()));
    if (!deducted.empty())
        released = released ? *released || oneOfIds(idColumn, idsOf(deducted)) : oneOfIds(idColumn, idsOf(deducted));
    releaseAdvanceInvoices(company.db, released, invoice[field::doklad]);
    releaseDrawing(company, invoice, deductions);
    // The partner's card before the turnovers, as every save moves them, so that two saves never wait on each other.
    AppKody::ZapisKreditPoh(company, invoice, std::nullopt);
    deletePosting(company, invoice, postedInArchive(company, company.db, invoice));
}

} // namespace

void requireInvoiceDeletable(InvoiceDocument document, const SavedBy& by)
{
    if (by.user())
        requireDeletable(document.company, document.profile.edit, document.header, *by.user());
    if (!document.profile.leavesWithArchive)
        requireAdvanceInvoiceDeletable(document);
}

void lockInvoiceDeletion(InvoiceDocument document, Locks& locks)
{
    lockDrawn(document, document.deductions, locks);
    lockAdvanceInvoices(document, document.deductions, locks);
    lockPartner(document.company, locks, document.header);
}

void deleteInvoice(InvoiceDocument document, const SavedBy& by)
{
    Company& company = document.company;
    const InvoiceProfile& profile = document.profile;
    std::optional<StoredInvoice> stored = storedInvoice(company.db, profile, document.header.id());
    if (!stored)
        return;
    Records none;
    requireInvoiceDeletable({company, profile, stored->header, none, stored->payments, none, none, none,
                             document.answerer, document.notices, document.codes},
                            by);
    Transaction transaction(company.db, Nesting::Joined);
    unsettleInvoice(company, profile, stored->header);
    company.db.remove(profile.header(), stored->header.id());
    // In tax records its payments go on the columns that they would have had without it.
    redividePayments(company, stored->header);
    transaction.commit();
}

} // namespace kolt
