#pragma once

#include "store/record.h"

#include <optional>

namespace kolt {

class Company;

/// Which state of last year's account is taken.
enum class SavedState { Closing = 1, Opening = 2, PreviousPeriod = 3 };

/// What the accounts file takes over from last year's.
struct OpeningUpdate {
    /// The opening balances are updated.
    bool lAktPoc = false;
    /// What they are taken from.
    SavedState nCoKonPoc = SavedState::Closing;
    bool costsAndRevenuesOpenAtZero = true;
    /// The saved file is of an old version, whose total turnovers hold the closing state.
    bool lOld = false;
    /// The account that takes what the opening balances differ by: the profit or loss.
    std::optional<QString> resultAccount;

    /// The previous period is updated.
    bool lAktMin = true;
    /// What it is taken from.
    SavedState nCoKonMin = SavedState::Closing;
    bool previousOnlyOfCostsAndRevenues = false;
};

/// Updates the accounts file from the records of last year's, all or nothing. Gives the number of accounts added.
int aktpoc(Company& company, const Records& saved, const OpeningUpdate& update);

} // namespace kolt
