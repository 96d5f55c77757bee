#include "books/transfer/import.h"

#include "books/batch.h"
#include "books/document/document_records.h"
#include "books/invoice/profile.h"
#include "books/payments/credit.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting.h"
#include "books/transfer/folder.h"
#include "books/transfer/keys.h"
#include "books/transfer/paid_amounts.h"
#include "books/transfer/pairings.h"
#include "books/transfer/postings.h"
#include "books/transfer/renumbering.h"
#include "company/company.h"
#include "company/keys/transfer.h"
#include "store/locks.h"

namespace kolt {

namespace {

const char* const title = "Import";
constexpr Column<bool> starde{"starde"}; ///< of a closed period of tax records

/// A record of the package's file of a table, at its place among the outline's entries of that table.
using RecordAt = std::function<Record(const Table&, std::size_t place)>;

class Import {
public:
    Import(Company& company, const Transfer& transfer, ImportOptions options, Progress progress)
        : m_company(company), m_transfer(transfer), m_options(options), m_progress(std::move(progress))
    {
        // Documents rest on the journal, so nothing is ever deleted from it to make room.
        if (std::ranges::any_of(journals(), [&](const Journal& each) { return each.documents == transfer.table; })) {
            m_options.prihr_mazat = false;
            m_options.prihr_ponechat = true;
        }
    }

    ImportResult run(Package package)
    {
        checkWhole(package, outlineOf(m_company, m_transfer, package),
                   [&package](const Table& table, std::size_t place) { return package[table].at(place); });
        m_partProgress = m_progress;
        try {
            take(std::move(package));
        } catch (const RefusedPackage& refused) {
            throw RefusedPackage(m_orphans + refused.refused());
        }
        if (!m_orphans.isEmpty())
            throw RefusedPackage(m_orphans);
        return finish();
    }

    /// The package's documents a part at a time, each part with all that belongs to its documents. The checks
    /// across the package see its outline, and the present records are those that were there before the first part.
    /// A part that its register refuses does not end the import: the parts after it are checked too, and the package
    /// is refused once, naming what each refuses, of which only their names and reasons are kept.
    ImportResult run(PackageReader& reader)
    {
        checkWhole(reader.tables(), reader.outline(),
                   [&reader](const Table& table, std::size_t place) { return reader.record(table, place); });
        const qsizetype total = reader.documents();
        const qsizetype atATime = reader.documentsAtATime();
        QStringList refused = m_orphans;
        for (qsizetype taken = 0; taken < total || taken == 0; taken += atATime) {
            const qsizetype size = std::min(atATime, total - taken);
            m_partProgress = Progress([this, taken, size, total](qint64 done, qint64 all) {
                m_progress(taken + (all > 0 ? size * done / all : 0), total);
            });
            try {
                take(reader.next());
            } catch (const RefusedPackage& part) {
                refused << part.refused();
            }
        }
        if (!refused.isEmpty())
            throw RefusedPackage(refused);
        return finish();
    }

private:
    Records& incoming() { return m_package[m_transfer.table]; }

    void checkWhole(const Package& tables, const PackageOutline& outline, const RecordAt& recordAt)
    {
        requireFiles(tables);
        requireDistinctIds(outline);
        refuseWhatCameUnfit(tables, outline);
        m_present = presentOfIncomingKeys(tables, outline);
        warnOfOrphans(outline, recordAt);
    }

    /// The steps that a part of the package takes, from the documents that are dropped to the posting of those that
    /// came unposted.
    void take(Package part)
    {
        m_package = std::move(part);
        m_localRows.clear();
        const qsizetype addedBefore = std::ssize(m_result.added);
        const qsizetype replacedBefore = std::ssize(m_result.replaced);

        dropUnwanted();
        stampRecords();
        prunePostings(m_company, m_transfer, m_package, m_options.prihr_uctovat);
        settlePaidAmounts(m_company, m_transfer, m_package, m_options.Prihr_Neparuj);
        renumber(m_company, m_transfer, m_package);
        m_pairings.findPaidDocuments(m_package, m_options.Prihr_Neparuj);
        call(m_transfer.imp1_test);
        call(m_transfer.imp2_zauct);

        deleteSuperseded();
        storePostings(m_company, m_transfer, m_package);
        append();
        passOnLocalRows();

        call(m_transfer.imp4_fin);
        m_pairings.pay(Ids(m_result.added.begin() + addedBefore, m_result.added.end()));
        m_pairings.reattach(idsIn(Records(m_result.replaced.begin() + replacedBefore, m_result.replaced.end())),
                            Pairings::WithoutPayment::PayAgain);
        postUnposted();
    }

