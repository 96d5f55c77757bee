#pragma once

#include "store/record.h"

namespace kolt {

class Aplikace;
class Company;
class Database;

/// The full paths of the files attached to a record.
QStringList attachedFiles(Company& company, const Table& table, Id id);

/// The dialog of a record's attachments. An added file is copied into the company's attachments folder.
void editAttachments(Aplikace& oApp, const Record& record, bool mayChange);
/// The dialog of the note stuck on a record.
void editNote(Aplikace& oApp, const Record& record, bool mayChange);

/// The name of the icon that shows that a record has attachments or a note; empty when it has neither.
QString attachmentIcon(Database& db, const Table& table, Id id);
/// For a record that is being deleted. The files themselves stay.
void forgetAttachmentsAndNote(Database& db, const Record& record);

} // namespace kolt
