/*
 * Carries what the user types from the controls into the editor and shows the result in all of
 * them. Each entry goes through take(), which has applyRules() store it and run the field's rules,
 * then refreshes the window and keeps the focus on a refused field. While a rule or a picker runs,
 * m_inRule turns away the calls that its dialogs and focus changes cause. m_entered is the control
 * whose entry has to be settled before another field gets its turn. A focus that a rule or an
 * action asks for is carried out last, by applyFocusRequest().
 */
#include "ui/binder.h"

#include "base/error.h"
#include "ui/control.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace kolt {

Binder::Binder(Editor& editor) : m_editor(editor) {}

Binder::~Binder() = default;

// The binder owns the control. The reference stays good as the list grows, since only the pointers
// move.
Control& Binder::add(std::unique_ptr<Control> control)
{
    return *m_controls.emplace_back(std::move(control));
}

void Binder::refresh()
{
    // An update may itself lead back here, and the refresh already under way is enough.
    if (m_refreshing)
        return;
    const QScopedValueRollback refreshing(m_refreshing, true);
    for (const auto& update : m_updates)
        update();
    for (const auto& control : m_controls)
        control->refresh();
}

bool Binder::hasEntry() const
{
    return std::ranges::any_of(m_controls, [](const auto& control) { return control->hasEntry(); });
}

// Stops at the first refusal. Entries taken before it stay taken.
bool Binder::commit()
{
    for (const auto& control : m_controls)
        if (control->hasEntry() && !take(*control, false))
            return false;
    return true;
}

void Binder::discard()
{
    for (const auto& control : m_controls)
        control->dropEntry();
}

bool Binder::run(const std::function<void()>& action)
{
    if (m_inRule || !commit())
        return false;
    // The action may close the window and delete this binder with it, so no member is touched
    // afterwards until that is ruled out.
    const QPointer<Binder> alive(this);
    const bool done = m_editor.guarded(action);
    if (alive) {
        m_editor.guarded([this] { refresh(); });
        applyFocusRequest();
    }
    return done;
}

bool Binder::runChecking(const std::function<void()>& action)
{
    // Both settings cover the commit inside run() as well as the action, and go back to their
    // former values however run() ends.
    const QScopedValueRollback keeping(m_editor.keepsUnknownCodes, true);
    const QScopedValueRollback<std::function<void()>> checking(m_editor.fieldChecks, [this] { checkFields(); });
    return run(action);
}

void Binder::checkFields()
{
    for (const auto& control : m_controls) {
        const Binding& binding = control->binding();
        const Field& field = binding.field();
        if (!field.saveCheck || !binding.hasValue() || !binding.isOpen() || !binding.isVisible())
            continue;
        // Works only when the check throws: the focus is then requested for the field that failed,
        // and run() moves it there after its refresh. A check that returns dismisses it, and the
        // next field follows.
        auto focusing = qScopeGuard([&] {
            if (field.column && field.source)
                m_editor.focus(*field.column, *field.source);
            else
                m_editor.focus(binding.name());
        });
        field.saveCheck.call(m_editor, binding.value());
        focusing.dismiss();
    }
}

void Binder::focusEntered(Control& control)
{
    if (m_inRule || m_entered == &control)
        return;
    // m_entered stays on the field left behind until settle() has dealt with its entry.
    if (m_entered && m_entered->hasEntry()) {
        QTimer::singleShot(0, this, &Binder::settle); // a rule may open a dialog, which a focus event must not
        return;
    }
    m_entered = &control;
    control.entered();
}

void Binder::settle()
{
    if (m_inRule || !commit() || applyFocusRequest())
        return;
    // The focus may have moved again before the timer fired, so the control that has it now is the
    // one entered.
    for (const auto& control : m_controls)
        if (control->hasFocus())
            focusEntered(*control);
}

bool Binder::leave(Control& control, bool forward)
{
    if (m_inRule)
        return false;
    // An entry is taken in either direction. Going forward, a visited field has its rules run even
    // with nothing typed; going back, it does not.
    if ((control.hasEntry() || (forward && control.binding().isVisited())) && !take(control, forward))
        return false;
    m_entered = nullptr;
    // A rule that sent the focus elsewhere has already moved it, so the caller must not move it
    // again.
    return !applyFocusRequest();
}

void Binder::chosen(Control& control)
{
    if (m_inRule)
        return;
    // An entry that waits in another field comes first. If either is refused, the tick goes back.
    const bool otherWaits = m_entered && m_entered != &control && m_entered->hasEntry();
    if ((otherWaits && !take(*m_entered, false)) || !take(control, false)) {
        control.dropEntry();
        refresh();
    }
    applyFocusRequest();
}

void Binder::pick(Control& control, Pick which)
{
    const Binding& binding = control.binding();
    if (m_inRule || !binding.mayPick())
        return;
    if (m_entered && m_entered != &control && m_entered->hasEntry() && !take(*m_entered, false))
        return;
    // A picker may return a value or store one itself. Comparing with the value from before
    // reveals the second case, where the typed text is out of date too.
    const Value before = binding.value();
    std::optional<Value> picked;
    {
        // Held only while the picker is open: take() below sets the flag for itself.
        const QScopedValueRollback inRule(m_inRule, true);
        const Resolver& picker =
            which == Pick::Right ? binding.field().rightPickerAction : binding.field().pickerAction;
        m_editor.guarded([&] { picked = picker.call(m_editor, control.entry()); });
    }
    if (picked || binding.value() != before)
        control.dropEntry();
    if (picked)
        take(control, false, picked);
    refresh();
    if (!applyFocusRequest())
        control.focus();
}

