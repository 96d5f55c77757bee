#pragma once

#include "ui/binding.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace kolt {

class Binder;

/// What a grid decides in place of the control that edits its current cell.
class CellHost {
public:
    virtual ~CellHost() = default;

    /// True when the key was the grid's.
    virtual bool cellKey(const QKeyEvent& key) = 0;
    virtual void nextCell(bool forward) = 0;
    virtual void openCell(const class Control& control) = 0;
};

/// The widget of one field. What the user types is an entry, which waits there until the Binder takes it.
///
/// The widget carries the field's name as its object name and the caption as its accessible name.
class Control : public QObject {
public:
    /// The control that suits the field; the binder owns it.
    static Control& create(Field field, Binder& binder, CellHost* grid = nullptr);

    QWidget* widget() const { return m_widget; }
    const Binding& binding() const { return m_binding; }
    /// A check box writes its caption itself, unless the box has a caption of its own beside it.
    virtual bool wantsLabel() const { return true; }
    virtual bool growsWide() const { return false; }
    virtual bool growsTall() const { return false; }

    bool hasEntry() const { return m_hasEntry; }
    /// The value that the widget shows; a Refusal when the entry makes no sense.
    Value entry() const { return m_hasEntry ? read() : m_binding.value(); }
    void dropEntry() { m_hasEntry = false; }

    void refresh();
    void entered();
    bool hasFocus() const;
    /// Brings the control into view, on whichever page, and gives it the focus.
    void focus();

protected:
    Control(Binding binding, Binder& binder) : m_binding(std::move(binding)), m_binder(binder) {}

    void adopt(QWidget* widget);
    void edited() { m_hasEntry = m_binding.isOpen(); }
    void chosen();
    Binder& binder() const { return m_binder; }
    bool isCell() const { return m_grid; }
    int pixels(int characters) const;

    virtual void build() = 0;
    virtual Value read() const = 0;
    virtual void show(const Value& value) = 0;
    virtual void setOpen(bool open) = 0;
    virtual void prepareForEntry() {}
    /// True when the control needs the key for itself.
    virtual bool keeps(const QKeyEvent&) const { return false; }
    /// True when the control has dealt with the key.
    virtual bool handle(const QKeyEvent&) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(const QKeyEvent& key);
    /// Esc over an entry gives the field back the value it had.
    bool undoesEntry(const QKeyEvent& key) const;
    void jump();
    /// Enter, or two clicks, in a field that submits its dialog.
    static bool submits(const QEvent& event);
    /// Leaves the field and presses the dialog's default button.
    void submit(QObject* watched);

    Binding m_binding;
    Binder& m_binder;
    CellHost* m_grid = nullptr;
    QWidget* m_widget = nullptr;
    bool m_hasEntry = false;
};

/// Turns to the pages that the widget lies on.
void reveal(QWidget& widget);

} // namespace kolt
