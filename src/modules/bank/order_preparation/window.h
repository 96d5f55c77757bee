#pragma once

namespace kolt {

class Catalogue;

/// The windows that turn marked payables and refunds into payment orders, one for each line of `orderSources()`.
void addOrderPreparation(Catalogue& catalogue);

} // namespace kolt
