#include "assets/module.h"

#include "assets/cards/window.h"
#include "assets/lists/lists.h"
#include "assets/small/editor.h"

namespace kolt {

namespace {

constexpr auto assetsMenu = "Majetek";

} // namespace

void addAssetsModule(Catalogue& catalogue)
{
    addFixedAssets(catalogue);
    catalogue.addRegister("MajTri", classesLayout);
    catalogue.addMenuEntry({Menu::Lists, "Třídy majetku", "MajTri", "CisEkon", {}, {}, assetsMenu});
    catalogue.addRegister("MajSku", groupsLayout);
    catalogue.addMenuEntry(
        {Menu::Lists, "Odpisové skupiny pro hmotný a nehmotný majetek", "MajSku", "CisEkon", {}, {}, assetsMenu});
    addSmallAssets(catalogue);
}

} // namespace kolt
