#pragma once

#include <QString>

#include <vector>

namespace kolt {

/// The actions of a register's toolbar.
enum class Tool {
    prvnih,    ///< first record
    minulah,   ///< previous record
    dalsih,    ///< next record
    poslednih, ///< last record
    pridejh,   ///< new record
    copydok,   ///< copy of the record
    zmena,     ///< edit
    uloz,      ///< save
    vratit,    ///< undo
    vymazh,    ///< delete the record
    prvniv,    ///< first row
    minulav,   ///< previous row
    dalsiv,    ///< next row
    posledniv, ///< last row
    pridejv,   ///< new row
    textrow,   ///< new text row
    vymazv,    ///< delete the row
    filtr,     ///< selection
    hledej,    ///< search
    suma,      ///< totals
    grafy,     ///< charts
    tisk,      ///< print
    tiskr,     ///< menu of further reports
    exdat,     ///< export to a spreadsheet
    export_,   ///< transfer package out
    import,    ///< transfer package in
    mmedia,    ///< attachments
    oblacek,   ///< note
    recinfo,   ///< every field of the record
    fkonec     ///< close
};

struct ToolInfo {
    Tool tool;
    QString tooltip;
    QString icon;
    QString shortcut;
    bool beginsGroup = false;
    /// Where the action does one thing on the overview and another on a record's pages, it says so.
    QString onPages;
};

/// Opens the menu of the buttons that a register adds to its toolbar; its one meaning in every register. Not Ctrl+E,
/// which a line of text takes for the end of the line on some desktops.
inline constexpr const char* ownButtonsShortcut = "Ctrl+B";

/// In the order of the toolbar.
const std::vector<ToolInfo>& toolbarTools();

} // namespace kolt
