#pragma once

#include "base/progress.h"
#include "books/transfer/predecessor/importers.h"
#include "store/record.h"

#include <QHash>

// One loader fills one register from one predecessor table by a description that is data: the table it reads, the
// register it writes, the fields that change their names on the way, which records a cleaning keeps, how a record of
// a closed period is marked, the rows and payments that hang on it. The fields of the same name come by themselves.

namespace kolt {
class Company;
struct Journal;
struct MoneyRegister;
} // namespace kolt

namespace kolt::predecessor {

struct Run;

/// A target field that takes the value of a source field of another name.
struct Rename {
    QString target;
    QString source;
};

/// How a document of a closed period is marked.
enum class ClosedPeriod {
    None,
    /// Invoices, other receivables and payables: `stara` outside tax records, `starde` within them.
    Debts,
    /// Money documents and the rest: `stara`.
    Plain,
};

/// What a conversion sees: the source record and the record being written, which holds the fields of the same names.
using Conversion = std::function<void(Run&, const SourceRecord&, Record&)>;

/// The rows of a document, kept in a table of their own in the predecessor, linked by a field of the header.
struct RowsOf {
    QString source;
    const Table* target;
    /// The field that the rows and their header share, such as `Doklad`.
    QString link;
    Conversion convert = {};
};

/// The unit prices that a document's rows keep of one of their amounts: the amount over the row's quantity, and the
/// amount itself where the quantity is nought.
struct UnitPrices {
    std::vector<Column<Decimal>> prices;
    Column<Decimal> amount;
    Column<Decimal> quantity;
    /// The predecessor's field that the amount comes of: a table without it gives nothing to price.
    QString amountSource;
    /// How the closing list says the prices were computed.
    QString how;
};

/// The unit price of an invoice's row.
extern const std::vector<UnitPrices> invoiceRowPrices;

/// A document that the predecessor keeps flat: one record to each of its rows, each repeating the document's header.
/// The records of one document share its number and stand together in the order of the numbers; the header is made of
/// the first of them that is taken.
struct FlatRows {
    const Table* target;
    /// The field that names the document, such as `Doklad`.
    QString number;
    /// Converts the row that a record made, the last of `rows`; a record that stands for two rows adds the second.
    std::function<void(Run&, const SourceRecord&, Records& rows)> convert = {};
    /// The unit prices that the rows keep, which the books compute where the predecessor's table lacks them.
    std::vector<UnitPrices> prices = {};
};

/// A figure that the register keeps and computes of the record's other fields, as its card does; the loader computes
/// it where the predecessor's table lacks it, and the closing list says so.
struct ComputedFigure {
    Column<Decimal> field;
    /// The predecessor's name of it.
    QString source;
    /// What the closing list says of the table and the figure, in the words of the card that shows it, such as
    /// "nevede pořizovací cenu; „Pořizovací cena“ je proto dopočtena jako počet krát cena za jednotku".
    QString told;
    /// Of the record as converted, and of the predecessor's record for what the register keeps on the record's lines.
    Decimal (*compute)(const Record& record, const SourceRecord& source);
};

/// Which runs a loader belongs to: Lantra keeps no ledger and no money documents of full bookkeeping, but it keeps
/// the cash journal of the tax records.
enum class Kept {
    Always,
    /// Pelmar's, and those of the tax records.
    InLedgers,
    /// Pelmar's outside the tax records: the journal of full bookkeeping.
    InFullLedger,
    /// Those of the tax records alone.
    InTaxRecords,
    ByPelmar,
};

struct Loader {
    Kept kept = Kept::Always;
    /// What the second bar names: "Čistím" and the subject where the predecessor's table is missing, "Načítám" and
    /// the subject while it loads, such as "Načítám Evidenci vydaných faktur...".
    QString subject;
    /// The words while it loads, where they are not "Načítám" and the subject; of a register that the predecessor
    /// does not keep at all, the words while it is filled.
    QString loading;
    /// The words of the second bar as it begins, before its records load, where they are not those while it loads.
    QString opening;
    /// The words of both bars once it has loaded, where they are not those while it loads.
    struct Ending {
        QString step;
        QString whole;
    } ending;
    /// The predecessor's table, by its bare name.
    QString source;
    const Table* target;
    /// Emptied first, in this order; the target is among them.
    std::vector<const Table*> emptied;
    /// A code list that keeps its own entries where the predecessor has no table of it.
    bool keptWithoutSource = false;
    /// What names a record that cannot be stored: the word and the field.
    QString keyWord;
    QString keyField;
    /// What the register's window says of a record without its key, which refuses such a record here too; empty
    /// where the window takes one.
    QString emptyKey;
    /// What the register says of a second record of one key, as its package's import does; empty where a key may
    /// come again, as the journal's entries of one document do.
    QString repeatedKey;
    /// The field whose value comes once, where it is not the one that names the record: a country is named by its
    /// name and is one by its code.
    QString uniqueField;
    std::vector<Rename> renames;
    /// Those that only some releases of the predecessor's make, such as the whole bases that it reads from 9.17 on;
    /// they follow `renames`.
    std::function<std::vector<Rename>(const Run&)> releaseRenames;
    /// Fields of the source that the target has under the same name for something else: only a rename takes them.
    QStringList apart;
    /// Fields of the source that the loader reads without asking whether the table has them: a table without one of
    /// them refuses the run.
    QStringList required;
    /// Those that it reads so only where a cleaning folds them into what it keeps.
    QStringList requiredByCleaning;
    /// Which records the register takes at all, such as the general documents but the payroll closings; null where
    /// it takes every record.
    std::function<bool(const SourceRecord&)> takes;
    /// Which records a cleaning takes; every record without it. Null where a cleaning takes every record.
    std::function<bool(Run&, const SourceRecord&)> keptByCleaning;
    ClosedPeriod closedPeriod = ClosedPeriod::None;
    /// The document names its journal entry by the entry's record number in `Denik`.
    bool linksJournal = false;
    Conversion convert;
    /// Computed after `convert`, of what it gave the record.
    std::vector<ComputedFigure> computed;
    std::optional<RowsOf> rows;
    std::optional<FlatRows> flat;
    /// Once its rows are made and before anything is written: what the header sums of them, and what the rows
    /// reckon of the header.
    std::function<void(Run&, Record& header, Records& rows)> summarize;
    /// After the record and its rows are written: payments, bank accounts.
    std::function<void(Run&, const SourceRecord&, Record& written, int rows)> complete;
    /// What refuses a record as a record of its register, in the register's words.
    std::function<QStringList(Run&, const Record&)> refusals;
    /// What the run notes of a record left out, for those that depend on it, such as the stock card that movements
    /// name.
    std::function<void(Run&, const SourceRecord&, const Record& incoming)> leftOut;
    /// A register that keeps its own records and is not emptied: whether the record went into one of them that it
    /// holds already, in place of a second one.
    std::function<bool(Run&, const SourceRecord&, const Record& incoming)> mergedInto;
    /// After the walk, where the source is there: what the register needs that the predecessor does not keep.
    std::function<void(Run&, const SourceTable&)> finish;
    /// Where the folder lacks the table: what the register gets instead.
    std::function<void(Run&)> withoutSource;
    /// A step that fills no register from the source's records, such as the settings that a table of the
    /// predecessor's holds: its own work, whether the table is there or not, under the words of its bar.
    void (*work)(Run&) = nullptr;
};

/// What a document register says of a record without its number, and of a number that comes twice.
inline const QString unnumberedDocument = "Číslo dokladu musí být vyplněno!";
inline const QString repeatedDocument = "Doklad s tímto číslem je v souboru vícekrát!";

/// What a code list says of a code, a kind or an account that comes twice, where it has no words of its own.
inline const QString repeatedCode = "Tento kód je v souboru vícekrát!";
inline const QString repeatedKind = "Tento druh dokladu je v souboru vícekrát!";
inline const QString repeatedAccount = "Tento účet je v souboru vícekrát!";

/// What every debt's paid state is reckoned from: without them a document would read as one of nothing, paid.
inline const QStringList debtAmounts{"Kcs", "ZaplKcs"};

/// A record that cannot be stored as it came, and why.
struct RefusedRecord {
    QString register_; ///< the register's name
    /// "IČO 12345678", "doklad 25100002"; none in a line that tells what the records before it leave of the register
    /// as a whole, as the settings that the company keeps in their place.
    QString key;
    QString reason;

