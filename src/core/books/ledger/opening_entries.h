#pragma once

#include "base/date.h"

#include <QString>
#include <optional>

namespace kolt {

class Company;

/// The opening entries of a new year, as the closing of the last one left them in a folder.
struct OpeningEntries {
    QString cCesta;  ///< the folder of the four files
    Date dDatum;     ///< the date of the entries
    int nFajfka = 1; ///< 1: their journal documents are approved at once; 2: they wait for approval
};

/// The warning about the first of the four files that the folder lacks; nothing when it holds them all.
std::optional<QString> missingOpeningFile(const QString& folder);

/// Loads the general documents and their journal documents, dated on the day of the entries and in the period of
/// opening entries. They are one whole, all or nothing, within the caller's transaction if there is one: each general
/// document is checked first as its window would check it, and while one is refused none is stored, and the refusal
/// names each by its number. Returns how many documents came.
int loadOpeningEntries(Company& company, const OpeningEntries& entries);

} // namespace kolt
