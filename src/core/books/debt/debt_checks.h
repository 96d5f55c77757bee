#pragma once

#include "books/debt/document.h"
#include "books/document/field_refusals.h"
#include "store/filter.h"

#include <optional>
#include <set>

// The checks of a receivable or payable before its save, in the words that its window shows. A window runs them
// among its questions; a transfer import or a run runs them all, and stores nothing that one of them refuses.

namespace kolt {

/// The group of the document kinds that a register's documents may have.
QString kindGroupOf(const PayableRegister& payable);
/// The kinds of that group.
Filter kindsOf(const PayableRegister& payable);

/// Which of a register's checks to make: those of a stage of its window, or all of those of a save. `OfRecord` makes
/// only those of what a record itself must be, which a document kept elsewhere passes as well: its number and date,
/// that a code it gives is listed, its rate. What only a new document must have, and its questions, are left out.
/// `Outside` makes those of a save of a document that came from outside, but for what it is spared (`sparedOutside`).
enum class DebtChecking { BeforeQuestions, Questions, AfterQuestions, AsTyped, All, OfRecord, Outside };

/// What the register's checks refuse in the document, in their order. `kinds` are the kinds that it may have, as the
/// window offers them. A document `numberedBySave`, a new one that takes the next number of its series, may have none
/// yet; a window checks the number that it proposed, and a package's document keeps the one it came with. The checks
/// of a save are those of every stage but the typing; its questions go to the document's answerer, and one answered
/// no refuses it in the question's words.
FieldRefusals debtRefusals(DebtDocument document, const Filter& kinds, bool numberedBySave,
                           DebtChecking checking = DebtChecking::All);

/// The checks of one save, made stage by stage as a window puts its own questions between them, or all at once.
class DebtChecks {
public:
    DebtChecks(DebtDocument document, const Filter& kinds, bool numberedBySave)
        : m_document(document), m_kinds(kinds), m_numberedBySave(numberedBySave)
    {}

    /// What the checks of the stage refuse, in their order.
    FieldRefusals make(DebtChecking stage);
    /// The document as it is now, once every stage of a save was made and none refused anything; nothing before.
    std::optional<DebtAcceptance> acceptance() const;

private:
    DebtDocument m_document;
    Filter m_kinds;
    bool m_numberedBySave;
    std::set<DebtChecking> m_passed;
    bool m_refused = false;
};

/// The document's acceptance by all the checks of a save (`All` or `Outside`), else their refusals as one Refusal.
DebtAcceptance requireAccepted(DebtDocument document, const Filter& kinds, bool numberedBySave,
                               DebtChecking checking = DebtChecking::All);

/// Tells the document's notices what the checks made as a new document is typed find, such as a second document of
/// the partner with the same variable symbol. An import refuses the document by them (`DebtChecking::AsTyped`).
void tellTypingNotes(DebtDocument document);

/// The VAT document type fits the right to deduct VAT. A right that the types do not list takes any type.
bool fitsClaim(const QString& ex, const QString& narok, ClaimTypes types = ClaimTypes::Invoices);

} // namespace kolt
