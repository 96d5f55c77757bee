#include "payables/module.h"

#include "payables/advances/window.h"

namespace kolt {

void addPayablesModule(Catalogue& catalogue)
{
    addReceivedAdvances(catalogue);
}

} // namespace kolt
