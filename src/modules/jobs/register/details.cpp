#include "jobs/register/editor.h"

#include "books/fields.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/payables.h"
#include "schema/payroll.h"
#include "schema/stock.h"

// The detail pages: a job's source rows, read from the registers that they come from.

namespace kolt {

Rows& frmZak1::detailRows(JobSource source)
{
    return *m_details.at(source);
}

Records frmZak1::readDetail(JobSource source)
{
    m_detailRows[source].clear();
    if (m_shownDetail != source || !hasRecord())
        return {};
    std::vector<JobSourceRow>& rows = m_detailRows[source] = jobSourceRows(company, source, header[Zak1::zakazka]);
    // As the recalculation, the page leaves out a closed period's documents dated in the current one.
    std::erase_if(rows, [this](const JobSourceRow& row) { return row.closed && row.date >= dHrOd; });
    Records records;
    Id id = 0;
    for (const JobSourceRow& row : rows) {
        Record record(Zakview::table());
        record.set(idColumn, ++id)
            .setCut(Zakview::doklad, row.doklad) // a stock document's number may be longer than the column
            .set(Zakview::datum, row.date)
            .setCut(Zakview::kdo, row.partner) // the page shows the start of a longer name
            .set(Zakview::nazev, row.text)
            .set(Zakview::pocet, row.quantity)
            .set(Zakview::kcs, row.amount)
            .set(Zakview::id_doklad, row.document)
            .set(Zakview::id_radek, row.row)
            .set(Zakview::stara, row.closed);
        for (const auto& [name, value] : row.shown)
            if (const ColumnInfo* column = Zakview::table().find(name))
                record.setValue(column->column, value);
        records.push_back(std::move(record));
    }
    return records;
}

/// Each showing reads the rows again, so that those saved meanwhile on another workstation appear.
void frmZak1::showDetail(JobSource source)
{
    m_shownDetail = source;
    (source == JobSource::IssuedInvoice || source == JobSource::CashReceipt ? m_incomeDetail : m_costDetail) = source;
    detailRows(source).load(readDetail(source));
}

PeriodAmounts frmZak1::detailTotals(JobSource source, bool ofQuantities) const
{
    const auto found = m_detailRows.find(source);
    return found == m_detailRows.end() ? PeriodAmounts() : periodTotals(found->second, dHrOd, ofQuantities);
}

namespace {

/// The register that shows a source's documents, and whether one of them lies in its archive.
struct SourceWindow {
    JobSource source;
    const char* window;
    const char* archive;
    Column<Id> id;
};

const SourceWindow sourceWindows[] = {
    {JobSource::MaterialIssue, "SklVyd", "", Sklpoh::id},
    {JobSource::ServiceIssue, "SklVyd", "", Sklpoh::id},
    {JobSource::IssuedInvoice, "Poh1", "Poh1Archiv", Poh1::id},
    {JobSource::ReceivedInvoice, "Zav1", "", Zav1::id},
    {JobSource::CashExpenditure, "Poklad", "PokladArchiv", Poklad::id},
    {JobSource::CashReceipt, "Poklad", "PokladArchiv", Poklad::id},
    {JobSource::GeneralDocument, "Uct5", "Uct5Archiv", Uct5::id},
    {JobSource::Payroll, "Mzd6", "", Mzd6::id},
};

const SourceWindow* windowOf(std::optional<JobSource> source)
{
    for (const SourceWindow& each : sourceWindows)
        if (source == each.source)
            return &each;
    return nullptr;
}

} // namespace

bool frmZak1::hasSourceWindow() const
{
    return windowOf(m_shownDetail) != nullptr;
}

void frmZak1::synch()
{
    const SourceWindow* shown = windowOf(m_shownDetail);
    const Record* row = shown ? detailRows(shown->source).current() : nullptr;
    if (!row)
        return;
    const Filter document = shown->id == (*row)[Zakview::id_doklad];
    const Table& table = *document.table();
    const bool archived = table.has(field::archiv) && db.value(field::archiv, Query(document)).flag();
    oSession.SynchForm(archived && *shown->archive ? shown->archive : shown->window, document);
}

std::optional<Decimal> frmZak1::storedForDetail(JobSource source) const
{
    return heldForSource(header, source);
}

} // namespace kolt
