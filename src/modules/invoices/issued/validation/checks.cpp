#include "invoices/issued/validation/checks.h"

#include "books/invoice/checks.h"
#include "books/payments/payment_terms.h"
#include "books/payments/payments.h"
#include "books/sales/invoice_sale.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/edition.h"
#include "company/keys/sales_registration.h"
#include "invoices/issued/header/vat_type.h"
#include "schema/code_lists.h"

namespace kolt {

namespace {

/// An invoice in the accounting currency has the same amounts in both sets of fields.
void vsedoczk(Record& header)
{
    using Fields = BreakdownFields;
    for (const auto family : {&Fields::base, &Fields::remainingBase, &Fields::tax, &Fields::advanceBase})
        (inDocumentCurrency.*family).write(header, (inHomeCurrency.*family).read(header));
    for (const auto amount : {&Fields::total, &Fields::totalWithAdvances, &Fields::advances})
        header.set(inDocumentCurrency.*amount, header[inHomeCurrency.*amount]);
    header.set(field::zaplcastka, header[field::zaplkcs]);
    setIfKept(header, Poh1::zbyvac, valueOr(header, Poh1::zbyva));
}

void checkRegistration(Invoice& invoice, Verdict& verdict)
{
    Record& header = invoice.header;
    Company& company = invoice.company;
    verdict.askIf(company[lVrkEetEvid] && invoice.isNew() && !header[field::eet] &&
                      paymentFormOf(company, header[field::foruhr])[Cisuhr::eet],
                  "Podle typu úhrady by částka měla jít do EET, ale na dokladu není zaškrtnuta položka EET. "
                  "Chcete pokračovat v ukládání?");
    if (header[field::eet] && !invoice.lPuvEet() && registeredAmount(invoice.document()).isZero()) {
        verdict.askIf(true, "Položka " + invoice.profile.words.total +
                                " je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?");
        header.set(field::eet, !verdict.isValid());
    }
    if (verdict.isValid())
        verdict.failEach(refusedRegistrationDate(invoice.document()));
    // A registered sale is not undone by cancelling the advance invoice: it stays valid instead.
    if (verdict.isValid() && company[lVrkEetEvid] && header[field::eet] && valueOr(header, field::zrusena) &&
        !header[field::kcs].isZero()) {
        verdict.askIf(true, "Nelze rušit nenulovou fakturu s povinností EET. Chcete pokračovat v ukládání?");
        if (verdict.isValid())
            header.set(field::zrusena, false);
    }
}

} // namespace

bool validateInvoice(Invoice& invoice)
{
    Record& header = invoice.header;
    Verdict verdict(invoice.oMsg, invoice.profile.title);
    checkHeader(invoice, verdict);
    if (!invoice.isForeign())
        vsedoczk(header);
    if (invoice.lupravarozpisu() && invoice.editor.isChanged(inHomeCurrency.base.columns()))
        verdict.failEach(refusedHomeBreakdown(invoice.document()));
    checkAmounts(invoice, verdict);
    checkVat(invoice, verdict);
    verdict.failEach(refusedGrossPrices(header));
    if (verdict.isValid())
        checkRegistration(invoice, verdict);
    if (verdict.isValid() && !header[field::stara])
        setIfKept(header, Poh1::neuctovat, false);
    return verdict.isValid();
}

} // namespace kolt
