#pragma once

#include "company/setting.h"

// What the print of a received order shows, as it goes with an advance invoice's e-mail.

namespace kolt {

/// The company's header is printed.
KOLT_SETTING(lVrkObjHlaFirP, Flag, Company, true, "Přijatá objednávka: Tisk hlavičky firmy")
/// The address of the customer's contact that the order names is printed.
KOLT_SETTING(lVrkObjKonAdrP, Flag, Company, false, "Přijatá objednávka: Tisk kontaktní adresy")
/// The notes of the rows are printed.
KOLT_SETTING(lVrkObjPozPolP, Flag, Company, false, "Přijatá objednávka: Tisk poznámek u položek")
/// The note of the order is printed.
KOLT_SETTING(lVrkObjPozDoklP, Flag, Company, false, "Přijatá objednávka: Tisk poznámky dokladu")
/// The way of transport is printed.
KOLT_SETTING(lVrkObjDopNazP, Flag, Company, false, "Přijatá objednávka: Tisk názvu dopravy")
/// Who printed the order is named as its issuer.
KOLT_SETTING(lVrkObjUvaVystP, Flag, Company, false, "Přijatá objednávka: Uvádět vystavitele")
/// The discounts of the rows are printed.
KOLT_SETTING(lVrkObjTiskSlevyR, Flag, Company, false, "Přijatá objednávka: Tisk slev u položek")

} // namespace kolt
