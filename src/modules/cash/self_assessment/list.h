#pragma once

namespace kolt {

class Catalogue;

/// The VAT that the company assessed itself, which the cash book's documents write: a list to look at.
void addSelfAssessments(Catalogue& catalogue);

} // namespace kolt
