#pragma once

namespace kolt {

class Database;

/// Counts each vehicle's business and private kilometres from the journeys of the travel log, and its final odometer
/// state from them and its start state.
void Ces2_1(Database& db);

} // namespace kolt
