/*
 * Lays out three pages: the tax office, the tax return and the accounts for tax payments. The
 * fields are bound to the dialog's settings, so the functions return only the layout and keep no
 * state of their own. The filer's address edited here is the same data that the dialog fills in
 * from the company, and contradictions in the representative's data are reported by the dialog
 * when saving. On the return page the form's year decides which parts are visible, and on the
 * payments page the setting keys are put together from parts of their names.
 */
#include "app/pickers/codes.h"
#include "base/text.h"
#include "company/keys/tax_office.h"
#include "company/keys/tax_return.h"
#include "schema/code_lists.h"
#include "settings/identity/pages.h"

namespace kolt {

namespace {

/// The last form of the VAT return without the filer's address and a representative.
constexpr int lastShortFormYear = 2009;

void pickTaxOffice(SettingsDialog& dialog)
{
    // The town now set is handed to the picker. If nothing is picked, all the settings stay as
    // they were.
    const auto picked = pickRecord(dialog.oApp, taxOffices(), dialog.oFConfig[cVrkFuMisto]);
    if (!picked)
        return;
    const Record& office = *picked;
    // Everything is replaced together, so that no part of the previous office's address is left
    // behind. The Internet address and the administrator are not in this list and must be checked
    // by hand after a change of office.
    dialog.oFConfig.set(cVrkFu, office[Cisfu::finurad].trimmed())
        .set(cVrkFup, office[Cisfu::region].trimmed())
        .set(cVrkFuCisloFu, office[Cisfu::cislofu])
        .set(cVrkFuCisloPr, office[Cisfu::c_pracufo])
        .set(cVrkFuUlice, office[Cisfu::ulice])
        .set(cVrkFuPsc, onlyDigits(office[Cisfu::psc]))
        .set(cVrkFuMisto, office[Cisfu::misto])
        .set(cVrkFuTelefon, office[Cisfu::telefon])
        .set(cVrkFuFax, office[Cisfu::telreditel])
        .set(cVrkFuEmail, office[Cisfu::telefax]);
}

// Editing one of these fields detaches it from the company: a value that differs from the
// company's stored one is no longer overwritten when the company's address changes. Emptying the
// field makes it follow the company again.
Item filerAddress(SettingsDialog& dialog)
{
    // clang-format off
    return Group{"Adresa fyzické osoby / Sídlo právnické osoby", Form{
        Row{
            dialog.setting("ulice (nebo část obce)", cVrkFuOsUlice),
            dialog.setting("č. popisné", cVrkFuOsCis_pop).mask("999999"),
            dialog.setting("č. orientační", cVrkFuOsCis_Ori),
        },
        Row{
            dialog.setting("obec", cVrkFuOsMisto),
            dialog.setting("PSČ", cVrkFuOsPSC).mask("999 99"),
            dialog.setting("stát", cVrkFuOsStat),
        },
        Row{dialog.setting("telefon", cVrkFuOsTelefon), dialog.setting("e-mail", cVrkFuOsEmail)},
    }};
    // clang-format on
}

Item representative(SettingsDialog& dialog)
{
    // The first part of each pair is the stored code, so it must not change with the wording. The
    // empty code means that there is no representative.
    const Options kinds{{"", "nevyplněno"},
                        {"1", "1  zákonný zástupce"},
                        {"2", "2  ustanovený zástupce"},
                        {"3", "3  společný zástupce, smluvní zástupce"},
                        {"4a", "4a  obecný zmocněnec - fyzická osoba i právnická osoba"},
                        {"4b", "4b  fyzická osoba daňový poradce nebo advokát"},
                        {"4c", "4c  právnická osoba vykonávající daňové poradenství"}};
    // clang-format off
    return Group{"Údaje o zástupci:", Stack{
        dialog.setting("kód zástupce", cVrkFuZastKod).options(kinds).width(50),
        Row{
            Group{"Fyzická osoba zástupce", Form{
                Row{dialog.setting("jméno", cVrkFuZastJm2), dialog.setting("příjmení", cVrkFuZastPrij2)},
                Row{
                    dialog.setting("datum narození", dVrkFuZastNar),
                    dialog.setting("číslo osvědčení daňového poradce", cVrkFuZastEvCis).width(12),
                },
            }},
            Group{"Právnická osoba zástupce", Form{
                dialog.setting("název", cVrkFuZastNaz),
                dialog.setting("IČO", cVrkFuZastIC),
            }},
        }.enabledIf([&] { return !dialog.oFConfig[cVrkFuZastKod].isEmpty(); }),
    }};
    // clang-format on
}

} // namespace

Item taxOfficePage(SettingsDialog& dialog)
{
    // Applied to a typed postcode, it drops spaces and other characters, so "602 00" becomes
    // "60200".
    const Resolver digits = [](const Value& typed) { return Value(onlyDigits(typed.text())); };
    // clang-format off
    return Form{
        dialog.setting("FÚ", cVrkFu).picker("Vyhledání finančního úřadu v číselníku.", [&] { pickTaxOffice(dialog); }),
        dialog.setting("", cVrkFup),
        Row{dialog.setting("Číslo FÚ", cVrkFuCisloFu).mask("999"), dialog.setting("Pracoviště ÚFO", cVrkFuCisloPr)},
        dialog.setting("Adresa", cVrkFuUlice),
        Row{dialog.setting("PSČ", cVrkFuPsc).resolve(digits), dialog.setting("Sídlo", cVrkFuMisto)},
        dialog.setting("Telefon", cVrkFuTelefon),
        dialog.setting("Datová schránka", cVrkFuFax),
        dialog.setting("E-mail", cVrkFuEmail),
        dialog.setting("Internet", cVrkFuInternet),
        dialog.setting("Správce", cVrkFuSpravce),
    };
    // clang-format on
}

Item taxReturnPage(SettingsDialog& dialog)
{
    // The year is read once, while the page is being built; both the visibility and the caption of
    // the signatory group keep that result. An empty or non-numeric year gives 0.
    const int formYear = dialog.oFConfig[cVrkFuRok].toInt();
    // 2009 gives the short form and 2010 the long one. An unknown year, 0, counts as long, so that
    // no field is hidden from the user.
    const bool isLongForm = formYear == 0 || formYear > lastShortFormYear;
    // clang-format off
    return Stack{
        Row{
            Group{"Právnická osoba: obchodní jméno", Form{
                dialog.setting("", cVrkFuPoJm1), dialog.setting("", cVrkFuPoJm2), dialog.setting("", cVrkFuPoJm3),
            }},
            Group{"Fyz. osoba:", Form{
                dialog.setting("jméno", cVrkFuFoJm),
                dialog.setting("příjmení", cVrkFuFoPrij),
                dialog.setting("titul", cVrkFuFoTitul),
            }},
        },
        Stack{filerAddress(dialog), representative(dialog)}.visibleIf([=] { return isLongForm; }),
        Row{
            Group{isLongForm ? "Fyzická osoba oprávněná k podpisu" : "Oprávněný zástupce", Form{
                Row{dialog.setting("jméno", cVrkFuZastJm), dialog.setting("příjmení", cVrkFuZastPrij)},
                dialog.setting("postavení", cVrkFuPostav),
            }},
            Group{"Účetní", Form{
                Row{dialog.setting("jméno", cVrkFuUcetniJm), dialog.setting("příjmení", cVrkFuUcetni)},
                dialog.setting("telefon", cVrkFuUceTel),
            }},
        },
    };
    // clang-format on
}

Item taxPaymentsPage(SettingsDialog& dialog)
{
    // The prefix and suffix are joined into the name of a key: "cVrkDph" and "Var" give
    // "cVrkDphVar". Every prefix used below needs a key for each of the suffixes Ustav, Var, Kon
    // and IBAN. Searching the code for the full name will not find these uses, so take care when
    // renaming a key.
    const auto tax = [&](const QString& caption, const QString& prefix, std::optional<Setting<QString>> paidFrom = {}) {
        const auto cell = [&](const QString& name, const QString& suffix) {
            return dialog.setting(name, keyNamed(prefix + suffix));
        };
        Items symbols{cell("Účet", "Ustav").width(28), cell("VS", "Var"), cell("KS", "Kon")};
        Items iban{cell("IBAN", "IBAN").width(28)};
        // Only the taxes given a key for the paying account get this choice, which is value added
        // tax and road tax. The choice is limited to the company's own bank accounts.
        if (paidFrom)
            iban.push_back(dialog.setting("z účtu", *paidFrom).options(ownBankAccounts()).width(22));
        return Group{caption, Form{Row(symbols), Row(iban)}};
    };
    return Stack{tax("Daň z přidané hodnoty", "cVrkDph", cVrkucetdph), tax("Daň z příjmů", "cVrkDpr"),
                 tax("Silniční daň", "cVrkDsi", cVrkucetsdan), tax("Daň z nemovitostí", "cVrkDne")};
}

} // namespace kolt
