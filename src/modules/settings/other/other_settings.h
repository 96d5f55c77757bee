#pragma once

namespace kolt {

class Aplikace;

/// The searchable list of the keys that no dialog looks after. A user without the right to change the company's
/// settings gets only their own.
void editOtherSettings(Aplikace& oApp);

} // namespace kolt
