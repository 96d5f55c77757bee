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
};

/// Opens the source's picker on `start`, for a caller that wants more of the record than its code.
std::optional<Record> pickRecord(Aplikace& oApp, const CodeSource& source, const QString& start);

/// A field for a code of another register. F4 opens the picker, and so does leaving it with an unknown code; a user who
/// then cancels stays in the field. An empty code passes. A save opens no picker: it stops, saying which code is
/// unknown.
Field lookup(Field field, CodeSource source);
/// For a source that depends on the state of the editor.
Field lookup(Field field, const QString& tooltip, Callback<CodeSource> source);
/// The same for a code that the save checks itself: the save takes an unknown one as typed, for its check to refuse,
/// and opens no picker.
Field checkedLookup(Field field, CodeSource source);
Field checkedLookup(Field field, const QString& tooltip, Callback<CodeSource> source);

/// Holds while a register has no records, for a field of its codes that the keyboard then passes over:
/// `.passedOverIf(holdsNothing(Cisstred::table()))`.
Condition holdsNothing(const Table& list);

/// "code  name" for each record, as a list to choose from. `withBlank` puts an empty entry first.
Callback<Options> optionsFrom(const Query& query, const AnyColumn& code, const AnyColumn& name, bool withBlank = true);

} // namespace kolt
