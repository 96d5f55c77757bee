/*
 * Runs the partner card while it is edited. Field handlers read and write one shared record,
 * header, so leaving one field can fill its neighbours: a postal code brings the place, a DIČ
 * prefix brings the country, an empty IČO takes the customer number. Completion on leaving a
 * postal code or place fills gaps, while a pick from a list or an answer from the business
 * register overwrites. Register answers come in through takeFirm, which also drops the stored VAT
 * payer answer when the DIČ changes. cardPage ties the handlers to fields and buttons and sets
 * when each button is enabled or shown.
 */
#include "app/pickers/codes.h"
#include "app/public_registers/business_register.h"
#include "base/ico.h"
#include "base/text.h"
#include "books/numbering/numbering.h"
#include "books/partners/partner_checks.h"
#include "company/keys/defaults.h"
#include "registers/partners/pages.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/references.h"

#include <QUrl>
#include <QUrlQuery>

namespace kolt {

namespace {

constexpr auto customerNumbers = "IC";

// The order matters: isNaturalPerson finds its two forms by position, so a new form belongs at the
// end. The texts serve as keys as well as captions, so rewording one would leave cards holding the
// former text without a match.
const QStringList legalForms{"a.s.",
                             "s.r.o.",
                             "f.o.-plátce DPH",
                             "f.o.-neplátce DPH",
                             "sdružení",
                             "družstvo",
                             "v.o.s.",
                             "komandit.spol.",
                             "příspěvková org.",
                             "rezident bez IČ",
                             "mezinárodní org.",
                             "nerezident bez IČ",
                             "neurčen",
                             "církevní organizace",
                             "nadace",
                             "o.p.s.",
                             "s.v.j.",
                             "státní podnik (s.p.)"};

// The match is exact, so an empty form, or one not taken from the list, counts as an organisation.
bool isNaturalPerson(const QString& form)
{
    return form == legalForms[2] || form == legalForms[3];
}

bool beginsWithDigit(const QString& text)
{
    // The test for emptiness must come first, because text[0] may not be read on an empty string.
    return !text.isEmpty() && text[0].isDigit();
}

/// Five digits typed with or without blanks read "999 99"; anything else stays as typed.
QString czechPostalCode(const QString& typed)
{
    // "11000" and "1 1000" both come out as "110 00". "1100" and "SW1A 1AA" come back untouched,
    // blanks included, because the blanks are removed from a copy.
    QString digits = typed;
    digits.remove(' ');
    if (digits.size() != 5 || !std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); }))
        return typed;
    return digits.left(3) + ' ' + digits.mid(3);
}

Options legalFormOptions()
{
    Options options;
    for (const QString& form : legalForms)
        options.push_back({form, form});
    return options;
}

} // namespace

bool frmCisIco::mayLoadFromAres() const
{
    // A card with no country code yet passes like a Czech one, so the address can be loaded before
    // any country is filled in.
    return mayUseInternet() && (header[Cisico::kod2].isEmpty() || header[Cisico::kod2] == "CZ");
}

bool frmCisIco::isCzechAddress() const
{
    // One sign is enough: either field empty, or either one naming the Czech Republic. Both texts
    // are brought to one letter case first, so "cz" and "Česko" are recognised too.
    const QString code = header[Cisico::kod2].toUpper();
    const QString country = header[Cisico::stat].trimmed().toLower();
    return code.isEmpty() || country.isEmpty() || code == "CZ" || code == "ČR" || country == "česká republika" ||
           country == "česko";
}

bool frmCisIco::customerNumberLeft()
{
    // An empty number passes without the test for duplicates, so several partners may be without
    // one. A duplicate ends in an exception, not in a false result.
    const QString number = header[Cisico::zakcislo];
    if (!number.isEmpty() && !isUnique(Cisico::zakcislo, number))
        throw Refusal("Toto zákaznické číslo je již v číselníku zapsáno.", title);
    return true;
}

/// The number is only shown now; the save takes it from the series.
void frmCisIco::drawCustomerNumber(const QString& druh)
{
    const QString number = AppKody::DejDoklad(company, druh, Cisico::table(), Cisico::zakcislo, Numbering::Provisional);
    header.set(Cisico::zakcislo, number);
    // The kind is kept beside the number because the number in the header does not tell which kind
    // it was drawn for.
    m_customerNumberKind = druh;
}

