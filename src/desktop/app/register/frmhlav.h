#pragma once

#include "app/app_editor.h"
#include "app/register/selection.h"
#include "app/register/tools.h"
#include "books/document/edit_right.h"
#include "store/locks.h"
#include "store/relied_records.h"
#include "ui/browser.h"
#include "ui/list_owner.h"
#include "ui/rows.h"

#include <deque>
#include <set>

namespace kolt {

struct Transfer;
class TransferRoad;

/// What a deletion of the marked records did: how many went, and each that stayed with its reason.
struct MarkedDeletion {
    int deleted = 0;
    QStringList kept;
};

/// What an editor may ask of its window.
class RegisterView {
public:
    virtual ~RegisterView() = default;

    /// By its caption without the "&".
    virtual void showPage(const QString& caption) = 0;
    /// Turns to the first page after the overview, unless a detail page is shown already.
    virtual void showDetail() = 0;
    /// Turns to the page of these rows and goes into the current one.
    virtual void showRows(const Rows& rows) = 0;
    virtual QString page() const = 0;
    virtual bool isOnOverview() const = 0;
    virtual Rows* rowsOfPage() const = 0;
    virtual void close() = 0;
};

/// The base of every register's editor: its list, the current record with its rows, and the road that a record takes
/// from adding to saving. A register sets itself up in its constructor and overrides the hooks that it needs.
///
/// A hook says no by throwing a Refusal, or by returning false when the user has been told or has declined.
class frmhlav : public AppEditor, public ListOwner, private RecordSource {
public:
    frmhlav(Aplikace& oApp, const QString& caption, const Table& table, const QString& area);

    Company& company;
    Database& db;
    /// Message boxes.
    const Messages& oMsg;
    /// Opens other windows and pickers.
    Session& oSession;

    // Setting up

    /// The rights area.
    QString cPristup;
    /// The area whose users may pick from the register without entering it; empty for everybody.
    std::optional<QString> pickerArea;
    QString pickerCaption = "Vyhledejte:";
    /// What the register goes by among the open windows ("ČIS.ORG."), with its caption as the tooltip; the caption
    /// itself where empty.
    QString shortCaption;
    /// What the list never goes beyond: the window's mode and the user's access restriction.
    Filter cUserFilter;
    /// The column that a picker is sorted by, when it is not the one that the register is sorted by.
    std::optional<AnyColumn> pickBy;
    /// Documents open on the newest record, code lists on the first.
    bool opensOnLast = false;
    /// What the toolbar's captions call a record and the register.
    RegisterNoun noun = nouns::zapis;

    void sortBy(const AnyColumn& column) { m_sortColumn = column; }
    /// Rows that hang on the header. They are read with it, and written, copied and deleted with it.
    Rows& ownRows(const Table& table);
    /// Rows that the register reads by this function whenever the header changes, and writes itself if at all.
    Rows& shownRows(const Table& table, std::function<Records()> read);
    void showTools(const std::vector<Tool>& tools);
    void hideTools(const std::vector<Tool>& tools);
    /// Tooltips that the register's noun does not give.
    void setTooltips(const std::map<Tool, QString>& tooltips);
    /// Offers saving and loading of the register's transfer package; a window of the archive says so.
    void offerTransfer(const Transfer& transfer, bool ArchivData = false);
    /// For a register's own buttons that update it from a package.
    const TransferRoad& transferRoad() const { return *m_transferRoad; }

    // State

    /// The current record, with the changes of the edit. Its id is 0 in an empty list.
    Record header;
    /// The current record as the database has it; empty for a new one.
    const Record& stored() const { return m_stored; }
    bool hasRecord() const { return header.id() != 0; }
    bool isEditing() const final { return luloz(); }
    /// An edit is under way.
    bool luloz() const { return m_editing; }
    /// The record being edited is a new one.
    bool lpridanoh() const { return m_editing && m_stored.id() == 0; }
    bool isChanged(const Columns& columns) const { return header.differs(m_stored, columns); }
    bool hasUnsavedChanges() const;
    /// The user's level in the register's rights area.
    int nPravo() const { return company.oUPrava.levelIn(cPristup); }
    /// What prints, totals, exports and transfers work on: the list in its order, or its marked records.
    Query selection() const;
    const Selection& userSelection() const { return m_selection; }
    int markedCount() const { return static_cast<int>(m_marked.size()); }
    RegisterView& view() const { return *m_view; }

