/*
 * Loads general documents and their ready-made journal documents from four table files into the
 * company as new records. The files are read and all the general documents judged before anything
 * is locked or written. Then, in one transaction, the journal documents are stored first, because
 * the general documents need their new ids as links. Former ids serve only to join heads, rows and
 * postings while loading.
 */
#include "books/ledger/opening_entries.h"

#include "books/ledger/journal.h"
#include "books/money/storing.h"
#include "books/transfer/folder.h"
#include "books/transfer/transfer.h"
#include "company/company.h"
#include "platform/files.h"
#include "schema/general_documents.h"
#include "schema/ledger.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// The journal period of opening entries.
const char* const openingPeriod = "00";

// The position in openingFiles is the index that readOpeningFile() takes: 0 and 1 for the general
// documents and their rows, 2 and 3 for the journal documents and their lines. The order must stay
// in step with loadOpeningEntries().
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
    // The path is used without a test, so missingOpeningFile() must have found the folder complete
    // beforehand.
    return readTableFile(*findFile(folder, openingFiles[which].name), table);
}

const Columns pairing{field::sparovano, field::sparevid, field::spardoklad, field::id_evid, field::id_plat};

/// The general documents of the files as new ones of the day of the entries, each with its rows and without pairing.
/// Each keeps the former id of its journal document, which it is given the new one of once that is stored.
std::vector<PayingDocument> documentsOf(const OpeningEntries& entries, const Records& headers, const Records& rows)
{
    std::vector<PayingDocument> documents;
    for (const Record& stored : headers) {
        // The id becomes 0 in the copy only; the rows below are still matched by the former id in
        // `stored`. The field id_denik stays as it came, since the journal link is looked up by it
        // later.
        Record header = Record(stored).set(idColumn, Id(0)).clear(pairing);
        header.set(Uct5::datum, entries.dDatum).set(Uct5::uskut, entries.dDatum);
        header.set(Uct5::stara, false).set(Uct5::archiv, false).set(Uct5::neuctovat, false);
        PayingDocument& document = documents.emplace_back(PayingDocument{header});
        // A header whose former id is 12 takes the rows with id_hlava 12, and their own ids become
        // 0 so that they too are new.
        for (const Record& row : rows)
            if (row[Uct5r::id_hlava] == stored.id())
                document.rows.push_back(Record(row).set(idColumn, Id(0)).clear(pairing));
    }
    return documents;
}

MoneyDocument moneyDocumentOf(Company& company, PayingDocument& document)
{
    return {company, generalDocuments(), document.head, document.rows, refusingQuestions()};
}

/// Nothing is stored while the window would refuse one of the documents; the refusal names every such one.
std::vector<Acceptance> requireAccepted(Company& company, std::vector<PayingDocument>& documents)
{
    RefusedDocuments refused(Columns{Uct5::doklad});
    std::vector<Acceptance> accepted;
    // The loop goes on after a refusal, so that one message can name all the refused documents.
    // Acceptances are added in the order of the documents, and the caller relies on this when it
    // pairs them by index.
    for (PayingDocument& document : documents) {
        MoneyJudgement judged = judgeMoneyDocument(moneyDocumentOf(company, document));
        refused.add(document.head, judged.refusals);
        if (judged.accepted)
            accepted.push_back(std::move(*judged.accepted));
    }
    refused.refuseAny();
    return accepted;
}

/// Stores the journal documents anew and says which new id each former one has.
std::map<Id, Id> storeJournal(Company& company, const OpeningEntries& entries, Records heads, const Records& lines)
{
    std::map<Id, Id> newIds;
    for (Record& head : heads) {
        // Taken before the head's id is set to 0, since both the lines and the returned map go by
        // it.
        const Id former = head.id();
        JournalDocument document{head, {}};
        document.head.set(idColumn, Id(0)).set(Uct2::datum, entries.dDatum).set(Uct2::datpripad, entries.dDatum);
        // Only the value 1 approves; any other leaves the document waiting.
        document.head.set(Uct2::obdobi, openingPeriod).set(Uct2::schvaleno, entries.nFajfka == 1);
        document.head.set(Uct2::stara, false).set(Uct2::archiv, false);
        for (const Record& line : lines)
            if (line[Uct2r::id_hlava] == former)
                document.lines.push_back(Record(line).set(idColumn, Id(0)));
        storeJournalDocument(company, document);
        // The new id exists only after the storing. If former document 31 is stored as 208, the
        // map holds 208 under 31, and a general document with id_denik 31 is linked to 208.
        newIds[former] = document.head.id();
    }
    return newIds;
}

} // namespace

std::optional<QString> missingOpeningFile(const QString& folder)
{
    for (const OpeningFile& file : openingFiles)
        if (!findFile(folder, file.name))
            return QString(file.missing);
    return std::nullopt;
}

int loadOpeningEntries(Company& company, const OpeningEntries& entries)
{
    // Comes first, as the reading below relies on all four files being there.
    if (const auto missing = missingOpeningFile(entries.cCesta))
        throw Error(*missing);
    std::vector<PayingDocument> documents = documentsOf(entries, readOpeningFile(entries.cCesta, 0, Uct5::table()),
                                                        readOpeningFile(entries.cCesta, 1, Uct5r::table()));
    const Records journal = readOpeningFile(entries.cCesta, 2, Uct2::table());
    const Records lines = readOpeningFile(entries.cCesta, 3, Uct2r::table());
    const std::vector<Acceptance> accepted = requireAccepted(company, documents);

    // Declared before the transaction and so destroyed after it: the locks are held until the
    // transaction has ended, whether by commit or by an exception.
    Locks locks(company.db);
    for (PayingDocument& document : documents)
        lockMoneyDocument(moneyDocumentOf(company, document), locks);
    Transaction transaction(company.db);
    // Must precede the loop, which looks up each document's link in this map.
    const std::map<Id, Id> journalIds = storeJournal(company, entries, journal, lines);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        PayingDocument& document = documents[i];
        // Posted by the journal that came with it, under its own number.
        const auto posted = journalIds.find(document.head[Uct5::id_denik]);
        // Left unposted because its posting was stored just above, and posting here would make a
        // second one. A document whose former journal id is not in the map gets the link 0.
        writeMoneyDocument(moneyDocumentOf(company, document), SavedBy::run(),
                           {.accepted = accepted[i],
                            .links = {{Uct5::id_denik, Value(posted == journalIds.end() ? Id(0) : posted->second)}},
                            .posting = Posting::Unposted,
                            .keepsNumber = true});
    }
    transaction.commit();
    // Counts the general documents only, not the journal documents that came with them.
    return static_cast<int>(documents.size());
}

} // namespace kolt
