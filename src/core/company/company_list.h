#pragma once

#include <optional>

#include <QString>

#include <vector>

namespace kolt {

struct Installation;

struct ListedCompany {
    QString folder; ///< what tells one company from another
    QString name;
    QString ico; ///< registration number
    /// The edition of its books: tax records or full books; unknown for an entry that an older list kept.
    std::optional<bool> taxRecords = std::nullopt;

    bool operator==(const ListedCompany&) const = default;
};

/// The companies that this installation knows, in the order in which they came onto the list.
std::vector<ListedCompany> listedCompanies(const Installation& installation);
/// Adds the company at the end, or renews the entry of its folder where it stands.
void putOnList(const Installation& installation, const ListedCompany& company);
/// The company's data stay where they are.
void takeOffList(const Installation& installation, const QString& folder);

} // namespace kolt
