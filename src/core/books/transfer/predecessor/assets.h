#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The asset classes and depreciation groups keep their own where the predecessor has no table of them.
Loader assetClasses();
Loader depreciationGroups();
/// The fixed assets: the predecessor keeps their depreciation as two totals and up to three appreciations in the
/// card itself, which become the card's lines.
Loader fixedAssets();
Loader smallAssets();

} // namespace kolt::predecessor
