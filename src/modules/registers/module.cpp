#include "registers/module.h"

#include "registers/lists/lists.h"
#include "schema/currencies.h"
#include "schema/jobs.h"
#include "schema/references.h"

namespace kolt {

void addRegistersModule(Catalogue& catalogue)
{
    const auto add = [&](const QString& name, const CodeList& list) {
        addCodeList(catalogue, name, list);
        catalogue.addMenuEntry({Menu::Lists, list.table->caption(), name, list.area});
    };
    add("CisStred", cisstred());
    add("CisAkt", {.table = &Cisakt::table(), .area = "CisEkon", .key = Cisakt::aktivita});
    add("Kurzy", {.table = &Kurzy::table(), .area = "CisEkon", .key = Kurzy::mena, .rows = &Kurzyr::table()});
    add("Zak1", {.table = &Zak1::table(),
                 .area = "Zak",
                 .pickerCaption = "Vyhledejte zakázku:",
                 .key = Zak1::zakazka,
                 .transferable = true});
}

} // namespace kolt
