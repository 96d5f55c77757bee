#pragma once

#include "app/register/frmhlav.h"
#include "books/currency.h"
#include "ui/field.h"

namespace kolt {

/// How a register's currency and exchange rate behave.
struct CurrencyProfile {
    /// The day whose listed rate applies.
    std::function<Date()> rateDate;
    /// Runs when the currency or the rate has changed.
    std::function<void()> changed;
    /// The title of the warning about a missing rate.
    QString title;
    /// Which of the listed rates applies; the foreign-exchange one when none is given.
    std::function<RateKind()> rateKind = {};
    /// Whether the listed rate is to replace the one that the document has.
    QString rateQuestion = "Přejete si načíst kurz z Kurzovního lístku?";
    /// A new currency at the rate that the document had leaves its amounts alone: `changed` follows a new rate only.
    bool recomputesForNewRateOnly = false;
    /// The question is put for each new currency, also where the listed rate is the one that the document has.
    bool asksForSameRate = false;
};

inline constexpr auto missingRateWarning = "Není uveden kurz!";

/// The currencies of the rate list, the accounting one first.
Options currencyOptions(Company& company);

/// The header's `mena`. It offers the listed rate, and fills an empty own bank account.
Field currencyField(frmhlav& editor, const CurrencyProfile& profile);
/// The header's `kurz`, open for a foreign currency only. F4 takes the listed rate.
Field rateField(frmhlav& editor, const CurrencyProfile& profile);

/// The rates that the rate list offers for the header's currency, of the profile's kind. Choosing one asks whether it
/// is to replace the rate.
Field offeredRatesField(frmhlav& editor, const CurrencyProfile& profile);

/// After a change of the rate's day: asks, and takes that day's listed rate. False when the rate has stayed.
bool offerListedRate(frmhlav& editor, Date date);
/// The same without asking.
bool takeListedRate(frmhlav& editor, Date date);

} // namespace kolt
