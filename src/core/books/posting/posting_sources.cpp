/*
 * Holds one fixed list that binds each posted register to its journal title, its settings, the
 * columns its journal document is filled from, and the shape of its amounts. Callers reach an
 * entry by table through postingSourceOf, then pass it on with the company. The other two
 * functions read the lVrkDanEvid setting on each call, so the list itself does not depend on the
 * company's edition.
 */
#include "books/posting/posting_sources.h"

#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "schema/stock.h"

namespace kolt {

// Built on the first call and kept until the program ends, so references into it stay valid. The
// entries are filled by position: a new field of PostingSource belongs after the existing ones, or
// each entry shifts. Fields left out take their defaults, so poh2, which stops after its date,
// posts as Whole without rows. The three trailing flags of danzal set onlyInFullBooks alone.
const std::vector<PostingSource>& postingSources()
{
    using enum PostingSource::Amounts;
    // Declared by Poh1, but entries of other tables use it too.
    constexpr auto predmet = Poh1::predmet;
    // clang-format off
    static const std::vector<PostingSource> sources{
        {"poh1", "Vydané faktury", lVrkAutoPoh, cVrkObdPoh,
         Poh1::nazodb, predmet, Poh1::pripad, Invoice, &Poh1r::table()},
        {"zav1", "Přijaté faktury", lVrkAutoZav, cVrkObdZav,
         Zav1::nazdod, predmet, Zav1::pripad, Invoice},
        {"poh3", "Vydané zálohové faktury", lVrkAutoPoh, cVrkObdPoh,
         Poh1::nazodb, predmet, field::datum, Whole, nullptr, "", true},
        {"zav3", "Přijaté zálohové faktury", lVrkAutoZav, cVrkObdZav,
         Zav3::nazdod, predmet, field::datum, Whole, nullptr, "", true},
        {"poh2", "Ostatní pohledávky", lVrkAutoOstPoh, cVrkObdOstPoh,
         Poh2::kdo, predmet, Poh2::pripad},
        {"zav2", "Ostatní závazky", lVrkAutoOstZav, cVrkObdOstZav,
         Zav2::kdo, predmet, Zav2::pripad},
        {"zav_jcd", "Evidence JSD", lVrkAutoZav, cVrkObdZav,
         ZavJcd::nazcel, predmet, ZavJcd::dosla, Customs},
        {"dph_odna", "Samovyměření DPH", lVrkAutoOdna, cVrkObdODNA,
         Dph_odna::kdo, Dph_odna::obsah, Dph_odna::odvod_dat, Vat},
        {"sklpoh", "Výdejky", lVrkAutoSklVyd, cVrkObdSklVyd,
         Sklpoh::firma, Sklpoh::poznamka, field::datum, Stock, &Sklpohr::table()},

        {"banka", "Bankovní výpisy", lVrkAutoBanka, cVrkObdBanka,
         Banka::organ, Banka::poznamka, field::paidOn, Items, &Bankar::table(), "Banka"},
        {"banka_z", "Valutové bankovní výpisy", lVrkAutoBanka, cVrkObdBanka,
         Banka::organ, Banka::poznamka, field::paidOn, Whole, nullptr, "Banka", false, true},
        {"poklad", "Pokladní deník", lVrkAutoPoklad, cVrkObdPoklad,
         Poklad::kdo, Poklad::obsah, field::paidOn, Items, &Pokladr::table(), "Pokladna"},
        {"poklad_z", "Valutový pokladní deník", lVrkAutoPoklad, cVrkObdPoklad,
         Poklad::kdo, Poklad::obsah, field::paidOn, Whole, nullptr, "Pokladna"},
        {"zapoc1", "Provedené zápočty", lVrkAutoZapoc, cVrkObdZapoc,
         Banka::organ, predmet, field::paidOn, Whole, nullptr, "Zápočet"},
        {"zapoc1_z", "Provedené zahr. zápočty", lVrkAutoZapoc, cVrkObdZapoc,
         Banka::organ, predmet, field::paidOn, Whole, nullptr, "Zápočet"},
        {"danzal", "Daňové zálohy", lVrkAutoEDPH, cVrkObdEDZ,
         Danzal::kdo, Danzal::obsah, field::paidOn, AdvanceVat, nullptr, "", false, false, true},
        {"uct5", "Všeobecné účetní doklady", std::nullopt, cVrkObdobi,
         Uct5::kdo, Uct5::obsah, Uct5::uskut, Items, &Uct5r::table(), "VÚD"},
    };
    // clang-format on
    return sources;
}

const PostingSource& postingSourceOf(const Table& table)
{
    // The first entry with this name wins, so a table may stand in the list once.
    const auto found = std::ranges::find(postingSources(), table.name(), &PostingSource::table);
    if (found == postingSources().end())
        programmingError("Documents of " + table.name() + " are not posted");
    return *found;
}

bool postsOwnDocuments(const Company& company, const PostingSource& source)
{
    // With lVrkDanEvid on, poh3 posts and danzal does not; with it off, the reverse. Entries with
    // neither flag post in both.
    return company[lVrkDanEvid] ? !source.onlyInFullBooks : !source.onlyInTaxRecords;
}

QString journalTitle(const Company& company, const PostingSource& source)
{
    // Only uct5 changes its title, and only with lVrkDanEvid on.
    return source.table == Uct5::table().name() && company[lVrkDanEvid] ? "Nepeněžní operace" : source.title;
}

} // namespace kolt
