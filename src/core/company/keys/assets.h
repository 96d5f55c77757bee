#pragma once

#include "company/setting.h"

namespace kolt {

/// Which depreciation of fixed assets is posted.
KOLT_SETTING(nVrkTypOdpisu, Integer(1), Company, 1,
             "Jaké odpisy účtovat (1 = daňové, 2 = roční účetní, 3 = měsíční účetní)")
/// Chairman of the inventory committee.
KOLT_SETTING(cVrkPredInvKom, Memo, Company, "", "Předseda inventarizační komise")

} // namespace kolt
