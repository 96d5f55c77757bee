#pragma once

#include "books/invoice/document.h"

// A new invoice made of a stored one: a copy of it, or a credit note that takes it back.

namespace kolt {

enum class CopyKind { Invoice, CreditNote };

/// What a copy is made as.
struct InvoiceCopying {
    CopyKind kind = CopyKind::Invoice;
    bool archive = false; ///< the copy belongs to the archive, not to the books
    bool lCMzCZK = false; ///< prices of the accounting currency are converted for rows in another
    QString title;        ///< of its questions and warnings
};

/// Whether a credit note can be made of the invoice, by how its goods left the stock.
bool mayBeCredited(Company& company, const Record& header);

/// Turns a duplicate of a stored invoice (its header and rows under ids of their own, payments and all) into a new
/// invoice or a credit note of it, dated on the working day, provisionally numbered and totalled. `originalRows` are
/// the stored rows that `copy.rows` duplicate, in their order. Writes nothing: questions go to the document's
/// answerer and warnings to its notices. A type that cannot be copied is refused. Whether the copy was priced anew at
/// the user's wish or by the setting.
bool completeCopy(InvoiceDocument copy, const Records& originalRows, const InvoiceCopying& copying);

/// A new invoice or credit note made of the stored one, under ids reserved for it, writing nothing.
StoredInvoice copyOfInvoice(Company& company, const InvoiceProfile& profile, const StoredInvoice& original,
                            const InvoiceCopying& copying, Answerer answerer = {}, Notices notices = {});

} // namespace kolt
