#pragma once

#include "store/filter.h"
#include "store/record.h"

#include <functional>
#include <optional>

namespace kolt {

class Company;
class Database;
class NewDocumentPosting;
class Query;
struct PostingResult;

/// Writes a document's header: an update of what the database holds, or an insert of a new one, which names the
/// journal document of its `posting` where given.
void writeHeader(Database& db, const Record* stored, Record& header, const NewDocumentPosting* posting = nullptr);

/// Writes the rows of one table under a written header, replacing those that it had.
void writeRowsOf(Database& db, const Record& header, const Records& stored, Records& rows);

/// Inserts a new document's header, naming the journal document of its `posting` where given, and its rows of each
/// table under it: the rows of a table that are all new take their ids with the header's insert, and the last
/// statement's worth of them goes to the database with the statement that follows, as it waits for no answer.
void writeNewDocument(Database& db, Record& header, const std::vector<Records*>& rows,
                      const NewDocumentPosting* posting = nullptr);

/// Deletes a stored document with its rows, within the caller's transaction if there is one, once `requireDeletable`
/// has judged it as it is stored and not thrown; nothing where it is stored no longer.
void deleteStoredDocument(Database& db, const Table& table, Id id,
                          const std::function<void(const Record&)>& requireDeletable);

/// The stored record with only the given fields read and the rest left empty, for a rule that looks at a few fields
/// of a wide record; nothing where there is no such record. The fields that the table lacks are passed over.
std::optional<Record> findFields(Database& db, const Table& table, Id id, const Columns& columns);
/// The same for each record that the query chooses.
Records selectFields(Database& db, const Query& query, const Columns& columns);
/// The same, each record with the values of further terms computed beside it in the same statement.
std::vector<std::pair<Record, Values>> selectFieldsBeside(Database& db, const Query& query, const Columns& columns,
                                                          const Terms& beside);

/// The last step of a save, within its transaction: reads back what it has written of `document` and what it pays,
/// and throws an Error that names the document where the books would not be whole, so that the save rolls back. Its
/// VAT slots add up to its total, its paid amounts are the sums of its payment rows, what a money document is paired
/// with has its payment and its paid amounts, and where the save has posted it, it has its own journal document,
/// whose lines balance. `paid` tells whether the save has written the payments of what a money document pays.
void requireWrittenWhole(Company& company, const Record& document, const PostingResult& posting, bool paid = true);
/// The same last step for a document outside the payable registers whose paid amounts a run writes beside its rows of
/// `payments`, as the older foreign runs do: its paid amounts are the sums of those rows.
void requirePaidWhole(Company& company, const Record& document, const Table& payments);
/// The same last step for a document of a register that no save of its own posts, but that a run links to a journal
/// document it wrote: the journal document that it names is there.
void requireLinkedWhole(Company& company, const Record& document);
/// The file that an import recorded a document of, as its record knows it.
struct FileRecord {
    QString name;
    QString fingerprint; ///< of its content
    QString item = {};   ///< of the document's item, in a file of many
};
/// The same last step of an import of a file, once it has written the document of the table that the file brought
/// and the record of the file: the document has its record, so that the file is neither imported again nor lost.
void requireRecordedFile(Company& company, const Table& documents, Id added, const FileRecord& file);

} // namespace kolt
