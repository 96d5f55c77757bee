// Feeds the take-over of a company from its predecessor with a folder of which one table is damaged or hostile: the
// fuzzed bytes become that table, beside the other tables of a small generated predecessor company, and the run takes
// the folder over into a company of the starter data. Built by the "fuzz" preset, as scripts/fuzz runs it:
//   build-fuzz/bin/fuzz-predecessor -max_total_time=300 CORPUS
// An input is one byte, whose high bit chooses the tax records (taken over from Lantra, the full books from Pelmar)
// and whose other bits choose the table among those that the run reads, then the table. The run either takes the
// company over with sound books or refuses, listing what it refused, and leaves the company as it was. A crash, a
// sanitizer's report, an exception that escapes or a breach of these is a fault; a balance that the predecessor stored
// and its documents do not make is kept as it was, and is no fault where the run told it. Given KOLT_FUZZ_SEEDS, it
// first writes the generated tables into that folder as inputs, and every other table that the run reads as one record
// of empty fields.

#include "books/money/balances.h"
#include "books/transfer/predecessor/loaders.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/texts.h"
#include "into_company.h"
#include "platform/files.h"
#include "support/predecessor_files.h"
#include "support/test_company.h"

#include <QDir>
#include <QTemporaryDir>

namespace kolt {
namespace {

using namespace predecessor;

/// A company of either edition and what it takes over from.
struct Taking {
    explicit Taking(TestCompany::Edition edition)
        : books(edition, false),
          importer(*findImporter(edition == TestCompany::TaxRecords ? Product::Lantra : Product::Pelmar, 924)),
          before(fingerprint(books.db))
    {}

    TestCompany books;
    const Importer& importer;
    const Fingerprint before;
};

/// The generated predecessor company, its tables that the run reads, and the companies that take it over.
struct TakingOver {
    TakingOver()
    {
        writePredecessorCompany(folder.path(), {.invoices = 6, .rowsEach = 2, .partners = 3, .journalLines = 12});
    }

    /// The file of the table, as the folder holds it or as it would.
    QString pathOf(const QString& table) const
    {
        return data.pathOf(table).value_or(data.path() + '/' + table.toUpper() + ".DBF");
    }

    QTemporaryDir folder;
    const SourceFolder config{folder.path()};
    const SourceFolder data{folder.path() + "/DATA"};
    const QStringList tables = sourceTables();
    Taking fullBooks{TestCompany::FullBooks};
    Taking taxRecords{TestCompany::TaxRecords};
};

TakingOver& takingOver()
{
    static TakingOver takingOver;
    return takingOver;
}

/// The balances out of step with their documents that the run told of, as the books' invariants name them.
QStringList toldBalances(Company& company, const TakeOverResult& result)
{
    QStringList told;
    for (const Balances* balances : {&cashBalances(), &foreignCashBalances(), &bankBalances()})
        for (const QString& code : accountsOutOfBalance(company.db, *balances))
            // The list names the account by its register and its code: "Pokladny, pokladna C: …".
            if (std::ranges::any_of(result.differences, [&](const QString& line) {
                    return line.startsWith(balances->accounts.caption() + ", ") && line.contains(" " + code + ": ");
                }))
                told << QString("%1 %2: its balance differs from its documents").arg(balances->accounts.name(), code);
    return told;
}

/// Whether the run took the company over. Fills `told` with what the run told.
bool takeOverFrom(Taking& taking, const QString& dataFolder, QStringList& told)
{
    const SourceRecord configuration = *takingOver().config.table("CONFIG")->record(1);
    const TakeOverRequest request{
        .importer = &taking.importer, .dataFolder = dataFolder, .mapSettings = [&](Company& company) {
            return mapConfiguration(taking.importer, MappingSource{configuration}, company);
        }};
    const TakeOverResult result = takeOver(taking.books.company, request);
    told = toldBalances(taking.books.company, result);
    return result.outcome == TakeOverResult::Outcome::Done;
}

} // namespace

/// Each generated table as an input that chooses it, for the full books and the tax records; a table that the company
/// lacks, as one record of empty fields in its layout, so that the fuzzer reaches its loader with a readable table.
void fuzzing::writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const QStringList& tables = takingOver().tables;
    const QTemporaryDir others;
    for (qsizetype table = 0; table < tables.size(); ++table) {
        QString path = takingOver().pathOf(tables[table]);
        if (!QFileInfo::exists(path)) {
            if (!predecessorLayout(tables[table]))
                continue;
            path = others.filePath(tables[table] + ".DBF");
            writePredecessorTable(path, tables[table], {{}, {{}}});
        }
        for (const int taxRecords : {0, 0x80}) {
            const QByteArray input = char(taxRecords | table) + readFile(path);
            writeFile(QString("%1/%2-%3").arg(folder, tables[table]).arg(taxRecords ? "lantra" : "pelmar"), input);
        }
    }
}

void fuzzing::importInput(std::uint8_t choice, const QByteArray& file)
{
    TakingOver& folder = takingOver();
    Taking& taking = choice & 0x80 ? folder.taxRecords : folder.fullBooks;
    const FileInPlace table(folder.pathOf(folder.tables[(choice & 0x7f) % folder.tables.size()]), file);
    QStringList told;
    importRolledBack(
        taking.books.company, taking.before, [&] { return takeOverFrom(taking, folder.data.path(), told); }, &told);
}

} // namespace kolt
