#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The asset classes and the depreciation groups stay as they are where the predecessor has none.
Loader assetClasses();
Loader depreciationGroups();
/// The fixed assets: the predecessor keeps their depreciation as two totals and up to three appreciations in the
/// card itself, which become the card's lines.
Loader fixedAssets();
Loader smallAssets();

} // namespace kolt::predecessor
