#include "payables/module.h"

#include "payables/other/window.h"

namespace kolt {

void addPayablesModule(Catalogue& catalogue)
{
    addOtherDebts(catalogue);
}

} // namespace kolt
