#pragma once

#include "company/setting.h"

namespace kolt {

/// The company keeps tax records instead of full books.
KOLT_SETTING(lVrkDanEvid, Flag, Company, false, "Daňová evidence místo účetnictví")
/// Accounting edition: invoices without warehouses and jobs.
KOLT_SETTING(llParKoltUcto, Flag, Installation, false, "Účetní edice (faktury bez skladů a zakázek)")
/// Trade edition.
KOLT_SETTING(llParKoltObchod, Flag, Installation, false, "Obchodní edice")
/// Tax-records edition without stock.
KOLT_SETTING(llParUctEvid, Flag, Installation, false, "Edice daňové evidence bez skladů")
/// The product's name; "MZD" in it means the payroll product.
KOLT_SETTING(cNazevProduktu, Name(40), Installation, "Kolt", "Název produktu")

} // namespace kolt