bool frmCisIco::icoLeft()
{
    // Three cases follow in a fixed order: both numbers empty, IČO empty beside a customer number,
    // and IČO filled in. The first two return before the checks of form and uniqueness, which
    // therefore apply to a typed IČO.
    const QString ico = header[Cisico::ico];
    if (ico.isEmpty() && header[Cisico::zakcislo].isEmpty()) {
        // Declining is the one way to a false result here; a faulty or duplicate IČO throws
        // instead.
        if (!oMsg.lAnoNe("IČ nemůže být prázdné, přejete si vygenerovat zákaznické číslo?!", true, title))
            return false;
        // Without a document kind using this series there is nothing to draw from. The user is
        // told and the field is left with both numbers still empty.
        const auto kind = db.first(Cisdokl::cisrada == customerNumbers);
        if (!kind) {
            oMsg.Info("Není jak generovat, neexistuje druh dokladu s číselnou řadou IC.");
            return true;
        }
        drawCustomerNumber((*kind)[Cisdokl::druh]);
        header.set(Cisico::ico, header[Cisico::zakcislo]);
        return true;
    }
    // The customer number cannot be empty at this point, since the case of both being empty has
    // returned above.
    if (ico.isEmpty()) {
        header.set(Cisico::ico, header[Cisico::zakcislo]);
        return true;
    }
    // Once drawn, the number fills zakcislo, so leaving the field again does not draw another.
    if (header[Cisico::zakcislo].isEmpty() && company[lVrkGenZakCis])
        drawCustomerNumber(customerNumbers);
    if (const auto fault = icoFault(ico))
        throw Refusal(*fault, title);
    if (!isUnique(Cisico::ico, ico))
        throw Refusal("Toto IČO je již v číselníku zapsáno.", title);
    return true;
}

/// Asked only of a changed number, so that passing the field again does not ask again.
void frmCisIco::icoChanged()
{
    const QString ico = header[Cisico::ico];
    // The question stands last in the condition, so it appears only when the IČO begins with a
    // digit, street and place are both empty and the internet may be used. An address already
    // typed is thus not replaced from here.
    if (beginsWithDigit(ico) && header[Cisico::ulice].isEmpty() && header[Cisico::misto].isEmpty() &&
        mayUseInternet() && oMsg.lAnoNe("Načíst adresu z ARESu?", false))
        loadFromAres();
}

void frmCisIco::dicEntered()
{
    // The proposal is made for an empty DIČ and a country listed as an EU member; otherwise the
    // field opens as it is.
    const QString code = header[Cisico::kod2];
    if (!header[Cisico::dic].isEmpty() || code.isEmpty() || !db.exists(Ciszemi::kod2 == code && Ciszemi::eu))
        return;
    // With code CZ and IČO 12345678 an organisation is offered "CZ12345678". A natural person, or
    // a partner whose IČO does not begin with a digit, gets just "CZ" to be completed by hand.
    const bool withIco = !isNaturalPerson(header[Cisico::typfy]) && beginsWithDigit(header[Cisico::ico]);
    header.set(Cisico::dic, withIco ? code + header[Cisico::ico] : code);
}

bool frmCisIco::dicLeft(const Value& before)
{
    // The value from before the visit decides whether anything changed. Without that comparison,
    // each pass through the field would drop the payer answer and tick a box the user had cleared.
    const QString dic = header[Cisico::dic];
    if (dic != before.text())
        dicChanged();
    // A Czech VAT number typed in full is mostly that of a payer; the box stays the user's to clear.
    if (dic != before.text() && dic.toUpper().startsWith("CZ") && dic.size() > 2)
        header.set(Cisico::platcedph, true);
    // Such a text carries no country prefix, so it must return before its first two characters are
    // looked up as a country code.
    if (dic.startsWith(lcSkupDIC))
        return true;
    // A DIČ of "de123" finds the country whose code is DE, whatever the letter case. left(2)
    // returns shorter texts whole, so the length is tested as well to keep an empty or
    // one-character DIČ from matching. This part runs on an unchanged DIČ too and brings the
    // country back in line with the prefix.
    if (const auto country = db.first(upperOf(Ciszemi::kod2) == dic.left(2).toUpper()); country && dic.size() >= 2) {
        header.set(Cisico::stat, (*country)[Ciszemi::stat]).set(Cisico::kod2, (*country)[Ciszemi::kod2]);
        putPrefix(Cisico::telefon, (*country)[Ciszemi::telefon]);
        putPrefix(Cisico::telefax, (*country)[Ciszemi::telefon]);
    }
    return true;
}

