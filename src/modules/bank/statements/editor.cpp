/*
 * Keeps the entries of the bank statements: what a new or copied entry proposes, how its account,
 * value date and partner fill other fields, and what is asked before it is saved. Two things are
 * carried between calls. m_last holds the direction, kind and account that pohyb remembered, for
 * pridef and accountChanged; m_partnerAccounts holds the accounts of the header's partner and has
 * to be read anew when the IČO changes. A new account or rate ends in VypCelkem, which must come
 * after the rate is in the header. Where an override calls MoneyEditor's method, that call comes
 * first.
 */
#include "bank/statements/editor.h"

#include "app/pickers/partners.h"
#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/transfer/registers.h"
#include "documents/header/currency_fields.h"
#include "schema/bank.h"
#include "schema/partners.h"

namespace kolt {

frmBanka::frmBanka(Aplikace& oApp, bool archive)
    : MoneyEditor(oApp, bankStatements(), "Banka", archive), m_last(*this, {field::pv, field::druh, Banka::uct})
{
    shortCaption = "BANK.VYP";
    showTools({Tool::suma, Tool::grafy, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::bankStatements(), archive);
}

bool frmBanka::isHomeAccount() const
{
    return isHomeCurrency(company, header[Banka::mena]);
}

// Gives a prefix only when exactly one account has the number. With none, or with two of the same
// number, the result is empty rather than the prefix of whichever came first.
QString frmBanka::dej_prefix(const QString& uct) const
{
    const Records accounts = db.select(Query(Banucty::table()).where(Banucty::uct == uct));
    return accounts.size() == 1 ? accounts.front()[Banucty::prefix] : QString();
}

// The record road

void frmBanka::pohyb()
{
    MoneyEditor::pohyb();
    m_last.remember(header);
    readPartnerAccounts();
}

void frmBanka::pridef()
{
    MoneyEditor::pridef();
    // The order counts: the account is copied first, then its statement gives the number and value
    // date, and takeAccount comes last because it asks for the rate of the value date just set.
    header.copy(m_last.values(), {field::pv, field::druh, Banka::uct});
    continueStatementOf(m_last[Banka::uct]);
    if (const auto account = db.first(Banucty::uct == m_last[Banka::uct])) {
        header.set(field::stred, (*account)[Banucty::stred]);
        takeAccount(*account);
    }
}

// The newest entry is the one with the highest id, not the latest date, among the account's
// entries whose archiv is ArchivData. When there is none, the prefix is proposed only while an
// entry is being added.
void frmBanka::continueStatementOf(const QString& uct)
{
    const auto newest = db.first(Query(Banka::table())
                                     .where(Banka::uct == uct && field::archiv == ArchivData)
                                     .orderBy(idColumn, Direction::Descending));
    if (newest)
        header.set(Banka::doklad, (*newest)[Banka::doklad]).set(Banka::zaplaceno, (*newest)[Banka::zaplaceno]);
    else if (lpridanoh())
        header.set(Banka::doklad, dej_prefix(uct));
}

void frmBanka::takeAccount(const Record& account)
{
    header.set(Banka::mena, account[Banucty::mena]).set(Banka::devizovy, account[Banucty::devizovy]);
    header.set(Banka::kurz, AppKody::dejkurz(company, account[Banucty::mena], header[Banka::zaplaceno]));
}

/// An account other than the last entry's begins a statement of its own: the number starts with the account's prefix,
/// and a new entry drops what it had proposed from the last one, so that none of it is taken for the other account.
/// Going back to the last entry's account changes nothing more.
void frmBanka::accountChanged()
{
    const auto account = db.first(Banucty::uct == header[Banka::uct]);
    if (!account)
        return;
    // With 221001 in m_last, choosing 221002 for a new entry clears four fields and puts the
    // prefix of 221002 in the number. Choosing 221001 skips this block and takes just the
    // currency, mark and rate.
    if (header[Banka::uct] != m_last[Banka::uct]) {
        if (lpridanoh())
            header.clear({field::pv, field::druh, Banka::zaplaceno, field::stred});
        header.set(Banka::doklad, (*account)[Banucty::prefix]);
    }
    takeAccount(*account);
    VypCelkem(document(), header);
}

void frmBanka::valueDateChanged()
{
    if (isHomeAccount())
        return;
    const Decimal listed = AppKody::dejkurz(company, header[Banka::mena], header[Banka::zaplaceno]);
    // A zero means there is no rate to offer, so the entry keeps its own. With 25,10 in the header
    // and 25,30 listed, the header takes 25,30 and is recounted; an equal rate causes no recount.
    if (!listed.isZero() && listed != header[Banka::kurz]) {
        header.set(Banka::kurz, listed);
        rateChanged();
    }
}

void frmBanka::rateChanged()
{
    VypCelkem(document(), header);
}

// The partner's accounts

void frmBanka::readPartnerAccounts()
{
    const QString ico = header[field::ico];
    const auto partner = ico.isEmpty() ? std::nullopt : db.first(Cisico::ico == ico);
    // Without an IČO, or with one that no card has, the list is emptied so that it cannot show the
    // former partner's accounts. The descending order puts the accounts marked hlavni first, and
    // takePartner relies on it when it proposes the front one.
    m_partnerAccounts = partner ? db.select(Query(Cisicobu::table())
                                                .where(Cisicobu::id_hlava == partner->id())
                                                .orderBy(Cisicobu::hlavni, Direction::Descending))
                                : Records();
}

bool frmBanka::offersPartnerAccounts() const
{
    const QString ucet = header[Banka::ucet];
    return isEditing() && !m_partnerAccounts.empty() &&
           (ucet.isEmpty() || std::ranges::any_of(m_partnerAccounts, [&](const Record& account) {
                return account[Cisicobu::ucet] == ucet;
            }));
}

void frmBanka::partnerAccountChosen()
{
    // A number that none of the accounts has changes nothing, so an IBAN and BIC typed by hand
    // stay.
    for (const Record& account : m_partnerAccounts)
        if (account[Cisicobu::ucet] == header[Banka::ucet])
            header.set(Banka::iban, account[Cisicobu::iban]).set(Banka::bic, account[Cisicobu::bic]);
}

void frmBanka::ibanChanged()
{
    const QString iban = header[Banka::iban];
    if (iban.isEmpty())
        return;
    if (const auto partner = db.first(Cisico::iban == iban)) {
        for (const auto& [entry, own] : {std::pair{field::ico, Cisico::ico},
                                         {Banka::organ, Cisico::nazev},
                                         {Banka::ucet, Cisico::ucet},
                                         {Banka::bic, Cisico::bic}})
            if (header[entry].isEmpty())
                header.set(entry, (*partner)[own]);
        // The loop above may have filled the IČO directly, without takePartner, so the accounts
        // are read here.
        readPartnerAccounts();
        return;
    }
    const PartnerChoice choice{.cDejIco = header[field::ico],
                               .cDejNazev = header[Banka::organ],
                               .cDejUcet = header[Banka::ucet],
                               .cDejIBAN = iban};
    if (const auto picked = pickPartner(oApp, choice)) {
        // takePartner goes first because it may propose an account from the partner's list. The
        // values of the card then replace it, so that number, IBAN and BIC come from one record.
        takePartner(On::Header, *picked);
        header.set(Banka::ucet, (*picked)[Cisico::ucet]).set(Banka::iban, (*picked)[Cisico::iban]);
        header.set(Banka::bic, (*picked)[Cisico::bic]);
    }
}

void frmBanka::takePartner(On on, const Record& partner)
{
    MoneyEditor::takePartner(on, partner);
    // A partner taken for a row leaves the list alone, since it belongs to the header's partner.
    if (on != On::Header)
        return;
    readPartnerAccounts();
    if (header[Banka::ucet].isEmpty() && !m_partnerAccounts.empty()) {
        header.set(Banka::ucet, m_partnerAccounts.front()[Cisicobu::ucet]);
        partnerAccountChosen();
    }
}

/// A variable symbol gives the header the bank kind that the found document's kind names, none too; the kind is then
/// left as the user leaves it, so that one which is not of the direction's group asks for a kind at once. A search
/// button leaves that to the save.
void frmBanka::tookPaidDocument(On on, const Record&, Found found)
{
    if (on == On::Header && found == Found::BySymbol)
        kindLeft();
}

/// A copy takes the header only: the original's rows would pay and post what they paid and posted.
void frmBanka::defcopyrec()
{
    MoneyEditor::defcopyrec();
    items.load({});
    // The working date lasts only for an account without an entry to continue; otherwise the call
    // below replaces it with the newest entry's value date.
    header.set(Banka::zaplaceno, workingDate()).clear({field::variabil, Banka::kontrola});
    continueStatementOf(header[Banka::uct]);
}

bool frmBanka::validace()
{
    if (const auto account = db.first(Banucty::uct == header[Banka::uct]))
        header.set(Banka::devizovy, (*account)[Banucty::devizovy]);
    if (!passes(checkMoneyDocument(document(), completedByChecks(checking()))))
        return false;

    // The two questions exclude each other, as the first needs equal currencies and the second
    // different ones. A payment of 100 EUR on a EUR account with 95 in castka asks the first,
    // provided some row has a symbol. The same 100 EUR on a CZK account with 0 in castka asks the
    // second. The answer is the result of the whole check.
    const bool paysBySymbol =
        std::ranges::any_of(items.records, [](const Record& row) { return !row[field::variabil].isEmpty(); });
    const QString pmena = header[field::pmena].trimmed();
    if (paysBySymbol && !pmena.isEmpty() && pmena == header[Banka::mena].trimmed() &&
        header[field::pcastka] != header[Banka::castka])
        return oMsg.lAnoNe("Částky v měně účtu a v měně platby jsou různé. Přejete si doklad přesto uložit?", false,
                           book.title);
    if (!pmena.isEmpty() && pmena != header[Banka::mena].trimmed() && !header[field::pcastka].isZero() &&
        header[Banka::castka].isZero())
        return oMsg.lAnoNe(QString("Zápis páruje %1 %2, ale jeho částka je 0,00 %3. Přejete si doklad přesto uložit?")
                               .arg(header[field::pcastka].toCzech(), pmena, header[Banka::mena].trimmed()),
                           false, book.title);
    return true;
}

} // namespace kolt