    QString line() const { return register_ + (key.isEmpty() ? QString() : ", " + key) + ": " + reason; }
};

/// Thrown between two records once the user has asked the run to stop.
struct StoppedByUser {};

/// Whether what is kept so belongs to the run: to its product and edition.
bool belongsTo(Kept kept, const Run& run);
/// Whether the loader belongs to the run.
inline bool belongsTo(const Loader& loader, const Run& run)
{
    return belongsTo(loader.kept, run);
}
/// The loader with the words of its bars.
Loader about(const QString& subject, Loader loader, const QString& loading = {});
/// Loads the register as its description says, within the run's transaction.
void load(Run& run, const Loader& loader);

/// Reads a record that settings are made of by `read`, which stores nothing: false where a value of it cannot be read
/// or does not fit its setting, and the record is then left out, named under `register_` by its place with why, each
/// value that cannot be read by its field.
bool readsForSettings(Run& run, const SourceRecord& record, const QString& register_,
                      const std::function<void()>& read);

/// Gives the record every field, but its id, that it shares by name with `from`, whose record the program made
/// already: a text by what fits of it, as the record always kept a longer one.
void takeShared(Record& record, const Record& from);

/// What the books compute of a document's rows where the predecessor's table of them lacks it: the unit prices from
/// the row's amounts and quantity, and the order of the rows. A missing one is never stored as a silent nought.
struct ComputedRows {
    /// `flat`: the table keeps a record to each row, and no field of a row's own price or order under any name.
    ComputedRows(const SourceTable* source, const Table* rows, const std::vector<UnitPrices>& prices = invoiceRowPrices,
                 bool flat = false);

