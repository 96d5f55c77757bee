/*
 * Puts the checks for a user's work in front of the journal's writer. Saving tests the head's
 * required fields, then the user's right to change the stored document, and only then stores;
 * approving takes the lock, reads the document and tests the rights before the flag is set. A
 * failed check throws, so the steps after it do not run.
 */
#include "books/ledger/journal_entry.h"

#include "base/error.h"
#include "company/company.h"
#include "company/rights.h"
#include "schema/ledger.h"
#include "store/database.h"
#include "store/locks.h"

namespace kolt {

const EditRules& journalEditRules()
{
    static const EditRules rules{.age = EditRight::DayAndMonthOfJournal};
    return rules;
}

FieldRefusals journalDocumentRefusals(const Record& head)
{
    FieldRefusals refused;
    refuseIf(refused, head[Uct2::datum].isEmpty(), Uct2::datum, "Datum zápisu nemůže být prázdné!");
    refuseIf(refused, head[Uct2::doklad].isEmpty(), Uct2::doklad, "Číslo dokladu musí být vyplněno!");
    refuseIf(refused, head[Uct2::obdobi].isEmpty(), Uct2::obdobi, "Účetní období musí být vyplněno!");
    refuseIf(refused, head[Uct2::datpripad].isEmpty(), Uct2::datpripad, "Datum účetního případu nemůže být prázdné!");
    return refused;
}

void writeJournalDocument(Company& company, JournalDocument& document, const SavedBy& by)
{
    // All the refusals are gathered into one message, so the user sees every empty field at once.
    if (const FieldRefusals refused = journalDocumentRefusals(document.head); !refused.empty())
        throw Refusal(textsOf(refused).join(' '), "Účetní deník");
    const auto stored = company.db.find(document.head.table(), document.head.id());
    requireSavable(company, journalEditRules(), stored ? &*stored : nullptr, by);
    // Set only where the table has this field.
    if (document.head.has(Uct2::rucne))
        document.head.set(Uct2::rucne, true);
    storeJournalDocument(company, document);
}

bool mayApprove(const Company& company, const DocumentUser& user)
{
    return company.oUPrava.levelIn(user.area) >= approvalLevel;
}

void approveJournalDocument(Company& company, Locks& locks, const Table& documents, Id id, const SavedBy& by)
{
    // The lock comes before the read, so that the rights are judged on a document already held.
    locks.record(documents, id, "Účetní deník");
    Transaction transaction(company.db);
    const std::optional<Record> stored = company.db.find(documents, id);
    if (!stored)
        throw Refusal("Záznam mezitím někdo vymazal.");
    // A run without a user skips both tests of rights. A user of level 52 may approve, but is
    // refused a document dated yesterday; one of the working date or later passes.
    if (const DocumentUser* user = by.user()) {
        if (!mayApprove(company, *user))
            throw Refusal("K této činnosti nemáte právo!", rightsTitle);
        if (company.oUPrava.levelIn(user->area) < level::editAnyDate && (*stored)[Uct2::datum] < company.workingDate())
            throw Refusal("Vaše přístupová práva povolují schvalovat pouze dnešní doklady.", "Schválení zaúčtování");
    }
    setApproved(company, documents, id, true);
    transaction.commit();
}

} // namespace kolt