/// What the register of VAT payers said belonged to the former number.
void frmCisIco::dicChanged()
{
    forgetVatPayerAnswer(header, accounts.records);
}

/// A telephone that is empty, or holds only a prefix, takes this one.
void frmCisIco::putPrefix(const Column<QString>& telephone, const QString& prefix)
{
    // The closing slash is what marks a bare prefix. With "+49" an empty telephone becomes "+49/",
    // a later "+43" turns that into "+43/", but "+49/123" stays. A blank prefix changes nothing.
    if (!prefix.trimmed().isEmpty() && (header[telephone].isEmpty() || header[telephone].endsWith('/')))
        header.set(telephone, prefix.trimmed() + '/');
}

std::optional<Record> frmCisIco::completeAddress(Record& address, AddressPart given, AddressPart missing)
{
    // Works in either direction, from postal code to place or back, and does not overwrite a
    // filled field. An empty result means that nothing was looked up or nothing was found. The row
    // found is returned whole so that the seat's handlers can also read its area code.
    if (address[given.own].isEmpty() || !address[missing.own].isEmpty())
        return std::nullopt;
    // The comparison is exact, and where several rows match, the first one is taken.
    auto place = db.first(given.listed == address[given.own]);
    if (place)
        address.set(missing.own, (*place)[missing.listed]);
    return place;
}

/// An empty telephone of the seat takes the area code of its place.
void frmCisIco::giveSeatPrefix(const Record& place)
{
    if (header[Cisico::drutelefon].isEmpty())
        header.set(Cisico::drutelefon, place[Cispsc::uto].trimmed());
}

bool frmCisIco::postalCodeLeft()
{
    // The code must be put into its spaced form before the lookup, which compares the text as it
    // stands. A code in a foreign address stays as typed.
    if (isCzechAddress())
        header.set(Cisico::psc, czechPostalCode(header[Cisico::psc]));
    completeAddress(header, {Cisico::psc, Cispsc::psc}, {Cisico::misto, Cispsc::misto});
    return true;
}

bool frmCisIco::placeLeft()
{
    completeAddress(header, {Cisico::misto, Cispsc::misto}, {Cisico::psc, Cispsc::psc});
    return true;
}

bool frmCisIco::seatPostalCodeLeft()
{
    // The country fields of the main address decide here as well, as the test reads stat and kod2.
    if (isCzechAddress())
        header.set(Cisico::drupsc, czechPostalCode(header[Cisico::drupsc]));
    // The area code is offered only if the lookup took place and succeeded, so a seat whose place
    // was already filled in gets none.
    if (const auto place = completeAddress(header, {Cisico::drupsc, Cispsc::psc}, {Cisico::drumisto, Cispsc::misto}))
        giveSeatPrefix(*place);
    return true;
}

bool frmCisIco::seatPlaceLeft()
{
    if (const auto place = completeAddress(header, {Cisico::drumisto, Cispsc::misto}, {Cisico::drupsc, Cispsc::psc}))
        giveSeatPrefix(*place);
    return true;
}

void frmCisIco::pickPlace()
{
    // A pick replaces place and postal code together, even when both were filled. Closing the list
    // without a choice leaves them alone.
    if (const auto place = pickRecord(oApp, places(), header[Cisico::misto]))
        header.set(Cisico::misto, (*place)[Cispsc::misto]).set(Cisico::psc, (*place)[Cispsc::psc]);
}

void frmCisIco::pickSeatPlace()
{
    const auto place = pickRecord(oApp, places(), header[Cisico::drumisto]);
    if (!place)
        return;
    header.set(Cisico::drumisto, (*place)[Cispsc::misto]).set(Cisico::drupsc, (*place)[Cispsc::psc]);
    // The place's area code is tested too, otherwise a place without one would leave a lone slash
    // in the telephone.
    if (header[Cisico::drutelefon].isEmpty() && !(*place)[Cispsc::uto].isEmpty())
        header.set(Cisico::drutelefon, (*place)[Cispsc::uto].trimmed() + '/');
}

void frmCisIco::takeCountry(const Record& country)
{
    // Name and code are written together from one row, so the two fields cannot end up naming
    // different countries.
    header.set(Cisico::stat, country[Ciszemi::stat]).set(Cisico::kod2, country[Ciszemi::kod2]);
}

