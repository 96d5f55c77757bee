#pragma once

#include "base/error.h"
#include "store/record.h"

// What sets one register of receivables or payables apart from another in the life of its documents: who may edit
// a document by its age, which documents may be deleted, and how a new one is numbered.

namespace kolt {

/// Who may edit a stored document, by its age and the user's level in the register.
enum class EditRight {
    DayAndMonth,          ///< below 55 only documents of the working day or later, below 60 of the working month
    Day,                  ///< below 60 only documents of the working day or later
    FirstInstalmentMonth, ///< below 60 only cards whose first instalment falls in the working month or later
    Any,                  ///< no rule by age
};

/// Which documents the register deletes.
enum class DeleteRight {
    Cancelled, ///< only a cancelled one
    Finished,  ///< only a card whose payments have ended
    Archived,  ///< only in the archive
    Any,       ///< any one that nothing else holds
    Never,
};

/// Where the number of a new document comes from.
enum class DebtNumbering {
    Series,   ///< the series of the document's kind: provisional on entry, final on the save
    NextFree, ///< the next free value after the last one used
    Typed,    ///< the user types it
};

struct DebtRules {
    EditRight edit = EditRight::DayAndMonth;
    DeleteRight deletion = DeleteRight::Any;
    DebtNumbering numbering = DebtNumbering::Series;
};

/// Refuses an edit of a stored document that the user's level does not reach on the working date.
void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate);
/// Whether the register offers to delete documents at all; in the archive or out of it.
bool offersDeletion(DeleteRight right, bool archive);
/// Refuses the deletion of a document that the register keeps. Only where it offers deletion.
void requireRightToDelete(DeleteRight right, const Record& document, bool archive);

} // namespace kolt
