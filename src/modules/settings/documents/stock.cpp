/*
 * Builds the settings dialog for stock and delivery notes. Every field is bound to an oFConfig
 * key, including the lines of the delivery note texts, so no table has to be stored separately.
 * shownTextType picks which of the text lines are visible, and validace settles a conflict with a
 * flag that belongs to the invoicing dialog.
 */
#include "company/keys/stock.h"

#include "company/keys/delivery_notes.h"
#include "company/keys/invoicing.h"
#include "settings/dialogs.h"

namespace kolt {

namespace {

// Must agree with the choices in textsPage: a type above this count would have no fields, and
// shownTextType would fall back to 1.
constexpr int textTypeCount = 5;

class frmCfg_skl : public SettingsDialog {
public:
    explicit frmCfg_skl(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení skladů a výkonů") { size = {720, 0}; }

private:
    Item content() override
    {
        // The right is asked for by a function. Without it the print and text pages are still
        // listed but disabled, while the stock page stays open.
        const auto mayIssue = [this] { return company.oUPrava.Muzu_tam("Skl3"); };
        return Tabs{{"&Sklady a výkony", stockPage()},
                    {.caption = "Tisk &dodacího listu", .content = printPage(), .enabled = mayIssue},
                    {.caption = "Te&xty", .content = textsPage(), .enabled = mayIssue}};
    }

    Item stockPage()
    {
        const Options valuations = numbered({"&Pevné ceny", "P&růměrné ceny", "Systém &FIFO"});
        const Options orders = numbered({"&Chronologicky", "Podle &expirace"});
        // clang-format off
        return Stack{
            Row{
                Group{"Způsob vedení skladů :", setting("", nVrkZpusobSkladu).options(valuations).radio()},
                Group{"Způsob odepisování z rozpisu :", Stack{setting("", nVrkOdpisDleExp).options(orders).radio()}},
            },
            setting("Sledovat šarže, expirace nebo umístění na skladě", lVrkSledujSarzi),
            setting("Utajení cen při výdeji", lVrkUtajeni),
            setting("Při změně položky automaticky měnit cenu", lVrkZmenaSklPol),
            setting("Tisknout pouze nenulové položky", lVrkTiskNenu),
        };
        // clang-format on
    }

    Item printPage()
    {
        const Options layouts = numbered({"&úsporný", "&základní", "včetně &cen", "včetně D&PH u položek"});
        return Stack{Group{"Způsob tisku dodacích listů :", setting("", nVrkTiskDodl).options(layouts).radio()},
                     setting("Tisknout dodací list i výdejku", lVrkTiskIvy),
                     setting("Tisk hlavičky firmy", lVrkHlava),
                     setting("Tisknout poznámky u položek", lVrkTiskPozn),
                     setting("Tisknout na doklad vystavitele", lVrkTiskKdo),
                     setting("Bankovní účet", cVrkBankUct).options(ownBankAccounts()).width(28)};
    }

    Item textsPage()
    {
        const Options types = numbered({"&1", "&2", "&3", "&4", "&5"});
        return Stack{setting("Typ textu:", nVrkTypTextDL).options(types).radio(Qt::Horizontal),
                     Group{"Záhlaví dodacího listu:", textLines("cVrkDLZah", 3)},
                     Group{"Pata dodacího listu:", textLines("cVrkDLSpo", 5)}};
    }

    /// The lines of every text type; only those of the chosen one show.
    Item textLines(const QString& prefix, int lineCount)
    {
        Items lines;
        for (int type = 1; type <= textTypeCount; ++type)
            for (int line = 1; line <= lineCount; ++line)
                lines.push_back(
                    setting("", keyNamed(prefix + QString("%1_%2").arg(line).arg(type))).visibleIf([this, type] {
                        // The type is captured by value, as the loop variable is gone by the time
                        // this is asked.
                        return type == shownTextType();
                    }));
        return Stack(lines);
    }

    int shownTextType() const
    {
        const int chosen = oFConfig[nVrkTypTextDL];
        // A stored value outside 1 to 5, such as 0, shows the lines of type 1 so that the page is
        // not blank. The setting itself is not changed.
        return chosen >= 1 && chosen <= textTypeCount ? chosen : 1;
    }

    bool validace() override
    {
        // Issuing stock by invoice is ruled out by FIFO or by tracking batches. Average prices
        // without tracking pass at once; average prices with tracking lead to the question if
        // lVrkOdpDleFak is on.
        const bool needsIssueNotes = oFConfig[nVrkZpusobSkladu] == StockValuation::Fifo || oFConfig[lVrkSledujSarzi];
        if (!needsIssueNotes || !oFConfig[lVrkOdpDleFak])
            return true;
        // Asked before anything is changed, so a refusal returns false with lVrkOdpDleFak still
        // on.
        if (!company.oMsg.lAnoNe("Ná základě Vámi nastavených parametrů bude zrušen odpis ze skladu dle faktury. Odpis "
                                 "ze skladu dle faktury je povolen pouze v systému pevných a průměrných cen a pokud se "
                                 "nesledují šarže, expirace ani umístění.\n\nPřejete si pokračovat?",
                                 true, "Nastavení skladů"))
            return false;
        oFConfig.set(lVrkOdpDleFak, false);
        return true;
    }
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_skl(Aplikace& oApp)
{
    return std::make_unique<frmCfg_skl>(oApp);
}

} // namespace kolt
