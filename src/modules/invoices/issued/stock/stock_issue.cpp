#include "invoices/issued/stock/stock_issue.h"

#include "company/keys/invoicing.h"
#include "invoices/issued/stock/packaging.h"
#include "schema/stock.h"

namespace kolt {
namespace {

const char* const packagingTitle = "Automatický výpočet obalů a PHE";

/// Links the rows not issued yet to their cards, and refuses those that have none.
void requireCards(Database& db, Records& rows, const QString& title)
{
    QStringList missing;
    for (Record& row : rows) {
        if (!row[field::vydejka].isEmpty() || row[field::typ] == TypKarty::Text)
            continue;
        const auto card = db.first(Sklkarta::sklad == row[field::sklad] && Sklkarta::oznaceni == row[field::material]);
        if (!card)
            missing << row[field::material];
        else if (row[field::idkarta] == 0)
            row.set(field::idkarta, card->id());
    }
    if (!missing.isEmpty())
        throw Refusal(
            QString(missing.size() == 1 ? "Položka %1 není na skladové kartě." : "Položky %1 nejsou na skladové kartě.")
                .arg(missing.join(", ")),
            title);
}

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

bool StockIssue::isDue() const
{
    const TypFa type = m_invoice.type();
    const bool fromNotes = type == TypFa::DleDodacihoListu || type == TypFa::DleViceDodacichListu;
    if (!m_invoice.profile.issuesStock || !m_invoice.company[lVrkOdpDleFak] ||
        !(issuesStock(type) || fromNotes || type == TypFa::DleObjednavky))
        return false;
    const auto isNewQuantity = [this](const Record& row) {
        return !row[field::pocet].isZero() && row[field::typ] != TypKarty::Text &&
               !findById(m_invoice.rows.stored, row.id());
    };
    const auto isNote = [](const Record& source) { return !source[Poh1z::dl_zbozi].isEmpty(); };
    return std::ranges::any_of(m_invoice.rows.records, isNewQuantity) &&
           (m_invoice.isNew() ? !fromNotes : std::ranges::any_of(m_invoice.sources.records, isNote));
}

void StockIssue::prepare(Locks& locks)
{
    m_note.reset();
    if (!isDue())
        return;
    IssueNote note(m_invoice.company, m_invoice.header, m_invoice.rows.records, m_invoice.sources.records);
    if (m_invoice.isNew())
        note.startNew(true);
    else if (!note.continueOwn())
        return;
    note.lock(locks);
    m_note.emplace(note);
}

void StockIssue::write()
{
    if (m_note)
        m_note->genvydejku();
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
    Records sources = db.rowsOf(Poh1z::table(), invoice.id());
    const auto [storedInvoice, storedRows, storedSources] = std::tuple(invoice, rows, sources);
    requireCards(db, rows, m_invoice.profile.title);
    const Records linkedRows = rows;

    IssueNote note(m_invoice.company, invoice, rows, sources);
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
