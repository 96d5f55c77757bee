#pragma once

namespace kolt {

class Catalogue;

/// The window of customs declarations and of their archive, with their menu entries.
void addCustomsDeclarations(Catalogue& catalogue);

} // namespace kolt
