#include "invoices/issued/new_invoice.h"

#include "books/payment_terms.h"
#include "company/keys/defaults.h"
#include "company/keys/identity.h"
#include "company/keys/invoice_print.h"
#include "company/keys/invoicing.h"
#include "company/keys/vat.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/header/terms.h"
#include "schema/bank.h"
#include "schema/kinds.h"

namespace kolt {

void NewInvoices::recallLast()
{
    const Query listed = Query(Poh1::table()).where(m_invoice.editor.cUserFilter);
    if (const auto last = m_invoice.db.first(listed.orderBy(idColumn, Direction::Descending)))
        remember(Record(*last).clear({Poh1::vystavena}));
}

void NewInvoices::remember(const Record& saved)
{
    cPoslDruh = saved[Poh1::druh];
    cPoslMena = saved[Poh1::mena];
    lPoslRadkyCizi = saved[Poh1::radkycizi];
    cPoslVystavena = saved[Poh1::vystavena];
}

bool NewInvoices::ask()
{
    InvoiceChoice choice = m_choice;
    choice.cMena = cPoslMena;
    choice.lRadkyCizi = lPoslRadkyCizi;
    choice.lCMzCZK = m_invoice.company[lVrkFakvCMzCZK];
    choice.lDobropis = false;
    if (!Dlg_Poh1(m_invoice.editor.oApp, m_invoice.cVolanoZ, choice))
        return false;
    m_choice = choice;
    return true;
}

QString NewInvoices::usableKind()
{
    const Query usable = Query(invoiceKinds(m_invoice).filter).orderBy(Cisdokl::druh);
    if (!m_invoice.db.exists(usable.where(Cisdokl::druh == cPoslDruh)))
        cPoslDruh = m_invoice.db.value(Cisdokl::druh, usable).text();
    return cPoslDruh;
}

QString NewInvoices::ownAccount() const
{
    const QString printed = m_invoice.company[cVrkFaBankUct];
    const bool fits = m_invoice.db.exists(Banucty::uct == printed && Banucty::mena == m_choice.cMena);
    return fits ? printed : ownAccountIn(m_invoice.company, m_choice.cMena);
}

void NewInvoices::fillDefaults()
{
    Company& company = m_invoice.company;
    const Date today = company.workingDate();
    const bool repeatsDay = m_invoice.cVolanoZ == OpenedFrom::Receivables && !cPoslVystavena.isEmpty();
    stampAsNew(m_invoice);
    m_invoice.lCMzCZK = m_choice.lCMzCZK;
    m_invoice.header.set(Poh1::typfa, m_choice.nTypFa)
        .set(Poh1::sklad, m_choice.cSklad)
        .set(Poh1::mena, m_choice.cMena)
        .set(Poh1::kurz, m_choice.nKurz)
        .set(Poh1::radkycizi, m_choice.lRadkyCizi)
        .set(Poh1::lsdph, m_choice.lsDPH)
        .set(Poh1::dobropis, m_choice.lDobropis)
        .set(Poh1::vystavena, repeatsDay ? cPoslVystavena : today)
        .set(Poh1::pripad, today)
        .set(Poh1::druh, usableKind())
        .set(Poh1::ex, company[lVrkPlatceDph] ? "D1" : "NE")
        .set(Poh1::konstsym, company[cVrkZakKonSym])
        .set(Poh1::foruhr, company[cVrkZakForUhr])
        .set(Poh1::uct, ownAccount());
    kindChanged(m_invoice);
    paymentFormChanged(m_invoice, QString());
}

void stampAsNew(Invoice& invoice)
{
    const Company& company = invoice.company;
    const Date today = company.workingDate();
    const DateTime now = company.now();
    invoice.header.set(Poh1::datum, today)
        .set(Poh1::datump, now.date() == today ? now : DateTime(today))
        .set(Poh1::datvyst, now)
        .set(Poh1::vystavil, company.cUzivatel())
        .set(Poh1::pobocka, company[nVrkPobocka]);
    invoice.markArchived(invoice.header);
}

} // namespace kolt
