#pragma once

#include "base/date.h"
#include "store/filter.h"
#include "store/record.h"

// Who may edit a stored document by its age: one rule for every register that has one, each naming its kind.

namespace kolt {

class Company;

/// Who may edit a stored document, by its age and the user's level in the register.
enum class EditRight {
    DayAndMonth,          ///< below 55 only documents of the working day or later, below 60 of the working month
    Day,                  ///< below 60 only documents of the working day or later
    FirstInstalmentMonth, ///< below 60 only cards whose first instalment falls in the working month or later
    ExactLevels,          ///< 60 and up any document, exactly 55 of the working month or later, exactly 50 of the
                          ///< working day or later, any other level none
    Any,                  ///< no rule by age
};

/// Refuses an edit of a document dated `dated` that the user's level does not reach on the working date.
void requireRightToEdit(EditRight right, Date dated, int level, Date workingDate);
/// The same, judged by the date that the rule reads of the document: its first instalment, or else its date.
void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate);
/// The documents that the user's level may edit on the working date, judged by their column `dated`.
Filter editableByAge(EditRight right, const Column<Date>& dated, int level, Date workingDate);

/// Refuses the edit of a stored document whose kind the user's rights leave out (`kindAllowed` false), or that belongs
/// to another branch where the company keeps its branches apart.
void requireKindAndBranch(const Company& company, const Record& document, bool kindAllowed);
/// The warning before an edit of a sale that was registered with the tax portal; empty for any other document.
QString registeredSaleWarning(const Record& document);

} // namespace kolt
