#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's outgoing mail and its types of correspondence.

namespace kolt::predecessor {

/// After a closing none is taken.
Loader outgoingMail();
/// Keeps its own types where the predecessor has no table of them.
Loader correspondenceTypes();

} // namespace kolt::predecessor