    ImportResult finish()
    {
        if (m_transfer.imp5_end)
            m_transfer.imp5_end(m_company);
        requireAddedWhole();
        return std::move(m_result);
    }

    /// The present records of the keys that the incoming records have, or of every key where stamping the records
    /// can change their keys, since the keys are asked for again after it.
    std::multimap<Values, Id> presentOfIncomingKeys(const Package& tables, const PackageOutline& outline)
    {
        const auto stamped = [](const AnyColumn& column) {
            return column.key() == field::datum.key() || column.key() == field::archiv.key() ||
                   column.key() == field::stara.key() || column.key() == starde.key();
        };
        if (std::ranges::any_of(m_transfer.key, stamped))
            return presentKeys(m_db, m_transfer);
        std::set<Values> keys;
        if (tables.has(m_transfer.table)) // asked for, a table that the package lacks would seem to be in it
            for (const Values& key : outline.keys)
                if (!key.empty())
                    keys.insert(key);
        return presentKeys(m_db, m_transfer, keys);
    }

    void call(const Transfer::PackageHook& hook)
    {
        if (hook)
            hook(m_company, m_package);
    }

    void requireFiles(const Package& tables) const
    {
        const MissingFiles missing = missingFiles(m_company, m_transfer, tables, m_options);
        if (!missing.required.isEmpty())
            throw Refusal(missing.refusal(), title);
    }

    /// Rows could not tell their header from another with its id.
    void requireDistinctIds(const PackageOutline& outline) const
    {
        for (const PackageTable& listed : m_list) {
            const ColumnInfo* link = listed.table->parentLink();
            const auto rows = outline.entries.find(listed.table);
            const auto headers = link ? outline.entries.find(&link->shape.parent()) : outline.entries.end();
            if (rows == outline.entries.end() || rows->second.empty() || headers == outline.entries.end())
                continue;
            Ids ids;
            for (const PackageOutline::Entry& header : headers->second)
                ids.push_back(header.id);
            std::ranges::sort(ids);
            if (const auto twice = std::ranges::adjacent_find(ids); twice != ids.end())
                throw Refusal(QString("Soubor %1 je poškozený: více záznamů má číslo %2.")
                                  .arg(packageFileName(link->shape.parent()))
                                  .arg(*twice),
                              title);
        }
    }

    /// The main table's record of the outline, with what names it alone.
    Record outlined(const PackageOutline& outline, std::size_t place) const
    {
        Record record(m_transfer.table);
        const Values& name = outline.names[place];
        for (std::size_t at = 0; at < name.size(); ++at)
            record.setValue(m_transfer.naming()[at], name[at]);
        return record;
    }

    /// Two incoming records of one key would both be stored, which the register's window never allows; a number that
    /// its field cannot hold would not be stored as it came.
    void refuseWhatCameUnfit(const Package& tables, const PackageOutline& outline) const
    {
        std::map<Id, QStringList> tooLarge;
        RefusedDocuments refused(m_transfer);
        for (const TooLargeNumber& number : tables.tooLarge()) {
            if (*number.document == m_transfer.table)
                tooLarge[number.documentId] << number.text;
            else
                refused.addElsewhere(number.place + ": " + number.text);
        }
        std::set<Values> keys;
        for (std::size_t place = 0; place < outline.keys.size(); ++place) {
            const Values& key = outline.keys[place];
            QStringList reasons;
            if (!m_transfer.repeatedKey.isEmpty() && !key.empty() && !keys.insert(key).second)
                reasons << m_transfer.repeatedKey;
            if (const auto found = tooLarge.find(outline.entries.at(&m_transfer.table)[place].id);
                found != tooLarge.end())
                reasons << std::exchange(found->second, {});
            refused.add(reasons.isEmpty() ? Record(m_transfer.table) : outlined(outline, place), reasons);
        }
        for (const TooLargeNumber& number : tables.tooLarge()) // rows whose header the package lacks
            if (*number.document == m_transfer.table && !tooLarge[number.documentId].isEmpty())
                refused.addElsewhere(number.place + ": " + number.text);
        refused.refuseAny();
    }

