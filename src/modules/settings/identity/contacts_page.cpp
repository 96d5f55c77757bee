/*
 * Builds the page with the company's address, contacts and bank details, and a part for public
 * sector organisations. The fields are bound to keys in the oFConfig of the dialog passed in, and
 * a new account number fills in further bank fields through accountChanged. The handlers and
 * conditions refer to that dialog, so the page must not be used after it is gone.
 */
#include "base/bank_account.h"
#include "company/keys/identity.h"
#include "company/keys/public_sector.h"
#include "settings/identity/pages.h"
#include "settings/members_dialog.h"

namespace kolt {

namespace {

Options approvingBodies()
{
    // The caption is also the stored value, so rewording an entry would leave settings saved
    // earlier without a match. The empty first entry allows for no body being chosen.
    Options bodies;
    for (const char* body :
         {"", "Pověřené osoby", "Zřizovatel OSS", "Zřizovatel SPO", "Kolegium NKU", "Dozorčí rada SZIF", "Rada SFZP",
          "Rada SFK", "Výbor SFDI", "Dozorčí rada SFRB", "Zastupitelstvo obce", "Rada obce", "Orgán DSO",
          "Zastupitelstvo kraje", "Rada kraje", "Zastupitelstvo HMP", "Rada HMP", "Výbor RRRS"})
        bodies.push_back({body, body});
    return bodies;
}

/// A domestic account number gives its IBAN and, for a bank known here, its BIC.
bool accountChanged(SettingsDialog& dialog)
{
    // Read from oFConfig and not from the handler's argument, so the new number must already be
    // there when the handler runs.
    const QString account = dialog.oFConfig[cVrkUcet];
    // An empty result is not stored, so an IBAN entered by hand survives an account number that
    // yields none.
    if (const QString iban = ucet2iban(account); !iban.isEmpty())
        dialog.oFConfig.set(cVrkIBAN, iban);
    // Looked up separately from the IBAN: a number may yield one of the two and not the other, and
    // the field without a result keeps its content.
    if (const QString bic = ucet2bic(account); !bic.isEmpty())
        dialog.oFConfig.set(cVrkBIC, bic);
    // A number that gives neither code is not refused here.
    return true;
}

// The members of the approving body are not edited on this page. The field beside the button shows
// a fixed text bound to no setting, and the button opens their own dialog for
// Committee::ApprovingBody.
Item publicSector(SettingsDialog& dialog)
{
    // clang-format off
    return Row{
        Group{"Údaje pro XML výkazy:", Form{
            dialog.setting("Odpovědná osoba", cVrkZodOsPONazev),
            dialog.setting("Identifikační číslo", cVrkZodOsPOID),
            dialog.setting("Telefon", cVrkZodOsPOtelefon),
            dialog.setting("e-mail", cVrkZodOsPOEmail),
        }},
        Group{"Účetní závěrka", Form{
            dialog.setting("Schvalující orgán:", cVrkSchvalOrg).options(approvingBodies()),
            Row{
                shownValue("Členové schvalujícího orgánu:", types::Name(23), [] { return "Členové schval. orgánu."; }),
                Button("...", [&] { dlg_ropoclen(dialog.oApp, Committee::ApprovingBody); }),
            },
            dialog.setting("Rozšířený PAP", lVrkRozsirPap),
        }},
    };
    // clang-format on
}

} // namespace

// The public sector part is always built and its visibility depends on nVrkTypOrg, so it can
// appear or vanish without the page being made anew. Hiding it does not clear its settings. Some
// keys are named differently from their captions: Kraj is kept in cVrkOkres and Obec in cVrkMisto.
Item contactsPage(SettingsDialog& dialog)
{
    // clang-format off
    return Stack{
        Group{"Sídlo", Form{
            Row{
                dialog.setting("Ulice", cVrkUlice),
                dialog.setting("Č. popisné", cVrkCis_Pop).mask("999999"),
                dialog.setting("Č. orientační", cVrkCis_Ori),
            },
            Row{
                dialog.setting("PSČ", cVrkPsc).mask("999 99"),
                dialog.setting("Obec", cVrkMisto),
                dialog.setting("Č. obce", iVrkCisObce),
            },
            Row{dialog.setting("Kraj", cVrkOkres), dialog.setting("Stát", cVrkStat)},
        }},
        Row{
            Group{"Kontakty", Form{
                dialog.setting("Telefon", cVrkTelefon),
                dialog.setting("Fax", cVrkTelefax),
                dialog.setting("e-mail", cVrkEmail),
                dialog.setting("Internet", cVrkInternet),
                dialog.setting("Datová schránka", cVrkDatSchr),
            }},
            Group{"Bankovní spojení", Form{
                dialog.setting("Banka", cVrkBanka),
                dialog.setting("Účet", cVrkUcet).onChange([&dialog](const Value&) { return accountChanged(dialog); }),
                dialog.setting("IBAN", cVrkIBAN),
                dialog.setting("BIC", cVrkBIC),
            }},
        },
        publicSector(dialog).visibleIf([&] { return dialog.oFConfig[nVrkTypOrg] == OrganisationType::PublicSector; }),
    };
    // clang-format on
}

} // namespace kolt
