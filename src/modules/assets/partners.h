#pragma once

#include "store/table.h"

namespace kolt {

class frmhlav;

/// Where a card keeps a partner: the supplier or the producer of the asset.
struct PartnerFields {
    Column<QString> number;
    Column<QString> name;
};

/// Opens the partner register on the card's partner and takes the chosen one.
void pickPartnerOf(frmhlav& editor, const PartnerFields& fields);
/// A known number gives the partner's name, into an empty name only unless `overwritesName`; another opens the picker.
void partnerNumberLeft(frmhlav& editor, const PartnerFields& fields, bool overwritesName);
/// The name of a partner who is not known by it opens the picker; otherwise the number is the first such partner's.
void partnerNameLeft(frmhlav& editor, const PartnerFields& fields);

} // namespace kolt
