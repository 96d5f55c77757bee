#pragma once

#include "company/setting.h"

namespace kolt {

// What new documents and partners start with.

/// Constant symbol.
KOLT_SETTING(cVrkZakKonSym, Code(4), Company, "", "Základní konstantní symbol")
/// Payment form.
KOLT_SETTING(cVrkZakForUhr, Code(20), Company, "", "Základní forma úhrady")
/// Main warehouse.
KOLT_SETTING(cVrkZakSklad, Code(10), Company, "", "Hlavní sklad")
/// Main cash register.
KOLT_SETTING(cVrkZakPoklad, Code(3), Company, "", "Hlavní pokladna")
/// Goods group.
KOLT_SETTING(cVrkZakSkuZbo, Code(10), Company, "", "Základní skupina zboží")
/// Days until an invoice is due.
KOLT_SETTING(nVrkSplatDnu, Integer(2), Company, 14, "Základní doba splatnosti faktur (dnů)")
/// Price group of a new partner, plus one.
KOLT_SETTING(nvrkcs_default, Integer(1), Company, 1, "Cenová skupina nové organizace (1 až 7 = skupina 0 až 6)")
/// Partners that have a registration number get a customer number too.
KOLT_SETTING(lVrkGenZakCis, Flag, Company, false, "Generovat zákaznické číslo i pro odběratele & dodavatele mající IČ")
/// Job numbers do not come from document kinds.
KOLT_SETTING(lVrkZakNotDruh, Flag, Company, false, "Nečíslovat zakázky podle druhů dokladů")

} // namespace kolt
