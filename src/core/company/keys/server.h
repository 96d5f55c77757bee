#pragma once

#include "company/setting.h"

namespace kolt {

// The database server of the last company that this installation created, attached or moved, offered for the next.

/// Its address.
KOLT_SETTING(lastServerHost, Code(200), Installation, "", "Adresa posledního databázového serveru")
/// Its port.
KOLT_SETTING(lastServerPort, Integer(5), Installation, 5432, "Port posledního databázového serveru")
/// The server role that logged in to it.
KOLT_SETTING(lastServerUser, Code(63), Installation, "", "Uživatel posledního databázového serveru")
/// The user has been told that without a keychain the server's password is asked for at each start.
KOLT_SETTING(toldPasswordNotKept, Flag, Installation, false, "Sděleno, že heslo k serveru nelze uchovat")

} // namespace kolt
