#include "books/assets/asset_card.h"

#include "base/error.h"
#include "books/document/document_records.h"
#include "company/company.h"
#include "schema/assets.h"
#include "store/database.h"

namespace kolt {

Decimal limitedResidualPrice(const Record& card, const Decimal& unshortenedDepreciation)
{
    if (card[Maj1::limit].isZero())
        return card[Maj1::zustatk];
    return card[Maj1::porizov] + card[Maj1::zhod_kcs] - unshortenedDepreciation;
}

Decimal smallAssetPrice(const Record& card)
{
    return card[Dmaj1::cena] * card[Dmaj1::pocet];
}

void writeAssetCard(AssetCard card, const SavedBy& by)
{
    Database& db = card.company.db;
    Record header = card.card;
    Records revaluations = card.revaluations;
    Records depreciation = card.depreciation;

    Transaction transaction(db);
    const std::optional<Record> stored = header.id() == 0 ? std::nullopt : db.find(Maj1::table(), header.id());
    requireSavable(card.company, assetCardEditRules, stored ? &*stored : nullptr, by);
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
    deleteStoredDocument(company.db, Maj1::table(), card, [&](const Record& stored) {
        requireDeletable(company, assetCardEditRules, stored, by);
        requireAssetCardDeletable(stored);
    });
}

} // namespace kolt
