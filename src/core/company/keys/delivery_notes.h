#pragma once

#include "company/setting.h"

namespace kolt {

/// Print layout of delivery notes.
KOLT_SETTING(nVrkTiskDodl, Integer(1), Company, 2,
             "Způsob tisku dodacích listů (1 = úsporný, 2 = základní, 3 = včetně cen, 4 = včetně DPH u položek)")
/// The issue note is printed with the delivery note.
KOLT_SETTING(lVrkTiskIvy, Flag, Company, false, "Tisknout dodací list i výdejku")
/// The company's header is printed.
KOLT_SETTING(lVrkHlava, Flag, Company, true, "Dodací list: Tisk hlavičky firmy")
/// The notes of the rows are printed.
KOLT_SETTING(lVrkTiskPozn, Flag, Company, false, "Dodací list: Tisknout poznámky u položek")
/// Who issued the document is printed.
KOLT_SETTING(lVrkTiskKdo, Flag, Company, true, "Dodací list: Tisknout na doklad vystavitele")
/// Code of the own bank account that is printed.
KOLT_SETTING(cVrkBankUct, Code(3), Company, "", "Dodací list: Bankovní účet")
/// Which of the five sets of texts is printed.
KOLT_SETTING(nVrkTypTextDL, Integer(1), Company, 1, "Dodací list: Typ textu (1 až 5)")

// Each set has three header lines (Zah) and five footer lines (Spo), named by the line and then the set.

KOLT_SETTING(cVrkDLZah1_1, Name(80), Company, "", "Záhlaví dodacího listu, typ 1, 1. řádek")
KOLT_SETTING(cVrkDLZah2_1, Name(80), Company, "", "Záhlaví dodacího listu, typ 1, 2. řádek")
KOLT_SETTING(cVrkDLZah3_1, Name(80), Company, "", "Záhlaví dodacího listu, typ 1, 3. řádek")
KOLT_SETTING(cVrkDLSpo1_1, Name(80), Company, "", "Pata dodacího listu, typ 1, 1. řádek")
KOLT_SETTING(cVrkDLSpo2_1, Name(80), Company, "", "Pata dodacího listu, typ 1, 2. řádek")
KOLT_SETTING(cVrkDLSpo3_1, Name(80), Company, "", "Pata dodacího listu, typ 1, 3. řádek")
KOLT_SETTING(cVrkDLSpo4_1, Name(80), Company, "", "Pata dodacího listu, typ 1, 4. řádek")
KOLT_SETTING(cVrkDLSpo5_1, Name(80), Company, "", "Pata dodacího listu, typ 1, 5. řádek")

KOLT_SETTING(cVrkDLZah1_2, Name(80), Company, "", "Záhlaví dodacího listu, typ 2, 1. řádek")
KOLT_SETTING(cVrkDLZah2_2, Name(80), Company, "", "Záhlaví dodacího listu, typ 2, 2. řádek")
KOLT_SETTING(cVrkDLZah3_2, Name(80), Company, "", "Záhlaví dodacího listu, typ 2, 3. řádek")
KOLT_SETTING(cVrkDLSpo1_2, Name(80), Company, "", "Pata dodacího listu, typ 2, 1. řádek")
KOLT_SETTING(cVrkDLSpo2_2, Name(80), Company, "", "Pata dodacího listu, typ 2, 2. řádek")
KOLT_SETTING(cVrkDLSpo3_2, Name(80), Company, "", "Pata dodacího listu, typ 2, 3. řádek")
KOLT_SETTING(cVrkDLSpo4_2, Name(80), Company, "", "Pata dodacího listu, typ 2, 4. řádek")
KOLT_SETTING(cVrkDLSpo5_2, Name(80), Company, "", "Pata dodacího listu, typ 2, 5. řádek")

KOLT_SETTING(cVrkDLZah1_3, Name(80), Company, "", "Záhlaví dodacího listu, typ 3, 1. řádek")
KOLT_SETTING(cVrkDLZah2_3, Name(80), Company, "", "Záhlaví dodacího listu, typ 3, 2. řádek")
KOLT_SETTING(cVrkDLZah3_3, Name(80), Company, "", "Záhlaví dodacího listu, typ 3, 3. řádek")
KOLT_SETTING(cVrkDLSpo1_3, Name(80), Company, "", "Pata dodacího listu, typ 3, 1. řádek")
KOLT_SETTING(cVrkDLSpo2_3, Name(80), Company, "", "Pata dodacího listu, typ 3, 2. řádek")
KOLT_SETTING(cVrkDLSpo3_3, Name(80), Company, "", "Pata dodacího listu, typ 3, 3. řádek")
KOLT_SETTING(cVrkDLSpo4_3, Name(80), Company, "", "Pata dodacího listu, typ 3, 4. řádek")
KOLT_SETTING(cVrkDLSpo5_3, Name(80), Company, "", "Pata dodacího listu, typ 3, 5. řádek")

KOLT_SETTING(cVrkDLZah1_4, Name(80), Company, "", "Záhlaví dodacího listu, typ 4, 1. řádek")
KOLT_SETTING(cVrkDLZah2_4, Name(80), Company, "", "Záhlaví dodacího listu, typ 4, 2. řádek")
KOLT_SETTING(cVrkDLZah3_4, Name(80), Company, "", "Záhlaví dodacího listu, typ 4, 3. řádek")
KOLT_SETTING(cVrkDLSpo1_4, Name(80), Company, "", "Pata dodacího listu, typ 4, 1. řádek")
KOLT_SETTING(cVrkDLSpo2_4, Name(80), Company, "", "Pata dodacího listu, typ 4, 2. řádek")
KOLT_SETTING(cVrkDLSpo3_4, Name(80), Company, "", "Pata dodacího listu, typ 4, 3. řádek")
KOLT_SETTING(cVrkDLSpo4_4, Name(80), Company, "", "Pata dodacího listu, typ 4, 4. řádek")
KOLT_SETTING(cVrkDLSpo5_4, Name(80), Company, "", "Pata dodacího listu, typ 4, 5. řádek")

KOLT_SETTING(cVrkDLZah1_5, Name(80), Company, "", "Záhlaví dodacího listu, typ 5, 1. řádek")
KOLT_SETTING(cVrkDLZah2_5, Name(80), Company, "", "Záhlaví dodacího listu, typ 5, 2. řádek")
KOLT_SETTING(cVrkDLZah3_5, Name(80), Company, "", "Záhlaví dodacího listu, typ 5, 3. řádek")
KOLT_SETTING(cVrkDLSpo1_5, Name(80), Company, "", "Pata dodacího listu, typ 5, 1. řádek")
KOLT_SETTING(cVrkDLSpo2_5, Name(80), Company, "", "Pata dodacího listu, typ 5, 2. řádek")
KOLT_SETTING(cVrkDLSpo3_5, Name(80), Company, "", "Pata dodacího listu, typ 5, 3. řádek")
KOLT_SETTING(cVrkDLSpo4_5, Name(80), Company, "", "Pata dodacího listu, typ 5, 4. řádek")
KOLT_SETTING(cVrkDLSpo5_5, Name(80), Company, "", "Pata dodacího listu, typ 5, 5. řádek")

} // namespace kolt
