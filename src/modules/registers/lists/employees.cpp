/*
 * Describes the personnel list with its four-page card, and the read-only list of education levels
 * that the card draws on. The list starts from plainList, which supplies the key rules, and then
 * gets its own columns, card and further pages. The pages are plain arrangements of Perzon fields;
 * the one computed part is the label that shows the name of the chosen education level. It works
 * from a copy of the levels taken when the card is built, which holds good because that list hides
 * its editing tools.
 */
#include "registers/lists/lists.h"

#include "app/lookup.h"
#include "app/pickers/codes.h"
#include "schema/references.h"

namespace kolt {

namespace {

/// The names of the education levels by their codes. The levels are fixed, so a card reads them once.
QHash<QString, QString> levelNames(Database& db)
{
    // The code is the key of the hash, so a code that occurred twice would keep the name read
    // last.
    QHash<QString, QString> names;
    for (const Record& level : db.select(Cisvzdel::table()))
        names.insert(level[Cisvzdel::kod_vzd], level[Cisvzdel::nazev]);
    return names;
}

Field sexField()
{
    return field(Perzon::muz_zena).options({{Sex::Man, "muž"}, {Sex::Woman, "žena"}}).radio(Qt::Horizontal);
}

// clang-format off
Item personCard(CodeListEditor& editor)
{
    const QHash<QString, QString> levels = levelNames(editor.db);
    // The names are captured by value because the label asks for them long after this function has
    // returned. The code is read from the record at each call, so the label follows the field; an
    // unknown or empty code without a name gives an empty text.
    const auto levelName = [&editor, levels] { return levels.value(editor.header[Perzon::kod_vzd]); };
    return Stack{
        Row{
            Group{"Pracovník", Form{
                editor.keyField("Osobní číslo"),
                field(Perzon::prijmeni).width(30),
                field(Perzon::jmeno),
                field(Perzon::titul),
                sexField(),
                field(Perzon::rod_cis),
                field(Perzon::podil),
            }},
            Group{"Narození a občanství", Form{
                field(Perzon::dat_nar),
                field(Perzon::misto_na).width(30),
                field(Perzon::rozen1).width(30),
                field(Perzon::rozen2).width(30),
                field(Perzon::stat_pr),
                field(Perzon::narod),
                field(Perzon::stav),
                field(Perzon::cislo_op),
            }},
        },
        Group{"Vzdělání", Form{
            Row{lookup(field(Perzon::kod_vzd), educationLevels()), label(levelName)},
            field(Perzon::vzd_str).width(40),
            field(Perzon::vzd_vs).width(40),
            field(Perzon::uc_obor).width(40),
        }},
        Form{field(Perzon::texty).lines(3).width(60)},
    };
}

// Lays out one address from the columns it is given. Five or six columns of the same type stand
// side by side here, so the compiler cannot notice two that are swapped: keep the order street,
// town, postal code, district, telephones.
Item address(const Column<QString>& street, const Column<QString>& town, const Column<QString>& postalCode,
             const Column<QString>& district, const Column<QString>& telephone, const Column<QString>& secondTelephone)
{
    return Form{
        field(street).width(40),
        field(town).width(40),
        field(postalCode),
        field(district),
        field(telephone),
        field(secondTelephone),
    };
}

// Both addresses go through the same form, so a change there shows in both groups. The columns of
// the temporary one end in _p.
Item addressPage()
{
    return Row{
        Group{"Trvalé bydliště", address(Perzon::ulice, Perzon::misto, Perzon::psc, Perzon::okres, Perzon::telefon,
                                         Perzon::telefon1)},
        Group{"Přechodné bydliště", address(Perzon::ulice_p, Perzon::misto_p, Perzon::psc_p, Perzon::okres_p,
                                            Perzon::telefon_p, Perzon::telefon1_p)},
    };
}

// Values that belong together share a row: a period has its start and end side by side, and a
// pension stands next to the date from which it was granted.
Item insurancePage()
{
    return Row{
        Group{"Pojištění", Form{
            field(Perzon::zdrpoj).tooltip("Kód zdravotní pojišťovny, které se platí pojistné."),
            field(Perzon::platcezp),
            field(Perzon::dopocetmm),
            field(Perzon::zps),
            field(Perzon::odbory),
            Row{field(Perzon::dobazamrok), field("dny", Perzon::dobazamdny)},
            Row{field(Perzon::dat_nastvs), field("do", Perzon::dat_ukvs)},
        }},
        Group{"Důchody", Form{
            Row{field(Perzon::dr_duch1), field("přiznán od", Perzon::dat_duch1)},
            Row{field(Perzon::dr_duch2), field("přiznán od", Perzon::dat_duch2)},
        }},
    };
}

// The worker's own allowances and the children are stacked on the left, with the spouse beside
// them on the right.
Item taxPage()
{
    return Row{
        Stack{
            Group{"Slevy na dani", Form{
                field(Perzon::danprohl),
                field(Perzon::nezcazak),
                field(Perzon::pricid),
                field(Perzon::pripid),
                field(Perzon::drprztp),
                field(Perzon::prstud),
                field(Perzon::odpurok),
            }},
            Group{"Děti", Form{
                field(Perzon::nezcade),
                field(Perzon::poc_deti),
                field(Perzon::pocdetida),
                field(Perzon::pocdetiztp),
            }},
        },
        Group{"Manžel nebo manželka", Form{
            field(Perzon::nezcaman),
            field(Perzon::jmeno_m).width(40),
            field(Perzon::rod_cis_m),
            field(Perzon::zps_m),
            field(Perzon::manztp),
        }},
    };
}
// clang-format on

std::vector<Page> furtherPages(CodeListEditor&)
{
    // None of these pages needs the editor; the parameter is there to fit CodeList::furtherPages.
    // The card itself comes from personCard and is not repeated here.
    return {{"&Adresa", addressPage()}, {"&Pojištění a důchody", insurancePage()}, {"&Daně", taxPage()}};
}

} // namespace

// The key is required, unique and left out of copies, as plainList sets it. The town in the list
// is that of the permanent address, misto and not misto_p.
CodeList employeeList()
{
    CodeList list = plainList(Perzon::table(), "CisMzd", Perzon::oscislo, "Vyhledejte pracovníka:");
    list.columns = {field(Perzon::oscislo),
                    field(Perzon::prijmeni),
                    field(Perzon::jmeno),
                    field(Perzon::titul),
                    field(Perzon::dat_nar),
                    field(Perzon::misto).width(20),
                    field(Perzon::zdrpoj).width(10),
                    field(Perzon::podil)};
    list.card = personCard;
    list.furtherPages = furtherPages;
    return list;
}

// Hiding the editing tools is what makes this list read-only. It is filled in directly and not
// through plainList, since messages about an empty or repeated key have no use where nothing is
// entered.
CodeList educationLevelList()
{
    return {
        .table = &Cisvzdel::table(),
        .area = "CisMzd",
        .pickerCaption = "Vyhledejte stupeň vzdělání:",
        .key = Cisvzdel::kod_vzd,
        .columns = {field(Cisvzdel::kod_vzd), field(Cisvzdel::nazev).width(40)},
        .hiddenTools = editingTools(),
    };
}

} // namespace kolt
