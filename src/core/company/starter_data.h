#pragma once

namespace kolt {

class Company;

/// Fills a new company so that it can issue, post and collect an invoice at once.
/// The edition and the VAT status are already in its settings.
void addStarterData(Company& company);

/// Gives a company made before a fixed list existed the records of that list, as a new company gets them: the
/// education levels. Where another workstation is filling them at the same moment, it leaves them to it.
void completeFixedLists(Company& company);

} // namespace kolt
