#pragma once

#include "base/progress.h"
#include "books/conversation.h"
#include "books/ledger/journal.h"
#include "books/posting/posting_sources.h"
#include "books/transfer/package.h"

#include <functional>

namespace kolt {

class Company;

/// Whether a package may lack a table.
enum class Presence {
    Required,
    Optional,
    Payments, ///< optional, unless the import runs without pairing
};

/// A table of a package.
struct PackageTable {
    PackageTable(const Table& table, Presence presence = Presence::Required, Columns named = {})
        : table(&table), presence(presence), named(std::move(named))
    {}

    const Table* table;
    Presence presence;
    /// The fields by which the register shows a record of it, which name one that cannot be taken; without them it
    /// is named by its place in its file.
    Columns named;
};

/// What becomes of the present records of a register that has no transfer code.
enum class PresentRecords { Stay, AreReplaced, Ask };

/// A link to another record of the same package.
struct InnerLink {
    Column<Id> link;
    const Table& target;
};

/// A link to a record outside the package, which is found again by its number.
struct OuterLink {
    Column<Id> link;
    Column<QString> number;
    Column<QString> targetNumber;
};

/// How the records of one register move between companies.
///
/// Posting, payments and pairing follow from what the books know of the table. Any other link that is not listed here
/// is cleared, since the sender's id would name an unrelated record.
struct Transfer {
    using PackageHook = std::function<void(Company&, Package&)>;
    using RecordHook = std::function<void(Company&, const Record&)>;

    const Table& table;
    /// Names the setting `nVrkPrihrej<code>` with the register's options; 0 where there is none.
    int prihr_code = 0;
    /// The fields in which two records of different companies are the same. An empty key equals no other.
    Columns key;
    PresentRecords present = PresentRecords::Stay;
    /// The tables that hang on the main one.
    std::vector<PackageTable> rows;
    /// The rows of the first of `rows` make the amounts of their document: a row whose document the package lacks
    /// refuses the package, as its document came with amounts that it was a part of. Another row without its header
    /// is named and left out.
    bool rowsMakeAmounts = false;
    /// Tables that the package's folder may hold beside it, read for the checks of its records and never stored.
    std::vector<const Table*> consulted;
    /// The package holds the whole table, whatever the list shows.
    bool unfiltered = false;
    /// The archive is kept apart, so its records stay out of the current data.
    bool dropsArchived = false;
    /// The documents take their journal documents with them.
    bool carriesJournal = false;
    /// In full books, without its journal's files, however few documents they hold, the folder is no package of the
    /// register.
    bool requiresJournal = false;
    /// The documents that the import posts are filed under the month of their date, or under the register's period
    /// where the company's setting gives every incoming document the working date.
    bool postsInMonthOfDate = false;
    /// What the wait window says while a package is taken in, where the register has words of its own for it.
    QString importAction;

    std::vector<InnerLink> innerLinks;
    std::vector<OuterLink> outerLinks;
    /// What the register's window says of a second record with a key that another has; set where a package with two
    /// records of one key is refused.
    QString repeatedKey;
    /// Fields of the main table's file that describe the document's partner, and their places in `cisico`.
    std::vector<std::pair<AnyColumn, AnyColumn>> partnerFields;

    /// Refuses a user who may not take the records out.
    std::function<void(const Company&)> requireExportRight;
    /// Adjusts a package that is being saved; it may ask the export's answerer.
    std::function<void(Company&, Package&, const Answerer&)> exp1;
    /// Sees the package as it was read, and may refuse it in the register's own words.
    PackageHook imp3_upr;
    /// Completes the incoming records, which have their new ids by now.
    PackageHook imp1_test;
    /// Adds what the incoming records refer to, such as their partners.
    PackageHook imp2_zauct;
    /// Saves the incoming documents with all their rows as the register's own save does, in place of inserting the
    /// records as they came. It refuses the package, through `RefusedDocuments`, where that save would refuse one.
    std::function<void(Company&, Package&, const Progress&)> store;
    /// What the register's own save would refuse in an incoming document, given with its rows of the first table of
    /// `rows`, in the words of its window; nothing where it would save it. A register with its own `store` checks
    /// there.
    std::function<QStringList(Company&, const Package&, const Record&, const Records& rows)> refusals;
    /// Undoes what a present record has added to other registers, just before it is deleted.
    RecordHook takeBack;
    /// Adds the incoming records' share to other registers, after they are stored.
    PackageHook imp4_fin;
    /// The last step: brings kept sums up to date.
    std::function<void(Company&)> imp5_end;
    /// The fields that name an incoming record that cannot be stored, where they are not its key: a register whose
    /// records are all added has none, and still names each by its number.
    Columns named;

