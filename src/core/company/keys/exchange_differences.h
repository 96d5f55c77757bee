#pragma once

#include "company/setting.h"

// How each case of exchange-rate differences is posted: the document kind (Dr), the debit account (Md) and the
// credit account (D) of its journal document. The company keeps them as the predecessor did; the take-over copies
// them from the predecessor's table of them.

namespace kolt {

/// The posting of an exchange-rate gain on an issued invoice.
KOLT_SETTING(cVrkKuVysZisDr, Code(3), Company, "", "Kurzové rozdíly, vydané faktury, zisk: druh dokladu")
KOLT_SETTING(cVrkKuVysZisMd, Code(6), Company, "", "Kurzové rozdíly, vydané faktury, zisk: účet MD")
KOLT_SETTING(cVrkKuVysZisD, Code(6), Company, "", "Kurzové rozdíly, vydané faktury, zisk: účet D")
/// The posting of an exchange-rate loss on an issued invoice.
KOLT_SETTING(cVrkKuVysZtrDr, Code(3), Company, "", "Kurzové rozdíly, vydané faktury, ztráta: druh dokladu")
KOLT_SETTING(cVrkKuVysZtrMd, Code(6), Company, "", "Kurzové rozdíly, vydané faktury, ztráta: účet MD")
KOLT_SETTING(cVrkKuVysZtrD, Code(6), Company, "", "Kurzové rozdíly, vydané faktury, ztráta: účet D")
/// The posting of an exchange-rate gain on a received invoice.
KOLT_SETTING(cVrkKuPriZisDr, Code(3), Company, "", "Kurzové rozdíly, přijaté faktury, zisk: druh dokladu")
KOLT_SETTING(cVrkKuPriZisMd, Code(6), Company, "", "Kurzové rozdíly, přijaté faktury, zisk: účet MD")
KOLT_SETTING(cVrkKuPriZisD, Code(6), Company, "", "Kurzové rozdíly, přijaté faktury, zisk: účet D")
/// The posting of an exchange-rate loss on a received invoice.
KOLT_SETTING(cVrkKuPriZtrDr, Code(3), Company, "", "Kurzové rozdíly, přijaté faktury, ztráta: druh dokladu")
KOLT_SETTING(cVrkKuPriZtrMd, Code(6), Company, "", "Kurzové rozdíly, přijaté faktury, ztráta: účet MD")
KOLT_SETTING(cVrkKuPriZtrD, Code(6), Company, "", "Kurzové rozdíly, přijaté faktury, ztráta: účet D")
/// The posting of a gain of the foreign cash at the balance-sheet day.
KOLT_SETTING(cVrkRoPokZisDr, Code(3), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, zisk: druh dokladu")
KOLT_SETTING(cVrkRoPokZisMd, Code(6), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, zisk: účet MD")
KOLT_SETTING(cVrkRoPokZisD, Code(6), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, zisk: účet D")
/// The posting of a loss of the foreign cash at the balance-sheet day.
KOLT_SETTING(cVrkRoPokZtrDr, Code(3), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, ztráta: druh dokladu")
KOLT_SETTING(cVrkRoPokZtrMd, Code(6), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, ztráta: účet MD")
KOLT_SETTING(cVrkRoPokZtrD, Code(6), Company, "", "Kurzové rozdíly, pokladna k rozvahovému dni, ztráta: účet D")
/// The posting of payables at the balance-sheet day: the passive case.
KOLT_SETTING(cVrkRoZavPasDr, Code(3), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, pasivní: druh dokladu")
KOLT_SETTING(cVrkRoZavPasMd, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, pasivní: účet MD")
KOLT_SETTING(cVrkRoZavPasD, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, pasivní: účet D")
/// The posting of payables at the balance-sheet day: the active case.
KOLT_SETTING(cVrkRoZavAktDr, Code(3), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, aktivní: druh dokladu")
KOLT_SETTING(cVrkRoZavAktMd, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, aktivní: účet MD")
KOLT_SETTING(cVrkRoZavAktD, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, aktivní: účet D")
/// The posting of payables at the balance-sheet day: the reserve case.
KOLT_SETTING(cVrkRoZavRezDr, Code(3), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, rezerva: druh dokladu")
KOLT_SETTING(cVrkRoZavRezMd, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, rezerva: účet MD")
KOLT_SETTING(cVrkRoZavRezD, Code(6), Company, "", "Kurzové rozdíly, závazky k rozvahovému dni, rezerva: účet D")
/// The posting of receivables at the balance-sheet day: the passive case.
KOLT_SETTING(cVrkRoPohPasDr, Code(3), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, pasivní: druh dokladu")
KOLT_SETTING(cVrkRoPohPasMd, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, pasivní: účet MD")
KOLT_SETTING(cVrkRoPohPasD, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, pasivní: účet D")
/// The posting of receivables at the balance-sheet day: the active case.
KOLT_SETTING(cVrkRoPohAktDr, Code(3), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, aktivní: druh dokladu")
KOLT_SETTING(cVrkRoPohAktMd, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, aktivní: účet MD")
KOLT_SETTING(cVrkRoPohAktD, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, aktivní: účet D")
/// The posting of receivables at the balance-sheet day: the reserve case.
KOLT_SETTING(cVrkRoPohRezDr, Code(3), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, rezerva: druh dokladu")
KOLT_SETTING(cVrkRoPohRezMd, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, rezerva: účet MD")
KOLT_SETTING(cVrkRoPohRezD, Code(6), Company, "", "Kurzové rozdíly, pohledávky k rozvahovému dni, rezerva: účet D")
/// The posting of a gain of the foreign bank accounts at the balance-sheet day.
KOLT_SETTING(cVrkRoBanZisDr, Code(3), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, zisk: druh dokladu")
KOLT_SETTING(cVrkRoBanZisMd, Code(6), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, zisk: účet MD")
KOLT_SETTING(cVrkRoBanZisD, Code(6), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, zisk: účet D")
/// The posting of a loss of the foreign bank accounts at the balance-sheet day.
KOLT_SETTING(cVrkRoBanZtrDr, Code(3), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, ztráta: druh dokladu")
KOLT_SETTING(cVrkRoBanZtrMd, Code(6), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, ztráta: účet MD")
KOLT_SETTING(cVrkRoBanZtrD, Code(6), Company, "", "Kurzové rozdíly, banka k rozvahovému dni, ztráta: účet D")

} // namespace kolt
