#pragma once

#include "books/payments/matching_runs.h"

// The older foreign matching runs: whole money documents paired with the older registers of invoices and advance
// invoices in a foreign currency (schema/foreign_invoices.h), and on the suppliers' side with customs declarations.

namespace kolt {

/// One of the older registers, as its run finds and pays its documents.
struct OlderForeignRegister {
    QString name; ///< of its messages
    const Table& documents;
    const Table& payments;
    Column<QString> partner;  ///< whose the document is
    bool underPartner;        ///< found under the money's partner and the symbol; else by the symbol alone
    QString byBank = "Banka"; ///< the way of its payments from a statement
};

/// How a money document and an older foreign document agree on the currency.
enum class OlderCurrency {
    Pairing, ///< the money's pairing currency is the document's, as a statement's
    Own,     ///< the money's own currency is the document's, as a cash document's or a set-off's
};

/// A step: the money documents of one register against one older register, or, where it names none, against the
/// customs declarations as the supplier run pairs them.
struct OlderForeignStep {
    const MoneyRegister& source;
    const OlderForeignRegister* target;
    OlderCurrency currency;
    QString code; ///< the pairing code that the money document takes
    QString label;
};

struct OlderForeignRun {
    QString caption;
    QString action;
    QString running;
    QString finished;
    MoneyDirection pv;
    std::vector<OlderForeignStep> steps;
    int parts; ///< of the main bar: more than the steps, so that it stands short of its end until the closing texts
};

const OlderForeignRun& olderForeignSuppliers();
const OlderForeignRun& olderForeignCustomers();

/// Runs the steps in their order. Each money document is locked and read again, and what it pays locked and found
/// again, before the transaction of its own in which it pays it: the payment row, the paid amounts and the pairing of
/// the document and of its rows. A document counts as paid when what is paid covers it. Money of which a row is paired
/// already pays nothing. Money whose symbol alone finds documents of several partners pays the first of its own
/// partner's; where he has none of them, it pays none, and the run lists it.
BatchSummary runOlderForeignMatching(Company& company, const OlderForeignRun& run, const BatchWatch& watch = {},
                                     const StepBars& progress = {});

} // namespace kolt
