#include "app/pickers/payments.h"

#include "books/payments/payable_registers.h"

namespace kolt {

Prenosy paidDocumentPicker(const PayableRegister& payable, const PaidDocuments& wanted)
{
    Filter filter;
    if (!wanted.ico.isEmpty())
        filter = payable.ico == wanted.ico;
    if (wanted.unpaidOnly)
        filter = filter && !Filter(field::zaplaceno);
    if (!wanted.mena.isEmpty() && payable.documents.has(field::mena))
        filter = filter && field::mena == wanted.mena;
    if (!wanted.homeMena.isEmpty() && payable.documents.has(field::mena))
        filter = filter && field::mena != wanted.homeMena && field::mena != QString();
    if (payable.documents.has(field::zrusena))
        filter = filter && !Filter(field::zrusena);
    return {payable.window, wanted.variabil, field::variabil, filter, {}};
}

} // namespace kolt
