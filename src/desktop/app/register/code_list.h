#pragma once

#include "app/register/register_layout.h"
#include "books/document/field_refusals.h"
#include "reports/column.h"

namespace kolt {

class CodeListEditor;

/// A small register, as data. Given only its table and its area, it is a plain list: overview, card and picker are
/// made from the fields that have a caption.
struct CodeList {
    const Table* table;
    QString area;
    /// The area in the payroll product, where it is another.
    QString payrollArea;
    /// The table's own when empty.
    QString caption;
    /// What its tab among the open windows reads, where not the caption.
    QString shortCaption;
    QString pickerCaption = "Vyhledejte:";

    /// What the list is sorted and picked by.
    std::optional<AnyColumn> key;
    /// The warnings for an empty key and for one that is in use; without a warning, there is no such check.
    QString emptyKey;
    QString duplicateKey;
    /// The title of those warnings, when it is not the caption.
    QString warningTitle;
    /// A card register numbers its cards: a new one is proposed the next free value after the last one used
    /// (`DejNejbl`), which is the newest stored card's when the window opens and then that of each new card saved in
    /// it. A copy is proposed the next free value after its original's.
    std::optional<Column<QString>> numbered;
    /// What a save refuses without asking, in the words of the window, beside the key's own checks. The window
    /// shows them; a transfer import refuses a package that has a card with one.
    std::function<FieldRefusals(Company&, const Record&)> refusals;
    /// What else a save has to refuse, where it needs the window.
    std::function<void(CodeListEditor&)> check;

    Fields columns;
    std::function<Item(CodeListEditor&)> card;
    /// The pages after the card.
    std::function<std::vector<Page>(CodeListEditor&)> furtherPages;
    /// A table of rows, edited in a grid below the card unless one of the further pages shows it.
    const Table* rows = nullptr;
    Callback<void, Record&> defaults;
    Callback<void, Record&> rowDefaults;
    /// The fields that a copy does not take over.
    Columns notCopied;
    std::vector<Tool> hiddenTools;
    /// The list has a transfer package, described by `transfers::codeList`.
    bool transferable = false;
    /// The title of the print, when it is not the caption, and its columns, when they are not those of the overview.
    QString printTitle;
    ReportColumns printed;
    /// The short form of the export to a spreadsheet; without one there is no export.
    ReportColumns exported;
    /// Sets up what else the window needs: tooltips, the area of its picker.
    std::function<void(CodeListEditor&)> setUp;
};

class CodeListEditor : public frmhlav {
public:
    CodeListEditor(Aplikace& oApp, CodeList description);

    /// The field of the key, with its checks.
    Field keyField(const QString& caption);
    /// Refuses with a warning, and leaves the user in the field at fault.
    void refuseIf(bool faulty, const AnyColumn& column, const QString& warning);
    /// Refuses with the first of them.
    void refuseFirst(const FieldRefusals& refusals);
    /// The key's checks that fail: an empty key, or one that another card has.
    FieldRefusals refusedKey() const;
    /// The list's own `refusals` of the card being edited.
    FieldRefusals refusedCard() const;

    const CodeList list;
    Rows* const rows;
    /// The number that the next new card counts on from.
    const QString& lastNumber() const { return m_lastNumber; }

protected:
    void pridef() override;
    void pridefRow(Rows&, Record& row) override;
    void defcopyrec() override;
    bool validace() override;
    /// Claims the card's key for the save, under which it is held unique again: another workstation may be saving a
    /// card of the same key.
    void faze0_zamkni(Locks& locks) override;
    /// An override calls it, so that the numbering counts on from a new card.
    void faze6_inet(const Record& before) override;
    void tisk() override;
    void exdat() override;

private:
    void checkKey();

    QString m_lastNumber;
};

RegisterLayout codeListLayout(CodeListEditor& editor);

/// What a transfer import refuses in an incoming card: an empty key and the list's own `refusals`. A key that a
/// present card has is the import's to settle: that card stays or is replaced.
FieldRefusals importRefusals(const CodeList& list, Company& company, const Record& card);

/// The fields of a table that have a caption.
Fields captionedFields(const Table& table);

/// What a list that only shows its records leaves out of the toolbar.
const std::vector<Tool>& editingTools();
/// A form of fields that such a list's card only shows.
Form shownForm(Fields fields);

inline void addCodeList(Catalogue& catalogue, const QString& name, CodeList list)
{
    catalogue.addRegister(name, codeListLayout, std::move(list));
}

} // namespace kolt
