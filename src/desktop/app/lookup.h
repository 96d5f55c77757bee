#pragma once

#include "app/prenosy.h"
#include "store/query.h"
#include "ui/field.h"

namespace kolt {

class Aplikace;

/// A register whose codes a field takes.
struct CodeSource {
    /// The register that serves as the picker.
    QString window;
    Column<QString> key;
    QString tooltip;
    /// Which of its records count.
    Filter filter;
    /// Passed on to the picker.
    std::any details;
    /// Runs on the record that the user chose in the picker, before the field takes its code: for what a choice
    /// brings along and a typed code does not.
    std::function<void(Editor&, const Record&)> chosen;
    /// The picker's caption; empty for the register's own.
    QString caption;
    /// Where its picker offers fewer records than count when typed, those.
    std::optional<Filter> offered = std::nullopt;
};

/// Opens the source's picker on `start`, for a caller that wants more of the record than its code.
std::optional<Record> pickRecord(Aplikace& oApp, const CodeSource& source, const QString& start);

/// A field for a code of another register. F4 opens the picker, and so does leaving it with an unknown code; a user who
/// cancels keeps the code as typed, and leaving the field again does not reopen the picker. A save opens none: it
/// refuses an unknown code, saying which, and stores nothing in its place. An empty code passes.
Field lookup(Field field, CodeSource source);
/// The same, whose picker offers the source's `offered` records to the left mouse button and F4 and all that count to
/// the right one; `mouseButtons` is the tooltip's second line, which says so.
Field lookup(Field field, CodeSource source, const QString& mouseButtons);
/// For a source that depends on the state of the editor.
Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source);
/// The same for a code that the save checks itself, in its own words among its other checks.
Field checkedLookup(Field field, CodeSource source);
Field checkedLookup(Field field, const QString& tooltip, Callback<CodeSource> source);
/// The same for a code that the register keeps though its list lacks it: the save stores it as typed.
Field keptLookup(Field field, CodeSource source);

/// Holds while a register has no records, for a field of its codes that the keyboard then passes over:
/// `.passedOverIf(holdsNothing(Cisstred::table()))`.
Condition holdsNothing(const Table& list);

/// "code  name" for each record, as a list to choose from. `withBlank` puts an empty entry first.
Callback<Options> optionsFrom(const Query& query, const AnyColumn& code, const AnyColumn& name, bool withBlank = true);

} // namespace kolt
