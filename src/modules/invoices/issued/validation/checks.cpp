/*
 * Hands the window's invoice to the common checks of the books. It packs the state of the window
 * and the actions the checks may need into a context.
 */
#include "invoices/issued/validation/checks.h"

#include "invoices/issued/header/kind.h"

namespace kolt {

std::optional<InvoiceAcceptance> validateInvoice(Invoice& invoice, std::function<bool()> lastQuestions)
{
    // The flags are read once, at the start, while the callbacks read or act on the invoice at the
    // moment they are called. They capture it by reference and are meant for this call only.
    const InvoiceCheckContext context{
        .isNew = invoice.isNew(),
        .archive = invoice.ArchivData,
        .notesElsewhere = invoice.notesElsewhere,
        .wasRegistered = invoice.lPuvEet(),
        .crownsTyped = invoice.lupravarozpisu() && invoice.editor.isChanged(inHomeCurrency.base.columns()),
        .atUnknownRates = [&invoice] { return invoice.nDPHundef; },
        .tellsEachRefusal = true,
        .caption = invoice.editor.caption,
        .mayUseKind = [&invoice] { return lPravoDD(invoice); },
        .showRefusedRows = [&invoice] { invoice.editor.view().showRows(invoice.rows); },
        .focusRows =
            [&invoice] {
                if (invoice.editor.view().rowsOfPage() == &invoice.rows)
                    invoice.editor.focus(field::nazev, invoice.rows);
            },
        .retotal = [&invoice] { invoice.VypFaktur(); },
        .lastQuestions = std::move(lastQuestions),
    };
    return acceptInvoice(invoice.document(), context);
}

} // namespace kolt
