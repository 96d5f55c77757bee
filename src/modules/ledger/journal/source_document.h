#pragma once

namespace kolt {

class frmhlav;

/// Opens the register that posted the editor's current journal document, on the document that was posted.
void showSourceDocument(frmhlav& journal);

} // namespace kolt
