#pragma once

#include "ui/editor.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace kolt {

class Control;

/// Joins the controls of one window to its editor.
///
/// Rules never run from Qt's focus events, which also come from dialogs and from switching windows. They run when
/// Enter or Tab is pressed, and otherwise only for an entry that is waiting: before any action, and when the user has
/// gone on to another field.
class Binder : public QObject {
public:
    /// It has to outlive the widgets that are built with it.
    explicit Binder(Editor& editor);
    ~Binder() override;

    Editor& editor() const { return m_editor; }

    Control& add(std::unique_ptr<Control> control);
    /// Calls the function after each change, to bring a widget up to date.
    void onRefresh(std::function<void()> update) { m_updates.push_back(std::move(update)); }

    /// Shows the editor's state in every widget.
    void refresh();
    /// Takes the entry that is waiting in a field. False when the field refuses it.
    bool commit();
    /// Forgets that entry.
    void discard();
    bool hasEntry() const;
    /// Takes the waiting entry, runs the action and shows the result. False when either failed.
    bool run(const std::function<void()>& action);
    /// The same for an action that checks every field itself, as a save does: an unknown code waiting in a field is
    /// taken as typed, for the action to refuse, and no picker opens for it. The fields' own save checks run when the
    /// action calls `Editor::checkFields`, after its own.
    bool runChecking(const std::function<void()>& action);

    // For the controls

    void focusEntered(Control& control);
    /// Enter or Tab. False when the focus is not to move on.
    bool leave(Control& control, bool forward);
    /// A tick or a choice from a list, which counts at once.
    void chosen(Control& control);
    /// The picker of a field, or its second one, which the right mouse button opens.
    enum class Pick { Left, Right };
    void pick(Control& control, Pick which = Pick::Left);

    /// Moves the focus on. Tab stops at a page's buttons too; Enter leads only through its fields.
    static void focusNext(QWidget& from, bool forward, bool byEnter = true);
    /// Presses the default button of the window that holds the widget, where it has one.
    static void pressDefault(QWidget& from);
    /// Gives the focus to the first field within `area` that is open, or else to its first grid.
    /// With a source, only the fields of that record count, those of its grid included.
    void focusFirstIn(QWidget& area, const RecordSource* source = nullptr);

private:
    bool take(Control& control, bool passing, const std::optional<Value>& picked = {});
    bool applyRules(Control& control, bool passing, const std::optional<Value>& picked);
    void settle();
    bool applyFocusRequest();
    void checkFields();

    Editor& m_editor;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<std::function<void()>> m_updates;
    Control* m_entered = nullptr;
    bool m_inRule = false;
    bool m_refreshing = false;
};

} // namespace kolt
