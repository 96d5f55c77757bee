#pragma once

#include "base/date.h"
#include "books/document/field_refusals.h"

// The checks of a fixed-asset card before its save, in the words that its window shows. The window runs them among its
// notices; a transfer import runs them on every incoming card, and refuses the package while one fails.

namespace kolt {

/// An extraordinary group on a card put into use outside the days that the law gives for it.
inline const QString extraordinaryDateRefusal =
    "Není-li Datum uvedení v rozmezí 1.1.2020 do 31.12.2023, případně od 1.1.2009 až 30.6.2010, anebo od 1.1.2024 až "
    "31.12.2028, pak nelze uplatnit mimořádnou odpisovou skupinu!";
/// An extraordinary group on an improved card.
inline const QString extraordinaryRevaluedRefusal = "Je-li zhodnocení, nelze uplatnit mimořádnou odpisovou skupinu!";

/// "K1" or "K2" begins the code of an extraordinary group.
bool isExtraordinaryGroup(const QString& code);
/// Whether an extraordinary group may be applied to an asset put into use on that day.
bool mayBeExtraordinary(Date inUse);
/// The tax depreciation may equal the accounting one for a group beginning with N or a small long-term asset.
bool mayEqualTaxAndAccounting(const Record& card);

/// The card's inventory number and name. Whether another card has the number is for the window or the import to say.
FieldRefusals refusedAssetLabel(const Record& card);
/// The reinvestment deduction against the acquisition date, the extraordinary group against the dates of putting
/// into use and of an improvement, and tax depreciation equal to the accounting one.
FieldRefusals refusedAssetDepreciation(const Record& card);

} // namespace kolt
