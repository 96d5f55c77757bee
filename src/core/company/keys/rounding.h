#pragma once

#include "company/setting.h"

namespace kolt {

/// The step to which a tax or a total is rounded.
enum class RoundTo { Hellers = 1, Tenths = 2, Halves = 3, Crowns = 4 };

/// Rounding of VAT.
/// Amounts converted from a foreign currency are rounded.
KOLT_SETTING(lVrkZaokrZahr, Flag, Company, false, "Zaokrouhlovat částky přepočtené z cizí měny")
KOLT_SETTING(nVrkZaokrDph, Choice<RoundTo>, Company, RoundTo::Hellers,
             "Zaokrouhlení DPH (1 = haléře, 2 = desetníky, 3 = padesátníky, 4 = koruny)")
/// Rounding of the total of an invoice in the accounting currency.
KOLT_SETTING(nVrkZaokrFakVyd, Choice<RoundTo>, Company, RoundTo::Hellers,
             "Zaokrouhlení vydaných faktur (1 = haléře, 2 = desetníky, 3 = padesátníky, 4 = koruny)")
/// Rounding of the total of such an invoice when it is paid in cash.
KOLT_SETTING(nVrkZaokrFakVydVH, Choice<RoundTo>, Company, RoundTo::Crowns,
             "Zaokrouhlení vydaných faktur placených hotově (1 = haléře, 2 = desetníky, 3 = padesátníky, 4 = koruny)")
/// Rounding of the total of an invoice in a foreign currency.
KOLT_SETTING(nVrkZaokrZahVyd, Choice<RoundTo>, Company, RoundTo::Hellers,
             "Zaokrouhlení vydaných faktur v cizí měně (1 = setiny, 2 = desetiny, 3 = poloviny, 4 = celé jednotky)")
/// Rounding of the total of a cash receipt.
KOLT_SETTING(nVrkZaokrPokVyd, Choice<RoundTo>, Company, RoundTo::Crowns,
             "Zaokrouhlení příjmových pokladních dokladů (1 = haléře, 2 = desetníky, 3 = padesátníky, 4 = koruny)")
/// The rounding difference is spread over the VAT rates by their weight.
KOLT_SETTING(lVrkZaokrRozdil, Flag, Company, false, "Rozpočítat rozdíl ze zaokrouhlení do sazeb DPH")
/// The taxes of the VAT breakdown are rounded.
KOLT_SETTING(lVrkZaokrDph, Flag, Company, false, "Zaokrouhlovat daň v rozpisu DPH")
/// VAT bases are rounded.
KOLT_SETTING(lVrkZaokrZakl, Flag, Company, false, "Zaokrouhlovat základy DPH")

} // namespace kolt
