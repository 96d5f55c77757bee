#pragma once

#include "ui/field.h"
#include "ui/rows.h"

namespace kolt {

class Company;

// The cells of a journal line that every window checks alike. They work on the current one of the lines.

/// `md` or `d`: an account of the chart. On a line with a centre, the user is told if the accounts file lacks it.
Field lineAccountField(Company& company, Rows& lines, const Column<QString>& side);
/// A known centre. In full books the user is told of each account that the accounts file lacks for it.
Field lineCentreField(Company& company, Rows& lines);

} // namespace kolt
