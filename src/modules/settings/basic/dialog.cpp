/*
 * Sets the VAT rates, the rounding and the company's usual values. A rate is checked when its
 * field is left: rateLeft() passes an accepted one to dejdatoldsaz() and updates the flags that
 * show or hide parts of the rate table. validace() then fits the two usual rates to those in force
 * and refuses a second reduced rate equal to the first. The flags start from the rates found when
 * the dialog is created, so they must be read before anything is edited.
 */
#include "app/lookup.h"
#include "base/text.h"
#include "books/vat/vat_code.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/invoice_print.h"
#include "company/keys/periods.h"
#include "company/keys/rounding.h"
#include "company/keys/vat.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "settings/basic/rate_history.h"
#include "settings/dialogs.h"

namespace kolt {

namespace {

constexpr int listWidth = 34;

class frmCfg_zak : public SettingsDialog {
public:
    explicit frmCfg_zak(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení základních parametrů a sazeb") {}

private:
    Item content() override
    {
        const Options languages = numbered({"&česky", "&anglicky", "&německy", "&slovensky"});
        return Tabs{{"&DPH", vatPage()},
                    {"&Parametry", parametersPage()},
                    {"&Jazyk", Group{"Jazyk výstupních sestav:", setting("", nVrkMutace).options(languages).radio()}}};
    }

    Item vatPage()
    {
        // The former second rate is shown if there was no second rate at opening, or once it has
        // been set to zero in this dialog. Until then a second rate still in force hides it.
        const auto hasFormerSecond = [this] { return !m_hadSecondReduced || m_secondReducedEnded; };
        // clang-format off
        return Stack{
            Group{"Sazby", Matrix{
                rateLine(RateKind::Reduced, "1. snížená sazba DPH", "Stará 1. snížená sazba DPH",
                         [this] { return !m_isUnified; }),
                rateLine(RateKind::Basic, "Základní sazba DPH", "Stará základní sazba DPH"),
                rateLine(RateKind::SecondReduced, "2. snížená sazba DPH", "Stará 2. snížená sazba DPH",
                         [this] { return m_hadSecondReduced; }, hasFormerSecond),
            }},
            Row{
                Group{"Zápis do evidence záloh tvořit v základu:", advanceBaseField()},
                Group{"DPH:", roundingFields()},
            },
            Form{
                Row{setting("Zálohový koeficient dle §76, odst. 6", nVrkZalKoef).range(0, 100), label("%")},
                setting("Počet dnů, po který je dotaz do registru DPH aktuální", nVrkDPHExpire).range(0, 99).width(4),
            },
            setting("zamykat doklady z přiznání DPH", lVrkZamDokDPH),
            setting("testovat spolehlivost plátců DPH", lVrkTestDPH),
            setting("automaticky přidávat bankovní účty", lVrkTestDPHU),
            setting("v příkazu k úhradě kontrolovat nad limit 540 000 Kč", lvrkLimit700000),
            setting("plnit EČDD dle VS nebo EČDD zdroje (u přijatých dokl.)", lVrkPlnitEvcddDleVS),
        };
        // clang-format on
    }

    // Gives the five cells of one row of the table. The cells are returned even when hidden, with
    // conditions deciding what is seen, so the columns of all rows correspond.
    Items rateLine(
        RateKind kind, const QString& caption, const QString& formerCaption, Condition showsRate = [] { return true; },
        Condition showsFormer = [] { return true; })
    {
        const RateKeys keys = rateKeys(kind);
        // Only the second reduced rate hides its date along with the rate. When the first reduced
        // rate disappears because the rates are unified, its date stays visible.
        const Condition showsDate = kind == RateKind::SecondReduced ? showsRate : Condition([] { return true; });
        // The tooltip lists the result of allowedRates(), which isAllowed() also consults, so the
        // hint and the check have one source.
        QStringList allowed;
        for (const Decimal& rate : allowedRates(oFConfig, kind))
            allowed << rate.toCzech(rate.decimals());
        const Field rate = setting(caption, keys.current)
                               .width(5)
                               .tooltip("Povolené sazby: " + allowed.join("; "))
                               .onLeave([this, kind] { return rateLeft(kind); });
        const Field former = setting(formerCaption, keys.former).width(5).decimals(0).readOnly();
        return {label(caption).visibleIf(showsRate), Row{rate, label("%")}.visibleIf(showsRate),
                Row{label("platí od"), setting("", keys.since).readOnly()}.visibleIf(showsDate),
                label(formerCaption).visibleIf(showsFormer), Row{former, label("%")}.visibleIf(showsFormer)};
    }

    Field advanceBaseField()
    {
        QStringList bases{"1. snížené sazby", "základní sazby", "0%", "osvobozeno"};
        // Added at the end, so that the other four keep their places whether or not there is a
        // second reduced rate.
        if (m_hadSecondReduced)
            bases << "2. snížené sazby";
        return setting("", nVrkDaNZalDPH).options(numbered(bases)).radio();
    }

    /// A coarser rounding from the past is still shown, but can no longer be chosen.
    Item roundingFields()
    {
        const Options coarser{{RoundTo::Tenths, "zaokrouhlovat na desetníky"},
                              {RoundTo::Halves, "zaokrouhlovat na padesátníky"},
                              {RoundTo::Crowns, "zaokrouhlovat na celé koruny"}};
        // Both groups of buttons are bound to the same key. A stored coarser rounding therefore
        // appears in the second, read-only group, while only the first can change it.
        return Stack{setting("", nVrkZaokrDph).options(Options{{RoundTo::Hellers, "v &haléřích"}}).radio(),
                     setting("", nVrkZaokrDph).options(coarser).radio().readOnly()};
    }

    Item parametersPage()
    {
        // Hides the main stock, the goods group and the usual rate for jobs when llParKoltUcto is
        // set.
        const auto hasStock = [this] { return !company[llParKoltUcto]; };
        const auto code = [this](const QString& caption, const Setting<QString>& key, const Callback<Options>& list) {
            return setting(caption, key).options(list).opensWhenEmpty().width(listWidth);
        };
        const auto usualRate = [this](const QString& caption, const Setting<QString>& key) {
            return Row{setting(caption, key).options(rateCodes()), label("%")};
        };
        // clang-format off
        const Form defaults{
            code("Základní konstantní symbol", cVrkZakKonSym, &frmCfg_zak::constantSymbols),
            code("Základní forma úhrady", cVrkZakForUhr, &frmCfg_zak::paymentForms)
                .required("Základní forma úhrady musí být vyplněna!"),
            code("Hlavní sklad", cVrkZakSklad, optionsFrom(Cisskl::table(), Cisskl::sklad, Cisskl::nazev, false))
                .required("Hlavní sklad musí být uveden!").visibleIf(hasStock),
            code("Hlavní pokladna", cVrkZakPoklad,
                 optionsFrom(Pokladny::table(), Pokladny::uct, Pokladny::nazev, false))
                .required("Hlavní pokladna musí být uvedena!"),
            Row{setting("Základní doba splatnosti faktur", nVrkSplatDnu).range(0, 99), label("dnů")},
            code("Základní skupina zboží", cVrkZakSkuZbo,
                 optionsFrom(Ciszbo::table(), Ciszbo::skuzbo, Ciszbo::nazev, false))
                .required("Základní skupina zboží musí být uvedena!").visibleIf(hasStock),
            usualRate("Nejčastější sazba DPH", cVrkZakSazDph),
            usualRate("Nejčastější sazba DPH pro zakázky", cVrkZakSazDphZak).visibleIf(hasStock),
        };
        // clang-format on
        return Stack{defaults,
                     setting("Generovat zákaznické číslo i pro odběratele && dodavatele mající IČ", lVrkGenZakCis)};
    }

    Options constantSymbols()
    {
        // The list is fetched here, not passed to the field directly as for other codes, so that
        // an empty choice can be put before it. The constant symbol may stay blank, while the form
        // of payment may not.
        Options symbols = optionsFrom(Cisks::table(), Cisks::konstsym, Cisks::nazev, false).call(*this);
        symbols.insert(symbols.begin(), {"", ""});
        return symbols;
    }

    Options paymentForms()
    {
        Options forms;
        // The value stays the bare code; only the label gets "EET" after two spaces, for forms
        // that have eet set.
        for (const Record& form : company.db.select(Query(Cisuhr::table()).orderBy(Cisuhr::foruhr)))
            forms.push_back(
                {form[Cisuhr::foruhr], joinFilled({form[Cisuhr::foruhr], form[Cisuhr::eet] ? "EET" : ""}, "  ")});
        return forms;
    }

    std::vector<Decimal> ratesInForce() const
    {
        // Zero is in the list at all times, so a usual rate of zero is never taken for outdated. A
        // second reduced rate that is not used repeats the zero.
        return {0, oFConfig[nVrkSazDph2], oFConfig[nVrkSazDph1], oFConfig[nVrkSazDph3]};
    }

    Options rateCodes() const
    {
        Options codes{{"", ""}, {"OS", "OS"}};
        for (const Decimal& rate : ratesInForce()) {
            const QString code = AppKody::dph2str(rate);
            // Skips codes already offered: rates of 0, 21, 12 and 0 add the zero only once. The
            // value keeps the exact text from dph2str(), by which the setting is matched, and only
            // the label is trimmed.
            if (std::ranges::count(codes, Value(code), &Option::value) == 0)
                codes.push_back({code, code.trimmed()});
        }
        return codes;
    }

    bool isAllowed(RateKind kind, const Decimal& rate) const
    {
        return std::ranges::count(allowedRates(oFConfig, kind), rate) > 0;
    }

    bool rateLeft(RateKind kind)
    {
        const Decimal rate = oFConfig[rateKeys(kind).current];
        // A rate that is not allowed leaves the history and the flags untouched.
        if (!isAllowed(kind, rate))
            return false;
        dejdatoldsaz(oFConfig, kind, rate);
        m_isUnified = isUnifiedRate(rate);
        // Once set, the flag holds: entering a non-zero second rate afterwards does not hide the
        // former one again.
        m_secondReducedEnded |= kind == RateKind::SecondReduced && rate.isZero();
        return true;
    }

    bool validace() override
    {
        const RoundTo rounding = oFConfig[nVrkZaokrDph];
        // Only a warning, which does not stop the saving. The year is compared as text, which
        // orders years of four digits correctly.
        if (company[cVrkRok] >= "2009" && (rounding == RoundTo::Tenths || rounding == RoundTo::Halves))
            warn("Od 1.1.2009 se DPH zaokrouhluje na haléře nebo na celé koruny!");

        using enum RateKind;
        // Both usual rates are settled before the results are joined, since && would skip the
        // second after a failure of the first, and its correction with it. The order of kinds
        // decides when a rate is allowed for both: here the basic rate takes over, for jobs the
        // reduced one.
        const bool usual = settleUsualRate(cVrkZakSazDph, "Nejčastější sazba DPH", {Basic, Reduced});
        const bool ofJobs = settleUsualRate(cVrkZakSazDphZak, "Nejčastější sazba DPH pro zakázky", {Reduced, Basic});
        return reducedRatesDiffer() && usual && ofJobs;
    }

    /// A rate that is no longer in force gives way to the current one of the first kind that allows it.
    bool settleUsualRate(const Setting<QString>& key, const QString& name, const std::vector<RateKind>& kinds)
    {
        const QString code = oFConfig[key];
        const Decimal rate = AppKody::dph2val(code);
        // A rate still in force needs no change. If 19 is stored, 21 is the current basic rate and
        // Basic allows 19, the search below stops at Basic, the setting becomes 21 and the user is
        // told of the change.
        if (std::ranges::count(ratesInForce(), rate) > 0)
            return true;
        const auto kind = std::ranges::find_if(kinds, [&](RateKind each) { return isAllowed(each, rate); });
        // The only outcome that refuses the dialog; a corrected rate counts as success.
        if (kind == kinds.end()) {
            warn(name + " neodpovídá žádné povolené sazbě!");
            return false;
        }
        oFConfig.set(key, AppKody::dph2str(oFConfig[rateKeys(*kind).current]));
        warn(name + " byla změněna z " + code.trimmed() + "% na " + oFConfig[key].trimmed() + "%!");
        return true;
    }

    bool reducedRatesDiffer() const
    {
        const Decimal second = oFConfig[nVrkSazDph3];
        // An unused second rate has nothing to clash with. The former first rate counts too: with
        // a second rate of 10, a first of 12 and a former first of 10, the settings are refused.
        if (second.isZero() || (second != oFConfig[nVrkSazDph1] && second != oFConfig[nVrkSazDph1old]))
            return true;
        warn("Nelze nastavit 1. sníženou sazbu (platnou i starou) na hodnotu 2. snížené! Musíte-li je použít, "
             "vynulujte 2. sníženou.");
        return false;
    }

    void warn(const QString& text) const { company.oMsg.Vystraha(text, caption); }

    // Keeps the state at opening even after the rate is set to zero, so the line where that was
    // done does not vanish under the user's hands.
    const bool m_hadSecondReduced = !oFConfig[nVrkSazDph3].isZero();
    bool m_secondReducedEnded = false;
    // Equal first reduced and basic rates count as unified, which hides the first reduced rate.
    // After that rateLeft() decides by isUnifiedRate().
    bool m_isUnified = oFConfig[nVrkSazDph1] == oFConfig[nVrkSazDph2];
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_zak(Aplikace& oApp)
{
    return std::make_unique<frmCfg_zak>(oApp);
}

} // namespace kolt
