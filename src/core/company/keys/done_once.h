#pragma once

#include "company/setting.h"

namespace kolt {

// Offers and corrections that a company gets only once.

/// A business has been offered the re-mapping of its chart of accounts.
KOLT_SETTING(lVrkNavedOsn2016, Flag, Company, false, "Navedení osnovy na výkazy 2016 nabídnuto (podnikatelé)")
/// The same for a public-sector organisation.
KOLT_SETTING(lVrkNavedOsn16a, Flag, Company, false, "Navedení osnovy na výkazy 2016 nabídnuto (příspěvkové organizace)")
/// The same for a non-profit organisation with full statements.
KOLT_SETTING(lVrkNavedOsn16b, Flag, Company, false,
             "Navedení osnovy na výkazy 2016 nabídnuto (nevýdělečné, plný rozsah)")
/// The same for one with shortened statements.
KOLT_SETTING(lVrkNavedOsn16c, Flag, Company, false,
             "Navedení osnovy na výkazy 2016 nabídnuto (nevýdělečné, zkrácený rozsah)")
/// The variable symbols of bank statements have been corrected.
KOLT_SETTING(lVrkKorekceVS, Flag, Company, false, "Korekce variabilních symbolů v bankovních výpisech provedena")

/// The customer matching run has summed up the rows of every bank receipt on its header.
KOLT_SETTING(lVrksal_odb_ban, Flag, Company, false, "Saldokonto odběratelů: souhrn bankovních výpisů doplněn")
/// The same for the cash receipts.
KOLT_SETTING(lVrksal_odb_pok, Flag, Company, false, "Saldokonto odběratelů: souhrn pokladních dokladů doplněn")
/// The supplier matching run has summed up the rows of every bank expenditure on its header.
KOLT_SETTING(lVrksal_dod_ban, Flag, Company, false, "Saldokonto dodavatelů: souhrn bankovních výpisů doplněn")
/// The same for the cash expenditures.
KOLT_SETTING(lVrksal_dod_pok, Flag, Company, false, "Saldokonto dodavatelů: souhrn pokladních dokladů doplněn")

} // namespace kolt