    void dropUnwanted()
    {
        const bool presentStay = m_options.prihr_ponechat && !m_options.prihr_mazat;
        const bool archivedStayOut = m_transfer.dropsArchived && !m_options.ArchivData;
        Records present;
        for (Record& record : std::exchange(incoming(), {})) {
            const bool isPresent = presentStay && m_present.contains(keyOf(record, m_transfer));
            const bool unwanted = isPresent || (archivedStayOut && record[field::stara] && record[field::archiv]);
            if (isPresent)
                present.push_back(record);
            (unwanted ? m_result.dropped : incoming()).push_back(std::move(record));
        }
        tellOtherPartners(present);
        for (const PackageTable& rows : m_transfer.rows)
            dropOrphans(m_package, *rows.table);
    }

    /// What the user is told of an incoming document that is not taken, as the number that it came with is `held`'s,
    /// another partner's.
    QString notTakenForOtherPartner(const Record& incoming, const Record& held) const
    {
        const InvoiceProfile* invoices = invoiceProfileOf(m_transfer.table);
        const QString noun = invoices ? invoices->noun : QString("doklad");
        return QString("%1 %2 %3: toto číslo už v evidenci má %4 jiné firmy, %5, a %4 balíku je pro %6.")
            .arg(capitalized(noun), incoming[payableRegisterOf(m_transfer.table)->number],
                 invoices ? "nebyla načtena" : "nebyl načten", noun, partnerNamed(held), partnerNamed(incoming));
    }

    /// A document that the present one of its key keeps out is taken as that one. Where the present ones of its key
    /// are all another partner's, it is another document, which is not left out without a word.
    void tellOtherPartners(const Records& keptOut)
    {
        if (keptOut.empty() || !payableRegisterOf(m_transfer.table))
            return;
        Ids ids;
        for (const Record& record : keptOut)
            for (auto [equal, end] = m_present.equal_range(keyOf(record, m_transfer)); equal != end; ++equal)
                ids.push_back(equal->second);
        std::map<Id, Record> present;
        for (Record& record : m_db.select(Query(m_transfer.table).where(oneOfIds(idColumn, ids))))
            present.emplace(record.id(), std::move(record));
        for (const Record& record : keptOut) {
            std::optional<Record> other;
            for (auto [equal, end] = m_present.equal_range(keyOf(record, m_transfer)); equal != end; ++equal) {
                const Record& held = present.at(equal->second);
                if (!ofOtherPartners(held, record)) {
                    other.reset();
                    break;
                }
                other = held;
            }
            if (other)
                m_result.warnings << notTakenForOtherPartner(record, *other);
        }
    }

    /// Rows whose header the package does not hold cannot be taken, and are not lost without a word: each is named
    /// as the register shows it, the first few of each file, so that the user can write it in by hand. Rows that
    /// make their document's amounts refuse the package, named in the same way.
    void warnOfOrphans(const PackageOutline& outline, const RecordAt& recordAt)
    {
        constexpr qsizetype named = 10;
        const auto documents = outline.entries.find(&m_transfer.table);
        std::set<Id> headers;
        if (documents != outline.entries.end())
            for (const PackageOutline::Entry& document : documents->second)
                headers.insert(document.id);
        const QString headerFile = packageFileName(m_transfer.table);
        for (const PackageTable& listed : m_transfer.rows) {
            const ColumnInfo* parent = listed.table->parentLink();
            const auto rows = outline.entries.find(listed.table);
            if (!parent || !(parent->shape.parent() == m_transfer.table) || rows == outline.entries.end())
                continue;
            const bool refuses = m_transfer.rowsMakeAmounts && &listed == &m_transfer.rows.front();
            qsizetype orphans = 0;
            for (std::size_t place = 0; place < rows->second.size(); ++place) {
                if (headers.contains(rows->second[place].header) || ++orphans > named)
                    continue;
                const Record row = recordAt(*listed.table, place);
                const QString name =
                    listed.table->caption() + " – " + nameByKey(row, listed.named, static_cast<qsizetype>(place) + 1);
                if (refuses)
                    m_orphans << QString("%1: řádek nepatří k žádnému dokladu balíku, soubor %2 nemá jeho nadřízený "
                                         "záznam (%3).")
                                     .arg(name, headerFile, m_transfer.table.caption());
                else
                    m_result.warnings << QString("%1: záznam nebyl přihrán, protože soubor %2 nemá jeho nadřízený "
                                                 "záznam (%3). Zapište ho ručně, nebo si vyžádejte balík, který "
                                                 "nadřízený záznam má.")
                                             .arg(name, headerFile, m_transfer.table.caption());
            }
            if (orphans > named && refuses) {
                m_orphans << QString("Dalších řádků souboru %1, jejichž nadřízený záznam soubor %2 nemá: %3.")
                                 .arg(packageFileName(*listed.table), headerFile)
                                 .arg(orphans - named);
            } else if (orphans > named) {
                m_result.warnings << QString("Dalších záznamů souboru %1, jejichž nadřízený záznam soubor %2 nemá, "
                                             "nebylo přihráno: %3.")
                                         .arg(packageFileName(*listed.table), headerFile)
                                         .arg(orphans - named);
                m_result.toldTogether += orphans - named - 1;
            }
        }
    }

