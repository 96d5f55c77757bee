#pragma once

namespace kolt {

class Aplikace;

/// One turn of the main loop: offers the companies until a user has logged in to one, and opens it.
/// When they decline, the main window closes, which ends the program.
void enterCompany(Aplikace& oApp);

/// Closes the open company, asking about unsaved edits, and offers the companies again.
void leaveCompany(Aplikace& oApp);

} // namespace kolt
