#pragma once

#include "store/filter.h"
#include "store/record.h"

namespace kolt {

/// Which way a document's money goes, parsed once from the `pv` that it stores.
enum class MoneyDirection {
    None,    ///< blank, or a text that is no direction
    In,      ///< "P", příjem: money received, a receivable
    Out,     ///< "V", výdej: money paid out, a payable
    Neither, ///< "N": a general document that neither receives nor pays
};

/// Letter for letter, as the code is stored; any other text is `None`.
MoneyDirection parseDirection(const QString& code);
/// As `pv` stores it.
QString codeOf(MoneyDirection direction);
/// Of a header or row of any table that has `pv`.
MoneyDirection directionOf(const Record& record);

/// True where `column` stores `direction`: `Poklad::pv == MoneyDirection::In`.
Filter operator==(const Column<QString>& column, MoneyDirection direction);
Filter operator!=(const Column<QString>& column, MoneyDirection direction);

} // namespace kolt
