/*
 * Enters the registers of this module in the catalogue and in the menu "Číselníky".
 * addRegistersModule() makes one ListsMenu for the menu itself and one for each submenu, and their
 * add() overloads register a window and its menu entry under the same name. Windows without a menu
 * entry go to the catalogue directly.
 */
#include "registers/module.h"

#include "company/keys/public_sector.h"
#include "registers/discounts/editor.h"
#include "registers/kinds/pages.h"
#include "registers/kinds/validation.h"
#include "registers/lists/lists.h"
#include "registers/lists/tax_offices.h"
#include "registers/lists/warehouses.h"
#include "registers/partners/window.h"
#include "registers/series/editor.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

/// Adds windows to the catalogue and to one submenu of "Číselníky", or to that menu itself.
struct ListsMenu {
    // For lists that a CodeList describes in full: the caption comes from its table and the area
    // from the list itself, so neither is repeated at the call.
    void add(const QString& name, const CodeList& list, std::function<bool(const Company&)> offered = {}) const
    {
        addCodeList(catalogue, name, list);
        catalogue.addMenuEntry({Menu::Lists, list.table->caption(), name, list.area, {}, offered, group});
    }

    // For editors with a class or layout of their own. Editor is deduced from a layout function
    // that is passed, as with kindsLayout. A default argument takes no part in deduction, so a
    // call without a layout must name the class, as add<TaxOfficeEditor> does.
    template <class Editor>
    void add(
        const QString& name, const QString& caption, const QString& area,
        RegisterLayout (*layOut)(Editor&) = [](Editor& editor) { return codeListLayout(editor); }) const
    {
        catalogue.addRegister(name, layOut);
        catalogue.addMenuEntry({Menu::Lists, caption, name, area, {}, {}, group});
    }

    // Held by reference, so each ListsMenu is a light helper that writes straight into the
    // caller's catalogue.
    Catalogue& catalogue;
    QString group;
};

} // namespace

void addRegistersModule(Catalogue& catalogue)
{
    addPartners(catalogue);

    // With no group given the string is empty, which puts the entries into the menu itself.
    const ListsMenu top{catalogue};
    top.add("CisDokl", "Dokladová řada", "CisZakl", kindsLayout);
    top.add("CisRady", "Číselné řady", "CisZakl", seriesLayout);
    top.add("Kurzy", currencyList());
    top.add("CisStred", cisstred());
    top.add("CisAkt", activityList());
    // A command rather than a window: it runs on the current company and gets no menu entry here.
    catalogue.addCommand("CisDok_1", {"CisZakl", level::read, [](Aplikace& oApp) { CisDok_1(oApp.company()); }});

    const ListsMenu general{catalogue, "Základní"};
    general.add("CisPsc", cispsc());
    general.add("CisZemi", countryList());
    general.add("CisPobo", branchList());
    general.add("Perzon", employeeList());
    general.add("CisVzdel", educationLevelList());

    const ListsMenu money{catalogue, "Platby a daně"};
    money.add("CisUhr", cisuhr());
    money.add("CisKs", cisks());
    money.add("CisPterm", cispterm());
    money.add<TaxOfficeEditor>("CisFu", "Seznam finančních úřadů", "CisEkon");
    money.add("CisPDP", reverseChargeList());
    money.add("CisSazEU", euRateList());
    // The entry carries a condition and is offered only to companies with lVrkPovolitPap set.
    money.add("PapZmeny", changeTypeList(), [](const Company& company) { return company[lVrkPovolitPap]; });

    const ListsMenu trade{catalogue, "Obchod a sklady"};
    trade.add("CisSkl", "Seznam skladů", "CisObch", warehousesLayout);
    trade.add("CisZbo", ciszbo());
    trade.add("CisMj", cismj());
    trade.add("CisCsk", ciscsk());
    trade.add<frmCisSlev>("CisSlev", "Přirážky a slevy (dokladové)", "CisObch");
    trade.add("CisDopr", transportList());
    trade.add("CisGrup", partnerGroupList());
    trade.add("CisStit", labelList());
    trade.add("CisSaz", cissaz());
    trade.add("CisInMj", intrastatList(Cisinmj::table()));
    trade.add("CisInZp", intrastatList(Cisinzp::table()));
    trade.add("SklInv", stocktakingList());
    // A second name for the warehouses, with the same layout. Neither this one nor the picker of
    // locations below gets a menu entry.
    catalogue.addRegister("CisSkl1", warehousesLayout);
    addCodeList(catalogue, "CisSklUm", storageLocationList());
}

} // namespace kolt
