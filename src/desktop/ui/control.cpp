/*
 * Picks the control that suits a field and handles the events that the controls share. The control
 * filters its widget's events, so eventFilter and keyPressed see a key before the widget does, and
 * returning false lets the widget have it. A typed or chosen value stays an entry, marked by
 * m_hasEntry, while the Binder decides on leaving the field. Until the entry is dropped or the
 * field closes, refresh does not show the stored value over it.
 */
#include "ui/control.h"

#include "ui/binder.h"
#include "ui/choice_controls.h"
#include "ui/text_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>

namespace kolt {

namespace {

std::unique_ptr<Control> controlFor(Binding binding, Binder& binder, bool inGrid)
{
    const Field& field = binding.field();
    const Shape& shape = binding.shape();
    if (field.kind == Field::Kind::Radio)
        return makeRadioControl(std::move(binding), binder);
    if (field.kind == Field::Kind::Choice)
        return makeListControl(std::move(binding), binder);
    if (shape.type == Type::Flag)
        return makeCheckControl(std::move(binding), binder);
    // With a lineCount of 0 the shape decides: text of width 0 gets a memo, text of width 30 a
    // line. A grid cell gets a line in either case.
    const bool isMemo = field.lineCount > 1 || (field.lineCount == 0 && shape.type == Type::Text && shape.width == 0);
    if (isMemo && !inGrid)
        return makeMemoControl(std::move(binding), binder);
    return makeLineControl(std::move(binding), binder);
}

} // namespace

Control& Control::create(Field field, Binder& binder, CellHost* grid)
{
    Control& control = binder.add(controlFor(Binding(std::move(field), binder.editor()), binder, grid));
    // The grid must be set before build, which may ask isCell().
    control.m_grid = grid;
    control.build();
    return control;
}

void Control::adopt(QWidget* widget)
{
    m_widget = widget;
    widget->setObjectName(m_binding.name());
    widget->setToolTip(m_binding.field().hint);
    widget->installEventFilter(this);
    if (m_binding.field().isBold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
}

void Control::refresh()
{
    const bool open = m_binding.isOpen();
    // A field that has closed loses its entry and shows the stored value again.
    m_hasEntry = m_hasEntry && open;
    m_widget->setAccessibleName(m_binding.plainCaption());
    m_widget->setProperty("open", open);
    setOpen(open);
    if (!m_hasEntry)
        show(m_binding.value());
}

void Control::entered()
{
    if (!m_binding.isOpen())
        return;
    if (const Action& action = m_binding.field().entered)
        m_binding.editor().guarded([&] { action.call(m_binding.editor()); });
    // This comes after the field's own action, so a list that reads its options here sees what the
    // action changed.
    prepareForEntry();
}

bool Control::hasFocus() const
{
    // The window's own focus widget is asked, so the answer holds while the window is inactive
    // too.
    const QWidget* focused = m_widget->window()->focusWidget();
    return focused == m_widget || m_widget->isAncestorOf(focused);
}

void Control::focus()
{
    // The page and the cell come up first, as a hidden widget would not take the focus at once.
    reveal(*m_widget);
    if (m_grid)
        m_grid->openCell(*this);
    m_widget->setFocus(Qt::TabFocusReason);
    prepareForEntry();
}

void Control::chosen()
{
    m_hasEntry = true;
    m_binder.chosen(*this);
}

int Control::pixels(int characters) const
{
    return m_widget->fontMetrics().horizontalAdvance(QString(characters, '0'));
}

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        m_binder.focusEntered(*this);
    if (event->type() == QEvent::ShortcutOverride && undoesEntry(*static_cast<QKeyEvent*>(event))) {
        event->accept(); // Esc undoes what was typed here before the window hears of it
        return true;
    }
    const bool asksForJump = event->type() == QEvent::MouseButtonDblClick ||
                             (event->type() == QEvent::ContextMenu && !m_binding.isOpen()); // an open field has a menu
    if (asksForJump && m_binding.field().jumpAction) {
        jump();
        return true;
    }
    // Tested before keyPressed, so Enter submits even where the control would keep that key.
    if (m_binding.field().submitting && submits(*event)) {
        submit(watched);
        return true;
    }
    return event->type() == QEvent::KeyPress && keyPressed(*static_cast<QKeyEvent*>(event));
}

bool Control::keyPressed(const QKeyEvent& key)
{
    if (keeps(key))
        return false;
    // The control comes before its grid: Delete in a list cell picks the empty option if there is
    // one.
    if (handle(key) || (m_grid && m_grid->cellKey(key)))
        return true;
    if (undoesEntry(key)) {
        // The flag is cleared first, because a list prepares itself only while it has no entry.
        m_hasEntry = false;
        show(m_binding.value());
        prepareForEntry();
        return true;
    }
    // Shift is not tested here, since Shift+Tab arrives as Key_Backtab.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // When leave refuses, the focus stays and the key is still used up. The last argument of
        // focusNext is true for Enter alone.
        if (const bool forward = key.key() != Qt::Key_Backtab; m_binder.leave(*this, forward))
            m_grid ? m_grid->nextCell(forward)
                   : Binder::focusNext(*m_widget, forward, forward && key.key() != Qt::Key_Tab);
        return true;
    case Qt::Key_F4:
        if (m_binding.field().pickerAction)
            m_binder.pick(*this);
        // Without a picker the key goes on to the widget; a QComboBox opens its list on F4.
        return bool(m_binding.field().pickerAction);
    case Qt::Key_F9:
        jump();
        return true;
    default:
        return false;
    }
}

bool Control::submits(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonDblClick)
        return true;
    const auto* key = event.type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(&event) : nullptr;
    // Enter on the number pad carries KeypadModifier and still submits, while Shift+Enter does
    // not.
    return key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void Control::submit(QObject* watched)
{
    // Enter on an option, or two clicks on it, choose that option first.
    if (auto* option = qobject_cast<QAbstractButton*>(watched);
        option && option->isCheckable() && !option->isChecked()) {
        // setChecked emits no clicked signal, so chosen() has to be called here.
        option->setChecked(true);
        chosen();
    }
    if (m_binder.leave(*this, true))
        Binder::pressDefault(*m_widget);
}

bool Control::undoesEntry(const QKeyEvent& key) const
{
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier && m_hasEntry;
}

void Control::jump()
{
    if (const Action& action = m_binding.field().jumpAction)
        m_binder.run([&] { action.call(m_binding.editor()); });
}

void reveal(QWidget& widget)
{
    for (QWidget* inner = &widget; QWidget* outer = inner->parentWidget(); inner = outer) {
        if (inner->isWindow())
            return;
        // A QTabWidget keeps its pages in a QStackedWidget, so a page is found where the parent is
        // such a stack and the grandparent the tabs. Nested tabs are turned from the inside out.
        auto* pages = qobject_cast<QTabWidget*>(outer->parentWidget());
        if (pages && qobject_cast<QStackedWidget*>(outer))
            pages->setCurrentWidget(inner);
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(&widget);
    }
}

} // namespace kolt
