#include "roads.h"

#include "bookkeeper.h"
#include "books/transfer/export.h"
#include "books/transfer/folder.h"
#include "books/transfer/import.h"
#include "books/transfer/registers.h"
#include "packages.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/payables.h"

namespace kolt {

namespace {

/// Gives the documents of a package the numbers, symbols and subjects of their copies, and the journal documents that
/// post them their numbers.
void renumber(Package& package, const Transfer& transfer, const CopySeries& series, int round)
{
    std::map<Id, QString> postedAs;
    int member = 0;
    for (Record& document : package[transfer.table]) {
        ++member;
        document.set(field::doklad, series.number(round, member));
        setIfKept(document, field::variabil, series.symbol(round, member));
        if (document.table() != Uct2::table())
            document.set(field::predmet, series.subject(round, member));
        if (document.has(field::id_denik) && document[field::id_denik] != 0)
            postedAs[document[field::id_denik]] = document[field::doklad];
    }
    for (Record& posting : package[Uct2::table()])
        if (const auto number = postedAs.find(posting.id()); number != postedAs.end())
            posting.set(Uct2::doklad, number->second);
}

} // namespace

void OtherRoads::packages(int n)
{
    held([&] { takePackage(n, transfers::issuedInvoices(), "invoicePackage", "invoice %1"); });
    held([&] { takePackage(n, transfers::issuedAdvances(), "advancePackage", "document poh3 %1"); });
    held([&] { takePackage(n, transfers::otherDebts(Poh2::table()), "receivablePackage", "document poh2 %1"); });
    held([&] { takePackage(n, transfers::otherDebts(Zav2::table()), "payablePackage", "document zav2 %1"); });
    held([&] { takePackage(n, transfers::receivedAdvanceInvoices(), "receivedAdvancePackage", "document zav3 %1"); });
    // The journal holds every posting besides, so its documents are judged whole and not counted among those told of.
    held([&] { takePackage(n, transfers::journal(), "journalPackage", {}); });
}

void OtherRoads::takePackage(int n, const Transfer& transfer, const QString& road, const QString& told)
{
    const CopySeries series(transfer.table, m_seed);
    const Query originals = Query(transfer.table).where(oneOfIds(idColumn, series.originals(m_company.db, n)));
    Package package = exportPackage(m_company, transfer, originals.orderBy(idColumn));
    renumber(package, transfer, series, n);
    const QString folder = filesFolder(road) + QString("/%1-%2").arg(transfer.table.name()).arg(n);
    writePackage(m_company, transfer, package, folder);

    // As the register's window takes it, with the company's options for the register, which take the package's
    // postings and dates. A package of new copies keeps what is there, and leaves the payments with the documents that
    // it copies, as the money that paid them came for those; one that brings the copies of the packages before it
    // again has them replace what they brought, which the copies' rounds leave unpaid.
    ImportOptions options = importOptions(m_company, transfer);
    options.prihr_ponechat = !series.replaces();
    options.Prihr_Neparuj = !series.replaces();
    PackageReader reader(m_company, transfer, folder);
    say(QString("saving %1 %2").arg(road).arg(package[transfer.table].size()));
    qsizetype present = 0;
    for (const Record& copy : package[transfer.table])
        if (const auto replaced =
                m_company.db.first(Query(transfer.table).where(field::doklad == copy[field::doklad]))) {
            say(QString("deleting %1 %2").arg(transfer.table.name()).arg(replaced->id()));
            ++present;
        }
    const ImportResult result = importPackage(m_company, transfer, reader, options);
    // A document posted in part, left out or kept where it was to be replaced, is a fault that the user would have to
    // mend.
    if (!result.warnings.isEmpty() || std::ssize(result.added) != std::ssize(package[transfer.table]) ||
        std::ssize(result.replaced) != present)
        throw Error(QString("%1: %2 of %3 taken, %4 of %5 replaced. %6")
                        .arg(road)
                        .arg(result.added.size())
                        .arg(package[transfer.table].size())
                        .arg(result.replaced.size())
                        .arg(present)
                        .arg(result.warnings.join('\n')));
    if (!told.isEmpty())
        for (const Id id : result.added)
            say(told.arg(id));
}

} // namespace kolt
