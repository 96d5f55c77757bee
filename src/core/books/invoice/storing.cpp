#include "books/invoice/storing.h"

#include "books/document/document_records.h"
#include "books/invoice/deductions.h"
#include "books/money/money_direction.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "books/totals/document_totals.h"
#include "books/vat/typed_breakdown.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/stock.h"
#include "store/locks.h"

namespace kolt {

namespace {

Records rowsOf(Database& db, const Table* table, Id id)
{
    return table ? db.rowsOf(*table, id) : Records();
}

void lockPartner(Company& company, Locks& locks, const Record& invoice)
{
    if (const auto partner = partnerOf(company, invoice))
        locks.record(partner->table(), partner->id(), "Číselník organizací");
}

Filter advanceInvoiceOf(const Record& source)
{
    return Poh3::doklad == valueOr(source, Poh1z::zalohy) && Poh3::doklad != "";
}

/// The sources that a save writes back to: the issue notes and advance invoices of an invoice. An advance invoice's
/// sources are received orders, which are never written.
bool writesBackToSources(InvoiceDocument document)
{
    return document.profile.sources == &Poh1z::table();
}

void lockSources(InvoiceDocument document, Locks& locks)
{
    if (!writesBackToSources(document))
        return;
    for (const Record& source : document.sources)
        for (const Id advanceInvoice : document.company.db.ids(advanceInvoiceOf(source)))
            locks.record(Poh3::table(), advanceInvoice, "Zálohová faktura");
}

/// Rows that another invoice has taken stay with it.
void markIssueNote(Database& db, const Record& note, const Record& invoice)
{
    const QString number = invoice[field::doklad];
    db.update(Sklpoh::id == note.id(), {{Sklpoh::cisfak, number},
                                        {Sklpoh::f_variab, invoice[field::variabil]},
                                        {Sklpoh::vyfaktur, true},
                                        {Sklpoh::fakturovat, true}});
    db.update(Sklpohr::id_hlava == note.id() && oneOfTexts(Sklpohr::faktura, {"", note[Sklpoh::cisfak]}),
              {{Sklpohr::faktura, number}, {Sklpohr::vyfak, Sklpohr::pocetpj}});
}

/// Writes a new invoice's number into the issue notes and the advance invoices that it was made from.
void markSourcesInvoiced(InvoiceDocument document)
{
    if (!writesBackToSources(document))
        return;
    Database& db = document.company.db;
    for (const Record& source : document.sources) {
        // A collective issue note belongs to many invoices, whose numbers its rows carry.
        const Filter ownNote = Sklpoh::pv == MoneyDirection::Out && Sklpoh::doklad != "" && Sklpoh::souhrnna == "";
        if (const auto note = db.first(Sklpoh::doklad == valueOr(source, Poh1z::dl_zbozi) && ownNote))
            markIssueNote(db, *note, document.header);
        db.update(advanceInvoiceOf(source), {{Poh3::konecnafa, document.header[field::doklad]}});
    }
}

void writeRecords(InvoiceDocument document, const std::optional<StoredInvoice>& stored)
{
    Database& db = document.company.db;
    writeHeader(db, stored ? &stored->header : nullptr, document.header);
    const InvoiceProfile& profile = document.profile;
    const std::pair<const Table*, Records*> children[] = {
        {&profile.rows, &document.rows},
        {&profile.payments(), &document.payments},
        {profile.sources, &document.sources},
        {profile.retentions, &document.retentions},
        {profile.deductions, &document.deductions},
    };
    for (const auto& [table, records] : children)
        if (table)
            writeRowsOf(db, document.header, stored ? rowsOf(db, table, document.header.id()) : Records(), *records);
}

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

void lockInvoice(InvoiceDocument document, Locks& locks)
{
    Company& company = document.company;
    const std::optional<StoredInvoice> stored = storedInvoice(company.db, document.profile, document.header.id());
    lockDrawn(document, stored ? stored->deductions : Records(), locks);
    lockSources(document, locks);
    if (stored)
        lockPartner(company, locks, stored->header);
    lockPartner(company, locks, document.header);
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

void sumInvoice(InvoiceDocument document)
{
    Company& company = document.company;
    Record& header = document.header;
    if (document.profile.hasTypedBreakdown(header)) {
        TypedBreakdown(company, header, {document.profile.rateDate}).vypcelkemrozpis();
        return;
    }
    recomputeTotals(company, header, document.rows, header[document.profile.rateDate], DiscountSource::Stored);
    vypkcraduct(company, header, document.rows);
}

void totalInvoice(InvoiceDocument document)
{
    Company& company = document.company;
    Record& header = document.header;
    sumPayments(header, document.payments);
    sumInvoice(document);
    const bool byTotal = company[lVrkDanEvid] && !document.profile.hasTypedBreakdown(header);
    header.set(field::zaplaceno, byTotal ? isCovered(company, header) : isSettled(company, header));
}

InvoiceSettlement::InvoiceSettlement(Company& company, const InvoiceProfile& profile, Id invoice)
    : m_company(company), m_stored(storedInvoice(company.db, profile, invoice))
{
    if (m_stored)
        m_posted = storedPostingRequestOf(company, m_stored->header);
}

void InvoiceSettlement::number(InvoiceDocument document) const
{
    numberInvoice(document, Numbering::Final, !m_stored);
}

void InvoiceSettlement::complete(InvoiceDocument document) const
{
    Record& header = document.header;
    if (m_company[lVrkFakPredmet] && header[field::predmet].isEmpty() && !document.rows.empty())
        header.set(field::predmet, document.rows.front()[field::nazev]);
    stampDeductions(document);
}

void InvoiceSettlement::settle(InvoiceDocument document) const
{
    AppKody::ZapisKreditPoh(m_company, m_stored ? std::optional(m_stored->header) : std::nullopt, document.header);
}

PostingResult InvoiceSettlement::post(InvoiceDocument document) const
{
    return zauctuj(m_company, document.header, postingRequestOf(m_company, document.header, document.rows),
                   document.notices, m_posted);
}

void InvoiceSettlement::writeBack(InvoiceDocument document) const
{
    writeDrawing(document, m_stored ? m_stored->deductions : Records());
    if (!m_stored)
        markSourcesInvoiced(document);
}

PostingResult writeInvoice(InvoiceDocument document, const std::function<void(InvoiceDocument)>& numbered)
{
    Record header = document.header;
    Records rows = document.rows;
    Records payments = document.payments;
    Records sources = document.sources;
    Records retentions = document.retentions;
    Records deductions = document.deductions;
    const InvoiceDocument saved{document.company,  document.profile, header,     rows,
                                payments,          sources,          retentions, deductions,
                                document.answerer, document.notices};

    Transaction transaction(document.company.db);
    const InvoiceSettlement settlement(document.company, document.profile, header.id());
    settlement.number(saved);
    if (numbered)
        numbered(saved);
    settlement.complete(saved);
    writeRecords(saved, settlement.stored());
    settlement.settle(saved);
    const PostingResult result = settlement.post(saved);
    settlement.writeBack(saved);
    transaction.commit();

    document.header = std::move(header);
    document.rows = std::move(rows);
    document.payments = std::move(payments);
    document.sources = std::move(sources);
    document.retentions = std::move(retentions);
    document.deductions = std::move(deductions);
    return result;
}

void writeImportedInvoice(InvoiceDocument document)
{
    const InvoiceSettlement settlement(document.company);
    settlement.complete(document);
    writeRecords(document, std::nullopt);
    settlement.settle(document);
    writeDrawing(document, {});
}

void unsettleInvoice(Company& company, const InvoiceProfile& profile, Record& invoice)
{
    releaseDrawing(company, invoice,
                   profile.deductions ? company.db.rowsOf(*profile.deductions, invoice.id()) : Records());
    deletePosting(company, invoice);
    AppKody::ZapisKreditPoh(company, invoice, std::nullopt);
}

} // namespace kolt
