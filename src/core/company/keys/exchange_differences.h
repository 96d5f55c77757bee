#pragma once

#include "company/setting.h"

// How each case of exchange-rate differences is posted: the document kind (Dr), the debit account (Md) and the
// credit account (D) of its journal document. The company keeps them as the predecessor did; the take-over copies
// them from the predecessor's table of them.

namespace kolt {

/// The posting of an exchange-rate gain on an issued invoice.
KOLT_POSTING_SETTINGS(cVrkKuVysZis, Company, "Kurzové rozdíly, vydané faktury, zisk")
/// The posting of an exchange-rate loss on an issued invoice.
KOLT_POSTING_SETTINGS(cVrkKuVysZtr, Company, "Kurzové rozdíly, vydané faktury, ztráta")
/// The posting of an exchange-rate gain on a received invoice.
KOLT_POSTING_SETTINGS(cVrkKuPriZis, Company, "Kurzové rozdíly, přijaté faktury, zisk")
/// The posting of an exchange-rate loss on a received invoice.
KOLT_POSTING_SETTINGS(cVrkKuPriZtr, Company, "Kurzové rozdíly, přijaté faktury, ztráta")
/// The posting of a gain of the foreign cash at the balance-sheet day.
KOLT_POSTING_SETTINGS(cVrkRoPokZis, Company, "Kurzové rozdíly, pokladna k rozvahovému dni, zisk")
/// The posting of a loss of the foreign cash at the balance-sheet day.
KOLT_POSTING_SETTINGS(cVrkRoPokZtr, Company, "Kurzové rozdíly, pokladna k rozvahovému dni, ztráta")
/// The posting of payables at the balance-sheet day: the passive case.
KOLT_POSTING_SETTINGS(cVrkRoZavPas, Company, "Kurzové rozdíly, závazky k rozvahovému dni, pasivní")
/// The posting of payables at the balance-sheet day: the active case.
KOLT_POSTING_SETTINGS(cVrkRoZavAkt, Company, "Kurzové rozdíly, závazky k rozvahovému dni, aktivní")
/// The posting of payables at the balance-sheet day: the reserve case.
KOLT_POSTING_SETTINGS(cVrkRoZavRez, Company, "Kurzové rozdíly, závazky k rozvahovému dni, rezerva")
/// The posting of receivables at the balance-sheet day: the passive case.
KOLT_POSTING_SETTINGS(cVrkRoPohPas, Company, "Kurzové rozdíly, pohledávky k rozvahovému dni, pasivní")
/// The posting of receivables at the balance-sheet day: the active case.
KOLT_POSTING_SETTINGS(cVrkRoPohAkt, Company, "Kurzové rozdíly, pohledávky k rozvahovému dni, aktivní")
/// The posting of receivables at the balance-sheet day: the reserve case.
KOLT_POSTING_SETTINGS(cVrkRoPohRez, Company, "Kurzové rozdíly, pohledávky k rozvahovému dni, rezerva")
/// The posting of a gain of the foreign bank accounts at the balance-sheet day.
KOLT_POSTING_SETTINGS(cVrkRoBanZis, Company, "Kurzové rozdíly, banka k rozvahovému dni, zisk")
/// The posting of a loss of the foreign bank accounts at the balance-sheet day.
KOLT_POSTING_SETTINGS(cVrkRoBanZtr, Company, "Kurzové rozdíly, banka k rozvahovému dni, ztráta")

} // namespace kolt
