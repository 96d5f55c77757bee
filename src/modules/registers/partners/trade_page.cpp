/*
 * Builds the page of a partner's trade terms, credit, classification and tax reliability, and
 * holds the handlers behind its fields. A handler reads what was entered from header, looks up the
 * matching discount, group or employee, and writes the dependent columns back into header. Where a
 * group or employee is not found, a pick list opens instead. Nothing here saves: the changes stay
 * in header until the edit is stored elsewhere. Usable credit is derived, so code that changes the
 * credit limit must recompute it afterwards.
 */
#include "app/pickers/codes.h"
#include "company/keys/receivables.h"
#include "registers/partners/pages.h"
#include "schema/code_lists.h"
#include "schema/references.h"

namespace kolt {

namespace {

// Fixed codes for skupina, with the texts shown for them. They carry no terms, unlike grupa, which
// refers to a Cisgrup record whose terms applyGroup copies.
const Options partnerCategories{
    {"DE1", "Dealer 1.kategorie"}, {"DE2", "Dealer 2.kategorie"}, {"DE3", "Dealer 3.kategorie"},
    {"DE4", "Dealer 4.kategorie"}, {"DE5", "Dealer 5.kategorie"}, {"DE6", "Dealer 6.kategorie"},
    {"ODB", "Odběratel"},          {"DOD", "Dodavatel"},          {"OST", "Ostatní"}};

/// Payment forms whose sales are registered with the tax authority say so.
Callback<Options> paymentForms()
{
    // The list is read from the database at each call. The cast is to a reference, so using this
    // callback on an editor other than frmCisIco throws std::bad_cast.
    return [](Editor& editor) {
        Options options;
        // The "  EET" mark goes into the shown text only; the option's value stays the bare
        // payment form, so the mark is never stored with the partner.
        for (const Record& form :
             dynamic_cast<frmCisIco&>(editor).db.select(Query(Cisuhr::table()).orderBy(Cisuhr::foruhr)))
            options.push_back({form[Cisuhr::foruhr], form[Cisuhr::foruhr] + (form[Cisuhr::eet] ? "  EET" : "")});
        return options;
    };
}

/// "den", "dny" or "dnů" after the number.
QString days(qint64 count)
{
    // 1 gives "1 den", 3 gives "3 dny", and 0, 5 or 22 give "dnů", since only 2 to 4 take the
    // middle form.
    return QString::number(count) + (count == 1 ? " den" : count >= 2 && count <= 4 ? " dny" : " dnů");
}

} // namespace

QString frmCisIco::reliabilityText() const
{
    // There is no default branch, so a compiler can warn when a new Reliability value is left out.
    // A stored value outside the four falls through to the empty text below.
    switch (header[Cisico::reliable]) {
    case Reliability::NotTested:
        return "netestováno";
    case Reliability::Reliable:
        return "spolehlivý";
    case Reliability::Unreliable:
        return "nespolehlivý";
    case Reliability::NotRegistered:
        return "nezjištěno";
    }
    return {};
}

QString frmCisIco::testAge() const
{
    const Date tested = header[Cisico::dat_test].date();
    if (tested.isEmpty())
        return "nikdy";
    // The day of the test counts as the first: tested today reads "1 den", and tested on the 1st
    // but viewed on the 3rd gives 3 - 1 + 1, "3 dny".
    return tested.toCzech() + " (" + days(company.now().date() - tested + 1) + ")";
}

bool frmCisIco::creditLimitLeft()
{
    recomputeUsableCredit();
    return true;
}

void frmCisIco::recomputeUsableCredit()
{
    // The setting decides what draws on the limit: overdue receivables when on, all receivables
    // when off. With a limit of 100000, 30000 owed and 10000 of it overdue, 90000 or 70000 stays
    // usable. The result is not held at zero, so it turns negative once the limit is exceeded.
    const Decimal drawn = company[lVrkObjKrPoSplat] ? header[Cisico::pohledavkp] : header[Cisico::pohledavkc];
    header.set(Cisico::kredityp, header[Cisico::kredityc] - drawn);
}

bool frmCisIco::discountChosen()
{
    // The percentage is copied, not linked, so a later change in the discount list does not reach
    // this partner. A code that is not found leaves the percentage as it was.
    if (const auto discount = db.first(Cisslev::prirazka == header[Cisico::skonto]))
        header.set(Cisico::skontopr, (*discount)[Cisslev::proc]);
    return true;
}

bool frmCisIco::groupLeft()
{
    // Clearing the group takes nothing back: terms copied from an earlier group stay with the
    // partner.
    if (header[Cisico::grupa].isEmpty())
        return true;
    if (const auto group = db.first(Cisgrup::grupa == header[Cisico::grupa]))
        applyGroup(*group);
    else
        pickGroup();
    return true;
}

void frmCisIco::pickGroup()
{
    // Closing the list without a choice leaves both the group code and the terms untouched.
    if (const auto group = pickRecord(oApp, partnerGroups(), header[Cisico::grupa])) {
        header.set(Cisico::grupa, (*group)[Cisgrup::grupa]);
        applyGroup(*group);
    }
}

/// The group's terms fill what the partner has left empty.
void frmCisIco::applyGroup(const Record& group)
{
    // Empty means equal to the default value of the column's type: 0 for a number, an empty text
    // for a string. A due period of 14 days stays, while 0 takes the group's 30.
    const auto takeIfEmpty = [&](const auto& partnerColumn, const auto& groupColumn) {
        if (header[partnerColumn] == decltype(header[partnerColumn]){})
            header.set(partnerColumn, group[groupColumn]);
    };
    // The page requires a price group, so emptiness cannot mark one as unset; "1" plays that part
    // here. A partner in group "2" keeps it.
    if (header[Cisico::censkup] == "1")
        header.set(Cisico::censkup, group[Cisgrup::censkup]);
    takeIfEmpty(Cisico::splatdnu, Cisgrup::splatdnu);
    takeIfEmpty(Cisico::rabat, Cisgrup::rabat);
    takeIfEmpty(Cisico::penale, Cisgrup::penale);
    // The usable credit depends on the limit, so it must be recomputed after the new limit is in
    // header, not before.
    if (header[Cisico::kredityc] == 0) {
        header.set(Cisico::kredityc, group[Cisgrup::kredityc]);
        recomputeUsableCredit();
    }
    // Flag, code and percentage move together, and only when the partner has neither code nor
    // percentage. Filling them one by one could pair the partner's own percentage with the group's
    // code.
    if (header[Cisico::skonto].isEmpty() && header[Cisico::skontopr] == 0)
        header.copy(group, {Cisico::skontoano, Cisico::skonto, Cisico::skontopr});
    takeIfEmpty(Cisico::oscislo, Cisgrup::oscislo);
    takeIfEmpty(Cisico::prijmeni, Cisgrup::prijmeni);
}

bool frmCisIco::salespersonNumberLeft()
{
    if (header[Cisico::oscislo].isEmpty())
        return true;
    // The card keeps the start of a salesperson's surname longer than its field, as it always has.
    if (const auto person = db.first(Perzon::oscislo == header[Cisico::oscislo]))
        header.setCut(Cisico::prijmeni, (*person)[Perzon::prijmeni]);
    else
        pickSalesperson();
    return true;
}

bool frmCisIco::salespersonNameLeft()
{
    if (header[Cisico::prijmeni].isEmpty())
        return true;
    // The reverse of the lookup by number: only the number is written, and the surname stays as
    // entered. Should several employees share the surname, the first record found is taken.
    if (const auto person = db.first(Perzon::prijmeni == header[Cisico::prijmeni]))
        header.set(Cisico::oscislo, (*person)[Perzon::oscislo]);
    else
        pickSalesperson();
    return true;
}

void frmCisIco::pickSalesperson()
{
    // Number and surname are set from the same record, so the two columns name one person. Without
    // a choice neither changes.
    if (const auto person = pickRecord(oApp, employees(), header[Cisico::oscislo]))
        header.set(Cisico::oscislo, (*person)[Perzon::oscislo]).setCut(Cisico::prijmeni, (*person)[Perzon::prijmeni]);
}

// clang-format off
Item tradePage(frmCisIco& editor)
{
    // For amounts that are computed and not typed in, such as the usable credit that
    // recomputeUsableCredit writes.
    const auto shownAmount = [](const QString& caption, const Column<Decimal>& column) {
        return field(caption, column).readOnly();
    };
    // The discount code and percentage open only while hasDiscount holds, which goes with the flag
    // in front of them. The suggestions leave out discounts marked rucni, though discountChosen
    // looks a code up without that filter.
    const Item terms = Group{"Obchodní podmínky", Form{
        field("Cenová skupina", Cisico::censkup)
            .options(optionsFrom(Query(Ciscsk::table()).where(Ciscsk::used), Ciscsk::censkup, Ciscsk::nazev, false))
            .required("Cenová skupina nemůže být prázdná!", frmCisIco::title),
        field("Splatnost (dnů)", Cisico::splatdnu).range(0, 999),
        field("Způsob platby", Cisico::foruhr).suggestions(paymentForms()),
        Row{field(" používat individuální přirážku/slevu:", Cisico::skontoano),
            field("", Cisico::skonto).suggestions(optionsFrom(Query(Cisslev::table()).where(Cisslev::rucni == 0),
                                                              Cisslev::prirazka, Cisslev::nazev, false))
                .onChange(&frmCisIco::discountChosen).enabledIf(&frmCisIco::hasDiscount),
            field("%", Cisico::skontopr).range(-999, 9999).enabledIf(&frmCisIco::hasDiscount)},
        field("Rabat %", Cisico::rabat).range(-99, 999),
        field("Sml.penále % / den", Cisico::penale).range(-99, 999),
        field("Způsob dopr.", Cisico::doprava).suggestions(optionsFrom(Cisdopr::table(), Cisdopr::doprava, Cisdopr::doprava, false)),
        field("Term.dodání (dnů)", Cisico::termdod).range(0, 999),
    }};
    // Only the flag and the limit can be edited here. Leaving the limit refreshes the usable
    // amount shown under it.
    const Item credit = Group{"Kredity", Form{
        field("Kredity", Cisico::lkredity),
        field("Celkem", Cisico::kredityc).onLeave(&frmCisIco::creditLimitLeft),
        shownAmount("Použitelný", Cisico::kredityp),
        Row{shownAmount("Pohledávky celkem", Cisico::pohledavkc), shownAmount("po splatnosti", Cisico::pohledavkp)},
        Row{shownAmount("Závazky celkem", Cisico::zavazkyc), shownAmount("po splatnosti", Cisico::zavazkyp)},
        Row{field("Datum přepočtu", Cisico::datumprep).readOnly(), field("Posl.styk", Cisico::poslstyk).readOnly()},
    }};
    // The group and salesperson buttons work only during an edit, as they write straight into
    // header. The labels button also works while reading, because chooseLabels starts and stores
    // an edit of its own when none is open. The colour function keeps a reference to the editor,
    // which must therefore outlive the page.
    const Item sorting = Group{"Zařazení", Form{
        field("Skupina", Cisico::skupina).options(partnerCategories).opensWhenEmpty(),
        Row{field("Grupa", Cisico::grupa).onLeave(&frmCisIco::groupLeft),
            Button("...", &frmCisIco::pickGroup).tooltip("Vyhledání skupiny.").enabledIf(&frmhlav::luloz)},
        Row{field("Os.číslo", Cisico::oscislo).onChange(&frmCisIco::salespersonNumberLeft),
            field("Příjmení", Cisico::prijmeni).onChange(&frmCisIco::salespersonNameLeft),
            Button("...", &frmCisIco::pickSalesperson).tooltip("Vyhledání obchodníka v personalistice.")
                .enabledIf(&frmhlav::luloz)},
        Row{field("Z e-shopu", Cisico::eshop), field("Tisk dod. listů s odb. čár. kódy", Cisico::odbcarkod),
            field("Doklady e-mailem", Cisico::poslimail)},
        Row{field("Kód pro EDI", Cisico::idkup).tooltip("Označení odběratele v elektronické výměně dokladů (EDI)"), field("EAN", Cisico::eankup)},
        Row{field("Štítky", Cisico::stitky).readOnly().colors([&editor](const Record& partner) {
                return editor.labelColors(partner);
            }),
            Button("...", &frmCisIco::chooseLabels).tooltip("Přiřazení štítků organizaci.").evenWhenReading()},
    }};
    // The first two values are not columns but texts worked out from header through the editor, so
    // they follow the record being shown. The whole group appears only where testsPayers holds.
    const Item reliability = Group{"Spolehlivost", Form{
        shownValue("Plátce DPH", types::Name(20), [&editor] { return editor.reliabilityText(); }),
        shownValue("Čas testu", types::Name(30), [&editor] { return editor.testAge(); }),
        field("Zveřejněno", Cisico::dat_zvere).readOnly(),
        field("Otestoval", Cisico::tester).readOnly(),
    }}.visibleIf(&frmCisIco::testsPayers);
    return Stack{partnerHeading(), Row{Stack{terms, sorting}, Stack{credit, reliability}}};
}
// clang-format on

} // namespace kolt
