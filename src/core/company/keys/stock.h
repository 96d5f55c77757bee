#pragma once

#include "company/setting.h"

namespace kolt {

/// How stock is valued.
enum class StockValuation { FixedPrices = 1, AveragePrices = 2, Fifo = 3 };

/// Stock valuation.
KOLT_SETTING(nVrkZpusobSkladu, Choice<StockValuation>, Company, StockValuation::AveragePrices,
             "Způsob vedení skladů (1 = pevné ceny, 2 = průměrné ceny, 3 = systém FIFO)")
/// Order of the write-off from a breakdown.
KOLT_SETTING(nVrkOdpisDleExp, Integer(1), Company, 1,
             "Způsob odepisování z rozpisu (1 = chronologicky, 2 = podle expirace)")
/// The older, logical form of the order of the write-off: by expiry dates.
KOLT_SETTING(lVrkOdpisDleExp, Flag, Company, false, "Odepisovat z rozpisu podle expirace")
/// Batches, expiry dates or locations are tracked.
KOLT_SETTING(lVrkSledujSarzi, Flag, Company, false, "Sledovat šarže, expirace nebo umístění na skladě")
/// The company keeps a single warehouse.
KOLT_SETTING(lVrkSklJedin, Flag, Company, false, "Jediný sklad")
/// Prices are hidden when goods are issued.
KOLT_SETTING(lVrkUtajeni, Flag, Company, false, "Utajení cen při výdeji")
/// A change of a row's item changes its price.
KOLT_SETTING(lVrkZmenaSklPol, Flag, Company, true, "Při změně položky automaticky měnit cenu")
/// Stock documents print only rows that are not zero.
KOLT_SETTING(lVrkTiskNenu, Flag, Company, false, "Tisknout pouze nenulové položky")
/// Warehouses have locations, negative stock and a valuation of their own.
KOLT_SETTING(lVrkNoveSklady, Flag, Company, false, "Rozšířené sklady (umístění, záporné stavy, vlastní oceňování)")
/// Rows name their own warehouse, so the header's may stay empty.
KOLT_SETTING(lVrkSklSD1, Flag, Company, false, "Sklad se uvádí v řádcích dokladu")
/// The list of surcharges and discounts shows only those valid now.
KOLT_SETTING(lVrkSklvalidpsd, Flag, Company, false, "Zobrazovat jen právě platné přirážky a slevy")

// A company that is no VAT payer needs the first two on and the third off.

/// The warehouse decides whether the prices of rows include VAT.
KOLT_SETTING(lVrkSklTypCeny, Flag, Company, true, "Typ ceny (s DPH nebo bez DPH) určuje sklad")
/// A stock card has the same VAT rate for purchase and sale.
KOLT_SETTING(lVrkSklShodDPH, Flag, Company, true, "Shodná sazba DPH pro nákup i prodej")
/// Repricing starts from prices without VAT.
KOLT_SETTING(lVrkPrecBezDPH, Flag, Company, false, "Přeceňovat z cen bez DPH")

} // namespace kolt
