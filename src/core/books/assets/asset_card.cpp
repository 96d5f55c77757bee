/*
 * Derives the sums and residual prices of a fixed-asset card, and saves or deletes the card with
 * its lines. Summing goes from the lines into the header, and the residual prices are then
 * computed from those header fields, so the order matters. Saving does not sum again: it checks
 * and writes the amounts that the card brings. It works on copies within one transaction and gives
 * them back to the caller after the commit.
 */
#include "books/assets/asset_card.h"

#include "base/error.h"
#include "books/assets/asset_checks.h"
#include "books/document/document_records.h"
#include "company/company.h"
#include "schema/assets.h"
#include "store/database.h"

namespace kolt {

Decimal limitedResidualPrice(const Record& card, const Decimal& unshortenedDepreciation)
{
    // The limit only chooses the formula; its size does not enter the result. With a limit, a
    // price of 100000, revaluations of 20000 and an unshortened depreciation of 30000 give 90000.
    if (card[Maj1::limit].isZero())
        return card[Maj1::zustatk];
    return card[Maj1::porizov] + card[Maj1::zhod_kcs] - unshortenedDepreciation;
}

void setResidualValues(Record& card, const Records& depreciation)
{
    const Decimal revalued = card[Maj1::zhod_kcs];
    card.set(Maj1::zustatk, card[Maj1::porizov] + revalued - card[Maj1::opravky])
        .set(Maj1::uczustatk, card[Maj1::ucporizov] + revalued - card[Maj1::ucopravky]);
    // Set in a statement of its own, because without a limit limitedResidualPrice() returns the
    // Maj1::zustatk written just above.
    card.set(Maj1::danzustcen, limitedResidualPrice(card, sum(depreciation, Maj1r::nezkrodpis)));
}

void sumAssetCard(AssetCard card)
{
    card.card.set(Maj1::zhod_kcs, sum(card.revaluations, Maj1z::kcs))
        .set(Maj1::opravky, sum(card.depreciation, Maj1r::odpis))
        .set(Maj1::ucopravky, sum(card.depreciation, Maj1r::uctodpis));
    // Reads the three sums set above, so it has to come last.
    setResidualValues(card.card, card.depreciation);
}

FieldRefusals assetCardRefusals(const Record& card)
{
    FieldRefusals refused = refusedAssetLabel(card);
    std::ranges::move(refusedAssetDepreciation(card), std::back_inserter(refused));
    return refused;
}

Decimal smallAssetPrice(const Record& card)
{
    return card[Dmaj1::cena] * card[Dmaj1::pocet];
}

void writeAssetCard(AssetCard card, const SavedBy& by)
{
    Database& db = card.company.db;
    // The writing works on these copies, so a throw at any step below leaves the caller's records
    // untouched.
    Record header = card.card;
    Records revaluations = card.revaluations;
    Records depreciation = card.depreciation;

    Transaction transaction(db);
    // An id of 0 marks a card not stored yet: the edit check then gets no stored record, and the
    // lines are compared with none.
    const std::optional<Record> stored = header.id() == 0 ? std::nullopt : db.find(Maj1::table(), header.id());
    requireSavable(card.company, assetCardEditRules, stored ? &*stored : nullptr, by);
    // All refusals go into one error, a line for each, so the user sees them together; the throw
    // comes before anything is written.
    if (const FieldRefusals refused = assetCardRefusals(header); !refused.empty())
        throw Refusal(textsOf(refused).join('\n'), "Evidence majetku");
    writeHeader(db, stored ? &*stored : nullptr, header);
    writeRowsOf(db, header, stored ? db.rowsOf(Maj1z::table(), header.id()) : Records(), revaluations);
    writeRowsOf(db, header, stored ? db.rowsOf(Maj1r::table(), header.id()) : Records(), depreciation);
    transaction.commit();

    card.card = std::move(header);
    card.revaluations = std::move(revaluations);
    card.depreciation = std::move(depreciation);
}

void requireAssetCardDeletable(const Record& card)
{
    if (card[Maj1::datvyr].isEmpty())
        throw Refusal("Tento majetek nebyl dosud vyřazen. Kartu nelze vymazat!", "Evidence majetku");
}

void deleteAssetCard(Company& company, Id card, const SavedBy& by)
{
    // The checks run on the record as stored, so unsaved changes in a window cannot decide whether
    // the card may go.
    deleteStoredDocument(company.db, Maj1::table(), card, [&](const Record& stored) {
        requireDeletable(company, assetCardEditRules, stored, by);
        requireAssetCardDeletable(stored);
    });
}

} // namespace kolt
