#include "schema/assets.h"
#include "books/assets/asset_checks.h"
#include "books/transfer/registers.h"

namespace kolt::transfers {

namespace {

/// Both cards of one number would be stored, whatever becomes of the present card that has it.
void refuseRepeatedNumbers(Company&, Package& package)
{
    std::set<QString> numbers;
    RefusedDocuments refused(fixedAssets());
    for (const Record& card : package[Maj1::table()])
        if (!card[Maj1::invent].isEmpty() && !numbers.insert(card[Maj1::invent]).second)
            refused.add(card, {"Inventární číslo je v souboru vícekrát!"});
    refused.refuseAny();
}

} // namespace

Transfer fixedAssets()
{
    return {.table = Maj1::table(),
            .prihr_code = 30,
            .key = {Maj1::invent},
            .present = PresentRecords::Ask,
            .rows = {Maj1r::table(), Maj1z::table()},
            .imp3_upr = refuseRepeatedNumbers,
            .refusals = [](Company&, const Package&, const Record& card, const Records&) {
                return textsOf(refusedAssetLabel(card)) + textsOf(refusedAssetDepreciation(card));
            }};
}

} // namespace kolt::transfers
