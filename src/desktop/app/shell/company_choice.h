#pragma once

#include <QString>

#include <optional>

namespace kolt {

class Aplikace;

/// The list of companies, where they are also created, attached and moved. Gives the folder of the one chosen.
std::optional<QString> vyberfirmu(Aplikace& oApp);

} // namespace kolt
