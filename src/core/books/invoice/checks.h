#pragma once

#include "books/document/judged_state.h"
#include "books/document/spared_checks.h"
#include "books/invoice/document.h"
#include "books/vat/vat_rates.h"

#include <functional>
#include <optional>

// The checks of an invoice before its save: one ordered list, which the window and every run walk alike. Each check
// that fails gives its reason in the words of the window, and the checks go on, so that one attempt lists them all.
// A question goes to the document's answerer (a window asks the user, a run answers by its policy or refuses the
// document), and what the checks only warn of or correct goes to its notices.

namespace kolt {

class VatDocumentType;

/// What the checks know of an invoice beyond its records: the state of its edit.
struct InvoiceCheckContext {
    bool isNew = true;
    bool archive = false; ///< the archive keeps kinds, centres and jobs that are no longer listed
    /// The invoice bills another company's delivery notes, whose partner and warehouse are that company's.
    bool notesElsewhere = false;
    /// A new invoice that the save numbers: it needs no number yet.
    bool numberedBySave = false;
    bool wasRegistered = false; ///< its sale was registered before this edit
    /// The crowns of its foreign breakdown are typed by hand, and so are held against the amount to pay.
    bool crownsTyped = false;
    /// The amount of its rows at rates that it does not know, as its last totals found it; summed anew where none.
    std::function<Decimal()> atUnknownRates;
    /// A window: each reason is told at once as a warning, beside the questions.
    bool tellsEachRefusal = false;
    /// What the checks leave out: an invoice that came from outside is taken as it came (`sparedOutside`). Spared
    /// its questions, they go on where they would ask whether to, and leave as it is what they would correct.
    SparedChecks spared;
    /// Titles what the rows' rates refuse: the window's caption; the register's title where empty.
    QString caption;
    /// The user may issue invoices of the kind; none where no user chooses it. Where not, `forbiddenKind`.
    std::function<bool()> mayUseKind;
    /// Shows the rows whose rates stop the save; none without a window.
    std::function<void()> showRefusedRows;
    /// Brings the user to the rows, whose rates the checks are about to correct; none without a window.
    std::function<void()> focusRows;
    /// Totals the invoice again after a correction; totalInvoice() where none is given.
    std::function<void()> retotal;
    /// The window's own questions, asked once every check has passed, as its save asks them: they may still change the
    /// invoice, as the user's Yes to saving an invoice of an older version recomputed clears its mark, and the
    /// acceptance is of the invoice as they leave it. False, the user declined, and nothing is accepted.
    std::function<bool()> lastQuestions;
};

/// The context of a run: what the document itself says of its edit.
InvoiceCheckContext runContext(InvoiceDocument document, bool isNew);
/// The context of a new invoice that came from outside with its number, from a package or a file.
InvoiceCheckContext outsideContext(InvoiceDocument document);

/// Walks the checks of the invoice in their order and returns its reasons, none where it may be saved. What the user
/// or the answerer agrees to correct stays corrected either way. An answerer that refuses a question ends the walk
/// by its Refusal.
QStringList checkInvoice(InvoiceDocument document, const InvoiceCheckContext& context);

/// The same for a run, whose answerer's refusal of a question is one more reason, the last.
QStringList invoiceRefusals(InvoiceDocument document, const InvoiceCheckContext& context);
inline QStringList invoiceRefusals(InvoiceDocument document, bool isNew)
{
    return invoiceRefusals(document, runContext(document, isNew));
}

struct InvoiceJudgement;

/// What the register's checks accepted: the invoice in the very state that they judged, once the user or the answerer
/// answered their questions. The save writes only that state; without an acceptance it runs the checks itself.
class InvoiceAcceptance {
public:
    /// Whether the invoice is as the checks judged it.
    bool isOf(InvoiceDocument document) const;

private:
    friend std::optional<InvoiceAcceptance> acceptInvoice(InvoiceDocument, const InvoiceCheckContext&);
    friend InvoiceJudgement judgeInvoice(InvoiceDocument, const InvoiceCheckContext&);
    explicit InvoiceAcceptance(InvoiceDocument document);

    JudgedState m_state;
};

/// Walks the checks as checkInvoice does and accepts the invoice as they leave it; nothing where they refuse it.
std::optional<InvoiceAcceptance> acceptInvoice(InvoiceDocument document, const InvoiceCheckContext& context);

/// What the checks of a run make of an invoice: their reasons as invoiceRefusals gives them, or their acceptance.
struct InvoiceJudgement {
    QStringList refusals;
    std::optional<InvoiceAcceptance> accepted;
};
InvoiceJudgement judgeInvoice(InvoiceDocument document, const InvoiceCheckContext& context);

/// What a record of the register must be, as an invoice kept elsewhere is checked: its number and date of entry, a kind
/// that it names listed in the register's group and the codes that it names listed, which an `archive` invoice keeps
/// as they were, and the rate of a foreign currency. What only a new invoice must have, the rules of its dates and
/// amounts and the questions are left out.
QStringList invoiceRecordRefusals(InvoiceDocument document, bool archive);

/// The rates that the invoice admits on its VAT date, or in its EU country of registration.
VatRates admittedRates(InvoiceDocument document);
/// Rows at a rate that the invoice does not admit.
QStringList refusedRowRates(InvoiceDocument document, const VatRates& rates);

inline constexpr auto forbiddenKind = "Chybné zadání druhu dokladu!";

/// The type takes a supply code, and the code is none of those that it takes.
bool lacksSupplyCode(const VatDocumentType& type, const QString& code);
inline constexpr auto missingSupplyCode = "K tomuto Typu daňového dokladu je nutno vyplnit i Kód plnění!";

inline constexpr auto grossPricesUnderReverseCharge = "Pro typ ceny s DPH nelze použít typ daňového dokladu \"ZZ\"!";

// For an invoice without rows

/// The type computes VAT, yet a base has none.
bool lacksTax(const Record& header);
/// Where the type computes no VAT, offers to drop the typed taxes, and totals the invoice by `retotal` when they are
/// dropped. False when they stay.
bool dropForbiddenTax(InvoiceDocument document, const std::function<void()>& retotal);

/// The day from which there is no second reduced rate.
inline Date secondReducedRateEnd()
{
    return {2024, 1, 1};
}

} // namespace kolt
