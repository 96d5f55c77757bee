#include "cash/book/validation.h"

#include "base/text.h"
#include "books/money/goods_rows.h"
#include "books/payments/payable_registers.h"
#include "books/vat/vat_document_type.h"
#include "cash/book/editor.h"
#include "schema/cash.h"
#include "schema/invoices.h"

namespace kolt {

bool validateCashDocument(frmPoklad& editor)
{
    const MoneyChecks checks = checkMoneyDocument(editor.document(), editor.checking());
    // A refused goods row's rate is shown on the page of the rows.
    if (checks.focus() && checks.focus()->table() == &Pokladrr::table()) {
        editor.view().showRows(editor.goodsRows);
        return false;
    }
    return editor.passes(checks);
}

} // namespace kolt