bool Binder::take(Control& control, bool passing, const std::optional<Value>& picked)
{
    bool accepted = false;
    {
        const QScopedValueRollback inRule(m_inRule, true);
        // The flag starts as false, so a Refusal that cuts applyRules() short counts like a rule
        // that returned false.
        m_editor.guarded([&] { accepted = applyRules(control, passing, picked); });
    }
    if (accepted) {
        control.dropEntry();
        m_editor.entryNotice.clear();
    }
    m_editor.guarded([this] { refresh(); });
    if (!accepted) {
        m_editor.takeFocusRequest(); // the user stays here, whatever the rule asked for
        m_entered = &control;
        control.focus();
    }
    return accepted;
}

bool Binder::applyRules(Control& control, bool passing, const std::optional<Value>& picked)
{
    const Binding& binding = control.binding();
    const Field& field = binding.field();
    const Value before = binding.value();
    std::optional<Value> after = picked ? *picked : control.entry();
    // Only a typed and changed entry needs resolving; a picked value is final. A resolver that
    // gives nothing refuses the entry.
    if (*after != before && field.resolver && !picked)
        after = field.resolver.call(m_editor, *after);
    if (!after)
        return false;
    const bool changed = *after != before;
    if (!changed && !passing)
        return true;
    // Thrown before anything is stored, so there is nothing to take back.
    if (field.emptyWarning && after->isEmpty())
        throw Refusal(field.emptyWarning->first, field.emptyWarning->second);

    // Stored before the rules run, so that they see the new value in the editor and get the old
    // one as their argument.
    binding.set(*after);
    // Runs on a refusal and on an exception alike. If 5 was changed to 8 and a rule refuses, 5
    // comes back; if the rule had put 6 there, 6 stays and the typed 8 is dropped.
    auto takeBack = qScopeGuard([&] {
        if (binding.value() == *after)
            binding.set(before);
        else
            control.dropEntry(); // the rule has put a value of its own there
    });
    // A field passed without a change runs only the rules not limited to changes. The first
    // refusal ends the loop.
    for (const auto& [rule, onlyWhenChanged] : field.rules)
        if ((changed || !onlyWhenChanged) && !rule.call(m_editor, before))
            return false;
    takeBack.dismiss();
    return true;
}

bool Binder::applyFocusRequest()
{
    const auto request = m_editor.takeFocusRequest();
    if (!request)
        return false;
    for (const auto& control : m_controls) {
        const Binding& binding = control->binding();
        if (binding.name() == request->name && binding.field().source == request->source && binding.isOpen() &&
            binding.isVisible()) {
            // Cleared so that the control counts as newly entered, even if it was the last one
            // entered.
            m_entered = nullptr;
            control->focus();
            return true;
        }
    }
    return false;
}

namespace {

bool hasList(const QWidget& window)
{
    return std::ranges::any_of(window.findChildren<QAbstractItemView*>(),
                               [](const QAbstractItemView* list) { return list->isVisible(); });
}

} // namespace

void Binder::focusNext(QWidget& from, bool forward, bool byEnter)
{
    const auto next = [&](QWidget* widget) {
        return forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    };
    // The focus chain is a ring, so a round that finds nothing ends back at the starting widget
    // and leaves the focus there.
    for (QWidget* widget = next(&from); widget != &from; widget = next(widget)) {
        if (byEnter && widget->property("passedByEnter").toBool())
            continue;
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible();
        // Enter from the last field of a dialog presses its default button, as it does from the button itself; in a
        // dialog with a list, what Enter chooses is a line of the list.
        auto* button = qobject_cast<QPushButton*>(widget);
        if (button && button->isDefault() && byEnter && forward && takesTab && widget->window() == from.window() &&
            !hasList(*from.window()))
            return button->click();
        // Widgets inside the starting one are passed over, so that a field made of several parts
        // is left in one step.
        if (takesTab && !widget->focusProxy() && !from.isAncestorOf(widget) && widget->window() == from.window())
            return widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

void Binder::pressDefault(QWidget& from)
{
    for (auto* button : from.window()->findChildren<QPushButton*>())
        if (button->isDefault() && button->isEnabled())
            return button->click();
}

void Binder::focusFirstIn(QWidget& area, const RecordSource* source)
{
    if (applyFocusRequest())
        return;
    for (const auto& control : m_controls) {
        const Binding& binding = control->binding();
        // Without a source, fields that ignore editing do not count, as they can be open when
        // nothing is being edited.
        const bool counts = source ? binding.field().source == source : !binding.field().ignoresEditing;
        if (counts && area.isAncestorOf(control->widget()) && binding.isOpen() && binding.isVisible())
            return control->focus();
    }
    // Visibility is asked relative to the area, so a grid is found even before the area itself is
    // on show.
    for (auto* grid : area.findChildren<QAbstractItemView*>())
        if (grid->isVisibleTo(&area) && grid->window() == area.window() && (grid->focusPolicy() & Qt::TabFocus))
            return grid->setFocus();
    area.setFocus();
}

} // namespace kolt