    void stampRecords()
    {
        const bool redates = !m_options.prihr_datovat || (m_transfer.carriesJournal && m_company[nVrkPrihrDatum] == 1);
        for (Record& record : incoming()) {
            if (redates)
                setIfKept(record, field::datum, m_company.workingDate());
            if (m_options.ArchivData)
                for (const auto& flag : {field::archiv, field::stara, starde})
                    setIfKept(record, flag, true);
        }
    }

    /// The present records that the part's records replace. Those that an earlier part replaced are gone already,
    /// and with all deleted first, the records there are then are the package's.
    Ids superseded()
    {
        if (m_options.prihr_mazat)
            return std::exchange(m_presentDeleted, true) ? Ids() : m_db.ids(m_transfer.table);
        std::set<Id> ids;
        for (const Record& record : incoming())
            for (auto [equal, end] = m_present.equal_range(keyOf(record, m_transfer)); equal != end; ++equal)
                if (!m_deleted.contains(equal->second))
                    ids.insert(equal->second);
        m_deleted.insert(ids.begin(), ids.end());
        return {ids.begin(), ids.end()};
    }

    void deleteSuperseded()
    {
        const Ids ids = superseded();
        if (!ids.empty())
            m_locks.table(m_transfer.table);
        rememberLocalRows(ids);
        qint64 done = 0;
        for (const Id id : ids) {
            Record record = m_db.get(m_transfer.table, id);
            m_result.replaced.push_back(record);
            removeSuperseded(m_company, m_transfer, m_pairings, record);
            m_partProgress(++done, std::ssize(ids));
        }
    }

    /// Rows that never travel, such as a warehouse's locations, would be lost with their header.
    void rememberLocalRows(const Ids& headers)
    {
        for (const Table* table : m_db.tables()) {
            const ColumnInfo* link = table->parentLink();
            if (link && link->shape.parent() == m_transfer.table &&
                std::ranges::count(m_list, table, &PackageTable::table) == 0)
                std::ranges::move(m_db.select(Query(*table).where(oneOfIds(link->column, headers))),
                                  std::back_inserter(m_localRows));
        }
    }

    void passOnLocalRows()
    {
        if (m_localRows.empty())
            return;
        std::map<Id, Id> successors;
        for (const Record& record : incoming())
            for (auto [equal, end] = m_present.equal_range(keyOf(record, m_transfer)); equal != end; ++equal)
                successors[equal->second] = record.id();
        for (Record& row : m_localRows) {
            const AnyColumn& link = row.table().parentLink()->column;
            if (const auto successor = successors.find(row.value(link).integer()); successor != successors.end())
                m_db.insert(row.setValue(link, successor->second));
        }
    }

    void append()
    {
        // The sender's record of the file that a document was read from stays with the sender.
        for (Record& record : incoming())
            record.clearKept({field::zesouboru});
        if (m_transfer.store) {
            m_transfer.store(m_company, m_package, m_partProgress);
            std::ranges::move(idsIn(incoming()), std::back_inserter(m_result.added));
            return;
        }
        if (m_transfer.refusals) {
            std::map<Id, Records> rows;
            if (!m_transfer.rows.empty())
                rows = rowsByHeader(m_package, *m_transfer.rows.front().table);
            RefusedDocuments refused(m_transfer, m_package.documentsBefore());
            for (const Record& record : incoming())
                refused.add(record, m_transfer.refusals(m_company, m_package, record, rows[record.id()]));
            refused.refuseAny();
        }
        qint64 done = 0;
        for (Record& record : incoming()) {
            m_result.added.push_back(m_db.insert(record));
            if (drawsOnCredit(m_transfer.table))
                AppKody::ZapisKreditPoh(m_company, std::nullopt, record);
            m_partProgress(++done, std::ssize(incoming()));
        }
        for (const PackageTable& rows : m_transfer.rows)
            for (Record& row : m_package[*rows.table])
                m_db.insert(row);
    }

