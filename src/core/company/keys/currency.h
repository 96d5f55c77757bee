#pragma once

#include "company/setting.h"

namespace kolt {

/// The accounting currency, also known as `cVrkUctMena`.
KOLT_SETTING(UcetniMena, Code(3), Company, "CZK", "Účetní měna")
/// Coefficient from the accounting currency to the euro.
KOLT_SETTING(nVrkEuro, Number(9, 6), Company, 0, "Koeficient přepočtu účetní měny na EURO")

} // namespace kolt