    /// What the caller gave, when the window is a picker.
    std::optional<Prenosy> oParametry;
    bool isPicker() const { return oParametry.has_value(); }
    /// A picker answers with a record, or with nothing where its caller lets the list stand on none.
    bool mayAnswer() const { return hasRecord() || (isPicker() && oParametry->standsPastTheEnd); }
    /// The caller's details, if they are of this type.
    template <class Details>
    const Details* pickerDetails() const
    {
        return oParametry ? std::any_cast<Details>(&oParametry->details) : nullptr;
    }
    const std::optional<Picked>& picked() const { return m_picked; }

    // The record road. An override runs its guards and calls the base.

    /// New record.
    virtual bool pridejh();
    /// New row; it begins an edit if none is under way.
    virtual bool pridejv(Rows& rows);
    /// New record as a copy of the current one.
    virtual bool zkopiruj();
    /// Locks the record, reads it again and begins the edit.
    virtual bool zmena();
    /// Validates, locks and writes. After a failure the edit is as it was.
    virtual bool uloz();
    /// Drops the edit.
    virtual void vratit();
    /// Deletes the record, after asking.
    virtual bool vymazh();
    /// Deletes the marked records one by one, each as vymazh() deletes the current one, without its question: a record
    /// that a refusal keeps stays marked, named by `name` with the reason.
    MarkedDeletion deleteMarked(const std::function<QString(const Record&)>& name);
    /// Removes the current row from the edit.
    virtual bool vymazv(Rows& rows);
    /// The picker's OK.
    virtual bool cmdOk1();
    /// Closes the window, after asking about an unsaved edit.
    bool fkonec();
    /// Ends an edit by saving or dropping it as the user says. False when it goes on.
    bool finishEdit();

    /// A row with its id and its header, after `pridefRow`, for code that adds rows itself.
    Record& appendRow(Rows& rows);
    /// Reads the list and the current record again, unless an edit is under way.
    void reload();
    /// Moves to the first record that meets the condition, dropping the user's selection if that hides it.
    bool goTo(const Filter& record);
    /// Takes a new `cUserFilter`.
    void refilter();

    /// Refuses a user below the level that creating documents needs.
    void requireEditRight() const;
    /// Refuses to edit a record of this date that the register's rule by age keeps from the user's level.
    void requireRightByAge(EditRight right, Date dated) const;
    /// The user as the register's rules judge him: by the rights of this window's area.
    DocumentUser documentUser() const { return {cPristup}; }

    // For the window

    void open(const std::optional<Prenosy>& oPrenosy);
    void attach(RegisterView& view) { m_view = &view; }
    virtual bool offers(Tool tool) const { return m_offered.contains(tool); }
    /// Whether the action is possible now. It is asked again when the action runs.
    virtual bool allows(Tool tool) const;
    QString tooltip(const ToolInfo& info) const;
    void runTool(Tool tool);
    /// What a right click on a base tool does, for the tools to which the register gives one: its caption, and the
    /// action that runAlternative() runs. A tool without a caption has none.
    virtual QString alternativeCaption(Tool) const { return {}; }
    virtual void runAlternative(Tool) {}

    RecordSource& sourceOf(const AnyColumn& column) override;
    Browser& browser() final { return m_browser; }
    void navigate(const std::function<void(Browser&)>& move) final;
    const AnyColumn& sortColumn() const final { return m_sortColumn; }
    Direction sortDirection() const final { return m_sortDirection; }
    void setrid(const AnyColumn& column, Direction direction) final;
    void activateRecord() override;
    bool isMarked(Id id) const final { return m_marked.contains(id); }
    void toggleMark() final;
    QString iconOf(Id id) const final;
    bool marksLines() const final;

protected:
    /// The window starts: `oParametry` is known, the list is not read yet.
    virtual void Init() {}
    /// After every move to another record, and after a save or an undo.
    virtual void pohyb() {}
    /// What the list is ordered by when the user sorts it by this column.
    virtual Terms sortKeys(const AnyColumn& column) const { return {column}; }
    /// The defaults of a new header.
    virtual void pridef() {}
    /// The defaults of a new row.
    virtual void pridefRow(Rows&, Record&) {}
    /// Turns the copied header and rows into a new document.
    virtual void defcopyrec() {}
    /// Whether the record, now locked and read again, may be edited.
    virtual bool mayEdit() { return true; }
    /// An edit has begun, of a new record or of a stored one.
    virtual void editBegan() {}

