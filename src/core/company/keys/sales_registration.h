#pragma once

#include "company/setting.h"

namespace kolt {

/// The company registers its sales with the tax authority.
KOLT_SETTING(lVrkEetEvid, Flag, Company, false, "EET: Evidovat tržby")
/// It does so in the simplified regime.
KOLT_SETTING(lVrkEetSimple, Flag, Company, false, "EET: Zjednodušený režim")
/// The company's premises designation.
KOLT_SETTING(iVrkEetProv, Integer(6), Company, 0, "EET: Označení provozovny")
/// The company's cash-device designation.
KOLT_SETTING(cVrkEetPokl, Code(20), Company, "", "EET: Označení pokladního zařízení")
/// Cash registers and document kinds may have designations of their own.
KOLT_SETTING(lVrkEetCust, Flag, Company, false, "EET: Vlastní označení u pokladen a druhů dokladů")

} // namespace kolt