bool frmCisIco::countryLeft()
{
    // A name not in the list opens the picker; if that is closed without a choice, the typed name
    // stays.
    const auto country = db.first(Ciszemi::stat == header[Cisico::stat]);
    if (!country)
        pickCountry();
    else
        takeCountry(*country);
    return true;
}

bool frmCisIco::countryCodeLeft()
{
    const auto country = db.first(upperOf(Ciszemi::kod2) == header[Cisico::kod2].toUpper());
    // An empty code goes to the picker even if some row of the list has an empty code. A code
    // found is rewritten as the list spells it, so "cz" becomes "CZ" where the list has it so.
    if (!country || header[Cisico::kod2].isEmpty())
        pickCountry();
    else
        takeCountry(*country);
    return true;
}

void frmCisIco::pickCountry()
{
    if (const auto country = pickRecord(oApp, countries(), header[Cisico::kod2]))
        takeCountry(*country);
}

QString frmCisIco::reliabilityFace() const
{
    switch (header[Cisico::reliable]) {
    case Reliability::Reliable:
        return "☺";
    case Reliability::Unreliable:
        return "☹";
    case Reliability::NotRegistered:
        return "😐";
    // Leads to the empty text below, so a payer not yet tested shows no face.
    case Reliability::NotTested:
        break;
    }
    return {};
}

void frmCisIco::showOnMap()
{
    QUrl map("https://mapy.cz/");
    QUrlQuery query;
    query.addQueryItem("q", joinFilled({header[Cisico::ulice], header[Cisico::misto]}, ", "));
    map.setQuery(query);
    // Full encoding turns blanks and Czech letters into percent codes, so the address passed on
    // holds no raw blanks.
    oApp.installation.desktop->sys_runexe(map.toString(QUrl::FullyEncoded));
}

/// Writes what the business register says into the card. A changed DIČ loses the answer of the VAT payers' register.
void frmCisIco::takeFirm(const RegisteredFirm& firm, bool withDic)
{
    // The former DIČ is remembered before any writing, because the comparison below has to tell a
    // real change from the same number written again.
    const QString dic = header[Cisico::dic];
    // With withDic the register's DIČ and payer flag replace the card's, even when the DIČ is
    // empty. Without it an empty DIČ leaves the card's number standing, and the payer flag is not
    // touched.
    if (withDic)
        header.set(Cisico::dic, firm.dic).set(Cisico::platcedph, firm.platcedph);
    else if (!firm.dic.isEmpty())
        header.set(Cisico::dic, firm.dic);
    if (header[Cisico::dic] != dic)
        dicChanged();
    // Name and address are written without conditions, so whatever the register leaves empty
    // becomes empty on the card.
    header.set(Cisico::nazev, firm.nazev).set(Cisico::nazev2, firm.nazev2);
    header.set(Cisico::ulice, firm.ulice).set(Cisico::misto, firm.misto).set(Cisico::psc, firm.psc);
    header.set(Cisico::kod2, firm.kod2).set(Cisico::stat, firm.stat);
}

void frmCisIco::showVatGroup()
{
    if (header[Cisico::dic].trimmed() == lcSkupDIC)
        go_web_skupinove_dic(oApp, header[Cisico::ico]);
}

void frmCisIco::loadFromAres()
{
    if (luloz())
        if (const auto firm = get_ares_info(oApp, header[Cisico::ico]))
            takeFirm(*firm, true);
}

void frmCisIco::searchInAres()
{
    // The search may also be used while just reading. The edit state is therefore tested again
    // before anything is written, and the payer flag stays as it was.
    if (const auto firm = dlg_aresinfo(oApp, header[Cisico::ico], luloz()); firm && luloz())
        takeFirm(*firm, false);
}

// clang-format off
Item partnerHeading()
{
    return Row{field(Cisico::ico).readOnly(), field(Cisico::dic).readOnly(),
               field(Cisico::nazev).readOnly(), field("", Cisico::nazev2).readOnly()};
}

