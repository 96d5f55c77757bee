#pragma once

#include "documents/header/partner_block.h"
#include "invoices/issued/invoice.h"

namespace kolt {

/// What an invoice takes from its customer: address, terms, salesman and prices.
PartnerProfile customerProfile(Invoice& invoice);

/// Copies the partner's address into the invoice.
void dopln_z_cisico(Record& invoice, const Record& partner);

} // namespace kolt
