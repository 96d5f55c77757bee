#pragma once

#include "store/record.h"

#include <functional>

// What the take-over undoes of the pairings that its money documents brought: a paying document or row that names a
// receivable or payable which is not there as the predecessor had it comes unpaired, and the run tells it.

namespace kolt {
class Database;
}

namespace kolt::predecessor {

/// A money register whose documents and rows can pay a receivable or payable.
struct PayingRegister {
    const Table& documents;
    const Table* rows;
};

const std::vector<PayingRegister>& payingRegisters();

/// What pairs a paying record with the number that it names, by the direction of its money.
using Unpairs = std::function<bool(const QString& direction, const QString& number, const QString& payer)>;

/// A paying document that came unpaired, once for each number that it or its rows paid.
struct UnpairedPayer {
    const PayingRegister* paying;
    Id document;
    QString paid;

    bool operator==(const UnpairedPayer&) const = default;
};

/// Unpairs in every paying register, documents and rows, what pays one of the numbers where `unpairs` says so, and
/// gives each paying document once with what it paid. The records are found by the numbers: for a few of them.
std::vector<UnpairedPayer> unpairEverywhere(Database& db, const QStringList& numbers, const Unpairs& unpairs);

/// The same for numbers of any count, which `named` knows: the paired records are read a page at a time in the order
/// of their ids, so that a million numbers make no statement of a million values.
std::vector<UnpairedPayer> unpairEverywhere(Database& db, const std::function<bool(const QString&)>& named,
                                            const Unpairs& unpairs);

} // namespace kolt::predecessor
