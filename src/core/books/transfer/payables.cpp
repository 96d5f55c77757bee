#include "schema/payables.h"
#include "books/transfer/registers.h"

namespace kolt::transfers {

Transfer receivedAdvanceInvoices()
{
    return {.table = Zav3::table(),
            .prihr_code = 21,
            .key = {Zav3::doklad},
            .rows = {{Zav3p::table(), Presence::Payments}}};
}

} // namespace kolt::transfers
