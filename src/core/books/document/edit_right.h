#pragma once

#include "base/date.h"
#include "store/filter.h"
#include "store/record.h"

#include <optional>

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
    DayAndMonthOfJournal, ///< the same as DayAndMonth, in the journal's words
    Any,                  ///< no rule by age
};

/// Refuses an edit of a document dated `dated` that the user's level does not reach on the working date.
void requireRightToEdit(EditRight right, Date dated, int level, Date workingDate);
/// The same, judged by the date that the rule reads of the document: its first instalment, or else its date.
void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate);
/// The documents that the user's level may edit on the working date, judged by their column `dated`.
Filter editableByAge(EditRight right, const Column<Date>& dated, int level, Date workingDate);

/// The user who changes a stored document through a register's window, by the rights of the window's area.
struct DocumentUser {
    QString area; ///< the rights area of the window: "Poh1", "Poklad"
};

/// Who saves or deletes a document: a user through a register's window, whom the register's rules of rights and age
/// judge as the database holds the document, or a run or an import, which has rules of its own. Every road of the
/// books is given one, so that no window can leave its user out.
class SavedBy {
public:
    /// The user of a register's window.
    SavedBy(DocumentUser user) : m_user(std::move(user)) {}
    /// A run, an import or a transfer package, which judges its documents by its own rules.
    static SavedBy run() { return SavedBy(); }

    /// The user of the window; none for a run.
    const DocumentUser* user() const { return m_user ? &*m_user : nullptr; }

private:
    SavedBy() = default;
    std::optional<DocumentUser> m_user;
};

/// What a register's rules let a user change of its stored documents.
struct EditRules {
    EditRight age = EditRight::Any; ///< who may edit a document by its age
    /// The user's rights restrict the kinds of its documents, of the direction that a document names in `pv` ("V"
    /// where it names none), and a document of another branch is refused where the company keeps its branches apart.
    bool byKindAndBranch = false;
    /// His rights restrict the cash book's registers, which a document names in `uct`.
    bool byCashRegister = false;
    /// A deletion is refused as an edit is; else only by the user's cash registers.
    bool deletesAsEdits = true;
};

/// What every register says to a user whose level in it does not reach editing.
inline const QString noRightToCreate = "V této evidenci nemáte právo vytvářet doklady!";
inline const QString noRightToEdit = "V této evidenci nemáte právo opravovat zápisy!";
inline const QString noRightToDelete = "V této evidenci nemáte právo mazat zápisy!";
/// The title of those refusals.
inline const QString rightsTitle = "Uživatelská práva";

/// Refuses a user whose level in the area does not reach creating documents.
void requireRightToCreate(const Company& company, const DocumentUser& user);

/// Refuses the change of a stored document that the user may not make: he lacks the right to edit in the register, his
/// rights leave out its cash register, the register's rule by age leaves it out, his rights leave out its kind, or it
/// belongs to another branch where the company keeps its branches apart. A register's road asks it of every change
/// that a user makes, and its window before the edit begins.
void requireEditable(const Company& company, const EditRules& rules, const Record& stored, const DocumentUser& user);
/// The same of a deletion, whose lack of the right to edit is told in its own words; a register whose deletion is not
/// refused as an edit is refuses only a cash register that the user's rights leave out.
void requireDeletable(const Company& company, const EditRules& rules, const Record& stored, const DocumentUser& user);

/// What a road asks of who saves: a user is refused a new document that his level does not let him create, and the
/// change of a stored one (`stored`) as requireEditable() refuses it; a run is judged by its own rules, not here.
void requireSavable(const Company& company, const EditRules& rules, const Record* stored, const SavedBy& by);
/// What a road asks of who deletes: a user is refused as requireDeletable() refuses him; a run is not judged here.
void requireDeletable(const Company& company, const EditRules& rules, const Record& stored, const SavedBy& by);

/// The refusal of a cash register that the user's rights leave out.
inline const QString noCashRegisterAccess = "Do této pokladny nemáte povolen přístup!";

/// Refuses an action on a cash document, such as its copy, whose cash register the user's rights leave out.
void requireCashRegisterAccess(const Company& company, const Record& document);

/// Refuses the edit of a stored document whose kind the user's rights leave out (`kindAllowed` false), or that belongs
/// to another branch where the company keeps its branches apart.
void requireKindAndBranch(const Company& company, const Record& document, bool kindAllowed);
/// The warning before an edit of a sale that was registered with the tax portal; empty for any other document.
QString registeredSaleWarning(const Record& document);

} // namespace kolt
