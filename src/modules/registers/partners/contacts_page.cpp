/*
 * Keeps a partner's contact rows in step with his card and lays out the page that shows them. The
 * leave and pick handlers complete a contact's postal code, place, country and telephone prefix
 * from the code lists. Changes to the main contact's name or address then run through
 * mirrorMainContact, which copies them into the header's recipient lines. Handlers that edit a
 * contact work on contacts.current() and take it for granted that a row is current, while
 * mailContact tests for it. contactsPage binds all this to fields and buttons.
 */
#include "app/pickers/codes.h"
#include "company/keys/public_sector.h"
#include "registers/partners/pages.h"
#include "schema/code_lists.h"
#include "schema/references.h"

#include <QUrl>

namespace kolt {

namespace {

bool isMain(const Record& contact)
{
    return contact[Cisicok::hlavni];
}

/// "street, postal code place", with its separators also where a part is missing.
QString addressLine(const Record& contact)
{
    return contact[Cisicok::ulice].trimmed() + ", " + contact[Cisicok::psc].trimmed() + ' ' +
           contact[Cisicok::misto].trimmed();
}

// Offers a prefix without overwriting a number already typed. With afterPrefix, prefix "02" turns
// an empty telephone into "02/", and a later "05" makes it "05/", since a trailing slash marks a
// prefix with no number behind it; "02/123" stays as it is. Without afterPrefix only an empty
// telephone is filled, with the bare "02". A blank prefix changes nothing.
void givePrefix(Record& contact, const QString& prefix, bool afterPrefix)
{
    const QString telephone = contact[Cisicok::telefon];
    if (prefix.trimmed().isEmpty())
        return;
    if (telephone.isEmpty() || (afterPrefix && telephone.endsWith('/')))
        contact.set(Cisicok::telefon, prefix.trimmed() + (afterPrefix ? "/" : ""));
}

} // namespace

void frmCisIco::mirrorMainContact()
{
    // With no contact flagged the header keeps the lines it had; vymazv clears them when the main
    // contact is deleted.
    for (const Record& contact : contacts.records)
        if (isMain(contact))
            header.set(Cisico::prijemce, contact[Cisicok::kontakt]).set(Cisico::prijemce2, addressLine(contact));
}

/// One contact is the main one; its flag cannot be taken off, only given to another.
bool frmCisIco::mainContactTicked(const Value& before)
{
    Record& ticked = *contacts.current();
    // The flag was on before the click, so the click took it off: it is put back, and the header
    // needs no change.
    if (before.flag()) {
        ticked.set(Cisicok::hlavni, true);
        return true;
    }
    // Rows are compared by address, not by content, so two contacts with equal data cannot both
    // keep the flag. Ticking the second of three leaves false, true, false.
    for (Record& contact : contacts.records)
        contact.set(Cisicok::hlavni, &contact == &ticked);
    mirrorMainContact();
    return true;
}

/// The grid and the detail share these fields, so the recipient lines follow the main contact from either.
bool frmCisIco::contactAddressChanged()
{
    // Other contacts have no copy in the header, so their edits stop here.
    if (isMain(*contacts.current()))
        mirrorMainContact();
    return true;
}

bool frmCisIco::contactPostalCodeLeft()
{
    Record& contact = *contacts.current();
    // The prefix is offered only when completeAddress hands back a listed place; otherwise the
    // telephone stays untouched.
    if (const auto place = completeAddress(contact, {Cisicok::psc, Cispsc::psc}, {Cisicok::misto, Cispsc::misto}))
        givePrefix(contact, (*place)[Cispsc::uto], false);
    // Goes through the change handler because the place may just have been filled in here, and the
    // main contact's recipient line has to include it.
    return contactAddressChanged();
}

bool frmCisIco::contactPlaceLeft()
{
    Record& contact = *contacts.current();
    // The same lookup with the roles swapped: the place is given and the postal code is the part
    // to fill.
    if (const auto place = completeAddress(contact, {Cisicok::misto, Cispsc::misto}, {Cisicok::psc, Cispsc::psc}))
        givePrefix(contact, (*place)[Cispsc::uto], false);
    return contactAddressChanged();
}

bool frmCisIco::contactCountryLeft()
{
    Record& contact = *contacts.current();
    // An empty country is accepted as it is, without opening the picker.
    if (contact[Cisicok::stat].isEmpty())
        return true;
    if (const auto country = db.first(Ciszemi::stat == contact[Cisicok::stat])) {
        // Writes back the list's own value, so that the contact holds the country as the code list
        // has it.
        contact.set(Cisicok::stat, (*country)[Ciszemi::stat]);
        givePrefix(contact, (*country)[Ciszemi::telefon], true);
    } else {
        // A country that the list does not know opens the picker, with the typed text as its
        // start. Leaving the picker without a choice keeps that text.
        pickContactCountry();
    }
    return true;
}

void frmCisIco::pickContactPlace()
{
    Record& contact = *contacts.current();
    if (const auto place = pickRecord(oApp, places(), contact[Cisicok::misto])) {
        // Both parts are overwritten, even filled ones, because the user chose this place; the
        // leave handlers fill only an empty part.
        contact.set(Cisicok::misto, (*place)[Cispsc::misto]).set(Cisicok::psc, (*place)[Cispsc::psc]);
        givePrefix(contact, (*place)[Cispsc::uto], true);
        // Comes after both columns are set, so that the recipient line is built from the new place
        // and postal code together.
        contactAddressChanged();
    }
}

void frmCisIco::pickContactCountry()
{
    CodeSource byName = countries();
    // The contact stores the country in its stat column, so the search has to run over the
    // matching column of the list. Only this local copy of the source is changed.
    byName.key = Ciszemi::stat;
    Record& contact = *contacts.current();
    if (const auto country = pickRecord(oApp, byName, contact[Cisicok::stat])) {
        contact.set(Cisicok::stat, (*country)[Ciszemi::stat]);
        givePrefix(contact, (*country)[Ciszemi::telefon], true);
    }
}

void frmCisIco::mailPartner()
{
    if (header[Cisico::email].isEmpty())
        throw Refusal("Nezadali jste žádnou E-mailovou adresu!", "Odeslání E-mailu");
    oApp.installation.desktop->sys_runexe("mailto:" + header[Cisico::email]);
}

void frmCisIco::mailContact()
{
    const Record* contact = contacts.current();
    // No current contact and a contact without an address end in the same refusal; the null test
    // has to come first.
    if (!contact || (*contact)[Cisicok::email].isEmpty())
        throw Refusal("Nezadali jste žádnou E-mailovou adresu!", "Odeslání E-mailu");
    oApp.installation.desktop->sys_runexe("mailto:" + (*contact)[Cisicok::email]);
}

void frmCisIco::openWebsite()
{
    if (header[Cisico::internet].isEmpty())
        throw Refusal("Nezadali jste žádnou internetovou adresu (URL)!", "Spuštění webového prohlížeče");
    oApp.installation.desktop->sys_runexe(webAddress(header[Cisico::internet]));
}

// clang-format off
Item contactsPage(frmCisIco& editor)
{
    // For the columns that mirrorMainContact reads: name, street, postal code and place. A further
    // column shown in the recipient lines would need this wrapper too.
    const auto address = [](const Column<QString>& column) {
        return field(column).onChange(&frmCisIco::contactAddressChanged);
    };
    // These conditions hold the editor by reference and read it each time they are asked, so they
    // follow its present state, and the editor has to outlive the page.
    const auto mayUsePap = [&editor] { return editor.company[lVrkPovolitPap]; };
    const auto hasContact = [&editor] { return editor.contacts.current() != nullptr; };
    // The detail form below picks these by position, so a column inserted or moved here shifts its
    // indexes: columns[5] is the street, columns[6] the postal code, columns[7] the place.
    const Fields columns{
        address(Cisicok::kontakt).tooltip("Kontakt."),
        field(Cisicok::telefon).tooltip("Telefon (vč. předčíslí)."),
        field(Cisicok::email).tooltip("E-mail adresa.").jump(&frmCisIco::mailContact)
            .linkIf(&frmCisIco::mayUseInternet, "Zapsání zprávy a odeslání e-mailu."),
        field(Cisicok::hlavni).onChange(&frmCisIco::mainContactTicked),
        field(Cisicok::poznamka).tooltip("Poznámka"),
        address(Cisicok::ulice).tooltip("Adresa - ulice a číslo."),
        address(Cisicok::psc).onLeave(&frmCisIco::contactPostalCodeLeft).tooltip("Adresa - PSČ."),
        address(Cisicok::misto).onLeave(&frmCisIco::contactPlaceLeft).tooltip("Adresa - místo."),
        field(Cisicok::stat).onChange(&frmCisIco::contactCountryLeft).tooltip("Stát."),
        field(Cisicok::nazev).tooltip("Název"),
        field("EAN místo", Cisicok::eanmisto),
        field(Cisicok::titul).tooltip("Titul"),
        field(Cisicok::jmeno).tooltip("Jméno"),
        field(Cisicok::prijmeni).tooltip("Příjmení"),
        field("Souřadnice GPS", Cisicok::gps),
    };
    // Reuses the grid's field definitions, handlers included, and adds the buttons that a grid
    // cell has no room for.
    const Item detail = Form{
        columns[0], columns[1],
        Row{columns[5]},
        Row{columns[6], columns[7],
            Button("...", &frmCisIco::pickContactPlace).tooltip("Vyhledání místa v Číselníku PSČ.").enabledIf(&frmhlav::luloz)},
        Row{columns[8],
            Button("...", &frmCisIco::pickContactCountry).tooltip("Vyhledání místa v Číselníku zemí.").enabledIf(&frmhlav::luloz)},
        Row{columns[2], Button("", &frmCisIco::mailContact).icon("mail-message-new")
            .tooltip("Zapsání zprávy a odeslání E-mailu.").evenWhenReading()},
        columns[4], columns[9], columns[10],
        Row{columns[11], columns[12], columns[13]},
        columns[3],
    };
    // The e-mail and website here belong to the partner's header, not to a contact. The
    // international organisation is offered from the "ORG" rows alone and shows only where the
    // company setting allows it.
    const Item partnerMail = Group{"Organizace", Form{
        Row{field("E-mail", Cisico::email).jump(&frmCisIco::mailPartner)
                .linkIf(&frmCisIco::mayUseInternet, "Zapsání zprávy a odeslání e-mailu."), Button("", &frmCisIco::mailPartner).icon("mail-message-new")
                .tooltip("Zapsání zprávy a odeslání E-mailu.").enabledIf(&frmCisIco::mayUseInternet).evenWhenReading(),
            field("Jméno", Cisico::ejmeno), field("Přijmení", Cisico::eprijmeni)},
        Row{field("Internet", Cisico::internet).jump(&frmCisIco::openWebsite)
                .linkIf(&frmCisIco::mayUseInternet, "Otevření zadané stránky na Internetu."), Button("", &frmCisIco::openWebsite).icon("internet-web-browser")
                .tooltip("Otevření zadané stránky na Internetu.").enabledIf(&frmCisIco::mayUseInternet).evenWhenReading()},
        field("Mezinar. organiz.", Cisico::mezorg)
            .options(optionsFrom(Query(Pappar::table()).where(Pappar::typpar == "ORG"), Pappar::partner, Pappar::nazev))
            .visibleIf(mayUsePap),
    }};
    // Grid and detail exclude each other through showsContactDetail. With the detail switched on
    // and no current contact neither is shown, since the detail would have no row to edit.
    // Activating a grid row confirms the choice only in a picker.
    return Stack{
        partnerHeading(),
        partnerMail,
        Row{Button("Detail", &frmCisIco::toggleContactDetail).icon("zoom-in").evenWhenReading()
                .tooltip("Přepnutí mezi tabulkou a detailem kontaktu."), gap()},
        Grid(editor.contacts, columns)
            .onActivate([&editor] { if (editor.isPicker()) editor.cmdOk1(); })
            .visibleIf([&editor] { return !editor.showsContactDetail(); }),
        Item(detail).visibleIf([&editor, hasContact] { return editor.showsContactDetail() && hasContact(); }),
    };
}
// clang-format on

} // namespace kolt
