#pragma once

#include "company/setting.h"

namespace kolt {

// What an administrator allows a user. The lists are codes separated by commas. company/restrictions.h reads them;
// a new key also goes into its `restrictionKeys()`, which keeps users from changing it themselves.

/// What a list of codes means.
enum class Restriction { None = 1, OnlyListed = 2, ExceptListed = 3 };

/// The restriction to cash registers.
KOLT_SETTING(nVrkPokladny, Choice<Restriction>, User, Restriction::None,
             "Přístup do pokladen (1 = všechny, 2 = jen uvedené, 3 = kromě uvedených)")
/// Its cash registers.
KOLT_SETTING(cVrkPokladny, Memo, User, "", "Seznam pokladen")
/// The restriction of stock issues to warehouses.
KOLT_SETTING(nVrkSkladyV, Choice<Restriction>, User, Restriction::None,
             "Výdej ze skladů (1 = všechny, 2 = jen uvedené, 3 = kromě uvedených)")
/// Its warehouses.
KOLT_SETTING(cVrkSkladyV, Memo, User, "", "Seznam skladů pro výdej")
/// The kinds allowed for cash receipts; all when empty.
KOLT_SETTING(cVrkPokladP, Memo, User, "", "Povolené druhy příjmových pokladních dokladů (prázdné = všechny)")
/// The kinds allowed for cash expenditures; all when empty.
KOLT_SETTING(cVrkPokladV, Memo, User, "", "Povolené druhy výdajových pokladních dokladů (prázdné = všechny)")
/// The restriction to kinds of invoices in receivables.
KOLT_SETTING(nVrkPoh1, Choice<Restriction>, User, Restriction::None,
             "Druhy faktur v pohledávkách (1 = všechny, 2 = jen uvedené, 3 = kromě uvedených)")
/// Its kinds.
KOLT_SETTING(cVrkPoh1V, Memo, User, "", "Seznam druhů faktur v pohledávkách")
/// The restriction to kinds of invoices in invoicing.
KOLT_SETTING(nVrkFak1, Choice<Restriction>, User, Restriction::None,
             "Druhy faktur ve fakturaci (1 = všechny, 2 = jen uvedené, 3 = kromě uvedených)")
/// Its kinds.
KOLT_SETTING(cVrkFak1V, Memo, User, "", "Seznam druhů faktur ve fakturaci")
/// The user may edit the prices, discounts and totals of stock rows.
KOLT_SETTING(lVrkSklUprRadCen, Flag, User, true, "Smí měnit ceny a slevy v řádcích ze skladu")

} // namespace kolt
