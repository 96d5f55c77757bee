#pragma once

#include "company/setting.h"

namespace kolt {

/// The past days whose purchases decide a customer's dealer category.
KOLT_SETTING(nVrkKatDny, Integer(3), Company, 365, "Dealerské kategorie: Podle odběru za posledních dní")

// Six bands: the category's code, and the lower and the upper bound of the amount purchased.

KOLT_SETTING(cVrkKatDe1, Code(3), Company, "DE1", "Dealerské kategorie, 1. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd1, Money, Company, 0, "Dealerské kategorie, 1. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo1, Money, Company, 0, "Dealerské kategorie, 1. řádek: Odběr do")

KOLT_SETTING(cVrkKatDe2, Code(3), Company, "DE2", "Dealerské kategorie, 2. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd2, Money, Company, 0, "Dealerské kategorie, 2. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo2, Money, Company, 0, "Dealerské kategorie, 2. řádek: Odběr do")

KOLT_SETTING(cVrkKatDe3, Code(3), Company, "DE3", "Dealerské kategorie, 3. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd3, Money, Company, 0, "Dealerské kategorie, 3. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo3, Money, Company, 0, "Dealerské kategorie, 3. řádek: Odběr do")

KOLT_SETTING(cVrkKatDe4, Code(3), Company, "DE4", "Dealerské kategorie, 4. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd4, Money, Company, 0, "Dealerské kategorie, 4. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo4, Money, Company, 0, "Dealerské kategorie, 4. řádek: Odběr do")

KOLT_SETTING(cVrkKatDe5, Code(3), Company, "DE5", "Dealerské kategorie, 5. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd5, Money, Company, 0, "Dealerské kategorie, 5. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo5, Money, Company, 0, "Dealerské kategorie, 5. řádek: Odběr do")

KOLT_SETTING(cVrkKatDe6, Code(3), Company, "DE6", "Dealerské kategorie, 6. řádek: Kategorie (DE1 až DE6)")
KOLT_SETTING(nVrkKatOd6, Money, Company, 0, "Dealerské kategorie, 6. řádek: Odběr od")
KOLT_SETTING(nVrkKatDo6, Money, Company, 0, "Dealerské kategorie, 6. řádek: Odběr do")

} // namespace kolt