    void postUnposted()
    {
        if (!postsAutomatically(m_company, m_transfer))
            return;
        qint64 done = 0;
        for (const Record& record : incoming()) {
            if (record[field::id_denik] == 0)
                impuct(m_db.get(m_transfer.table, record.id()));
            m_partProgress(++done, std::ssize(incoming()));
        }
    }

    /// Each document that the package added, as its own save would check it: with its payments and what it pays paid,
    /// and with its journal document where it has one, whose lines are as the sender kept them.
    void requireAddedWhole()
    {
        for (const Id id : m_result.added) {
            const Record document = m_db.get(m_transfer.table, id);
            const bool posted = valueOr(document, field::id_denik) != 0;
            requireWrittenWhole(m_company, document, {posted ? PostingResult::Kept : PostingResult::Skipped});
        }
    }

    /// Posts a document that came without a journal document.
    void impuct(Record document)
    {
        PostingRequest request = storedPostingRequestOf(m_company, document);
        const Date datum = document[field::datum];
        if (m_transfer.postsInMonthOfDate && m_company[nVrkPrihrDatum] != 1 && !datum.isEmpty())
            request.period = QString::number(datum.month()).rightJustified(2, '0');
        const PostingResult result = post(m_company, document, request);
        if (!result.warning.isEmpty())
            m_result.warnings << result.warning;
    }

    Company& m_company;
    Database& m_db = m_company.db;
    const Transfer& m_transfer;
    ImportOptions m_options;
    const Progress m_progress;
    Progress m_partProgress; ///< of one part's steps, as a share of the whole package
    const std::vector<PackageTable> m_list = coprevadet(m_company, m_transfer);
    std::multimap<Values, Id> m_present;
    std::set<Id> m_deleted;
    bool m_presentDeleted = false;
    Package m_package;     ///< the part at hand
    QStringList m_orphans; ///< rows without their document, which refuse the package
    Records m_localRows;
    ImportResult m_result;
    Locks m_locks{m_db};
    Pairings m_pairings{m_company, m_transfer, m_locks, m_result.warnings};
};

} // namespace

QString MissingFiles::refusal() const
{
    const QString rest = optional.isEmpty() ? "" : " A také nepovinný(é) soubor(y): " + optional.join(", ") + "!";
    return "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat povinný(é) soubor(y): " + required.join(", ") +
           "!" + rest;
}

QString MissingFiles::question() const
{
    return "Cílové místo neobsahuje, nebo se z něj nepovedlo importovat nepovinný(é) soubor(y): " +
           optional.join(", ") + "! Chcete pokračovat v importu?";
}

MissingFiles missingFiles(const Company& company, const Transfer& transfer, const Package& package,
                          const ImportOptions& options)
{
    // The archive keeps money documents with the journal documents that they had, so a package without them is not
    // whole.
    const bool archiveJournal = options.ArchivData && transfer.dropsArchived;
    const auto journal = packageJournal(company, transfer);
    const auto isJournal = [&](const Table* table) {
        return journal && (*table == journal->documents || *table == journal->lines);
    };
    MissingFiles missing;
    for (const PackageTable& listed : coprevadet(company, transfer)) {
        const bool required = listed.presence == Presence::Required ||
                              (listed.presence == Presence::Payments && options.Prihr_Neparuj) ||
                              (archiveJournal && isJournal(listed.table));
        if (!package.has(*listed.table))
            (required ? missing.required : missing.optional) << packageFileName(*listed.table);
    }
    return missing;
}

ImportResult importPackage(Company& company, const Transfer& transfer, Package package, const ImportOptions& options,
                           const Progress& progress)
{
    Transaction transaction(company.db);
    Import work(company, transfer, options, progress); // holds its locks past the commit
    ImportResult result = work.run(std::move(package));
    transaction.commit();
    return result;
}

ImportResult importPackage(Company& company, const Transfer& transfer, PackageReader& package,
                           const ImportOptions& options, const Progress& progress)
{
    Transaction transaction(company.db);
    Import work(company, transfer, options, progress);
    ImportResult result = work.run(package);
    transaction.commit();
    return result;
}

void removeSuperseded(Company& company, const Transfer& transfer, Pairings& pairings, Record record)
{
    if (transfer.takeBack)
        transfer.takeBack(company, record);
    pairings.withdraw(record);
    // The partner's card before the turnovers, as every save moves them, so that two saves never wait on each other.
    if (drawsOnCredit(transfer.table))
        AppKody::ZapisKreditPoh(company, record, std::nullopt);
    if (postingSourceOf(transfer))
        deletePosting(company, record);
    company.db.remove(transfer.table, record.id());
}

} // namespace kolt
