#pragma once

namespace kolt {

class frmPoklad;

/// The checks of a cash document before its save. Each failing check warns, and the rest still run; the questions
/// come while nothing has failed. False when the document may not be saved as it is.
bool validateCashDocument(frmPoklad& editor);

} // namespace kolt
