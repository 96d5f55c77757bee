#pragma once

#include "company/company_list.h"

#include <optional>

namespace kolt {

class Aplikace;

// Each does its work on OK, and stays open with the entries when that fails.

std::optional<ListedCompany> askNewCompany(Aplikace& oApp);
std::optional<ListedCompany> askCompanyToAttach(Aplikace& oApp);
void askMoveToServer(Aplikace& oApp, const QString& folder);

} // namespace kolt
