#include "roads.h"

#include "bookkeeper.h"
#include "books/exchange/import_run.h"
#include "books/exchange/outside_tables.h"
#include "books/jobs/job_import.h"
#include "company/keys/exchange.h"
#include "company/keys/jobs.h"
#include "eshop_store.h"
#include "platform/dbf/writer.h"
#include "platform/eshop.h"
#include "platform/files.h"
#include "platform/secrets.h"
#include "platform/zip.h"
#include "schema/jobs.h"
#include "support/memory_platform.h"
#include "support/replay_server.h"

#include <QDateTime>
#include <QDir>
#include <QLockFile>

namespace kolt {

namespace {

/// An ISDOC file of one row of `base` crowns without VAT to the customer 25063677: an invoice of type 1, an advance
/// invoice of type 4. Its subject, in its note and its row, tells the round and road of the process.
QByteArray isdocOf(const QString& type, const QString& symbol, Date day, const QString& subject, const Decimal& base)
{
    return QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>%1</DocumentType><ID>%2</ID><IssueDate>%3</IssueDate><TaxPointDate>%3</TaxPointDate><Note>%4</Note>
<AccountingCustomerParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification>
<PartyName><Name>Alfa</Name></PartyName></Party></AccountingCustomerParty>
<InvoiceLines><InvoiceLine><LineExtensionAmount>%5</LineExtensionAmount>
<ClassifiedTaxCategory><Percent>0</Percent></ClassifiedTaxCategory><Item><Description>%4</Description></Item>
</InvoiceLine></InvoiceLines>
<LegalMonetaryTotal><PayableAmount>%5</PayableAmount></LegalMonetaryTotal>
<PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>%3</PaymentDueDate>
<VariableSymbol>%2</VariableSymbol></Details></Payment></PaymentMeans>
</Invoice>)")
        .arg(type, symbol, day.toIso(), subject, base.toString())
        .toUtf8();
}

/// The import of advance-invoice files from the watched folder, as its window runs it with the options of a user who
/// has them numbered from the kind's series.
class AdvanceFolderImport : public XmlImportDialogs {
public:
    explicit AdvanceFolderImport(Company& company) : m_company(company) {}