    const Columns& naming() const { return named.empty() ? key : named; }
};

/// The choices of one import.
struct ImportOptions {
    /// All present records are deleted first.
    bool prihr_mazat = false;
    /// A present record stays, and the incoming one with its key is dropped; otherwise it is the other way round.
    bool prihr_ponechat = true;
    /// The package's journal documents are taken.
    bool prihr_uctovat = true;
    /// The records keep their dates; otherwise they get the working date.
    bool prihr_datovat = true;
    /// Documents come without their payments and pairings.
    bool Prihr_Neparuj = false;
    /// The records go into the archive.
    bool ArchivData = false;
};

/// A package that the import stored none of, because its register would refuse some of its records.
class RefusedPackage : public Refusal {
public:
    /// `refused`: a line for each record, which names it and says why.
    explicit RefusedPackage(QStringList refused);

    /// Which records were refused and why, without the words that the import was not done.
    const QString& reasons() const { return m_reasons; }
    const QStringList& refused() const { return m_refused; }

private:
    QStringList m_refused;
    QString m_reasons;
};

/// The incoming documents or cards that their register would refuse to save. The import stores none of a package that
/// has one, and says which they are, by the register's key, and why. Other wholes that are stored all or nothing, such
/// as a new year's opening entries, name theirs in the same words.
class RefusedDocuments {
public:
    /// `before`: the documents of the package before those that it is given, as the part of a package has them.
    explicit RefusedDocuments(const Transfer& transfer, qsizetype before = 0) : m_key(transfer.naming()), m_seen(before)
    {}
    explicit RefusedDocuments(Columns key) : m_key(std::move(key)) {}

    /// Each incoming document in turn, refused or not, so that one without a key is named by its place.
    void add(const Record& document, const QStringList& reasons);
    /// What refuses a record that no incoming document names, by its place in its file.
    void addElsewhere(const QString& line) { m_lines << line; }
    /// Throws the RefusedPackage that names them; does nothing while none is refused.
    void refuseAny() const;

private:
    QString nameOf(const Record& document) const;

    Columns m_key;
    qsizetype m_seen = 0;
    QStringList m_lines;
};

/// Saves the incoming documents or cards of a register one by one through its own save, `write`, each that `refusals`
/// lets through. While one is refused none is stored: the import's transaction takes back those already written, and
/// the refusal names each by the register's `key`.
void storeEach(Columns key, Records& incoming, const Progress& progress,
               const std::function<QStringList(const Record&)>& refusals, const std::function<void(Record&)>& write);

/// Whether the user has to say if the present records are deleted, because no setting does.
bool asksToReplace(const Company& company, const Transfer& transfer);
/// The options that the company has set for the register.
ImportOptions importOptions(Company& company, const Transfer& transfer);

/// The journal that stands in the register's package in the company's edition, if any does.
std::optional<Journal> packageJournal(const Company& company, const Transfer& transfer);

/// Null for a register that is not posted.
const PostingSource* postingSourceOf(const Transfer& transfer);
/// Without automatic posting the documents travel and stay unposted.
bool postsAutomatically(const Company& company, const Transfer& transfer);

/// Refuses a package that lacks the register's own table, before it asks about any other file.
Transfer::PackageHook requireSource(const Table& table);

/// Every table of the register's package, each after the one it hangs on.
std::vector<PackageTable> coprevadet(const Company& company, const Transfer& transfer);

} // namespace kolt
