#pragma once

#include <QString>

#include <vector>

namespace kolt {

struct Installation;

struct ListedCompany {
    QString folder; ///< what tells one company from another
    QString name;
    QString ico; ///< registration number

    bool operator==(const ListedCompany&) const = default;
};

/// The companies that this installation knows, by name in Czech order.
std::vector<ListedCompany> listedCompanies(const Installation& installation);
/// Adds the company, or renews the entry of its folder.
void putOnList(const Installation& installation, const ListedCompany& company);
/// The company's data stay where they are.
void takeOffList(const Installation& installation, const QString& folder);

} // namespace kolt
