/*
 * Enters four registers in the catalogue: assets, small assets, asset classes and depreciation
 * groups. Each is added under a name that its menu entry repeats.
 */
#include "assets/module.h"

#include "assets/cards/window.h"
#include "assets/lists/lists.h"
#include "assets/small/editor.h"

namespace kolt {

namespace {

// The four entries share this submenu of the lists menu.
constexpr auto assetsMenu = "Majetek";

void addToMenu(Catalogue& catalogue, const QString& caption, const QString& window, const QString& area)
{
    // The window text must equal the name given to addRegister, as nothing else ties the two.
    catalogue.addMenuEntry({Menu::Lists, caption, window, area, {}, {}, assetsMenu});
}

} // namespace

void addAssetsModule(Catalogue& catalogue)
{
    catalogue.addRegister("Maj1", cardsLayout);
    addToMenu(catalogue, frmMaj1::caption, "Maj1", "Maj");
    catalogue.addRegister("Dmaj1", smallAssetsLayout);
    addToMenu(catalogue, frmDmaj1::caption, "Dmaj1", "Dmaj");
    catalogue.addRegister("MajTri", classesLayout);
    addToMenu(catalogue, "Třídy majetku", "MajTri", "CisEkon");
    catalogue.addRegister("MajSku", groupsLayout);
    addToMenu(catalogue, "Odpisové skupiny pro hmotný a nehmotný majetek", "MajSku", "CisEkon");
}

} // namespace kolt
