#include "payables/module.h"

#include "payables/other/window.h"

namespace kolt {

void addPayablesModule(Catalogue& catalogue)
{
    for (const auto& [side, menu] :
         {std::pair{&otherReceivables(), Menu::Receivables}, {&otherPayables(), Menu::Payables}}) {
        const QString window = side->payable.window;
        const QString area = rightsAreaOf(side->payable);
        catalogue.addRegister(window, otherDebtsLayout, std::cref(*side), false);
        catalogue.addRegister(window + "Archiv", otherDebtsLayout, std::cref(*side), true);
        catalogue.addMenuEntry({menu, side->payable.name, window, area});
        catalogue.addMenuEntry({menu, side->payable.name, window + "Archiv", area, {}, {}, "Archiv"});
    }
}

} // namespace kolt
