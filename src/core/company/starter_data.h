#pragma once

namespace kolt {

class Company;

/// Fills a new company so that it can issue, post and collect an invoice at once.
/// The edition and the VAT status are already in its settings.
void addStarterData(Company& company);

} // namespace kolt
