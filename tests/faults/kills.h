#pragma once

#include <QtGlobal>

namespace kolt {

/// How many times a kill test kills: KOLT_KILLS asks for the long run, and CI kills `fewest` times.
inline int kills(int fewest)
{
    const int asked = qEnvironmentVariableIntValue("KOLT_KILLS");
    return asked > 0 ? asked : fewest;
}

} // namespace kolt
