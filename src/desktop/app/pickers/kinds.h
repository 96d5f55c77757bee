#pragma once

#include "app/lookup.h"
#include "company/restrictions.h"

namespace kolt {

class Aplikace;

/// Which document kinds a field may take.
struct KindChoice {
    /// The group of the caller's documents; empty for any, "XP" for "FP" and "OP" together.
    QString cDejSkupina;
    /// What the user may use: `allowedKinds(company, "Poh1")`.
    AllowedCodes allowed;
    /// The branch. Without one, a head office that has no access to its branches sees only its own kinds.
    std::optional<int> nDejPobocka;
    /// The number series; empty for any.
    QString cDejRada;

    /// The codes that `cDejSkupina` stands for.
    QStringList groups() const;
};

/// For `lookup()`; its filter also serves a list of the kinds to choose from.
CodeSource documentKinds(const Company& company, const KindChoice& choice);
/// The picked kind. With an empty `cDejDruh` the user has to choose, unless there is nothing to choose from.
std::optional<Record> pickKind(Aplikace& oApp, const KindChoice& choice, const QString& cDejDruh);

/// Which number series a field may take.
struct SeriesChoice {
    /// The group of documents that the series has to serve; empty for any.
    QString cDejSkupina;
    /// The branch; 0 for any.
    int nDejPobocka = 0;
};

CodeSource numberSeries(const SeriesChoice& choice);

} // namespace kolt
