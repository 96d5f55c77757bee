#pragma once

namespace kolt {

class Catalogue;

/// The payment orders at home and abroad, and the windows that prepare them.
void addPaymentOrders(Catalogue& catalogue);

} // namespace kolt
