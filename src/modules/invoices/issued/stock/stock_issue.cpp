#include "invoices/issued/stock/stock_issue.h"

#include "books/stock/issue_note.h"
#include "company/keys/invoicing.h"
#include "invoices/issued/stock/packaging.h"

namespace kolt {
namespace {

const char* const packagingTitle = "Automatický výpočet obalů a PHE";

} // namespace

bool StockIssue::offerPackaging()
{
    const Id id = m_invoice.header.id();
    if (!m_invoice.isNew() || m_packaged == id || isFromDeliveryNotes(m_invoice.type()) || !JsouObaly(m_invoice) ||
        !m_invoice.oMsg.lAnoNe("Přejete si provést automaticky výpočet obalů a PHE k zadanému zboží?", true,
                               packagingTitle))
        return true;
    m_packaged = id;
    return !addPackaging("Překontrolujte a upravte počet obalů a PHE a znovu proveďte uložení!");
}

void StockIssue::buton3()
{
    if (m_invoice.isNew() && isFromDeliveryNotes(m_invoice.type()))
        m_invoice.oMsg.Info("Obaly nelze přidat. Faktura má vazbu na dotaženou výdejku!", {}, 2000);
    else if (JsouObaly(m_invoice))
        addPackaging("Překontrolujte a upravte počet obalů a PHE!");
}

bool StockIssue::addPackaging(const QString& advice)
{
    const bool added = DejObaly(m_invoice);
    m_invoice.oMsg.Vystraha(added ? advice : "Nebyly přidány žádné obaly.", packagingTitle);
    return added;
}

void StockIssue::buton8()
{
    Database& db = m_invoice.db;
    if (!m_invoice.company.oUPrava.Muzu_tam("Skl3", level::edit))
        throw Refusal("Vaše přístupová práva nepovolují generovat výdejky!", "Fakturace");
    const Id id = m_invoice.header.id();
    Locks locks(db);
    locks.record(m_invoice.profile.header(), id, "Faktura");
    const Records rows = db.rowsOf(m_invoice.profile.rows, id);
    const auto isDue = [](const Record& row) { return row[field::vydejka].isEmpty() && !row[field::pocet].isZero(); };
    if (std::ranges::none_of(rows, isDue))
        return m_invoice.oMsg.Info("Nic ke generování.", m_invoice.profile.title);

    const bool issued = issueStored(db.get(m_invoice.profile.header(), id), rows, locks);
    locks.release();
    m_invoice.editor.reload();
    m_invoice.oMsg.Info(issued ? QString("Výdejka č. %1 byla vygenerována. ").arg(m_invoice.header[field::dodlist])
                               : "Výdejku nelze vygenerovat.",
                        m_invoice.profile.title);
}

bool StockIssue::issueStored(Record invoice, Records rows, Locks& locks)
{
    Database& db = m_invoice.db;
    Records sources = db.rowsOf(*m_invoice.profile.sources, invoice.id());
    const auto [storedInvoice, storedRows, storedSources] = std::tuple(invoice, rows, sources);
    requireCards(db, rows, m_invoice.profile.title);
    const Records linkedRows = rows;

    Records unkept;
    IssueNote note({m_invoice.company, m_invoice.profile, invoice, rows, unkept, sources, unkept, unkept});
    if (invoice[field::dodlist].isEmpty())
        note.startNew(false);
    else if (!note.continueOwn())
        return false;
    note.lock(locks);

    Transaction transaction(db);
    note.genvydejku();
    if (rows == linkedRows)
        return false;
    db.update(storedInvoice, invoice);
    db.writeRows(storedRows, rows);
    db.writeRows(storedSources, sources);
    transaction.commit();
    return true;
}

} // namespace kolt
