#pragma once

#include "books/fields.h"
#include "schema/ledger.h"
#include "store/database.h"
#include "store/table.h"

#include <QStringList>

#include <optional>

// The transfer packages that kolt-bookkeeper takes on its roads: in round N a package of copies of its own documents
// of the rounds N-2 to N, each copy under a number of a series of the process's own, so that its number and subject
// tell which package and which of its documents a copy is.

namespace kolt {

/// Where a copy stands among the packages of its process.
struct PackagePlace {
    int round = 0;    ///< of the package
    int original = 0; ///< of the document that it copies
};

/// The numbers, symbols and originals of the copies of one register that one process takes.
class CopySeries {
public:
    /// The documents of `table` taken by the process of the seed.
    CopySeries(const Table& table, unsigned seed);

    /// The rounds whose documents the package of a round holds: the first and how many.
    static int firstRound(int round) { return std::max(1, round - 2); }
    static int size(int round) { return round - firstRound(round) + 1; }
    /// How many copies the packages of the rounds before `round` hold.
    static int before(int round);
    /// The place of the copy numbered `number`, from 1, of a series whose packages bring only new copies.
    static PackagePlace addedAt(int number);
    /// Whether `copies` copies are those of whole packages.
    static bool endsAPackage(int copies);

    /// The tables whose documents travel in packages.
    static const std::vector<const Table*>& tables();
    /// What every number of a copy of the table begins with, whatever its process.
    static QString tablePrefix(const Table& table);

    /// What every number of the series begins with: the table's letters, then the process's mark in letters, which
    /// no series of numbers of the books has.
    QString prefix() const { return tablePrefix(*m_table) + m_letters; }
    /// Whether each package brings again the copies of the rounds before its own, which replace those that the
    /// packages before it brought: the number of such a copy is that of the round that it copies, and its subject
    /// names the package besides. The copies of other registers are each new, numbered on from the package before.
    bool replaces() const;
    QString number(int round, int member) const;
    /// A variable symbol that no other document has.
    QString symbol(int round, int member) const;
    QString subject(int round, int member) const;

    /// The documents of the process that the package of a round copies: the first of each round of its subject, which
    /// the round saved before any other road took it up.
    Ids originals(Database& db, int round) const;
    QString subjectOf(int round) const;

    /// Where a copy of the series stands, as its number and subject tell; none where they do not agree.
    std::optional<PackagePlace> placeOf(const QString& number, const QString& subject) const;
    /// The place in the series that a copy's number gives.
    std::optional<int> placeInSeries(const QString& number) const;

private:
    const Table* m_table;
    unsigned m_seed;
    QString m_mark;    ///< of the seed: its last four digits, as the process marks its other documents
    QString m_letters; ///< the mark, each digit a letter from A
};

} // namespace kolt
