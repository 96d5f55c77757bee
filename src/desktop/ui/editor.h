#pragma once

#include "company/setting.h"
#include "store/record.h"

#include <functional>
#include <optional>

namespace kolt {

class Settings;

/// Where fields find their record: a header, or the current one of some rows.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual const Table& table() const = 0;
    /// Null when there is none; its fields are then empty and closed.
    virtual Record* current() = 0;
};

/// A field that an editor wants the focus in. Without a source it is the field that the column has by default.
struct FocusRequest {
    QString name;
    const RecordSource* source = nullptr;
};

/// What stands behind a window: its values and its rules, without any widget.
class Editor {
public:
    virtual ~Editor() = default;

    /// While it is false, the fields only show.
    virtual bool isEditing() const { return true; }
    /// The record that a field of this column is bound to, unless its page says otherwise.
    virtual RecordSource& sourceOf(const AnyColumn& column);
    /// The settings that a field of a key is bound to.
    virtual Settings& settingsOf(Scope scope);
    /// Completes dates typed in part.
    virtual Date workingDate() const = 0;
    /// Runs what the user asked for and shows what it throws. False when it was abandoned.
    virtual bool guarded(const std::function<void()>& action) = 0;

    /// Puts the focus into a field, on whichever page, once the running action or rule has ended.
    void focus(const AnyColumn& column) { focus(column, sourceOf(column)); }
    void focus(const AnyColumn& column, const RecordSource& source) { m_focus = {column.name(), &source}; }
    void focus(const SettingInfo& key) { m_focus = {key.name}; }
    /// For a field that was given a name of its own.
    void focus(const QString& name) { m_focus = {name}; }
    std::optional<FocusRequest> takeFocusRequest() { return std::exchange(m_focus, std::nullopt); }

    /// While an action that checks the fields itself takes what waits in them, a field of codes that it checks keeps
    /// an unknown code as typed and opens no picker.
    bool keepsUnknownCodes = false;
    /// Set by the same action: the fields' own save checks (a code that its list lacks), for what the action's own
    /// checks leave to them. A save runs them after its register's checks, which thus speak first and in their order.
    std::function<void()> fieldChecks;
    void checkFields() const
    {
        if (fieldChecks)
            fieldChecks();
    }
    /// What a refused entry says beside its message, shown in the status line until an entry is taken: "Zadejte
    /// znovu...".
    QString entryNotice;

private:
    std::optional<FocusRequest> m_focus;
};

/// How a page calls its editor: `&frmPoh1::customerLeft`, or any function. Either may leave out the arguments, and a
/// function may ask for the `Editor&` before them. Where the result is a `bool`, returning nothing means true.
template <class Result, class... Arguments>
class Callback {
public:
    Callback() = default;

    template <class Member, class Owner>
    Callback(Member Owner::*member)
        : m_call([member](Editor& editor, Arguments... arguments) {
              return call(std::bind_front(member, &dynamic_cast<Owner&>(editor)), editor, arguments...);
          })
    {}

    template <class Function>
    Callback(Function function) requires(std::is_invocable_v<Function> || std::is_invocable_v<Function, Arguments...> ||
                                         std::is_invocable_v<Function, Editor&, Arguments...>)
        : m_call([function](Editor& editor, Arguments... arguments) { return call(function, editor, arguments...); })
    {}

    explicit operator bool() const { return bool(m_call); }
    Result call(Editor& editor, Arguments... arguments) const { return m_call(editor, arguments...); }

private:
    template <class Function>
    static Result call(const Function& function, Editor& editor, Arguments... arguments)
    {
        const auto invoke = [&] {
            if constexpr (std::is_invocable_v<Function, Arguments...>)
                return function(arguments...);
            else if constexpr (std::is_invocable_v<Function, Editor&, Arguments...>)
                return function(editor, arguments...);
            else
                return function();
        };
        if constexpr (std::is_void_v<decltype(invoke())> && std::is_same_v<Result, bool>)
            return invoke(), true;
        else
            return static_cast<Result>(invoke());
    }

    std::function<Result(Editor&, Arguments...)> m_call;
};

using Action = Callback<void>;
using Condition = Callback<bool>;
using Conditions = std::vector<Condition>;

bool allHold(const Conditions& conditions, Editor& editor);

} // namespace kolt
