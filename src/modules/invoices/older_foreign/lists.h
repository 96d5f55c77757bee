#pragma once

namespace kolt {

class Catalogue;

/// The older registers of foreign issued invoices and issued advance invoices, which the current registers have taken
/// over: lists to look at and pick from, with their payments.
void addOlderForeignIssued(Catalogue& catalogue);

/// The same for the received invoices and received advance invoices.
void addOlderForeignReceived(Catalogue& catalogue);

} // namespace kolt
