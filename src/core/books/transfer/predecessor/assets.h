#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The asset classes keep their own where the predecessor has no table of them.
Loader assetClasses();
/// The depreciation groups, their method by the first letter of their code; the company's own stay where the
/// predecessor has none.
Loader depreciationGroups();
/// The fixed assets: the predecessor keeps their depreciation as two totals and up to three appreciations in the
/// card itself, which become the card's lines.
Loader fixedAssets();
Loader smallAssets();

} // namespace kolt::predecessor
