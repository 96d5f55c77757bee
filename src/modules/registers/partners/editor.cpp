/*
 * Drives the partner card through its life: defaults for a new or copied card, checks before a
 * save, the numbering inside it, and the deletion of contact and account rows. A save relies on
 * its steps: validace checks and tidies the data, faze0_zamkni claims the key of a new card, and
 * faze2_cisl draws the final customer number. The same window serves as a picker of partners or
 * contacts, and then cmdOk1 and choice follow what the caller asked for. The header repeats data
 * of the main contact and the main account, so changes to those rows have to reach it as well.
 */
#include "registers/partners/editor.h"

#include "app/register/objections.h"
#include "base/text.h"
#include "books/numbering/numbering.h"
#include "books/partners/partners.h"
#include "books/roads.h"
#include "books/transfer/registers.h"
#include "company/keys/defaults.h"
#include "company/keys/privacy.h"
#include "company/keys/user.h"
#include "company/keys/vat.h"

namespace kolt {

frmCisIco::frmCisIco(Aplikace& oApp)
    : frmhlav(oApp, title, Cisico::table(), oApp.company().isPayroll() ? "CisMzd" : "CisICO"),
      contacts(ownRows(Cisicok::table())), accounts(ownRows(Cisicobu::table())), labels(ownRows(Stitky::table()))
{
    pickerCaption = "Vyhledejte firmu:";
    shortCaption = "ČIS.ORG.";
    pickerArea = "CisICO_hl";
    sortBy(Cisico::ico);
    showTools({Tool::copydok, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    noun = nouns::zapis.inRegister("číselníku");
    if (!company.isPayroll())
        offerTransfer(transfers::partners());
}

void frmCisIco::Init()
{
    readLabelColors();
}

PartnerChoice frmCisIco::choice() const
{
    // The most specific source wins: the partner of a contact choice, then a partner choice, then
    // the text that the picker was started with. A window that is no picker gets an empty IČO.
    if (contactChoice())
        return contactChoice()->partner;
    if (const auto* given = pickerDetails<PartnerChoice>())
        return *given;
    return {.cDejIco = isPicker() ? oParametry->start : QString()};
}

bool frmCisIco::cmdOk1()
{
    // Picking a contact takes two confirmations: the first only turns to the contacts and returns
    // false, the second chooses.
    if (contactChoice()) {
        if (view().rowsOfPage() != &contacts) {
            view().showRows(contacts);
            return false;
        }
        // An edit still open has to be saved first; a save that fails keeps the window open.
        if (luloz() && !uloz())
            return false;
        // The choice is refused while the chosen name occurs twice, as the name alone would not
        // tell the contacts apart.
        if (contacts.current() && !BezDuplicityKontaktu((*contacts.current())[Cisicok::kontakt]))
            return false;
    }
    return frmhlav::cmdOk1();
}

bool frmCisIco::allows(Tool tool) const
{
    constexpr int selectionLevel = 30;
    // Only the filter has this extra threshold, 30 or the personal-data level by the company
    // setting; a user who passes it still needs the base class's consent.
    if (tool == Tool::filtr && nPravo() < (company[lvrkgdpr] ? level::personalData : selectionLevel))
        return false;
    return frmhlav::allows(tool);
}

bool frmCisIco::mayUseInternet() const
{
    return company[lVrkInternet];
}

bool frmCisIco::testsPayers() const
{
    return company[lVrkTestDPH];
}

bool frmCisIco::maySeeTrade() const
{
    return !company.isPayroll() && company.oUPrava.Muzu_tam("CisICO_hl");
}

void frmCisIco::pridef()
{
    // A leading star is not part of the name: "* Novák" becomes "Novák".
    const QString name = choice().cDejNazev;
    header.set(Cisico::ico, choice().cDejIco)
        .set(Cisico::nazev, name.startsWith('*') ? name.mid(1).trimmed() : name)
        .set(Cisico::typfy, "neurčen")
        .set(Cisico::skupina, "OST")
        .set(Cisico::censkup, QString::number(company[nvrkcs_default] - 1))
        .set(Cisico::foruhr, company[cVrkZakForUhr])
        .set(Cisico::splatdnu, company[nVrkSplatDnu]);
}

void frmCisIco::editBegan()
{
    // Forgets a kind left by an earlier edit, which would otherwise make faze2_cisl draw a number
    // for this card.
    m_customerNumberKind.clear();
}

/// A copy is a new partner: what identifies the original, or was found out about him, stays behind.
void frmCisIco::defcopyrec()
{
    header.clear({Cisico::ico, Cisico::zakcislo, Cisico::dic, Cisico::stitky, Cisico::reliable, Cisico::dat_zvere,
                  Cisico::dat_test, Cisico::fu, Cisico::tester, Cisico::insol, Cisico::iddavka});
    header.clear(bankAccountFields());
    header.clear({Cisico::kredityp, Cisico::pohledavkc, Cisico::pohledavkp, Cisico::zavazkyc, Cisico::zavazkyp,
                  Cisico::dluzi, Cisico::nezaplatil, Cisico::datumprep, Cisico::poslstyk});
    // Accounts and labels are dropped, while the contacts are not touched here.
    accounts.records.clear();
    labels.records.clear();
}

/// Each check warns in its order, so that the user mends every fault at once; any of them refuses the save. The
/// main account's question comes last, after their warnings, whatever they found: the accounts' IBANs are checked
/// as the main account's rule leaves them, a row that it adds among them. The
/// customer number, as the IČO of a card edited, is held unique where it is typed: older data may keep twins.
bool frmCisIco::validace()
{
    const QString ico = header[Cisico::ico];
    Objections objections(*this, title);
    objections.warnIf(ico.isEmpty(), Cisico::ico, "IČO nemůže být prázdné!");
    // Asked only of a new card, and only when the IČO is filled, so that an empty one gets a
    // single warning.
    objections.warnIf(!ico.isEmpty() && lpridanoh() && !isUnique(Cisico::ico, ico), Cisico::ico, icoTaken);
    objections.warnIf(header[Cisico::nazev].isEmpty(), Cisico::nazev, "Název nemůže být prázdný!");
    objections.warnIf(header[Cisico::censkup].isEmpty(), Cisico::censkup, "Cenová skupina nemůže být prázdná!");
    // Has to run before the IBAN check, since it may change the account rows; its result is kept
    // for the question below.
    const bool lacksMainAccount = hlavniucet();
    checkAccountIbans(objections);
    if (lacksMainAccount && !oMsg.lAnoNe("Žádný účet není označený jako hlavní. Přejete si uložit?", true, title))
        return false;
    if (!objections.none())
        return false;
    // The result is ignored on purpose of the save: duplicate names are reported but do not stop
    // it. When a contact is being picked, cmdOk1 makes the check itself.
    if (!contactChoice())
        BezDuplicityKontaktu();
    header.set(Cisico::iddavka, 0);
    keepOnlyTelephoneNumbers();
    return true;
}

void frmCisIco::faze0_zamkni(Locks& locks)
{
    // validace has already looked for the IČO, but another user may store the same one in between,
    // so it is claimed again under the locks.
    if (lpridanoh() && !header[Cisico::ico].isEmpty())
        claimUniqueKey(db, locks, header, Cisico::ico, icoTaken);
}

/// A telephone that still holds only the prefix that the card offered is stored empty.
void frmCisIco::keepOnlyTelephoneNumbers()
{
    for (const auto* telephone :
         {&Cisico::telefon, &Cisico::telefax, &Cisico::telefon2, &Cisico::telefon3, &Cisico::drutelefon})
        header.set(*telephone, telephoneNumber(header[*telephone]));
    for (Record& contact : contacts.records)
        contact.set(Cisicok::telefon, telephoneNumber(contact[Cisicok::telefon]));
}

/// A customer number drawn on the card is taken from its series only now, so that a failed save burns none.
void frmCisIco::faze2_cisl()
{
    if (m_customerNumberKind.isEmpty())
        return;
    // Read before the final number replaces it, to tell whether the IČO was merely a copy of it.
    // With both at "1005" and a final "1007", both become "1007"; an IČO of "12345678" stays.
    const QString provisional = header[Cisico::zakcislo];
    const QString number =
        AppKody::DejDoklad(company, m_customerNumberKind, Cisico::table(), Cisico::zakcislo, Numbering::Final);
    if (header[Cisico::ico] == provisional)
        header.set(Cisico::ico, number);
    header.set(Cisico::zakcislo, number);
}

bool frmCisIco::isUnique(const Column<QString>& column, const QString& value) const
{
    // The card's own id is left out, or a stored card would find itself and never be unique.
    return !db.exists(column == value && Cisico::id != header.id());
}

bool frmCisIco::vymazv(Rows& rows)
{
    const Record* row = rows.current();
    if (!row || !frmhlav::vymazv(rows))
        return false;
    // Checked after the row is gone: if no main contact remains, the recipient lines would name a
    // deleted one. An empty list counts as having none.
    if (&rows == &contacts &&
        std::ranges::none_of(contacts.records, [](const Record& r) { return r[Cisicok::hlavni]; }))
        header.clear({Cisico::prijemce, Cisico::prijemce2});
    // The same rule for the account, IBAN and BIC that the header repeats from the main account.
    if (&rows == &accounts &&
        std::ranges::none_of(accounts.records, [](const Record& r) { return r[Cisicobu::hlavni]; }))
        header.clear({Cisico::ucet, Cisico::iban, Cisico::bic});
    return true;
}

bool frmCisIco::BezDuplicityKontaktu(const QString& name)
{
    // Names are counted exactly as stored, so two contacts with empty names are duplicates as
    // well.
    std::map<QString, int> counts;
    for (const Record& contact : contacts.records)
        ++counts[contact[Cisicok::kontakt]];
    Records twice;
    for (const Record& contact : contacts.records)
        if (counts[contact[Cisicok::kontakt]] > 1 && (name.isEmpty() || contact[Cisicok::kontakt] == name.trimmed()))
            twice.push_back(contact);
    if (twice.empty())
        return true;
    // Brings equal names together for the message and keeps the rows' order within each name.
    std::ranges::stable_sort(twice, {}, [](const Record& contact) { return contact[Cisicok::kontakt]; });
    QStringList lines{"Byly nalezeny duplicitní kontakty, prosím opravte.", ""};
    for (const Record& contact : twice)
        lines << joinFilled({contact[Cisicok::kontakt], contact[Cisicok::ulice], contact[Cisicok::misto]}, ", ")
                     .left(100);
    oMsg.Vystraha(lines.join('\n'), "Číselník organizací - Kontakty");
    return false;
}

} // namespace kolt
