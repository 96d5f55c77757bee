/*
 * Loads opening entries from four table files of one folder into the company's database. The files
 * are checked and read before the transaction begins; then the journal documents are stored, and
 * the map of their former ids to new ones lets the document headers point to their postings. Rows
 * follow their header, whose new id they take. Dates come from the request, not from the files.
 */
#include "ledger/general/opening_entries.h"

#include "books/ledger/journal.h"
#include "books/transfer/folder.h"
#include "company/company.h"
#include "platform/files.h"
#include "schema/general_documents.h"
#include "schema/ledger.h"

namespace kolt {

namespace {

/// The journal period of opening entries.
const char* const openingPeriod = "00";

// The place of a file in the table below is its number in readOpeningFile: 0 headers, 1 rows, 2
// journal heads, 3 journal lines. Reordering the table means changing those calls too.
struct OpeningFile {
    const char* name;
    const char* missing;
};

// clang-format off
constexpr OpeningFile openingFiles[] = {
    {"Uct5Ote.DBF",
     "Zdrojový soubor všeobecných účetních dokladů (Uct5Ote.DBF) nebyl nalezen. Přihrání nebude provedeno."},
    {"Uct5ROte.DBF",
     "Zdrojový soubor řádků všeobecných účetních dokladů (Uct5ROte.DBF) nebyl nalezen. Přihrání nebude provedeno."},
    {"Uct2Ote.DBF",
     "Zdrojový soubor se zaúčtováním (Uct2Ote.DBF) nebyl nalezen. Přihrání nebude provedeno."},
    {"Uct2rOte.DBF",
     "Zdrojový soubor s řádky zaúčtování (Uct2rOte.DBF) nebyl nalezen. Přihrání nebude provedeno."},
};
// clang-format on

Records readOpeningFile(const QString& folder, int which, const Table& table)
{
    // The result of findFile is used unchecked, so missingOpeningFile must have passed for this
    // folder first.
    return readTableFile(*findFile(folder, openingFiles[which].name), table);
}

// Emptied in headers and rows alike, so that loaded entries arrive without the pairing they had in
// the source.
const Columns pairing{field::sparovano, field::sparevid, field::spardoklad, field::id_evid, field::id_plat};

/// Stores the journal documents anew and says which new id each former one has.
std::map<Id, Id> storeJournal(Company& company, const OpeningEntries& entries, Records heads, const Records& lines)
{
    std::map<Id, Id> newIds;
    for (Record& head : heads) {
        const Id former = head.id();
        JournalDocument document{head, {}};
        document.head.set(idColumn, Id(0)).set(Uct2::datum, entries.dDatum).set(Uct2::datpripad, entries.dDatum);
        document.head.set(Uct2::obdobi, openingPeriod).set(Uct2::schvaleno, entries.nFajfka == 1);
        document.head.set(Uct2::stara, false).set(Uct2::archiv, false);
        // Lines are matched by the former id of their head; a line whose head is not in the file
        // is not stored.
        for (const Record& line : lines)
            if (line[Uct2r::id_hlava] == former)
                document.lines.push_back(Record(line).set(idColumn, Id(0)));
        storeJournalDocument(company, document);
        // Read after storing, when the head carries its new id: former 7 stored as 120 gives the
        // entry 7 to 120.
        newIds[former] = document.head.id();
    }
    return newIds;
}

} // namespace

std::optional<QString> missingOpeningFile(const QString& folder)
{
    // Reports the first missing file in table order, even when several are missing.
    for (const OpeningFile& file : openingFiles)
        if (!findFile(folder, file.name))
            return QString(file.missing);
    return std::nullopt;
}

int loadOpeningEntries(Company& company, const OpeningEntries& entries)
{
    if (const auto missing = missingOpeningFile(entries.cCesta))
        throw Error(*missing);
    Records headers = readOpeningFile(entries.cCesta, 0, Uct5::table());
    const Records rows = readOpeningFile(entries.cCesta, 1, Uct5r::table());
    const Records journal = readOpeningFile(entries.cCesta, 2, Uct2::table());
    const Records lines = readOpeningFile(entries.cCesta, 3, Uct2r::table());

    Database& db = company.db;
    Transaction transaction(db);
    const std::map<Id, Id> journalIds = storeJournal(company, entries, journal, lines);
    for (Record& header : headers) {
        // Must be taken before the id is set to 0 below, since the rows still refer to it.
        const Id former = header.id();
        const auto posted = journalIds.find(header[Uct5::id_denik]);
        // A header that pointed to journal document 7 now points to 120; one whose posting was not
        // among the loaded ones gets 0.
        header.set(idColumn, Id(0)).set(Uct5::id_denik, posted == journalIds.end() ? Id(0) : posted->second);
        header.set(Uct5::datum, entries.dDatum).set(Uct5::uskut, entries.dDatum).clear(pairing);
        header.set(Uct5::stara, false).set(Uct5::archiv, false).set(Uct5::neuctovat, false);
        // The header goes in before its rows, because they need the id it has after the insert.
        db.insert(header);
        for (const Record& row : rows)
            if (row[Uct5r::id_hlava] == former)
                db.insert(Record(row).set(idColumn, Id(0)).set(Uct5r::id_hlava, header.id()).clear(pairing));
    }
    transaction.commit();
    // Counts documents, not their rows or journal entries.
    return static_cast<int>(headers.size());
}

} // namespace kolt