    /// The locks that the edit holds until it is saved or undone: of its record, and of what a new record is made
    /// from, which its builder locks before the record is added.
    Locks& editLock() { return m_editLock; }
    /// What a new record was made from or pays, as the edit read it: its save reads them again under its locks.
    ReliedRecords& relied() { return m_relied; }

    /// Checks, and may ask. No lock of the save is held yet.
    virtual bool validace() { return true; }
    /// Locks and writes the edit, beside the edit's own lock: by the phases below, or by a save of the books that
    /// takes them itself. False when the user declined.
    virtual bool lockAndWrite(Locks& locks);
    /// Locks every other record that the save will change.
    virtual void faze0_zamkni(Locks&) {}
    /// Tests what has to be read under those locks; the last chance to ask.
    virtual bool faze1_test() { return true; }
    // From here on, one transaction. The header and the own rows are written after the first of these hooks, and what
    // the others change in them is written at the end.
    /// Gives a new document its final number.
    virtual void faze2_cisl() {}
    /// Writes dependent records.
    virtual void faze3_save() {}
    /// Posts the document.
    virtual void zauctuj() {}
    /// Writes back into other registers.
    virtual void faze4_fin() {}
    /// After the commit: remembers, tells, prints, sends. It is given the record as it was before; empty if it is new.
    virtual void faze6_inet(const Record&) {}
    /// Writes the edit, all or nothing: the header and the own rows around the hooks above, in one transaction. A
    /// register whose save is one call of the books overrides it and needs none of those hooks; the header and its
    /// rows must be as they were when it throws.
    virtual void writeAll();

    /// Whether the record, locked and read again, may be deleted; locks what the deletion will change.
    virtual bool mayDelete(Locks&) { return true; }
    /// Deletes the record, in the deletion's transaction: what depends on it, then the record itself. A register whose
    /// deletion is one call of the books overrides it and needs no deleteDependents().
    virtual void deleteRecord();
    /// Deletes what depends on the record, in the deletion's transaction and before it.
    virtual void deleteDependents() {}
    /// In the deletion's transaction, once the record is gone: what follows from its absence.
    virtual void followDeletion() {}
    QString deleteQuestion = "Opravdu chcete zápis vymazat?";
    /// Of that question, when it is not the caption.
    QString deleteTitle;

    // The actions of the tools that showTools() adds.
    /// New text row.
    virtual void textrow() {}
    /// Totals.
    virtual void suma() {}
    /// Charts.
    virtual void grafy() {}
    /// Print.
    virtual void tisk() {}
    /// The menu of further reports.
    virtual void tiskr() {}
    /// Export to a spreadsheet.
    virtual void exdat() {}
    /// Writes a transfer package.
    virtual void exportPackage();
    /// Reads a transfer package.
    virtual void importPackage();
    /// Loads the register's transfer package; true when it took one.
    virtual bool loadPackage();
    /// The bubble: the note of the record, unless the register puts the button to another use.
    virtual void oblacek();

private:
    /// A picker moves on to the record that its caller prefers among those that it was opened on.
    void openOnPreferred();
    struct Child {
        Rows rows;
        std::function<Records()> read; ///< empty for own rows
    };

    const Table& table() const final { return header.table(); }
    Record* current() final { return hasRecord() ? &header : nullptr; }

    Query listQuery() const;
    void load(const Record& record);
    void loadCurrent();
    void lockAndReload(Locks& locks);
    void requireStoredAsRead(Locks& locks, bool deleting = false);
    void requireDeleteRight() const;
    /// Deletes the current record, locked and read again, in one transaction.
    void deleteLocked();
    void beginEdit();
    void endEdit();
    void select();
    void search();
    void moveInRows(int step);

    Record m_stored;
    /// The edit as it stood when it began, defaults and all: what the user has changed since is what Esc would lose.
    Record m_began;
    std::vector<std::vector<Record>> m_beganRows;
    std::deque<Child> m_children;
    Browser m_browser;
    AnyColumn m_sortColumn = idColumn;
    Direction m_sortDirection = Direction::Ascending;
    Selection m_selection;
    Search m_search;
    std::set<Id> m_marked;
    mutable std::map<Id, QString> m_icons;
    std::set<Tool> m_offered;
    std::map<Tool, QString> m_tooltips;
    std::shared_ptr<const TransferRoad> m_transferRoad;
    Locks m_editLock;
    ReliedRecords m_relied;
    bool m_editing = false;
    std::optional<Picked> m_picked;
    RegisterView* m_view = nullptr;
};

} // namespace kolt
