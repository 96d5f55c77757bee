/*
 * Prepares the header of a new invoice from three sources: the user's answers in the dialog, the
 * values remembered from the last invoice, and the company's settings. The answers are taken by
 * ask() and must be there before fillDefaults() writes them into the header. After a save,
 * remember() passes the saved record on as the pattern for the next invoice. The stamping at the
 * end also serves headers that are not made from these defaults.
 */
#include "invoices/issued/new_invoice.h"

#include "books/invoice/new_invoice.h"
#include "books/vat/vat_document_type.h"
#include "company/keys/defaults.h"
#include "company/keys/identity.h"
#include "company/keys/invoice_print.h"
#include "company/keys/invoicing.h"
#include "company/keys/vat.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/header/terms.h"
#include "schema/kinds.h"

namespace kolt {

NewInvoices::NewInvoices(Invoice& invoice)
    : m_invoice(invoice),
      m_last(invoice.editor, {field::druh, field::mena, field::radkycizi, field::vystavena}, {field::vystavena})
{}

void NewInvoices::recallLast()
{
    m_last.recallNewest();
}

void NewInvoices::remember(const Record& saved)
{
    m_last.remember(saved);
}

bool NewInvoices::ask()
{
    // The dialog works on a copy, so cancelling leaves the earlier answers as they were. The type
    // and the warehouse carry over from the last accepted choice.
    InvoiceChoice choice = m_choice;
    choice.cMena = m_last[field::mena];
    choice.lRadkyCizi = m_last[field::radkycizi];
    choice.lCMzCZK = m_invoice.company[lVrkFakvCMzCZK];
    // Reset on each call, so a credit note made before does not turn the next invoice into one.
    choice.lDobropis = false;
    if (!Dlg_Poh1(m_invoice.editor.oApp, m_invoice.profile, m_invoice.cVolanoZ, choice))
        return false;
    m_choice = choice;
    return true;
}

QString NewInvoices::usableKind()
{
    // The kinds of advance invoices share their group with the invoices': the first one is the user's choice.
    if (!m_invoice.profile.takesFirstKind && m_last[field::druh].isEmpty())
        return {};
    const Query usable = Query(invoiceKinds(m_invoice).filter).orderBy(Cisdokl::druh);
    // A remembered kind that the current filter does not admit gives way to the first usable one
    // in the order of kinds. The replacement is remembered too, so lastKind() then agrees with it.
    if (!m_invoice.db.exists(usable.where(Cisdokl::druh == m_last[field::druh])))
        m_last.set(field::druh, m_invoice.db.value(Cisdokl::druh, usable).text());
    return m_last[field::druh];
}

void NewInvoices::fillDefaults()
{
    Company& company = m_invoice.company;
    const Date today = company.workingDate();
    const Date lastDay = m_last[field::vystavena];
    // From Receivables the day of issue repeats: if the last invoice was issued on the 5th and the
    // working date is the 8th, the new one starts with the 5th. Without a remembered day it falls
    // back to the working date.
    const bool repeatsDay = m_invoice.cVolanoZ == OpenedFrom::Receivables && !lastDay.isEmpty();
    stampAsNew(m_invoice);
    m_invoice.lCMzCZK = m_choice.lCMzCZK;
    m_invoice.profile.setInvoicingType(m_invoice.header, m_choice.nTypFa);
    setIfKept(m_invoice.header, field::dobropis, m_choice.lDobropis);
    m_invoice.header.set(field::sklad, m_choice.cSklad)
        .set(field::mena, m_choice.cMena)
        .set(field::kurz, m_choice.nKurz)
        .set(field::radkycizi, m_choice.lRadkyCizi)
        .set(field::lsdph, m_choice.lsDPH)
        .set(field::vystavena, repeatsDay ? lastDay : today)
        .set(field::pripad, m_invoice.profile.hasSupplyDate ? today : Date())
        .set(field::druh, usableKind())
        .set(field::ex, (company[lVrkPlatceDph] ? VatDocumentType::domestic() : VatDocumentType::nonPayer()).code())
        .set(field::konstsym, company[cVrkZakKonSym])
        .set(field::foruhr, company[cVrkZakForUhr])
        .set(field::uct, invoiceAccount(company, m_choice.cMena));
    // Runs after the kind and the other defaults are in the header, because it works from the
    // header as filled so far.
    kindChanged(m_invoice);
    if (m_invoice.profile.isDueAtOnce)
        paymentFormChanged(m_invoice, QString());
}

void stampAsNew(Invoice& invoice)
{
    stampAsNew(invoice.company, invoice.header);
    invoice.markArchived(invoice.header);
}

} // namespace kolt