    /// `position`: of the row within its document, from 1.
    void intoRow(Record& row, int position) const;
    /// What the closing list says of the rows of the register's documents, once for their table.
    void tell(Run& run, const QString& register_, const QString& source, const Table& rows) const;

    /// Those of the prices that the rows keep and the table lacks.
    std::vector<UnitPrices> unitPrices;
    bool order = false;
    bool flat = false;
};

/// A row whose link to its header cannot be read: its physical number, its link as it reads and why it cannot be.
struct UnlinkedRow {
    int number;
    QString link;
    QString fault;
};

/// The rows of a predecessor's table of rows by the header that each names, as physical record numbers, so that the
/// table is read once and each header finds its rows without a walk. A row is kept as a hash of its link beside its
/// number, the same few bytes whatever the link, and the header's rows are those of its hash whose link reads as its
/// own: a million rows take some sixteen megabytes. A row whose link cannot be read belongs to no header that could be
/// told for sure: it goes to `unlinked`.
class RowsByLink {
public:
    RowsByLink(const SourceTable& rows, QString link, std::vector<UnlinkedRow>& unlinked);

    /// The rows that name the header, in the stored order.
    std::vector<int> of(const QString& header) const;
    bool contains(const QString& header) const;

private:
    /// The hash of a link, in the upper half of an entry.
    static std::uint64_t hashOf(const QString& link);

