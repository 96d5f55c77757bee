#include "books/assets/asset_card.h"

#include "books/document/document_records.h"
#include "schema/assets.h"
#include "store/database.h"

namespace kolt {

void writeAssetCard(AssetCard card)
{
    Database& db = card.db;
    Record header = card.card;
    Records revaluations = card.revaluations;
    Records depreciation = card.depreciation;

    Transaction transaction(db);
    const std::optional<Record> stored = header.id() == 0 ? std::nullopt : db.find(Maj1::table(), header.id());
    writeHeader(db, stored ? &*stored : nullptr, header);
    writeRowsOf(db, header, stored ? db.rowsOf(Maj1z::table(), header.id()) : Records(), revaluations);
    writeRowsOf(db, header, stored ? db.rowsOf(Maj1r::table(), header.id()) : Records(), depreciation);
    transaction.commit();

    card.card = std::move(header);
    card.revaluations = std::move(revaluations);
    card.depreciation = std::move(depreciation);
}

} // namespace kolt
