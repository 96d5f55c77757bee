#include "cash/book/validation.h"

#include "base/text.h"
#include "books/money/goods_rows.h"
#include "books/payments/payable_registers.h"
#include "books/vat/vat_document_type.h"
#include "cash/book/editor.h"
#include "schema/cash.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

QString twoDecimals(const Decimal& amount)
{
    return amount.rounded(2).toString(2).replace(QChar('.'), QChar(','));
}

/// A rate that the day of supply does not have stops the save at once, on the page of the rows.
bool goodsRatesAllowed(frmPoklad& editor)
{
    const auto isAllowed = [&editor](const Record& row) { return hasAllowedRate(editor.document(), row); };
    if (std::ranges::all_of(editor.goodsRows.records, isAllowed))
        return true;
    editor.oMsg.Vystraha("Na řádku máte nepovolenou sazbu DPH!", QString());
    editor.view().showRows(editor.goodsRows);
    return false;
}

void checkGoodsTotal(frmPoklad& editor, MoneyChecks& checks)
{
    if (!checks.passed() || editor.goodsRows.isEmpty())
        return;
    const Decimal excess = editor.goodsTotals().document.total.abs() - editor.header[Poklad::castka].abs();
    if (excess >= 1)
        checks.confirm(QString("Součet řádků je větší než částka za doklad celkem. Rozdíl je %1.\r\nChcete pokračovat?")
                           .arg(twoDecimals(excess)),
                       false);
}

} // namespace

bool validateCashDocument(frmPoklad& editor)
{
    if (!goodsRatesAllowed(editor))
        return false;
    MoneyChecking checking = editor.checking();
    checking.rowChecks = [&editor](MoneyChecks& checks) { checkGoodsTotal(editor, checks); };
    return editor.passes(checkMoneyDocument(editor.document(), checking));
}

} // namespace kolt