    const SourceTable& m_table;
    QString m_link;
    /// Each row as the hash of its link above its record number, sorted: by the hash, then the number. Rows whose
    /// links share a hash are told apart by their texts.
    std::vector<std::uint64_t> m_rows;
};

/// A row of a document: what its header holds where the row's own record lacks the field, then that record.
Record rowOf(const SourceRecord& source, const Table& rows, const Record& header, QStringList& reasons);

/// Copies every field of the source that the record has by name, and then the renamed ones, converted to the
/// record's types. A number too wide for its field is noted as the reason that refuses the record.
void copyByName(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons,
                const QStringList& apart = {});

/// Only the renamed fields.
void copyRenamed(const SourceRecord& source, Record& record, const std::vector<Rename>& renames, QStringList& reasons);

/// The journal document that the predecessor's entry named by the record's `Denik` became; 0 where the record names
/// none, or one that was not taken, such as a deleted entry.
Id journalDocument(const Run& run, const SourceRecord& source);
/// The same for the document being taken, which is told to come unposted where its entry was left out.
Id postingOf(Run& run, const SourceRecord& source, const Record& document);
/// The journal that the run fills: the cash journal in the tax records, else that of full bookkeeping.
Journal takenJournal(const Run& run);
/// Whether the document posts to that journal: in the tax records a receivable or payable posts to the expected
/// entries, whatever the predecessor named.
bool postsToTakenJournal(const Run& run, const Record& document);

/// The predecessor's document is unpaid by more than a crown, in crowns or, given the fields, in its currency.
bool unpaidByMoreThanOne(const SourceRecord& source, const QString& amount = "Kcs", const QString& paid = "ZaplKcs");
/// The document belongs to a job that is still open, or to one left out.
bool ofOpenJob(const Run& run, const SourceRecord& source);
/// The document is in the home currency at the rate 1: its figures in its currency are those in crowns.
bool atHomeRate(const Company& company, const Record& document);
/// The predecessor keeps only the sum of a document's payments, in `paid`: it becomes one payment, paid in cash
/// where the paying document's number says so, and its day is the document's last payment.
void addPayment(Run& run, const SourceRecord& source, const Table& payments, Record& document,
                const QString& paid = "ZaplKcs");

/// A money document that the predecessor paired with what it pays names that by its variable symbol, or by what
/// `pairedAs` makes of the predecessor's number of the pairing.
/// A statement's entry that the predecessor keeps without the day of its payment is paid on its date, as the
/// statement's window gives it.
void payOnEntryDate(Record& entry);
/// What the closing list says of it, once for a table of entries that keeps no such day.
void tellPaidOnEntryDate(Run& run, const SourceTable& source, const Table& entries);

void pairByNumber(const SourceRecord& source, Record& document,
                  const std::function<QString(const SourceRecord&)>& pairedAs = {});

/// The worker's name that the predecessor keeps in one field, `Jmeno`, as the record's surname, first name and title:
/// the words before the first, the second and the third blank; a name of one word is a surname.
void takeName(const SourceRecord& source, Record& record);

/// What a record of a money register must be, as the register checks one kept elsewhere; a document of a closed
/// period keeps the codes that are no longer listed.
QStringList moneyRecord(Run& run, const MoneyRegister& book, const Record& incoming);

/// A statement entry's own account is one of the bank accounts.
QStringList unknownOwnAccount(Run& run, const Record& entry);

/// A register's year folded into its opening balance, as after a closing.
void foldYear(Record& record, const Column<Decimal>& opening, const Column<Decimal>& in, const Column<Decimal>& out,
              const Column<Decimal>& balance, const Decimal& more = {});

/// A statement entry pays in its account's currency, and is foreign when that is not the home one at the rate 1.
void payInAccountCurrency(const Run& run, Record& entry);

/// A document that the predecessor keeps without a VAT type has the type that a new document of the company gets: a
/// VAT payer's is a domestic taxable supply, a non-payer's a document outside VAT.
void typeUntyped(const Run& run, const SourceRecord& source, Record& document);

/// "25" of a rate 25.00 on the left of its two places: " 5", "21", " 0".
QString rateText(const Decimal& rate);
/// The exempt supplies of the predecessor's tax document types.
bool isExemptType(const QString& type);

} // namespace kolt::predecessor
