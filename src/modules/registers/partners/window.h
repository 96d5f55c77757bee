#pragma once

namespace kolt {

class Catalogue;

/// The register of partners, with the lists and runs that belong to it.
void addPartners(Catalogue& catalogue);

} // namespace kolt
