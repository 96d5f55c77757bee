// Feeds the import of transfer packages with a package of which one file is damaged or hostile: the fuzzed bytes
// become that file, beside the others of a package that our export wrote of issued invoices, of bank statements or of
// general documents, and the import takes the package into another company a document at a time. Built by the
// "fuzz" preset, as scripts/fuzz runs it:
//   build-fuzz/bin/fuzz-transfer -max_total_time=300 CORPUS
// An input is one byte, whose high bit chooses to replace all that the company holds (else the package is added) and
// whose other bits choose the file among those of the three packages, then the file. The import either takes the
// package with sound books or refuses it and leaves the company as it was. A crash, a sanitizer's report, an exception
// that escapes or a breach of these is a fault. Given KOLT_FUZZ_SEEDS, it first writes the exported files into that
// folder as inputs.

#include "bookkeeper.h"
#include "books/transfer/export.h"
#include "books/transfer/folder.h"
#include "books/transfer/import.h"
#include "books/transfer/registers.h"
#include "into_company.h"
#include "platform/files.h"
#include "schema/bank.h"
#include "schema/partners.h"

#include <QDir>
#include <QTemporaryDir>

namespace kolt {
namespace {

/// Two invoices of a customer, one paid by a general document and the other in part by a bank statement.
void issueAndPay(Clerk& clerk, const QString& prefix)
{
    clerk.db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    Record first = clerk.newInvoice("25063677").set(Poh1::doklad, prefix + "1").set(Poh1::variabil, prefix + "1");
    clerk.saveInvoice(first, {Clerk::invoiceRow(1000), Clerk::invoiceRow(200, "12")});
    Record second = clerk.newInvoice("25063677").set(Poh1::doklad, prefix + "2").set(Poh1::variabil, prefix + "2");
    clerk.saveInvoice(second, {Clerk::invoiceRow(2000)});

    PayingDocument general = clerk.newPayment();
    general.rows = {Clerk::rowPaying(first, 1224)};
    clerk.savePayment(general);
    PayingDocument statement{clerk.newMoneyHeader(bankStatements(), "BFV")};
    statement.rows = {Clerk::rowPaying(second, 500, Bankar::table())};
    clerk.savePayment(statement);
}

/// One package of each register in a folder of its own, as our export writes them.
struct Packages {
    Packages()
    {
        Clerk clerk(sender.company);
        issueAndPay(clerk, "A");
        for (const Transfer& transfer : transfers) {
            const QString folder = packages.filePath(transfer.table.name());
            QDir().mkpath(folder);
            savePackage(sender.company, transfer, Query(transfer.table), folder);
            for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
                files.push_back({&transfer, file.filePath()});
        }
    }

    struct File {
        const Transfer* transfer;
        QString path;
    };

    TestCompany sender{TestCompany::FullBooks, false};
    const std::vector<Transfer> transfers{transfers::issuedInvoices(), transfers::bankStatements(),
                                          transfers::generalDocuments()};
    QTemporaryDir packages;
    std::vector<File> files;
};

/// The packages and the company that takes them, which has documents of its own under the same ids.
struct Receiving {
    Receiving()
    {
        Clerk clerk(receiver.company);
        issueAndPay(clerk, "B");
        before = fingerprint(receiver.db);
    }

    Packages packages;
    TestCompany receiver{TestCompany::FullBooks, false};
    Fingerprint before;
};

Receiving& receiving()
{
    static Receiving receiving;
    return receiving;
}

} // namespace

/// Each exported file as an input that chooses it, adding the package and replacing all.
void fuzzing::writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const std::vector<Packages::File>& files = receiving().packages.files;
    for (std::size_t file = 0; file < files.size(); ++file) {
        const QFileInfo info(files[file].path);
        for (const int replacing : {0, 0x80}) {
            const QByteArray input = char(replacing | file) + readFile(info.filePath());
            const QString name = info.dir().dirName() + '-' + info.fileName() + (replacing ? "-replacing" : "");
            writeFile(folder + '/' + name, input);
        }
    }
}

void fuzzing::importInput(std::uint8_t choice, const QByteArray& bytes)
{
    Receiving& receiving = kolt::receiving();
    const Packages::File& file = receiving.packages.files[(choice & 0x7f) % receiving.packages.files.size()];
    const ImportOptions options{.prihr_mazat = (choice & 0x80) != 0};
    const FileInPlace damaged(file.path, bytes);
    Company& company = receiving.receiver.company;
    importRolledBack(company, receiving.before, [&] {
        PackageReader package(company, *file.transfer, QFileInfo(file.path).path(), DeletedRecords::Skipped, 1);
        importPackage(company, *file.transfer, package, options);
        return true;
    });
}

} // namespace kolt
