#pragma once

#include "base/error.h"
#include "books/document/edit_right.h"
#include "store/record.h"

#include <optional>

// What sets one register of receivables or payables apart from another in the life of its documents: who may edit
// a document by its age, which documents may be deleted, how a new one is numbered and what its save refuses.

namespace kolt {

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

/// One check that the save of a document makes before it writes anything.
struct DebtCheck {
    enum Test {
        Given,        ///< the field is filled, where the register keeps it
        OfKinds,      ///< the kind is given and one of the register's; the archive keeps kinds no longer listed
        PartnerNamed, ///< the partner's name is given
        KnownPartner, ///< a given registration number names a partner
        Unique,       ///< no other document of the register has the value, where it is given
        KnownCentre,  ///< a given cost centre is listed
        KnownJob,     ///< a given job is listed
        Claim,        ///< the right to deduct VAT is given and goes with the VAT document type
        TaxDates,     ///< a tax document has its tax point and the day of its deduction, not before the tax point
        Rate,         ///< a document in a foreign currency has its rate
        /// A variable symbol is given, or whoever saves the document lets it go without one: `text` is the question,
        /// which the archive is not asked.
        SymbolGiven,
        /// No other document of the register has the partner's number (in `field`) and the variable symbol.
        UniqueForPartner,
    };

    /// When a window makes the check.
    enum class Stage {
        BeforeQuestions,
        Question,       ///< among its questions, which only a document that passed the checks before them is asked
        AfterQuestions, ///< once they are answered
        AsTyped,        ///< as the fields are typed, telling rather than refusing; an import refuses by it
    };

    static DebtCheck given(const AnyColumn& field, const QString& text) { return {Given, text, field}; }
    static DebtCheck of(Test test, const QString& text = {}) { return {test, text}; }
    /// A known partner, named by another field than the register's partner.
    static DebtCheck known(const Column<QString>& ico, const QString& text) { return {KnownPartner, text, ico}; }
    /// The question whether to save without a variable symbol, titled as the register's window is.
    static DebtCheck symbolAsked(const QString& title)
    {
        return {.test = SymbolGiven,
                .text = "Nemáte vyplněný Variabilní symbol. Přejete si uložit?",
                .stage = Stage::Question,
                .title = title};
    }
    /// A second document of the partner with the variable symbol, told as either is typed.
    static DebtCheck uniqueForPartner(const Column<QString>& ico, const QString& text, const QString& title)
    {
        return {.test = UniqueForPartner, .text = text, .field = ico, .stage = Stage::AsTyped, .title = title};
    }

    Test test;
    QString text; ///< where the test has no words of its own
    std::optional<AnyColumn> field = std::nullopt;
    Stage stage = Stage::BeforeQuestions;
    QString title = {}; ///< of a question or of what is told
};

/// The checks of a register that has no window of its own: only what a document cannot do without.
std::vector<DebtCheck> essentialDebtChecks();

/// Which VAT document types go with each right to deduct VAT.
enum class ClaimTypes {
    Invoices,  ///< those of invoices and advance invoices
    Customs,   ///< those of imports, which a customs declaration has
    Recurring, ///< those of a recurring payable's instalments; an unlisted right goes with none
};

struct DebtRules {
    /// Who may edit or delete a stored document.
    EditRules edit = {.age = EditRight::DayAndMonth};
    DeleteRight deletion = DeleteRight::Any;
    DebtNumbering numbering = DebtNumbering::Series;
    /// In the order that the window tells them.
    std::vector<DebtCheck> checks = essentialDebtChecks();
    ClaimTypes claims = ClaimTypes::Invoices;
};

/// Whether the register offers to delete documents at all; in the archive or out of it.
bool offersDeletion(DeleteRight right, bool archive);
/// Refuses the deletion of a document that the register keeps. Only where it offers deletion.
void requireRightToDelete(DeleteRight right, const Record& document, bool archive);

} // namespace kolt
