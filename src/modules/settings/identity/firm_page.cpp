/*
 * Lays out the page with the company's name, identification numbers, VAT status, branch, shop
 * address and logo. The fields work directly on the dialog's oFConfig, and their handlers change
 * neighbouring settings: leaving the IČO may fill in the seat from the business register, and the
 * payer and branch options reset what no longer fits them. The handlers run long after the
 * building functions have returned. State that is not a setting therefore lives in shared pointers
 * copied into the handlers, while the references they hold reach into the dialog, which must
 * outlive its fields.
 */
#include "app/dialogs/file_choice.h"
#include "app/public_registers/business_register.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/user.h"
#include "company/keys/vat.h"
#include "settings/identity/pages.h"

namespace kolt {

namespace {

constexpr QSize logoSize{220, 100};

QString organisationTypeName(OrganisationType type)
{
    switch (type) {
    case OrganisationType::Business:
        return "Podnikatelská organizace";
    case OrganisationType::PublicSector:
        return "Příspěvkové organizace, ÚSC";
    case OrganisationType::NonProfit:
        return "Nevýdělečná org. (nadace, SVJ, pol. strany)";
    }
    // Reached when the stored number matches none of the enumerators. The switch has no default,
    // so a compiler can warn when a new enumerator is not handled.
    return "Chybně specifikovaný typ firmy";
}

// Replaces all of these settings, even where the register's value is empty, and also a company
// name that was already typed. The caller therefore asks first and offers it only while the street
// and town are empty.
void takeOver(const RegisteredFirm& firm, Settings& settings)
{
    const AresSubject& subject = firm.subject;
    settings.set(lVrkPlatceDph, subject.llPlatceDph)
        .set(cVrkDic, subject.lcDIC)
        .set(cVrkFirma, firm.nazev)
        .set(cVrkFirma2, firm.nazev2)
        .set(cVrkUlice, subject.nu)
        .set(cVrkCis_Pop, subject.cd)
        .set(cVrkCis_Ori, subject.co)
        .set(cVrkMisto, subject.lcNazevObce)
        .set(iVrkCisObce, subject.lcKodObce.toInt())
        .set(cVrkOkres, subject.lcNazevKraje)
        .set(cVrkPsc, firm.psc)
        .set(cVrkStat, firm.stat);
}

// Runs each time the IČO field is left. After a street or town has been taken over it no longer
// asks, because the seat is not missing any more.
void offerBusinessRegister(SettingsDialog& dialog)
{
    Settings& settings = dialog.oFConfig;
    const QString ico = settings[cVrkIco].trimmed();
    const bool lacksSeat = settings[cVrkUlice].isEmpty() && settings[cVrkMisto].isEmpty();
    // The order matters: the emptiness test guards the access to the first character, and the
    // question stands last so that it appears only when every other condition holds. An IČO
    // starting with a letter is not looked up.
    if (ico.isEmpty() || !ico[0].isDigit() || !lacksSeat || !dialog.company[lVrkInternet] ||
        !dialog.company.oMsg.lAnoNe("Načíst adresu z ARESu?"))
        return;
    // Without an answer from the register the settings stay untouched.
    if (const auto firm = get_ares_info(dialog.oApp, ico))
        takeOver(*firm, settings);
}

Item vatStatus(SettingsDialog& dialog)
{
    Settings& settings = dialog.oFConfig;
    // Only the user's change of the payer box opens or closes the group box, not the business register's answer.
    const auto mayBeInGroup = std::make_shared<bool>(true);
    // Unticking the payer box also clears the group flag; otherwise a disabled box could keep a
    // tick that the user has no way to remove. The shared flag starts as true, so a stored group
    // membership can be edited until the payer box is first changed.
    const auto payerChanged = [&, mayBeInGroup] {
        *mayBeInGroup = settings[lVrkPlatceDph];
        if (!*mayBeInGroup)
            settings.set(lVrkSkupina95, false);
    };
    // The page does not stop the group and the identified person from being ticked together; the
    // dialog refuses that pair when saving.
    return Row{dialog.setting("Plátce DPH", lVrkPlatceDph).onChange(payerChanged),
               dialog.setting("Skupina § 95", lVrkSkupina95).enabledIf([=] { return *mayBeInGroup; }),
               dialog.setting("Identifikovaná osoba k dani § 96", lVrkIdentOs),
               dialog.setting("Fyzická osoba", lVrkFyzOsoba)};
}

Item branchLine(SettingsDialog& dialog)
{
    Settings& settings = dialog.oFConfig;
    // The option shown follows the number typed, but what is enabled follows only the option that the user chose.
    struct Choice {
        bool shown;
        bool chosen;
    };
    const bool isBranch = settings[nVrkPobocka] != 0;
    const auto branch = std::make_shared<Choice>(Choice{isBranch, isBranch});
    // Choosing the branch option with number 0 brings back the company's stored branch number,
    // while a number already typed, say 12, is kept. Choosing the head office always sets the
    // number to 0. A branch also loses the flag that opens the data of other branches.
    const auto choose = [&, branch](const Value& option) {
        branch->shown = branch->chosen = option.flag();
        if (branch->chosen)
            settings.set(lVrk_nepobocky, false);
        if (!branch->chosen || settings[nVrkPobocka] == 0)
            settings.set(nVrkPobocka, branch->chosen ? dialog.company[nVrkPobocka] : 0);
    };
    // clang-format off
    return Row{
        field("", types::Flag, [=] { return branch->shown; }, choose)
            .options(Options{{false, "Centrála"}, {true, "Pobočka"}}).radio(Qt::Horizontal),
        dialog.setting("", nVrkPobocka).mask("99").enabledIf([=] { return branch->chosen; })
            .onChange([&, branch] { branch->shown = settings[nVrkPobocka] != 0; }),
        dialog.setting("Zpřístupnit data jiných poboček", lVrk_nepobocky)
            .enabledIf([=] { return !branch->chosen; }),
    };
    // clang-format on
}

Item eshopAddress(SettingsDialog& dialog)
{
    Settings& settings = dialog.oFConfig;
    // The address is normalised here as well as on leaving the field, so the button does not
    // depend on the field having been left first.
    const auto spustinternet = [&] {
        if (!settings[cVrkEshopUrl].isEmpty())
            dialog.oApp.installation.desktop->sys_runexe(webAddress(settings[cVrkEshopUrl]));
    };
    // clang-format off
    return Row{
        dialog.setting("Internetová adresa pro Webora", cVrkEshopUrl)
            .onLeave([&] { settings.set(cVrkEshopUrl, webAddress(settings[cVrkEshopUrl])); }),
        Button("", spustinternet).icon("globe").tooltip("Otevření zadané stránky na Internetu.").evenWhenReading()
            .enabledIf([&] { return dialog.company[lVrkInternet]; }),
    };
    // clang-format on
}

} // namespace

Item firmPage(SettingsDialog& dialog)
{
    // Bound to the dialog's settings and not copied, so that the type of organisation, the way of
    // bookkeeping and the logo show the current values. The first two are for display only and
    // cannot be changed on this page.
    const Settings& settings = dialog.oFConfig;
    // clang-format off
    const Form fields{
        dialog.setting("Název", cVrkFirma)
            .required("Název zpracovávané firmy nemůže být prázdný!", "Nastavení základní konfigurace"),
        dialog.setting("", cVrkFirma2),
        dialog.setting("IČO", cVrkIco).width(21).required("IČO nemůže být prázdné!")
            .onLeave([&] { offerBusinessRegister(dialog); }),
        Row{dialog.setting("DIČ (pro DPH)", cVrkDic), dialog.setting("DIČ (pro jiné daně)", cVrkDicX)},
        vatStatus(dialog),
        dialog.setting("Obch.rej.", cVrkObchRej).lines(2),
        branchLine(dialog),
        eshopAddress(dialog),
        shownValue("Typ organizace", types::Name(50), [&] { return organisationTypeName(settings[nVrkTypOrg]); }),
        shownValue("Způsob vedení", types::Name(50),
                   [&] { return settings[lVrkDanEvid] ? "Daňová evidence" : "Účetnictví"; }),
        fileField(dialog.setting("Logo:", cVrkLogo), "Obrázky (*.bmp *.png *.jpg *.jpeg)"),
    };
    // clang-format on
    return Stack{fields, Row{gap(), picture(logoSize, [&settings] { return settings[cVrkLogo]; })}};
}

} // namespace kolt
