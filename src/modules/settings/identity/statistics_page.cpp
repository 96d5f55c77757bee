/*
 * Lays out the page with the legal form and the two main activities. In both places a code chosen
 * from a list fills in a text beside it, but an unknown code is treated differently: the legal
 * form's name is emptied, while an activity's description is kept.
 */
#include "app/lookup.h"
#include "base/text.h"
#include "company/keys/statistics.h"
#include "company/keys/user.h"
#include "schema/economic_activities.h"
#include "settings/identity/legal_forms.h"
#include "settings/identity/pages.h"

namespace kolt {

namespace {

constexpr auto classificationPage = "https://apl.czso.cz/iSMS/cisdet.jsp?kodcis=6105&delka_strany=30";

Field legalFormField(SettingsDialog& dialog)
{
    // The blank option comes first, so that the legal form can also be left unset.
    Options forms{{"", ""}};
    for (const auto& [code, name] : legalForms())
        forms.push_back({code, joinFilled({code, name}, "  ")});
    // The dialog's settings are captured by reference because the handler runs after this function
    // has returned and has to change the live values. It uses find, as a code outside the list
    // must give an empty name and must not fail.
    const auto nameIt = [&settings = dialog.oFConfig] {
        const auto form = legalForms().find(settings[cVrkSuPForma]);
        settings.set(cVrkSuPFormaNaz, form == legalForms().end() ? QString() : form->second);
    };
    dialog.derives(cVrkSuPFormaNaz.info());
    return dialog.setting("", cVrkSuPForma).options(forms).width(80).opensWhenEmpty().onLeave(nameIt);
}

/// The code may also be typed, because a company need not keep the classification.
Items activity(SettingsDialog& dialog, const Setting<QString>& code, const Setting<QString>& text)
{
    // The two setting keys are copied into the handler, since the parameters are gone when it
    // runs. A code missing from the classification leaves the text alone, so a description typed
    // by hand survives.
    const auto describe = [=, &dialog] {
        if (const auto known = dialog.company.db.first(Cznace25::chodnota == dialog.oFConfig[code]))
            dialog.oFConfig.set(text, (*known)[Cznace25::zkrtext]);
    };
    return {dialog.setting("", code)
                .suggestions(optionsFrom(Cznace25::table(), Cznace25::chodnota, Cznace25::zkrtext, false))
                .onChange(describe),
            dialog.setting("", text).lines(1).width(64)};
}

void openClassification(Company& company)
{
    // Without the company's Internet setting the user gets a message and no browser is started.
    if (company[lVrkInternet])
        company.installation.desktop->sys_runexe(classificationPage);
    else
        company.oMsg.Info("Nemáte nastavené připojení k Internetu.");
}

} // namespace

Item statisticsPage(SettingsDialog& dialog)
{
    // clang-format off
    return Stack{
        Group{"Kód právní formy organizace (dle číselníku ČSÚ)", Row{legalFormField(dialog)}},
        Group{"Činnosti", Stack{
            Matrix{
                {label("OKEČ (CZ-NACE)"), label("Hlavní (převažující) obor činnosti")},
                activity(dialog, cVrkSuOkec1, cVrkSuHlCin1),
                activity(dialog, cVrkSuOkec2, cVrkSuHlCin2),
            },
            Row{Button("&Klasifikace na webu ČSÚ", [&] { openClassification(dialog.company); })
                    .icon("globe").evenWhenReading()},
        }},
    };
    // clang-format on
}

} // namespace kolt
