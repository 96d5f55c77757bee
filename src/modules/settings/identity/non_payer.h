#pragma once

#include "company/company.h"

namespace kolt {

/// What has to change in a company that is no VAT payer. The user agrees first, and it is written with the settings.
class NonPayerChanges {
public:
    /// Asks about each change. Nothing when the user refuses one that cannot be done without.
    static std::optional<NonPayerChanges> neplatceok(Company& company, const Settings& working);

    void write(Database& db) const;

private:
    bool m_warehouses = false;
    bool m_tills = false;
    bool m_priceGroups = false;
    bool m_cards = false;
};

} // namespace kolt
