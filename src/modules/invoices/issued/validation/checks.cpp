#include "invoices/issued/validation/checks.h"

#include "books/payments/payment_terms.h"
#include "books/payments/payments.h"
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

void offerPaidFlag(Invoice& invoice)
{
    Record& header = invoice.header;
    const bool settled = isSettled(invoice.company, header);
    if (settled == header[field::zaplaceno])
        return;
    const bool coveredByAdvances =
        isSettled(invoice.company, Record(header).clear({field::zaplkcs, field::zaplcastka}));
    const char* const question = settled ? "Není zaškrtnuto zaplaceno, ale zbývá je nulové! Zaškrtnout zaplaceno?"
                                         : "Je zaškrtnuto zaplaceno, ale faktura není vyrovnaná! Odškrtnout zaplaceno?";
    if ((settled && coveredByAdvances) || invoice.oMsg.lAnoNe(question, true, invoice.profile.title))
        header.set(field::zaplaceno, settled);
}

void checkRegistration(Invoice& invoice, Verdict& verdict)
{
    Record& header = invoice.header;
    Company& company = invoice.company;
    verdict.askIf(company[lVrkEetEvid] && invoice.isNew() && !header[field::eet] &&
                      paymentFormOf(company, header[field::foruhr])[Cisuhr::eet],
                  "Podle typu úhrady by částka měla jít do EET, ale na dokladu není zaškrtnuta položka EET. "
                  "Chcete pokračovat v ukládání?");
    if (header[field::eet] && !invoice.lPuvEet() && poslatdoeet(invoice).isZero()) {
        verdict.askIf(true, invoice.profile.isTaxDocument
                                ? "Položka Celkem je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?"
                                : "Položka celkem je nulová, nelze zaškrtnout EET. Chcete pokračovat v ukládání?");
        header.set(field::eet, !verdict.isValid());
    }
    verdict.failIf(verdict.isValid() && company[lVrkEetEvid] && header[field::eet] &&
                       company.now().date() != company.workingDate(),
                   "Nelze vystavovat fakturu s povinností EET se změněným datem");
    // A registered sale is not undone by cancelling the advance invoice: it stays valid instead.
    if (verdict.isValid() && company[lVrkEetEvid] && header[field::eet] && valueOr(header, field::zrusena) &&
        !header[field::kcs].isZero()) {
        verdict.askIf(true, "Nelze rušit nenulovou fakturu s povinností EET. Chcete pokračovat v ukládání?");
        if (verdict.isValid())
            header.set(field::zrusena, false);
    }
}

} // namespace

Decimal poslatdoeet(const Invoice& invoice)
{
    Decimal amount = invoice.header[field::kcs];
    for (const Record& payment : invoice.payments.records)
        if (payment[field::eet])
            amount -= payment[field::zaplkcs];
    return amount;
}

bool validateInvoice(Invoice& invoice)
{
    Record& header = invoice.header;
    Verdict verdict(invoice.oMsg, invoice.profile.title);
    checkHeader(invoice, verdict);
    if (!invoice.isForeign())
        vsedoczk(header);
    verdict.failIf(invoice.isForeign() && invoice.lupravarozpisu() && !invoice.breakdown.addsUp() &&
                       invoice.editor.isChanged(inHomeCurrency.base.columns()),
                   "Součet základů a daní v Kč se nerovná částce k úhradě!");
    checkAmounts(invoice, verdict);
    checkVat(invoice, verdict);
    if (verdict.isValid() && !header[field::zakladcast].isZero() && !invoice.company[lVrkDanEvid])
        offerPaidFlag(invoice);
    verdict.failIf(header[field::lsdph] && vatTypeOf(header) == VatDocumentType::reverseCharge(),
                   grossPricesInZzWarning);
    if (verdict.isValid())
        checkRegistration(invoice, verdict);
    if (verdict.isValid() && !header[field::stara])
        setIfKept(header, Poh1::neuctovat, false);
    return verdict.isValid();
}

} // namespace kolt
