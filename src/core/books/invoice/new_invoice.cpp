/*
 * Builds the header of a new invoice from the settings, the code lists and the partner's card, and
 * returns it unsaved. Both forms of newInvoice() end in the longer one, which takes code lists
 * through a CodeReadings, so that a caller saving many invoices can share one. The header is
 * filled in a fixed order, because later steps read what earlier ones set: the document kind
 * before its VAT defaults, the payment form before the due date, and the number last.
 */
#include "books/invoice/new_invoice.h"

#include "books/document/code_readings.h"
#include "books/invoice/storing.h"
#include "books/payments/payment_terms.h"
#include "books/vat/vat_document_type.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/identity.h"
#include "company/keys/invoice_print.h"
#include "company/keys/public_sector.h"
#include "company/keys/sales_registration.h"
#include "company/keys/vat.h"
#include "schema/bank.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// The VAT defaults of the kind, and the change types of its postings.
void takeKindDefaults(Company& company, Record& header, CodeReadings& codes)
{
    const std::optional<Record>& kind = codes.kind(header[field::druh]).first;
    // An unknown kind leaves the header with the defaults it already has.
    if (!kind)
        return;
    takeVatDefaultsOfKind(header, *kind);
    // The test for typzmenymd stands for both fields: a header that has the one must have the
    // other.
    if (company[lVrkPovolitPap] && header.has(field::typzmenymd))
        header.copy(*kind, {field::typzmenymd, field::typzmenyd});
}

/// The company's account for invoices in the currency, among the accounts as the save has read them.
QString invoiceAccount(Company& company, const QString& mena, CodeReadings& codes)
{
    return ownAccountAmong(codes.bankAccounts(), mena, company[cVrkFaBankUct]);
}

} // namespace

bool takeVatDefaultsOfKind(Record& header, const Record& kind)
{
    // A kind without a type leaves the header's type and returns false; so does a kind whose type
    // the header already has.
    const QString type = kind[Cisdokl::ex2];
    const bool changes = !type.isEmpty() && type != header[field::ex];
    if (changes)
        header.set(field::ex, type);
    // With a type the kind's code is passed on even when empty, so that a code belonging to the
    // former type does not stay beside the new one. With neither type nor code the header's own
    // code stands.
    if (!type.isEmpty() || !kind[Cisdokl::kodpln2].isEmpty())
        setIfKept(header, field::kodpln, kind[Cisdokl::kodpln2]);
    return changes;
}

void stampAsNew(Company& company, Record& header)
{
    // The working date may differ from the clock. With a working date of 3 May and a clock at 5
    // May 10:15, datum and datump take 3 May, while datvyst keeps 5 May 10:15.
    const Date today = company.workingDate();
    const DateTime now = company.now();
    header.set(field::datum, today)
        .set(field::datump, now.date() == today ? now : DateTime(today))
        .set(field::datvyst, now)
        .set(field::vystavil, company.cUzivatel())
        .set(field::pobocka, company[nVrkPobocka]);
}

QString invoiceAccount(Company& company, const QString& mena)
{
    // Reads the accounts for this one call; newInvoice() uses the overload above with the codes it
    // already holds.
    CodeReadings codes(company);
    return invoiceAccount(company, mena, codes);
}

Date dueDateOf(Company& company, const InvoiceProfile& profile, const Record& header)
{
    // Counted from the day of issue, not of supply: 14 days from 20 January give 3 February.
    return header[field::vystavena] + AppKody::dejSplatDnu(company, header[field::foruhr], header[profile.payable.ico]);
}

Record newInvoice(Company& company, const InvoiceProfile& profile, const QString& partner, const QString& kind,
                  Date day, NewNumber number)
{
    // No query is made for an empty number. A number that finds no card is still written into the
    // header, without a name.
    const std::optional<Record> card = partner.isEmpty() ? std::nullopt : company.db.first(Cisico::ico == partner);
    CodeReadings codes(company);
    return newInvoice(company, profile, partner, card, kind, day, number, codes);
}

void readAheadOfNewInvoice(Company& company, Readings& readings, CodeReadings& codes, const QString& kind)
{
    // Must name the same setting that newInvoice() puts into foruhr, or the form read ahead is not
    // the one it looks up.
    codes.readAhead(readings, kind, company[cVrkZakForUhr]);
}

Record newInvoice(Company& company, const InvoiceProfile& profile, const QString& partner,
                  const std::optional<Record>& card, const QString& kind, Date day, NewNumber number,
                  CodeReadings& codes)
{
    Record header(profile.header());
    stampAsNew(company, header);
    const QString currency = company[UcetniMena];
    header.set(field::mena, currency).set(field::kurz, 1).set(field::vystavena, day);
    // These come before takeKindDefaults(), which looks up the kind by druh and replaces the usual
    // VAT type where the kind has its own.
    header.set(field::druh, kind)
        .set(field::ex, VatDocumentType::usual(company[lVrkPlatceDph]).code())
        .set(field::konstsym, company[cVrkZakKonSym])
        .set(field::foruhr, company[cVrkZakForUhr])
        .set(field::uct, invoiceAccount(company, currency, codes));
    takeKindDefaults(company, header, codes);
    header.set(profile.payable.ico, partner);
    if (card)
        header.set(profile.payable.partner, (*card)[Cisico::nazev]);
    if (profile.hasSupplyDate)
        header.set(field::uskut, day).set(field::pripad, day);
    // Looked up by the header's field, so it follows whatever form was set above; it serves both
    // the due date and the eet mark.
    const Record& paymentForm = codes.paymentForm(header[field::foruhr]);
    header.set(field::splatnost, day + AppKody::dejSplatDnu(company, paymentForm, card));
    if (company[lVrkEetEvid])
        header.set(field::eet, paymentForm[Cisuhr::eet]);
    // Leaves before numbering, so a caller with its own number draws no provisional one.
    if (number == NewNumber::Given)
        return header;
    // One empty list stands in for all five collections of the document, as the new header has
    // none yet; the number is written into header itself.
    Records none;
    numberInvoice({company, profile, header, none, none, none, none, none}, Numbering::Provisional, true);
    return header;
}

void takeCustomersAddress(Record& invoice, const Record& partner)
{
    // The street field stands for the whole address: a register that has it must have all the
    // fields set below. Empty fields of the partner overwrite too, so no part of a former address
    // remains. The first name line is not among them.
    if (!invoice.has(Poh1::i_ulice))
        return;
    invoice.set(Poh1::i_nazev2, partner[Cisico::nazev2])
        .set(Poh1::i_zakcis, partner[Cisico::zakcislo])
        .set(Poh1::i_ulice, partner[Cisico::ulice])
        .set(Poh1::i_psc, partner[Cisico::psc])
        .set(Poh1::i_misto, partner[Cisico::misto])
        .set(Poh1::i_stat, partner[Cisico::stat])
        .set(Poh1::i_kod2, partner[Cisico::kod2])
        .set(Poh1::i_dulice, partner[Cisico::druulice])
        .set(Poh1::i_dpsc, partner[Cisico::drupsc])
        .set(Poh1::i_dmisto, partner[Cisico::drumisto]);
}

} // namespace kolt
