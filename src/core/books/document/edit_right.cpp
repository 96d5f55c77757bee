/*
 * Guards the creation, change and deletion of documents by the user's rights: each guard returns
 * quietly or throws a Refusal, so the first failing check decides the message. The overloads that
 * take a SavedBy let a run through and pass a user on to the checks of level, cash register, age,
 * kind and branch, as the register's EditRules switch them on. editableByAge() puts the age rule
 * of requireRightToEdit() into a filter, so a change to one switch has to be made in the other as
 * well.
 */
#include "books/document/edit_right.h"

#include "base/error.h"
#include "books/fields.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/restrictions.h"
#include "company/rights.h"

namespace kolt {

namespace {

const QString onlyToday = "Vaše přístupová práva povolují opravovat pouze dnešní zápisy.";
const QString onlyThisMonth = "Vaše přístupová práva povolují opravovat pouze zápisy aktuálního měsíce.";
const QString onlyThisMonthOfJournal = "Vaše přístupová práva povolují opravovat pouze zápisy z aktuálního měsíce.";

void requireCashRegister(const Company& company, const EditRules& rules, const Record& stored)
{
    if (rules.byCashRegister)
        requireCashRegisterAccess(company, stored);
}

/// What an edit and a deletion that is refused as one share, once the user has the right to edit in the register.
void requireChangeable(const Company& company, const EditRules& rules, const Record& stored, const DocumentUser& user)
{
    // The level itself is not tested for editing here: both callers do that first, each with its
    // own message.
    requireCashRegister(company, rules, stored);
    requireRightToEdit(rules.age, stored, company.oUPrava.levelIn(user.area), company.workingDate());
    if (rules.byKindAndBranch)
        requireKindAndBranch(
            company, stored,
            allowedKinds(company, user.area, valueOr(stored, field::pv, "V")).allows(stored[field::druh]));
}

} // namespace

void requireCashRegisterAccess(const Company& company, const Record& document)
{
    if (!allowedCashRegisters(company).allows(document[field::uct]))
        throw Refusal(noCashRegisterAccess, "Pokladní deník");
}

void requireRightToCreate(const Company& company, const DocumentUser& user)
{
    if (company.oUPrava.levelIn(user.area) < level::edit)
        throw Refusal(noRightToCreate, rightsTitle);
}

void requireEditable(const Company& company, const EditRules& rules, const Record& stored, const DocumentUser& user)
{
    if (company.oUPrava.levelIn(user.area) < level::edit)
        throw Refusal(noRightToEdit, rightsTitle);
    requireChangeable(company, rules, stored, user);
}

void requireDeletable(const Company& company, const EditRules& rules, const Record& stored, const DocumentUser& user)
{
    // The same threshold as for an edit, tested here so that the refusal speaks of deleting.
    if (company.oUPrava.levelIn(user.area) < level::edit)
        throw Refusal(noRightToDelete, rightsTitle);
    if (rules.deletesAsEdits)
        requireChangeable(company, rules, stored, user);
    else
        requireCashRegister(company, rules, stored);
}

void requireSavable(const Company& company, const EditRules& rules, const Record* stored, const SavedBy& by)
{
    if (!by.user())
        return;
    // A null `stored` means a new document, for which only the level counts: there is no earlier
    // state whose age, kind or branch could be judged.
    if (stored)
        requireEditable(company, rules, *stored, *by.user());
    else
        requireRightToCreate(company, *by.user());
}

void requireDeletable(const Company& company, const EditRules& rules, const Record& stored, const SavedBy& by)
{
    // The dereferenced user is a DocumentUser, so this calls the overload above and not itself.
    if (by.user())
        requireDeletable(company, rules, stored, *by.user());
}

// Compares the date only with a lower bound, so documents dated after the working date pass
// wherever the level has a bound at all. The date overload expects its caller to have chosen the
// right date for the rule.
void requireRightToEdit(EditRight right, Date dated, int level, Date workingDate)
{
    // The empty date comes before every day, so a document without one is as old as can be.
    switch (right) {
    case EditRight::DayAndMonth:
    case EditRight::DayAndMonthOfJournal:
        // With the working date 15 May, level 50 is refused 14 May here, while level 55 goes on to
        // the next test, which accepts 1 May and refuses 30 April. Below 55 an April document is
        // stopped here too, so it gets the message about today.
        if (level < level::editThisMonth && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        if (level < level::editAnyDate && dated < workingDate.firstOfMonth())
            throw Refusal(right == EditRight::DayAndMonth ? onlyThisMonth : onlyThisMonthOfJournal, "Oprava");
        return;
    case EditRight::Day:
        if (level < level::editAnyDate && dated < workingDate)
            throw Refusal(onlyToday, "Oprava");
        return;
    case EditRight::FirstInstalmentMonth:
        if (level < level::editAnyDate && dated < workingDate.firstOfMonth())
            throw Refusal(onlyThisMonth, "Oprava");
        return;
    case EditRight::ExactLevels:
        // The two lower levels are compared for equality, so a level between them gains nothing
        // from the one below: 57 is refused whatever the date.
        if (level >= level::editAnyDate || (level == level::editThisMonth && dated >= workingDate.firstOfMonth()) ||
            (level == level::editToday && dated >= workingDate))
            return;
        throw Refusal(level == level::editToday       ? onlyToday
                      : level == level::editThisMonth ? onlyThisMonth
                                                      : "Tento doklad nemáte právo měnit",
                      "Oprava");
    case EditRight::Any:
        return;
    }
}

void requireRightToEdit(EditRight right, const Record& document, int level, Date workingDate)
{
    // Where valueOr() falls back to the working date, the document meets every lower bound; under
    // ExactLevels the level can still refuse it.
    const Date dated = right == EditRight::FirstInstalmentMonth ? document[field::prvsplatka]
                                                                : valueOr(document, field::datum, workingDate);
    requireRightToEdit(right, dated, level, workingDate);
}

// An empty Filter stands for no restriction by age. The bounds are those of requireRightToEdit(),
// so a list filtered this way offers what an edit would accept by age.
Filter editableByAge(EditRight right, const Column<Date>& dated, int level, Date workingDate)
{
    const Filter ofToday = dated >= workingDate;
    const Filter ofThisMonth = dated >= workingDate.firstOfMonth();
    switch (right) {
    case EditRight::DayAndMonth:
    case EditRight::DayAndMonthOfJournal:
        return level >= level::editAnyDate ? Filter() : level >= level::editThisMonth ? ofThisMonth : ofToday;
    case EditRight::Day:
        return level >= level::editAnyDate ? Filter() : ofToday;
    case EditRight::ExactLevels:
        if (level >= level::editAnyDate)
            return {};
        if (level == level::editThisMonth)
            return ofThisMonth;
        if (level == level::editToday)
            return ofToday;
        // An empty filter here would let through every document, the opposite of what a level
        // outside the exact ones may edit.
        return Filter::nothing();
    case EditRight::FirstInstalmentMonth:
        return level >= level::editAnyDate ? Filter() : ofThisMonth;
    case EditRight::Any:
        break;
    }
    return {};
}

void requireKindAndBranch(const Company& company, const Record& document, bool kindAllowed)
{
    if (!kindAllowed)
        throw Refusal(QString("Vaše přístupová práva nepovolují opravovat doklad s Druhem dokladu %1.")
                          .arg(document[field::druh].trimmed()),
                      "Oprava");
    // The branch is compared only while `lVrk_nepobocky` is off. This comes after the kind, so a
    // document that fails both is refused for its kind.
    if (!company[lVrk_nepobocky] && document[field::pobocka] != company[nVrkPobocka])
        throw Refusal("Není povoleno opravovat doklad patřící jiné pobočce.", "Oprava");
}

QString registeredSaleWarning(const Record& document)
{
    // has() comes first because the record may lack the field, and the later operands are read
    // only if it is there. A set flag with a zero `id_eet` gives no warning.
    if (document.has(field::eet) && document[field::eet] && document[field::id_eet] != 0)
        return "Pozor! Opravujete doklad, který byl zaevidován na Daňovém portálu.";
    return {};
}

} // namespace kolt
