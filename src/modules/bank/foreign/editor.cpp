/*
 * Edits statements of foreign-currency accounts, where one record is one movement. A new entry
 * starts from the values of the last one saved, then takes its partner and the document it pays,
 * and is checked before saving. Currency, payment date and direction determine the exchange rate,
 * and whatever sets a new rate here recomputes the crown amount after it. The values for the next
 * entry are remembered after a new record is saved.
 */
#include "bank/foreign/editor.h"

#include "app/pickers/partners.h"
#include "books/money/amounts.h"
#include "books/transfer/registers.h"
#include "schema/bank.h"
#include "schema/partners.h"

namespace kolt {

// The second list lacks the statement number and the account. Those two come from the newest
// entry, which Init() recalls when the window opens.
frmBanka_z::frmBanka_z(Aplikace& oApp)
    : MoneyEditor(oApp, foreignBankStatements(), "Banka", false),
      m_last(*this, {field::pv, field::druh, Banka_z::doklad, Banka_z::uct, field::paidOn, field::mena},
             {field::pv, field::druh, field::paidOn, field::mena})
{
    hideTools({Tool::copydok, Tool::mmedia});
    showTools({Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::foreignBankStatements(), false);
    journal.offersSplit = true;
    journal.offerHead();
    journal.postedCaption = "Celkem";
}

void frmBanka_z::Init()
{
    MoneyEditor::Init();
    m_last.recallNewest();
}

/// An entry is one of an account of the company: where it keeps none, the user learns where to set one up, rather
/// than meet an empty list that the save refuses.
bool frmBanka_z::pridejh()
{
    requireEditRight();
    if (!company.db.exists(Banucty::table())) {
        oMsg.Vystraha("Firma nemá žádný bankovní účet. Založte jej nejprve v nabídce Banka, Bankovní účty.",
                      foreignBankTitle);
        return false;
    }
    return MoneyEditor::pridejh();
}

void frmBanka_z::pridef()
{
    MoneyEditor::pridef();
    // The remembered values go in after the base class has prepared the record, so they win over
    // any defaults it set. Entries from one statement can then be typed in a row, starting at the
    // account.
    header.copy(m_last.values(), {field::pv, field::druh, Banka_z::doklad, Banka_z::uct, field::paidOn, field::mena});
    focus(Banka_z::uct);
}

void frmBanka_z::faze6_inet(const Record& before)
{
    // An id of 0 before saving marks a new entry. Correcting an older one therefore does not
    // change what the next new entry starts with.
    if (before.id() == 0)
        m_last.remember(header);
}

bool frmBanka_z::validace()
{
    return passes(checkMoneyDocument(document(), completedByChecks(checking())));
}

// Amounts

void frmBanka_z::vypcelkem()
{
    VypCelkem(document(), header);
}

void frmBanka_z::paymentDateChanged()
{
    const Decimal listed = AppKody::dejkurz(company, header[field::mena], header[field::paidOn], rateKind());
    // Without a listed rate the present one is kept. With 25.10 in the entry, a listed 0 or 25.10
    // changes nothing, while 25.30 replaces it and the crown amount is recomputed.
    if (listed.isZero() || listed == header[field::kurz])
        return;
    header.set(field::kurz, listed);
    vypcelkem();
}

// Partner

void frmBanka_z::takePartner(On on, const Record& partner)
{
    MoneyEditor::takePartner(on, partner);
    // A chosen partner's bank details replace those in the entry, even where the partner's are
    // empty. partnerAccountChanged() is gentler and fills empty boxes only.
    header.set(Banka_z::ucet, partner[Cisico::ucet]).set(Banka_z::iban, partner[Cisico::iban]);
    header.set(Banka_z::bic, partner[Cisico::bic]);
}

void frmBanka_z::partnerAccountChanged(const Column<QString>& column)
{
    const QString typed = header[column];
    if (typed.isEmpty())
        return;
    // The column that was typed in decides where to search: an IBAN among the partners' IBANs,
    // anything else among their account numbers.
    const Column<QString> own = column.sameName(Banka_z::iban) ? Cisico::iban : Cisico::ucet;
    if (const auto partner = db.first(own == typed)) {
        // Filled boxes are left alone, the one just typed among them. If the entry already has an
        // identification number but no name, the name is filled in and the number stays.
        for (const auto& [entry, of] : {std::pair{field::ico, Cisico::ico},
                                        {Banka_z::organ, Cisico::nazev},
                                        {Banka_z::ucet, Cisico::ucet},
                                        {Banka_z::iban, Cisico::iban},
                                        {Banka_z::bic, Cisico::bic}})
            if (header[entry].isEmpty())
                header.set(entry, (*partner)[of]);
        return;
    }
    // No partner has this account, so the picker opens with what the entry knows so far. A choice
    // goes through takePartner() and overwrites the typed account; closing the picker without one
    // leaves the entry as it was.
    const PartnerChoice choice{.cDejIco = header[field::ico],
                               .cDejNazev = header[Banka_z::organ],
                               .cDejUcet = header[Banka_z::ucet],
                               .cDejIBAN = header[Banka_z::iban]};
    if (const auto picked = pickPartner(oApp, choice))
        takePartner(On::Header, *picked);
}

// Pairing

Options frmBanka_z::pairingRegisters() const
{
    // The code FAK is the same for both directions and just its caption changes, so the stored
    // value alone does not tell received invoices from issued ones; the entry's direction does.
    return {
        {QString(), ""},
        {"FAK", isExpenditure() ? "Evidence přijatých zahraničních faktur" : "Evidence vydaných zahraničních faktur"},
        {"ZAL", "Evidence zahraničních zálohových faktur"}};
}

/// The paid document has brought its currency: the entry takes that currency's rate of the payment date, and its
/// amount in crowns follows.
void frmBanka_z::tookPaidDocument(On, const Record&, Found)
{
    // The rate has to be set before vypcelkem(), which works from the values in the header.
    header.set(field::kurz, AppKody::dejkurz(company, header[field::mena], header[field::paidOn], rateKind()));
    vypcelkem();
}

} // namespace kolt
