/*
 * Adds packaging rows to an invoice and issues the stock note of a stored one. Packaging has two
 * entries, the offer made during a save and the button, and both end in addPackaging, which
 * reports whether rows were added. The note is written under locks, after which the editor is
 * reloaded to show it.
 */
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
    // The question stands last, so it is put only when everything before it leaves packaging to be
    // offered. A No returns true without recording the invoice, so the next save attempt asks
    // again.
    if (!m_invoice.isNew() || m_packaged == id || isFromDeliveryNotes(m_invoice.type()) || !JsouObaly(m_invoice) ||
        !m_invoice.oMsg.lAnoNe("Přejete si provést automaticky výpočet obalů a PHE k zadanému zboží?", true,
                               packagingTitle))
        return true;
    // Recorded before the rows are added: the repeated save that the advice calls for then passes
    // without a second question.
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
    if (!m_invoice.company.oUPrava.Muzu_tam("Skl3", level::edit))
        throw Refusal("Vaše přístupová práva nepovolují generovat výdejky!", "Fakturace");
    Locks locks(m_invoice.db);
    const StoredIssue issued = writeStoredIssue(m_invoice.company, m_invoice.profile, m_invoice.header.id(), locks,
                                                showingUser(m_invoice.oMsg));
    if (issued == StoredIssue::NothingDue)
        return m_invoice.oMsg.Info("Nic ke generování.", m_invoice.profile.title);
    locks.release();
    // The reload comes before the message, which reads the number of the new note from the header.
    m_invoice.editor.reload();
    m_invoice.oMsg.Info(issued == StoredIssue::Issued
                            ? QString("Výdejka č. %1 byla vygenerována. ").arg(m_invoice.header[field::dodlist])
                            : "Výdejku nelze vygenerovat.",
                        m_invoice.profile.title);
}

} // namespace kolt
