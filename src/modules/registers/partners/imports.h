#pragma once

#include <QString>

#include <optional>

namespace kolt {

class Company;

/// What one partner file did.
struct PartnerFileResult {
    /// The file was taken; false when it was refused or rolled back, and the user told why.
    bool taken = false;
    /// Of a file with a single partner: his name, and whether he was added.
    std::optional<std::pair<QString, bool>> single;
    /// The place among the file's partners of the last one taken, counting from 1; 0 where none was, as where each
    /// was left out or lacks his name.
    int lastTaken = 0;
};

/// Reads one partner XML file into the register in one transaction: a partner is found or added by his IČO (or his
/// customer number), his values overwrite those that the file fills, and his contacts and accounts are matched by
/// name and by number. A partner whom another user is changing fails the whole file. `name` is what the messages call
/// the file, where it is a copy of another, as an entry of an archive; its path otherwise.
PartnerFileResult import_xml(Company& company, const QString& path, bool fromEshop = false, const QString& name = {});

} // namespace kolt
