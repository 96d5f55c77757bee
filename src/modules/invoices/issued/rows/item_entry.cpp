/*
 * Turns a code, name or warehouse typed into the current row into a stock card, or into an item of
 * the small price list when cenikovamala() holds. The handlers check with looksUp and TestSklad,
 * then search, and open the picker when the search finds nothing usable. The result goes to
 * dejdata, which fills or clears the row and recomputes the invoice. A refused warehouse throws
 * before dejdata is reached.
 */
#include "invoices/issued/rows/item_entry.h"

#include "books/invoice/row_prices.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/stock.h"
#include "company/restrictions.h"
#include "invoices/issued/rows/sets.h"
#include "schema/code_lists.h"
#include "schema/stock.h"

namespace kolt {

bool ItemEntry::looksUp() const
{
    const Record* current = m_invoice.rows.current();
    if (!current || m_invoice.textova() || (m_invoice.company[llParKoltUcto] && !m_invoice.cenikovamala()))
        return false;
    // A Text row does not look for items, except one whose id is in m_awaiting.
    return (*current)[field::typ] != TypKarty::Text || m_awaiting.contains(current->id());
}

void ItemEntry::codeChanged()
{
    if (!looksUp() || row()[field::material].isEmpty())
        return;
    TestSklad();
    const auto item = findByCode(true);
    // An empty choice goes to dejdata too, which may clear the row. In pick an empty choice leaves
    // the row as it was.
    dejdata(item ? item : choose(source().key, row()[field::material]));
}

void ItemEntry::nameChanged()
{
    if (!looksUp() || row()[field::nazev].isEmpty())
        return;
    TestSklad();
    const auto item = find(nameColumn(), row()[field::nazev]);
    dejdata(item && !(*item)[Cenik::nenabizet] ? item : choose(nameColumn(), row()[field::nazev]));
}

void ItemEntry::warehouseChanged()
{
    // Checked ahead of looksUp, so a forbidden warehouse is refused even on a row that looks up no
    // item.
    TestSklad();
    if (!looksUp() || row()[field::material].isEmpty())
        return;
    // With false a card that is no longer offered is accepted as well, so changing the warehouse
    // of such a row does not force the user into the picker.
    const auto item = findByCode(false);
    dejdata(item ? item : choose(source().key, row()[field::material]));
}

void ItemEntry::pick(const QString& code)
{
    if (!looksUp())
        return;
    if (const auto item = choose(source().key, code))
        dejdata(item);
}

CodeSource ItemEntry::source() const
{
    const Record& header = m_invoice.header;
    Company& company = m_invoice.company;
    const bool inCurrency = header[field::radkycizi] && m_invoice.isForeign() && !m_invoice.lCMzCZK;
    if (m_invoice.cenikovamala()) {
        CodeSource items = priceListItems();
        items.details = PriceWanted{"", header[field::lsdph], inCurrency};
        return items;
    }
    // With lVrkSklSD1 the picker lists the cards of every allowed warehouse, even if the row names
    // one. Otherwise a named warehouse narrows the list to itself.
    const bool anyWarehouse = company[lVrkSklSD1] || row()[field::sklad].isEmpty();
    CodeSource cards = stockCards(anyWarehouse ? allowedWarehouses(company).filter(Sklkarta::sklad)
                                               : Sklkarta::sklad == row()[field::sklad]);
    cards.details = PriceWanted{DejCenSku(company, header), header[field::lsdph], inCurrency};
    return cards;
}

Column<QString> ItemEntry::nameColumn() const
{
    return m_invoice.cenikovamala() ? Cenik::nazevz : Sklkarta::nazev;
}

/// In the row's warehouse if it has one; an item that is still offered comes first.
std::optional<Record> ItemEntry::find(const Column<QString>& column, const QString& text) const
{
    if (m_invoice.cenikovamala())
        return m_invoice.db.first(Query(column == text).orderBy(Cenik::nenabizet));
    const QString warehouse = row()[field::sklad];
    const Filter where = warehouse.isEmpty() ? allowedWarehouses(m_invoice.company).filter(Sklkarta::sklad)
                                             : Sklkarta::sklad == warehouse;
    return m_invoice.db.first(Query(column == text && where).orderBy(Sklkarta::nenabizet));
}

std::optional<Record> ItemEntry::findByCode(bool offeredOnly) const
{
    const bool listed = m_invoice.cenikovamala();
    // The code column is tried before ean. With offeredOnly a hit that is no longer offered does
    // not end the search: the same text is then tried as ean.
    for (const auto& column : {listed ? Cenik::oznaceni : Sklkarta::oznaceni, listed ? Cenik::ean : Sklkarta::ean})
        if (auto item = find(column, row()[field::material]); item && !(offeredOnly && (*item)[Cenik::nenabizet]))
            return item;
    return std::nullopt;
}

std::optional<Record> ItemEntry::choose(const Column<QString>& by, const QString& start) const
{
    CodeSource items = source();
    // Replaces the key set by source(), so the picker starts on the column that the user typed
    // into.
    items.key = by;
    return pickRecord(m_invoice.editor.oApp, items, start);
}

/// Refuses a warehouse that does not exist or that the user may not issue from.
void ItemEntry::TestSklad() const
{
    const QString warehouse = row()[field::sklad];
    if (m_invoice.cVolanoZ == OpenedFrom::Receivables || warehouse.isEmpty())
        return;
    // Existence is tested before permission, so an unknown warehouse gets its own message and is
    // not reported as a forbidden one.
    if (!m_invoice.db.exists(Cisskl::sklad == warehouse))
        throw Refusal(QString("Sklad %1 není v Seznamu skladů!").arg(warehouse));
    refuseForbiddenWarehouse(m_invoice.company, warehouse);
}

void refuseForbiddenWarehouse(const Company& company, const QString& warehouse)
{
    if (!allowedWarehouses(company).allows(warehouse))
        throw Refusal(QString("Ze skladu %1 nemáte právo vydávat!").arg(warehouse));
}

/// Fills the current row from the item. Without one, a row that the invoice would issue from stock is cleared.
void ItemEntry::dejdata(const std::optional<Record>& item)
{
    Record& header = m_invoice.header;
    // These references belong to the card the row held before. Choosing the same card again keeps
    // them, and the ids are compared before takeItem fills the row.
    if (!item || item->id() != row()[field::idkarta])
        row().clear({field::objednavka, field::objodber, field::vydejka, field::fakzal});
    if (item) {
        takeItem(m_invoice.company, header, row(), *item, m_invoice.lCMzCZK);
        if (!m_invoice.cenikovamala()) {
            // Once a row comes from another warehouse, the header can no longer name one for the
            // whole invoice.
            if (m_invoice.company[lVrkSklSD1] && row()[field::sklad] != header[field::sklad])
                header.set(field::sklad, "");
            DejDataSlozeneKarty(m_invoice, *item);
        }
        m_invoice.editor.focus(field::pocet, m_invoice.rows);
    } else if (m_invoice.company[lVrkOdpDleFak] && row()[field::typ] != TypKarty::Sluzba) {
        // The row's id is remembered after the clearing, so the next code or name typed into it is
        // looked up even if the row is of type Text. Rows that miss this branch keep what was
        // typed.
        clearItem(header, row());
        await(row().id());
    }
    m_invoice.VypFaktur();
}

} // namespace kolt
