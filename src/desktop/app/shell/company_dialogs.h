#pragma once

#include "company/company_list.h"

#include <optional>

namespace kolt {

class Aplikace;

// Each does its work on OK, and stays open with the entries when that fails.

std::optional<ListedCompany> askNewCompany(Aplikace& oApp);
/// What "Připojit…" brought: a company now on the list, or the folder of a file that its company has left, which is
/// not listed and can only be looked into.
struct AttachedCompany {
    ListedCompany listed;
    bool hasMoved = false;
};
std::optional<AttachedCompany> askCompanyToAttach(Aplikace& oApp);
void askMoveToServer(Aplikace& oApp, const QString& folder);

} // namespace kolt
