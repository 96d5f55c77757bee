#pragma once

#include "books/document/edit_right.h"
#include "books/document/field_refusals.h"
#include "store/record.h"

namespace kolt {

class Company;

/// A fixed-asset card with its revaluations and depreciation lines, as it is being saved. Like a span it only refers
/// to them.
struct AssetCard {
    Company& company;
    Record& card;
    Records& revaluations;
    Records& depreciation;
};

/// The tax residual price within the price limit, as the card computes it: without a limit the tax residual price,
/// with one the acquisition price and the revaluations less the depreciation before the limit shortened it.
Decimal limitedResidualPrice(const Record& card, const Decimal& unshortenedDepreciation);

/// The residual values of a card from its prices and the sums of its lines: the tax and the accounting residual price,
/// and the tax residual price within the limit, which counts the depreciation that `depreciation` had before the limit
/// shortened it.
void setResidualValues(Record& card, const Records& depreciation);

/// Sums the card from its lines, as its window does as the user types them: the revaluations, the tax and the
/// accounting depreciation, and the residual values that follow (setResidualValues()).
void sumAssetCard(AssetCard card);

/// What the register refuses of a card before its save, in its window's words and order: its label, then its
/// depreciation.
FieldRefusals assetCardRefusals(const Record& card);

/// What a small-asset card cost: the unit price times the count.
Decimal smallAssetPrice(const Record& card);

/// Who may change or delete a stored card: any user who may edit in the register, whatever its dates.
inline const EditRules assetCardEditRules = {};

/// Writes the card with its revaluations and depreciation lines, all or nothing, within the caller's transaction if
/// there is one, unless the user may not or its register's checks refuse it (assetCardRefusals()): an update of the
/// stored card or the insert of a new one. Whether its inventory number is free, and whether it takes its sums from its
/// lines (sumAssetCard()) or keeps those that a package brought, are for the window or the import that saves it. When
/// this throws, the card and its lines are as they were.
void writeAssetCard(AssetCard card, const SavedBy& by);

/// Refuses the deletion of a card that has not been disposed of, in the words of its window.
void requireAssetCardDeletable(const Record& card);

/// Deletes the stored card with its revaluations and depreciation lines, within the caller's transaction if there is
/// one, refused to a user without the right to delete it, and as above by the card as it is stored.
void deleteAssetCard(Company& company, Id card, const SavedBy& by);

} // namespace kolt
