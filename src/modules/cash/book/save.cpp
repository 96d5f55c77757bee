// The save of a cash document: its checks, its registered sale and what it remembers for the next one.

#include "books/sales/sale_amounts.h"
#include "books/stock/goods_receipts.h"
#include "cash/book/editor.h"
#include "cash/book/validation.h"
#include "schema/cash.h"

namespace kolt {

bool frmPoklad::validace()
{
    return MoneyEditor::validace() && validateCashDocument(*this);
}

bool frmPoklad::faze1_test()
{
    m_eet.prepare(header);
    return MoneyEditor::faze1_test();
}

void frmPoklad::faze0_zamkni(Locks& locks)
{
    MoneyEditor::faze0_zamkni(locks);
    lockGoodsReceipts(db, locks, items.records);
}

/// The sale is stored with the final number, before anything is paid with it. The goods receipts that the items
/// carry are paid by the document.
void frmPoklad::faze3_save()
{
    if (!ArchivData)
        m_eet.evidence(header, DejPomery2(document()));
    MoneyEditor::faze3_save();
    markReceiptsPaid(db, header, items.records);
}

void frmPoklad::faze6_inet(const Record& before)
{
    if (before.id() == 0)
        m_newDocuments.remember(header);
    m_eet.send(before, header, book.title, showingUser(oMsg));
}

} // namespace kolt
