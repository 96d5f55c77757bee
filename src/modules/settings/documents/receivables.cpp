/*
 * Builds the settings dialog for receivables and payables, with general rules, reminder printing
 * and the table of dealer categories. The fields are bound to oFConfig keys, apart from the
 * reminder's header and footer, which m_texts holds until storeTables writes them. The dealer page
 * finds its keys by name, from a prefix and a row number.
 */
#include "company/keys/receivables.h"

#include "company/keys/dealers.h"
#include "settings/dialogs.h"
#include "settings/documents/edited_texts.h"

namespace kolt {

namespace {

// Sets both the number of categories on offer and the number of table rows. Each row needs three
// keys ending in its number, so a higher count needs new keys as well.
constexpr int dealerCategoryCount = 6;

Options dealerCategories()
{
    Options categories;
    // The short code is the value and the longer text its caption. Both %1 marks take the same
    // number, so 3 gives DE3 and "DE3  Dealer 3.kategorie".
    for (int number = 1; number <= dealerCategoryCount; ++number)
        categories.push_back({QString("DE%1").arg(number), QString("DE%1  Dealer %1.kategorie").arg(number)});
    return categories;
}

class frmCfg_poh : public SettingsDialog {
public:
    explicit frmCfg_poh(Aplikace& oApp) : SettingsDialog(oApp, "Nastavení pohledávek a závazků") {}

private:
    Item content() override
    {
        return Tabs{{"&Pohledávky a závazky", generalPage()},
                    {"Tisk &upomínky", reminderPage()},
                    {"&Dealerské kategorie", dealersPage()}};
    }

    Item generalPage()
    {
        // clang-format off
        return Stack{
            Group{"Za zaplacenou považovat", Form{
                setting("- pohledávku/závazek do rozdílu Kč", nVrkZaplDo).range(0, 99).width(6),
                setting("- pohledávku/závazek v cizí měně do rozdílu částky", nVrkZaplDo_z).range(0, 99).width(6),
            }},
            setting("Nezobrazovat v základní evidenci archivní data", lVrkNezobrArchiv),
            setting("Nezahrnovat do Diferenčního saldokonta zkontrolované doklady", lVrkSaldoKontrola),
            setting("Pozastávky ve vydaných fakturách", lVrkPozastavky),
            setting("Pozastávky v přijatých fakturách", lVrkPozastavkyPF),
            Group{"Příkazy k úhradě", Stack{
                setting("Zahraniční příkaz k úhradě určovat jen podle IBAN", lVrkPrikPodleIBAN),
                setting("Faktury zahrnuté do zápočtu nezahrnovat do příkazu k úhradě", lVrkZapNeDoUhr),
            }},
        };
        // clang-format on
    }

    Item reminderPage()
    {
        return Stack{setting("Tisknout hlavičku firmy na upomínky", lVrkUpoHlava),
                     setting("Do upomínek nezahrnovat faktury splatné před:", dVrkUpoSplatOd),
                     m_texts.headerAndFooter(TextsOf::Reminder, "Záhlaví upomínky", "Pata upomínky")};
    }

    Item dealersPage()
    {
        std::vector<Items> bands{{label("Kategorie"), label("od"), label("do")}};
        for (int row = 1; row <= dealerCategoryCount; ++row) {
            // Row 2 is bound to cVrkKatDe2, nVrkKatOd2 and nVrkKatDo2. The names are put together
            // at run time, so the compiler does not notice a misspelt prefix.
            const auto cell = [&](const QString& prefix) {
                return setting("", keyNamed(prefix + QString::number(row)));
            };
            // A row picks its category from the full list, so row 2 need not hold DE2. The three
            // cells must keep the order of the titles in the first row.
            bands.push_back(
                {cell("cVrkKatDe").options(dealerCategories()).opensWhenEmpty(), cell("nVrkKatOd"), cell("nVrkKatDo")});
        }
        return Group{"Tabulka dealerských kategorií:",
                     Stack{Row{setting("Podle odběru za posledních", nVrkKatDny).range(0, 999),
                               label("dní zařadit odběratele do následujících kategorií:")},
                           Matrix(bands)}};
    }

    // Only the reminder texts need this step, as they are rows of a table and not settings.
    void storeTables() override { m_texts.Save_Texty(); }

    EditedTexts m_texts{*this};
};

} // namespace

std::unique_ptr<SettingsDialog> cfg_poh(Aplikace& oApp)
{
    return std::make_unique<frmCfg_poh>(oApp);
}

} // namespace kolt
