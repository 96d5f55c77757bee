#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's outgoing mail, its types of correspondence and its workers' tasks.

namespace kolt::predecessor {

/// After a closing none is taken.
Loader outgoingMail();
/// Keeps its own types where the predecessor has no table of them.
Loader correspondenceTypes();
/// After a closing only the tasks still open.
Loader tasks();

} // namespace kolt::predecessor
