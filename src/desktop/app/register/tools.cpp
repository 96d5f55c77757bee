/*
 * Holds the table of toolbar actions that registers share and fits its captions to what a register
 * calls its records. The table keeps placeholders in its tooltips, and tooltip() fills them from a
 * RegisterNoun, with the Czech word for "new" chosen by gender.
 */
#include "app/register/tools.h"

namespace kolt {

// Works on a copy, so the shared constants in nouns stay as they are:
// zapis.inRegister("číselníku") closes with "Zavření číselníku", while zapis itself keeps
// "evidence".
RegisterNoun RegisterNoun::inRegister(const QString& ofRegister) const
{
    RegisterNoun noun = *this;
    noun.ofRegister = ofRegister;
    return noun;
}

namespace {

QString newOf(RegisterNoun::Gender gender)
{
    // Without a default branch, compilers that check switches over enums can point out a gender
    // added later and not handled here.
    switch (gender) {
    case RegisterNoun::Gender::masculine:
        return "Nový";
    case RegisterNoun::Gender::feminine:
        return "Nová";
    case RegisterNoun::Gender::neuter:
        return "Nové";
    }
    return {};
}

} // namespace

const std::vector<ToolInfo>& toolbarTools()
{
    // Built on the first call and kept, so references to its entries stay valid. The order is that
    // of the toolbar, and an entry with true after its shortcut begins a group. Shortcuts must
    // differ from one another and from ownButtonsShortcut, since Qt does not trigger an action
    // normally when its keys are ambiguous. F5 to F8 move between records, and with Shift between
    // rows.
    static const std::vector<ToolInfo> tools = {
        {Tool::prvnih, "První %record", "go-first", "F5"},
        {Tool::minulah, "Předchozí %record", "go-previous", "F6"},
        {Tool::dalsih, "Následující %record", "go-next", "F7"},
        {Tool::poslednih, "Poslední %record", "go-last", "F8"},
        {Tool::pridejh, "%New %record", "document-new", "Ctrl+N", true},
        {Tool::copydok, "Kopie zápisu", "edit-copy", "Ctrl+K"},
        {Tool::zmena, "Oprava %ofRecord", "document-edit", "F2"},
        {Tool::uloz, "Uložení zápisu", "document-save", "Ctrl+S"},
        {Tool::vratit, "Obnovení původního stavu", "edit-undo", "Ctrl+Shift+Backspace"},
        {Tool::vymazh, "Vymazání %ofRecord", "edit-delete", "Ctrl+D"},
        {Tool::prvniv, "První řádek", "go-top", "Shift+F5", true},
        {Tool::minulav, "Předchozí řádek", "go-up", "Shift+F6"},
        {Tool::dalsiv, "Následující řádek", "go-down", "Shift+F7"},
        {Tool::posledniv, "Poslední řádek", "go-bottom", "Shift+F8"},
        {Tool::pridejv, "Nový řádek", "edit-table-insert-row-below", "Ctrl+R"},
        {Tool::textrow, "Nový textový řádek", "insert-text", "Ctrl+T"},
        {Tool::vymazv, "Vymazání řádku", "edit-table-delete-row", "Ctrl+Shift+D"},
        {Tool::filtr, "Výběr zápisů", "view-filter", "Ctrl+L", true},
        {Tool::hledej, "Hledání", "edit-find", "Ctrl+F"},
        {Tool::suma, "Součty", "black_sum", "Ctrl+M"},
        {Tool::grafy, "Grafy a tabulky", "office-chart-bar", "Ctrl+G"},
        {Tool::tisk, "Tisk", "document-print", "Ctrl+P", true,
         "V přehledu tiskne seznam zápisů, na ostatních stránkách zápis, který je na nich."},
        {Tool::tiskr, "Další sestavy", "document-preview", "Ctrl+Shift+P", false,
         "V přehledu nabídne další sestavy seznamu, na ostatních stránkách tiskne zápis."},
        {Tool::exdat, "Export dat do Excelu", "labplot-spreadsheet", "Ctrl+Shift+X"},
        {Tool::export_, "Uložení do souboru", "document-export", "Ctrl+Shift+E"},
        {Tool::import, "Přihrání ze souboru", "document-import", "Ctrl+Shift+I"},
        {Tool::mmedia, "Přílohy", "mail-attachment", "Ctrl+J", true},
        {Tool::oblacek, "Poznámka k zápisu", "note", "Ctrl+O"},
        {Tool::recinfo, "Informace o zápisu", "documentinfo", "Ctrl+I"},
        {Tool::fkonec, "Zavření %ofRegister", "window-close", "Ctrl+W", true},
    };
    return tools;
}

QString tooltip(const ToolInfo& info, const RegisterNoun& noun)
{
    // The placeholders differ in letter case where they look alike, and replace() heeds case, so
    // %record leaves %ofRecord alone. For nouns::faktura, "%New %record" becomes "Nová faktura"
    // and "Oprava %ofRecord" becomes "Oprava faktury".
    return QString(info.tooltip)
        .replace("%record", noun.record)
        .replace("%ofRecord", noun.ofRecord)
        .replace("%New", newOf(noun.gender))
        .replace("%ofRegister", noun.ofRegister);
}

} // namespace kolt
