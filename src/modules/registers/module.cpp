#include "registers/module.h"

#include "registers/lists/lists.h"
#include "registers/partners/window.h"
#include "schema/code_lists.h"
#include "schema/currencies.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/references.h"

namespace kolt {

void addRegistersModule(Catalogue& catalogue)
{
    addPartners(catalogue);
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
    add("CisDokl", {.table = &Cisdokl::table(),
                    .area = "CisZakl",
                    .pickerCaption = "Vyhledejte druh dokladu:",
                    .key = Cisdokl::druh});
    add("CisRady", {.table = &Cisrady::table(),
                    .area = "CisZakl",
                    .pickerCaption = "Vyhledejte číselnou řadu:",
                    .key = Cisrady::cisrada});
    add("CisMj", {.table = &Cismj::table(), .area = "CisObch", .key = Cismj::mer_jed});
    add("CisSkl1",
        {.table = &Cisskl::table(), .area = "CisObch", .pickerCaption = "Vyhledejte sklad:", .key = Cisskl::sklad});
    addCodeList(catalogue, "CisSklUm",
                {.table = &Cissklum::table(),
                 .area = "CisObch",
                 .pickerCaption = "Vyhledejte umístění:",
                 .key = Cissklum::umisteni});
    add("Perzon", {.table = &Perzon::table(),
                   .area = "CisMzd",
                   .pickerCaption = "Vyhledejte pracovníka:",
                   .key = Perzon::oscislo});
    add("CisZemi",
        {.table = &Ciszemi::table(), .area = "CisZakl", .pickerCaption = "Vyhledejte stát:", .key = Ciszemi::kod2});
    add("CisPsc",
        {.table = &Cispsc::table(), .area = "CisZakl", .pickerCaption = "Vyhledejte místo:", .key = Cispsc::misto});
    add("CisPDP", {.table = &Cispdp::table(), .area = "CisEkon", .key = Cispdp::kod});
    add("CisFu", {.table = &Cisfu::table(),
                  .area = "CisEkon",
                  .pickerCaption = "Vyhledejte finanční úřad:",
                  .key = Cisfu::finurad});
    add("CisSaz", {.table = &Cissaz::table(),
                   .area = "CisObch",
                   .pickerCaption = "Vyhledejte položku sazebníku:",
                   .key = Cissaz::jkpov});
}

} // namespace kolt
