#pragma once

#include "books/exchange/invoice_import.h"

namespace kolt {

/// The choices of an import of received advance invoices, for every file of the run.
struct ReceivedAdvanceOptions {
    QString cDruh;  ///< the kind, whose series numbers each imported advance
    QString cStred; ///< cost centre
    QString cEx;    ///< VAT document type
    QString cZUctu; ///< the register's last own bank account, which the window shows; the file's advances keep none
};

/// Makes a received advance invoice of a document that a supplier sent, numbered from the kind's series, and appends
/// it in one transaction, checked as its window checks a typed one. Only the header is taken: the supplier, the
/// dates, the references, the payment and the VAT breakdown. A second advance of the same supplier and variable
/// symbol is refused, so that no file is imported twice.
ImportedDocument importReceivedAdvance(Company& company, const ReceivedDocument& read,
                                       const ReceivedAdvanceOptions& options);

} // namespace kolt
