/*
 * Compares the import folders and the list of imported files with the documents in the books. The
 * e-shop and archive checks read files from disk and ask takenFrom whether their content led to a
 * document that still exists. Job files are searched for the job numbers in their text instead.
 * The check of the other system's documents starts from the import list and reads no file.
 */
#include "bookkeeping.h"
#include "eshop_store.h"

#include "books/exchange/imported_files.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/system.h"

#include <QRegularExpression>

#include <set>

namespace kolt {

namespace {

/// Whether the register `table` holds a document that a record of a file of this content names.
bool takenFrom(Database& db, const Table& table, const QByteArray& content)
{
    const QString fingerprint = fingerprintOf(content);
    // More than one record may carry the same fingerprint, so the search goes on past a record
    // whose document is gone and fails only when none leads to a document.
    for (const Record& file :
         db.select(Query(Impsoub::table()).where(Impsoub::tabulka == table.name() && Impsoub::otisk == fingerprint)))
        if (db.find(table, file[Impsoub::id_hlava]))
            return true;
    return false;
}

} // namespace

QStringList eshopTimePassingUntaken(Company& company)
{
    const std::optional<QDateTime> kept = keptEshopTime(company.db);
    if (!kept)
        return {};
    QStringList breaches;
    const QDir store(eshopStoreOf(company));
    // A file of exactly the kept time counts as passed: with 10:00 kept, files of 9:59 and 10:00
    // must be imported, while one of 10:01 may still wait.
    for (const QString& name : eshopInvoicesAfter(company, std::nullopt))
        if (*eshopTimeOfFile(name) <= *kept && !takenFrom(company.db, Poh1::table(), readFile(store.filePath(name))))
            breaches << QString("the e-shop's invoice %1 is passed by the kept time %2, and not imported")
                            .arg(name, kept->toString(Qt::ISODateWithMs));
    return breaches;
}

QStringList archivedWithoutTheirDocuments(Company& company)
{
    QStringList breaches;
    const std::pair<QString, const Table*> archives[] = {{"isdoc/archive", &Poh1::table()},
                                                         {"advances/archive", &Poh3::table()}};
    for (const auto& [folder, table] : archives) {
        const QDir archive(company.sys_datapath1 + "/" + folder);
        for (const QString& name : archive.entryList(QDir::Files))
            if (!takenFrom(company.db, *table, readFile(archive.filePath(name))))
                breaches << QString("the file %1 is archived, and its %2 is not there").arg(name, table->name());
    }
    // A job file brings each job that it names.
    const QDir jobs(company.sys_datapath1 + "/jobs/archive");
    // The capture runs to the next tag, so a file with A1 and A2 in two such elements has both
    // looked up, and one missing job is enough for a breach.
    static const QRegularExpression number("<Zakazka>([^<]*)</Zakazka>");
    for (const QString& name : jobs.entryList(QDir::Files))
        for (const QRegularExpressionMatch& job : number.globalMatch(QString::fromUtf8(readFile(jobs.filePath(name)))))
            if (!company.db.exists(Zak1::zakazka == job.captured(1)))
                breaches
                    << QString("the job file %1 is archived, and its job %2 is not there").arg(name, job.captured(1));
    return breaches;
}

QStringList outsideDocumentsBroughtTwice(Database& db)
{
    // A set, so that two import records leading to invoices with the same symbol give one breach,
    // not two.
    std::set<QString> symbols;
    for (const Record& file : db.select(Query(Impsoub::table()).where(startsWith(Impsoub::soubor, "ULBRA"))))
        if (const std::optional<Record> invoice = db.find(Poh1::table(), file[Impsoub::id_hlava]))
            symbols.insert((*invoice)[Poh1::variabil]);
    QStringList breaches;
    for (const QString& symbol : symbols)
        if (const int invoices = db.count(Query(Poh1::variabil == symbol)); invoices > 1)
            breaches << QString("the other system's document %1 is brought %2 times").arg(symbol).arg(invoices);
    return breaches;
}

} // namespace kolt
