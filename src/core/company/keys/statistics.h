#pragma once

#include "company/setting.h"

namespace kolt {

/// Code of the legal form.
KOLT_SETTING(cVrkSuPForma, Code(3), Company, "", "Kód právní formy organizace (dle číselníku ČSÚ)")
/// Name of the legal form.
KOLT_SETTING(cVrkSuPFormaNaz, Memo, Company, "", "Název právní formy organizace")
/// Code of the first main activity.
KOLT_SETTING(cVrkSuOkec1, Code(10), Company, "", "OKEČ (CZ-NACE) hlavní činnosti")
/// Text of the first main activity.
KOLT_SETTING(cVrkSuHlCin1, Memo, Company, "", "Hlavní (převažující) obor činnosti")
/// Code of the second main activity.
KOLT_SETTING(cVrkSuOkec2, Code(10), Company, "", "OKEČ (CZ-NACE) druhé činnosti")
/// Text of the second main activity.
KOLT_SETTING(cVrkSuHlCin2, Memo, Company, "", "Druhý obor činnosti")
/// District code.
KOLT_SETTING(cVrkSuNuts, Code(6), Company, "", "Území podle NUTS (dle číselníku ČSÚ)")
/// Who owns the company.
KOLT_SETTING(cVrkSuFinKont, Code(1), Company, "",
             "Kód finanční kontroly (1 = stát, 2 = soukromé vlastnictví, 3 = většinový podíl státu, 4 = většinový "
             "soukromý podíl)")
/// The act that governs pay.
KOLT_SETTING(cVrkSuZakonOdm, Code(1), Company, "", "Zákon, kterým se řídí odměňování (M = o mzdě, P = o platu)")
/// Whether there is a collective agreement.
KOLT_SETTING(cVrkSuKolSml, Code(1), Company, "", "Existence kolektivní smlouvy (A = existuje, N = neexistuje)")

} // namespace kolt