Item cardPage(frmCisIco& editor)
{
    const auto editing = [&editor] { return editor.luloz(); };
    const auto internet = &frmCisIco::mayUseInternet;
    const auto payroll = [&editor] { return editor.company.isPayroll(); };
    // The helpers end with this function while the page lives on, so the visibility condition
    // holds its own copy of payroll. The conditions refer to the editor itself and are evaluated
    // later, so the editor must outlive the page.
    const auto web = [&](const QString& caption, const QString& tooltip, Action action, Condition enabled) {
        return Button(caption, std::move(action)).tooltip(tooltip).icon("internet-web-browser").enabledIf(std::move(enabled))
            .visibleIf([payroll] { return !payroll(); }).evenWhenReading();
    };
    const auto placeButton = [&](Action action) {
        return Button("...", std::move(action)).tooltip("Vyhledání místa v Číselníku PSČ.").enabledIf(editing);
    };
    return Row{
        Stack{
            Form{
                Row{field("Zák. číslo", Cisico::zakcislo).tooltip("Zákaznické číslo").onChange(&frmCisIco::customerNumberLeft),
                    field("IČO", Cisico::ico).onLeave(&frmCisIco::icoLeft).onChange(&frmCisIco::icoChanged)},
                field("Název", Cisico::nazev),
                field("", Cisico::nazev2),
                field("Typ organizace", Cisico::typfy).options(legalFormOptions()).opensWhenEmpty(),
                Row{field("DIČ", Cisico::dic).onEnter(&frmCisIco::dicEntered).onLeave(&frmCisIco::dicLeft)
                    .jump(&frmCisIco::showVatGroup),
                    field("DPH", Cisico::platcedph), field("EKO-KOM", Cisico::eko).tooltip("Organizace je zapojena do systému EKO-KOM (obaly)").visibleIf([payroll] { return !payroll(); })},
                Row{field("Adresa", Cisico::ulice)},
                Row{field("PSČ", Cisico::psc).width(8).onLeave(&frmCisIco::postalCodeLeft),
                    field("Místo", Cisico::misto).onLeave(&frmCisIco::placeLeft), placeButton(&frmCisIco::pickPlace)},
                Row{field("Stát", Cisico::stat).onChange(&frmCisIco::countryLeft),
                    field("Kód", Cisico::kod2).onChange(&frmCisIco::countryCodeLeft),
                    Button("...", &frmCisIco::pickCountry).tooltip("Vyhledání místa v Číselníku zemí.").enabledIf(editing)},
                Row{field("Telefon", Cisico::telefon), field("Fax", Cisico::telefax)},
                Row{field("Telefon 2", Cisico::telefon2), field("Telefon 3", Cisico::telefon3)},
                field("Sídlo", Cisico::druulice),
                Row{field("PSČ sídla", Cisico::drupsc).width(8).onLeave(&frmCisIco::seatPostalCodeLeft),
                    field("Místo sídla", Cisico::drumisto).onLeave(&frmCisIco::seatPlaceLeft),
                    placeButton(&frmCisIco::pickSeatPlace)},
                field("Telefon sídla", Cisico::drutelefon),
                field("Fin.úřad", Cisico::finurad).suggestions(optionsFrom(Cisfu::table(), Cisfu::region, Cisfu::region, false))
                    .enabledIf([payroll] { return !payroll(); }),
                field("Pozn.", Cisico::poznamka),
            },
        },
        Stack{
            Group{"Hlavní bankovní účet", Form{
                field("Banka", Cisico::banka).readOnly(),
                field("Účet", Cisico::ucet).readOnly(),
                Row{field("Spec. s.", Cisico::spec).readOnly(), field("Měna", Cisico::mena).readOnly()},
                field("IBAN", Cisico::iban).readOnly(),
                field("BIC", Cisico::bic).readOnly(),
            }},
            Group{"Příjemce", Form{field("", Cisico::prijemce).readOnly(), field("", Cisico::prijemce2).readOnly()}},
            Row{label("spolehlivost plátce DPH"), label(&frmCisIco::reliabilityFace, TextStyle::Heading)}
                .visibleIf([&editor] { return editor.testsPayers() && !editor.company.isPayroll(); }),
            web("Vyhledání na mapě", "Vyhledání místa na mapě (mapy.cz)", &frmCisIco::showOnMap, internet),
            web("Vyhledání na ARESu", "Vyhledání firmy podle IČ v ARES", &frmCisIco::searchInAres, internet),
            web("Načtení z ARESu", "Vyhledat a načíst adresu z ARESu", &frmCisIco::loadFromAres,
                [&editor] { return editor.luloz() && editor.mayLoadFromAres(); }),
            web("Dotaz do registru DIČ", "Vyhledání v registru DIČ", &frmCisIco::checkDic, internet),
            web("Insolvenční rejstřík", "Dotaz do insolvenčního rejstříku", &frmCisIco::checkInsolvency, internet),
        },
    };
}
// clang-format on

} // namespace kolt
