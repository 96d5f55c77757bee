#include "schema/assets.h"
#include "books/assets/asset_card.h"
#include "books/assets/asset_checks.h"
#include "books/transfer/registers.h"
#include "company/company.h"

namespace kolt::transfers {

namespace {

QStringList refusalsOf(const Record& card)
{
    return textsOf(assetCardRefusals(card));
}

/// Saves each incoming card with its revaluations and depreciation lines through the register's own save, after the
/// checks of its window; the card keeps the sums that the sender took from its lines. While one is refused none is
/// stored, and the refusal names each.
void storeCards(Company& company, Package& package, const Progress& progress)
{
    std::map<Id, Records> revaluations = rowsByHeader(package, Maj1z::table());
    std::map<Id, Records> depreciation = rowsByHeader(package, Maj1r::table());
    storeEach({Maj1::invent}, package[Maj1::table()], progress, refusalsOf, [&](Record& card) {
        writeAssetCard({company, card, revaluations[card.id()], depreciation[card.id()]}, SavedBy::run());
    });
}

} // namespace

Transfer fixedAssets()
{
    return {.table = Maj1::table(),
            .prihr_code = 30,
            .key = {Maj1::invent},
            .present = PresentRecords::Ask,
            .rows = {Maj1r::table(), Maj1z::table()},
            // Both cards of one number would be stored, whatever becomes of the present card that has it.
            .repeatedKey = "Inventární číslo je v souboru vícekrát!",
            .store = storeCards,
            .refusals = [](Company&, const Package&, const Record& card, const Records&) { return refusalsOf(card); }};
}

} // namespace kolt::transfers
