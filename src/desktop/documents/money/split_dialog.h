#pragma once

namespace kolt {

class MoneyEditor;
class RowSplit;

/// `Dlg_RadkyPok` and `Dlg_RadkyBan`: lets the user fill the lines of a split. True when they confirm it.
bool editSplit(MoneyEditor& editor, RowSplit& split);

} // namespace kolt