    std::optional<ImportFormat> Xml_form(int) override { return ImportFormat::Isdoc; }
    std::optional<FileImporter> options() override
    {
        return FileImporter([this](ReceivedDocument&& read, const QString& sourceName) {
            return importIssuedAdvance(m_company, std::move(read), {.cDruh = "FZV", .lPrecisluj = true}, sourceName);
        });
    }
    QString chooseFile(const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    bool replaceArchived(const QString&) override { return false; }

private:
    Company& m_company;
};

/// Every file of a run is taken, or left to another workstation that is taking it at this moment, or took it.
void requireTaken(const std::vector<ImportedFile>& files)
{
    QStringList refused;
    for (const ImportedFile& file : files)
        if (!file.imported && !file.reasons.join(' ').contains("jiná pracovní stanice"))
            refused << file.name + ": " + file.reasons.join(' ');
    requireNoneRefused(refused, refused.join('\n'));
}

} // namespace

void OtherRoads::eshopDownload(int n)
{
    // The e-shop issues the round's invoice under a time later than that of any invoice it has issued before, so that
    // the time that the company keeps never passes one that it has not been offered.
    const QDir store(eshopStoreOf(m_company));
    store.mkpath(".");
    {
        QLockFile issuing(store.filePath("issuing.lock"));
        issuing.lock();
        QDateTime time = QDateTime::currentDateTime();
        const QStringList issued = eshopInvoicesAfter(m_company, std::nullopt);
        if (const std::optional<QDateTime> last = issued.isEmpty() ? std::nullopt : eshopTimeOfFile(issued.back()))
            time = std::max(time, last->addMSecs(1));
        const QString name = "FAV_" + time.toString("yyyyMMddHHmmsszzz") + QString("_%1-%2.ISDOC").arg(m_seed).arg(n);
        const QString symbol = QString("4%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
        // Written whole under another name first: the e-shop never offers half an invoice.
        writeFile(store.filePath(name + ".part"),
                  isdocOf("1", symbol, m_company.workingDate(), subject(n, "eshop"), 100 * (n % 3 + 1)));
        QFile::rename(store.filePath(name + ".part"), store.filePath(name));
    }

    // The e-shop offers what it has issued since the newest invoice that the company keeps it has taken.
    ReplayServer eshop;
    eshop.answerWith([&](const ReplayServer::Request&) {
        std::vector<ZipEntry> entries;
        for (const QString& name : eshopInvoicesAfter(m_company, keptEshopTime(m_company.db)))
            entries.push_back({name, readFile(store.filePath(name))});
        return entries.empty() ? QByteArray() : packZip(entries);
    });
    Secrets secrets(std::make_shared<MemoryKeychain>());
    secrets.store(Expeshop::secretName(eshop.address()), "klic");
    held([&] {
        // Each invoice is committed on its own before the download tells of any.
        say(QString("saving eshopDownload %1").arg(eshopInvoicesAfter(m_company, keptEshopTime(m_company.db)).size()));
        const QByteArray archive = Expeshop(eshop.address(), secrets).Api_Get_Documents("FV", "faktura_vydana");
        const FileImporter importer = [this](ReceivedDocument&& read, const QString& sourceName) {
            return importIssuedInvoice(m_company, std::move(read),
                                       {.cDruh = "FV", .lPrecisluj = true, .fromEshop = true}, sourceName);
        };
        const EshopDownload download = importEshopInvoices(m_company, archive, importer, QString());
        for (const Id id : download.run.added)
            say(QString("invoice %1").arg(id));
        // An invoice that another workstation is taking at this moment stops the download before it; the next takes
        // it up.
        requireTaken(download.run.files);
    });
}

void OtherRoads::advanceFile(int n)
{
    const QDir folder(m_company.sys_datapath1 + "/advances");
    folder.mkpath("archive");
    m_company.oFConfig.set(cVrkPoh3Imp, folder.path()).set(cVrkPoh3ImpZ, folder.filePath("archive"));
    const QString symbol = QString("3%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
    writeFile(folder.filePath(QString("ZF%1-%2.ISDOC").arg(m_seed).arg(n)),
              isdocOf("4", symbol, m_company.workingDate(), subject(n, "advance file"), 100 * (n % 3 + 1)));
    // Each file that a killed process left is committed on its own before the run tells of any.
    held([&] {
        say(QString("saving advanceFile %1").arg(folder.entryList({"*.ISDOC"}, QDir::Files).size()));
        AdvanceFolderImport dialogs(m_company);
        const ImportRun run = importInvoiceFiles(m_company, issuedAdvancesImport(), dialogs, QString());
        for (const Id id : run.added)
            say(QString("document poh3 %1").arg(id));
        requireTaken(run.files);
    });
}

void OtherRoads::jobFile(int n)
{
    const QDir folder(m_company.sys_datapath1 + "/jobs");
    folder.mkpath("archive");
    m_company.oFConfig.set(cVrkZakImp, folder.path() + "/").set(cVrkZakImpZ, folder.filePath("archive") + "/");
    // The round's new job and the first round's, which each later file updates, under numbers of the process's own
    // series: its mark in letters, then the round.
    QString series = "J";
    for (const QChar digit : m_mark)
        series += QChar('A' + digit.digitValue());
    QString items;
    for (const int round : n == 1 ? std::vector{1} : std::vector{n, 1})
        items += QString("<Polozka><Zakazka>%1%2</Zakazka><druh>ZAK</druh><popis>%3</popis></Polozka>")
                     .arg(series)
                     .arg(round, 3, 10, QChar('0'))
                     .arg(subject(n, "job file"));
    writeFile(folder.filePath(QString("ZAK%1-%2.XML").arg(m_seed).arg(n)),
              QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<KOLTDATA AGENDA="Evidence zakázek"><EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>
<ZAK1/><Polozky>%1</Polozky></KOLTDATA>)")
                  .arg(items)
                  .toUtf8());
    held([&] {
        QStringList files;
        for (const QString& name : folder.entryList({"*.XML"}, QDir::Files, QDir::Name))
            files << folder.filePath(name);
        // The jobs of every file there are committed together, a file at a time, before the run tells of any.
        say(QString("saving jobFile %1").arg(2 * files.size()));
        const JobImport run = importJobFiles(m_company, files);
        QStringList refused;
        for (const auto& [path, file] : run.files) {
            // A file that another workstation is taking, or took, is its own.
            if (file.outcome == JobFile::Refused && !file.warnings.join(' ').contains("jiná pracovní stanice"))
                refused << file.warnings;
            if (file.outcome != JobFile::Imported)
                continue;
            for (const Id job : file.added)
                say(QString("document zak1 %1").arg(job));
            if (const std::optional<QString> failed =
                    moveJobFile(m_company, path, [](const QString&) { return false; }))
                throw Error(*failed);
        }
        requireNoneRefused(refused, refused.join('\n'));
    });
}

void OtherRoads::ulbraTables(int n)
{
    const QDir folder(m_company.sys_datapath1 + "/ulbra");
    folder.mkpath(".");
    const auto text = [](const QString& name, int width) {
        return DbfField{.name = name, .type = Type::Text, .width = width};
    };
    const auto number = [](const QString& name) {
        return DbfField{.name = name, .type = Type::Number, .width = 12, .scale = 2};
    };
    DbfWriter table({text("zak_druh", 1),    text("zak_cis", 10),   text("dokl_druh", 2),   text("dokl_pfx", 6),
                     text("dokl_cis", 12),   text("dokl_dat", 20),  text("duzp_dat", 20),   text("splat_dat", 20),
                     text("zakzn_jmen", 60), text("zakzn_ico", 10), text("zakzn_ulic", 40), text("zakzn_psc", 6),
                     text("zakzn_obec", 40), text("rozliseni", 40), number("poc_sklad"),    number("dph_szb"),
                     number("zaklad_1"),     number("zaklad_2"),    number("zaklad_0"),     number("dph_1"),
                     number("dph_2")},
                    CodePage::Dos852);
    // Two documents of one row of a hundred at the basic rate, as the invoices of the rounds are.
    const QString day = m_company.workingDate().toQDate().toString("dd.MM.yyyy");
    for (const int document : {1, 2})
        table.append({Value(QString("Z")),
                      Value(QString::number(n)),
                      Value(QString("F")),
                      Value(QString("202001")),
                      Value(QString("2%1%2%3").arg(m_mark).arg(n, 3, 10, QChar('0')).arg(document)),
                      Value(day),
                      Value(day),
                      Value(day),
                      Value(QString("Alfa")),
                      Value(QString("25063677")),
                      Value(QString()),
                      Value(QString()),
                      Value(QString()),
                      Value(QString()),
                      Value(Decimal(1)),
                      Value(Decimal(21)),
                      Value(Decimal(100)),
                      Value(Decimal()),
                      Value(Decimal()),
                      Value(Decimal(21)),
                      Value(Decimal())});
    table.save(folder.filePath(QString("ULBRA%1-%2.DBF").arg(m_seed).arg(n)), m_company.workingDate());
    // The tables stay where they are: every run reads them all, and passes over what an earlier one took.
    held([&] {
        const QStringList tables = folder.entryList({"*.DBF"}, QDir::Files, QDir::Name);
        say(QString("saving ulbraTables %1").arg(2 * tables.size()));
        for (const QString& name : tables) {
            OutsideImport imported;
            try {
                imported = importUlbraTable(m_company, folder.filePath(name), "FV", false);
            } catch (const Refusal& refusal) {
                if (refusal.text().contains("jiná pracovní stanice"))
                    continue; // the other's, whole
                throw;
            }
            for (const Id id : imported.added)
                say(QString("invoice %1").arg(id));
            QStringList refused;
            for (const RefusedDocument& document : imported.summary.refused)
                if (!document.reason.contains("jiná pracovní stanice"))
                    refused << document.reason;
            requireNoneRefused(refused, imported.summary.text());
        }
    });
}

} // namespace kolt
