#pragma once

#include "platform/registers/vies.h"
#include "store/record.h"

// The checks that a user starts for one partner. Each shows its result, or why there is none.

namespace kolt {

class Aplikace;

/// Whether a VAT number begins with two letters.
bool hasCountryPrefix(const QString& dic);
bool isCzechVatNumber(const QString& dic);

/// The check of a document's VAT number: a Czech one in the register of VAT payers, whose answer is stored with the
/// partner, and any other in VIES.
void checkVatNumber(Aplikace& oApp, const QString& dic);

/// What a partner's record holds of the last check of his reliability. `notRegistered` is the line for a non-payer.
QString reliabilityReport(const Record& partner, const QString& notRegistered);

/// The holder of a valid number, for showViesTrader() or a question of the caller's. Otherwise the user has been told.
std::optional<ViesTrader> findInVies(Aplikace& oApp, const QString& dic);
void showViesTrader(Aplikace& oApp, const QString& dic, const ViesTrader& trader);

/// How a check tells an internet that may not be used or is not reached.
enum class Offline { AsFailure, AsUnavailable };

/// The answer of the insolvency register, which is not stored; nothing when the query failed.
std::optional<bool> askInsolvency(Aplikace& oApp, const QString& ico, Offline offline = Offline::AsFailure);
/// The same, and the answer is stored with the partner.
void checkInsolvency(Aplikace& oApp, const QString& ico);

} // namespace kolt
