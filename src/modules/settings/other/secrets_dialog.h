#pragma once

namespace kolt {

class Aplikace;

/// Lets the user enter or forget the passwords of the mail account, the SMS gateway and certificates.
void editSecrets(Aplikace& oApp);

} // namespace kolt
