#pragma once

#include "company/keys/invoice_print.h"
#include "reports/form_report.h"

namespace kolt {

/// The switches of one print of an invoice. The settings preset them, and the print-options dialog may change them
/// for one print.
struct InvoicePrint {
    PrintLanguage nVrkMutace = PrintLanguage::Czech;     ///< language
    InvoiceLayout nVrkTiskFakt = InvoiceLayout::WithVat; ///< what the rows show
    bool lVrkTiskKumul = false;                          ///< like rows are printed as one
    bool lVrkTiskNenu = false;    ///< rows of stock cards without quantity and amount are left out
    bool lVrkTiskFvy = false;     ///< the issue note is printed too
    bool lVrkTiskZnakovy = false; ///< for a character printer
    bool lVrkTiskQR = true;       ///< the QR payment code
    bool lVrkTiskQRop = false;    ///< the QR code asks for an instant payment
    bool lVrkEuroPrepo = false;   ///< the amount to pay converted into euros
    bool lTiskKc = false;         ///< a foreign invoice shows its totals in crowns too
};

/// Where the customer has its seat, as the print tells it.
enum class CustomerKind { Domestic = 1, Foreign = 3 };

/// Foreign when the partner register gives the customer a country other than the Czech Republic.
CustomerKind customerKindOf(Company& company, const Record& invoice);

/// The switches that the settings give an invoice of this customer.
InvoicePrint pre_fakt(Company& company, const Record& invoice);

/// Which of the invoice reports prints an invoice, and the title of its print dialog.
struct InvoiceReport {
    QString cSestava; ///< the report's name: "Fakt_roz"
    QString title;
    bool hasRows = true;
    bool paysVat = true;
    bool narrow = false;
};

/// The report of a print. A character printer wins over the narrow layout.
InvoiceReport invoiceReport(Company& company, const Record& invoice, const InvoicePrint& print);
/// The report of the PDF that an e-mail carries, which is never one for a character printer.
InvoiceReport mailedInvoiceReport(Company& company, const Record& invoice, const InvoicePrint& print);

/// What to tell the user before printing an invoice that is to be paid by transfer into no account; empty when it
/// names one, has nothing to pay, or is paid otherwise.
QString missingPaymentAccount(Company& company, const Record& invoice);

/// The printed invoice: a tax document with everything the law asks of one.
PrintedForm invoiceForm(Company& company, const Record& invoice, const InvoicePrint& print,
                        const InvoiceReport& report);

} // namespace kolt
