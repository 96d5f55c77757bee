#include "books/ledger/journal_entry.h"

#include "base/error.h"
#include "company/company.h"
#include "schema/ledger.h"
#include "store/database.h"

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
    if (const FieldRefusals refused = journalDocumentRefusals(document.head); !refused.empty())
        throw Refusal(textsOf(refused).join(' '), "Účetní deník");
    if (const auto stored = company.db.find(document.head.table(), document.head.id()); stored && by.user())
        requireEditable(company, journalEditRules(), *stored, *by.user());
    if (document.head.has(Uct2::rucne))
        document.head.set(Uct2::rucne, true);
    storeJournalDocument(company, document);
}

} // namespace kolt
