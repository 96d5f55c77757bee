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

/// What a register calls one of its records, and itself, in the forms that the toolbar's captions need.
struct RegisterNoun {
    enum class Gender { masculine, feminine, neuter };

    QString record;                  ///< "faktura": "První faktura"
    QString ofRecord;                ///< "faktury": "Oprava faktury", "Vymazání faktury"
    Gender gender;                   ///< "Nový doklad", "Nová faktura", "Nové …"
    QString ofRegister = "evidence"; ///< "Zavření evidence", "Zavření číselníku"

    /// The same record in a register that calls itself otherwise: "deníku", "číselníku".
    RegisterNoun inRegister(const QString& ofRegister) const;
};

namespace nouns {
inline const RegisterNoun zapis{"zápis", "zápisu", RegisterNoun::Gender::masculine};
inline const RegisterNoun doklad{"doklad", "dokladu", RegisterNoun::Gender::masculine};
inline const RegisterNoun faktura{"faktura", "faktury", RegisterNoun::Gender::feminine};
inline const RegisterNoun jcd{"JCD", "JCD", RegisterNoun::Gender::feminine};
inline const RegisterNoun karta{"karta", "karty", RegisterNoun::Gender::feminine};
inline const RegisterNoun zakazka{"zakázka", "zakázky", RegisterNoun::Gender::feminine};
inline const RegisterNoun ucet{"účet", "účtu", RegisterNoun::Gender::masculine};
} // namespace nouns

struct ToolInfo {
    Tool tool;
    /// May hold %record, %ofRecord, %New and %ofRegister, which tooltip() fills from the register's noun.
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

/// The tool's tooltip in a register of this noun.
QString tooltip(const ToolInfo& info, const RegisterNoun& noun);

} // namespace kolt
