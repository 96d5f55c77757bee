// The rules of the goods rows. The page binds them; see goods_rows_page.cpp.

#include "books/money/goods_rows.h"
#include "books/vat/vat_types.h"
#include "cash/book/editor.h"
#include "company/keys/identity.h"
#include "schema/cash.h"

#include <QScopedValueRollback>

namespace kolt {

void frmPoklad::pridefRow(Rows& rows, Record& row)
{
    MoneyEditor::pridefRow(rows, row);
    if (&rows != &goodsRows)
        return;
    // A row may come from this branch's warehouse, so the document goes over to it.
    header.set(Poklad::pobocka, company[nVrkPobocka]);
    completeGoodsRow(document(), goodsRows.records, row, items.isEmpty() ? 0 : items.current()->id());
    row.set(Pokladrr::typ, lTextRadek ? 0 : 1);
    if (lTextRadek)
        row.clear({Pokladrr::dan});
}

bool frmPoklad::pridejv(Rows& rows)
{
    if (&rows == &items || &rows == &goodsRows) {
        // A notice that goes away by itself: the user has only pressed a key too many.
        const auto notice = [this](const QString& text) { return oMsg.Info(text, {}, 2000), false; };
        if (isInLockedVatReturn(stored()[Poklad::uskut]))
            return notice("Řádek nelze přidat! Doklad byl zahrnut do přiznání DPH!");
        if (jeveet())
            return notice("Řádek nelze přidat! Doklad byl předán do EET!");
    }
    return MoneyEditor::pridejv(rows);
}

bool frmPoklad::vymazv(Rows& rows)
{
    if (jeveet() && (&rows == &items || &rows == &goodsRows))
        throw Refusal("Řádek nelze vymazat! Doklad byl předán do EET!", book.title);
    return MoneyEditor::vymazv(rows);
}

void frmPoklad::textrow()
{
    const QScopedValueRollback text(lTextRadek, true);
    if (pridejv(goodsRows))
        focus(Pokladrr::nazev, goodsRows);
}

bool frmPoklad::allows(Tool tool) const
{
    return MoneyEditor::allows(tool) && (tool != Tool::textrow || view().rowsOfPage() == &goodsRows);
}

const Totals& frmPoklad::goodsTotals()
{
    std::pair<Records, Record> from{goodsRows.records, header};
    if (!m_goodsTotals || m_goodsTotals->first != from)
        m_goodsTotals.emplace(from, goodsRowsTotals(document(), goodsRows.records));
    return m_goodsTotals->second;
}

void frmPoklad::goodsAmountChanged(const AnyColumn& column)
{
    kolt::goodsAmountChanged(document(), *goodsRows.current(), column);
}

bool frmPoklad::goodsRateChanged()
{
    if (hasAllowedRate(document(), *goodsRows.current()))
        return true;
    oMsg.Vystraha("Na řádku máte nepovolenou sazbu DPH!", book.title);
    return false;
}

} // namespace kolt
