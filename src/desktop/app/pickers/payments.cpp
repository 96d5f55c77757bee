#include "app/pickers/payments.h"

#include "books/payments/payable_registers.h"

namespace kolt {

namespace {

/// An issued advance invoice of another customer may be what the money pays, so the customer only leads to his own.
bool partnerOnlyLeads(const PayableRegister& payable)
{
    return payable.sparevid == PairingCode::Advance && payable.isReceivable();
}

/// A payment opens on what is still to pay of what was typed: the partner's first, where one is given.
std::vector<Filter> stillToPay(const PayableRegister& payable, const PaidDocuments& wanted)
{
    if (payable.sparevid != PairingCode::Advance)
        return {};
    const Filter unpaid = !Filter(field::zaplaceno);
    const bool partnerLeads = partnerOnlyLeads(payable) && !wanted.ico.isEmpty();
    if (!wanted.variabil.isEmpty())
        return partnerLeads ? std::vector{payable.ico == wanted.ico && unpaid, unpaid} : std::vector{unpaid};
    if (partnerLeads)
        return {payable.ico == wanted.ico && unpaid, payable.ico == wanted.ico};
    return {}; // with nothing typed the list opens on its first record
}

} // namespace

Prenosy paidDocumentPicker(const PayableRegister& payable, const PaidDocuments& wanted)
{
    Filter filter;
    if (!wanted.ico.isEmpty() && !partnerOnlyLeads(payable))
        filter = payable.ico == wanted.ico;
    if (wanted.unpaidOnly)
        filter = filter && !Filter(field::zaplaceno);
    if (!wanted.mena.isEmpty() && payable.documents.has(field::mena))
        filter = filter && field::mena == wanted.mena;
    if (!wanted.homeMena.isEmpty() && payable.documents.has(field::mena))
        filter = filter && field::mena != wanted.homeMena && field::mena != QString();
    if (payable.documents.has(field::zrusena) && !wanted.cancelledToo)
        filter = filter && !Filter(field::zrusena);
    Prenosy picker{payable.window, wanted.variabil, field::variabil, filter, {}};
    picker.preferred = stillToPay(payable, wanted);
    picker.standsPastTheEnd = true;
    return picker;
}

} // namespace kolt
