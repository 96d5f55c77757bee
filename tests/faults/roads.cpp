#include "roads.h"

#include "bookkeeper.h"
#include "books/assets/asset_card.h"
#include "books/debt/document.h"
#include "books/debt/instalments.h"
#include "books/exchange/import_run.h"
#include "books/exchange/isdoc.h"
#include "books/exchange/outside_tables.h"
#include "books/exchange/received_advance_import.h"
#include "books/exchange/stored_document.h"
#include "books/invoice/from_advances.h"
#include "books/invoice/from_job.h"
#include "books/invoice/from_notes.h"
#include "books/invoice/new_invoice.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_document.h"
#include "books/jobs/preliminary.h"
#include "books/jobs/received_orders.h"
#include "books/ledger/general_import.h"
#include "books/ledger/journal_entry.h"
#include "books/ledger/opening_entries.h"
#include "books/money/rows.h"
#include "books/money/statement_import.h"
#include "books/money/tax_advance_payments.h"
#include "books/payments/matching_runs.h"
#include "books/payments/older_foreign_runs.h"
#include "books/payments/payment_orders.h"
#include "books/stock/issue_note.h"
#include "books/transfer/export.h"
#include "books/transfer/folder.h"
#include "books/transfer/import.h"
#include "books/transfer/registers.h"
#include "books/vat/self_assessment.h"
#include "books/vat/tax_advance_slots.h"
#include "company/keys/exchange.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "platform/gpc.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "schema/received_orders.h"
#include "schema/stock.h"

#include <QElapsedTimer>
#include <QThread>

namespace kolt {

namespace {

/// Each is written as its window writes it: locked, then through its road.
void saveMoney(Company& company, const MoneyRegister& book, Record& header, Records& rows)
{
    const MoneyDocument document{company, book, header, rows};
    bringInStep(document);
    Locks locks(company.db);
    lockPaidDocuments(document, locks);
    writeMoneyDocument(document, SavedBy::run());
    say(QString("document %1 %2").arg(book.header.name()).arg(header.id()));
}

Record dated(Record record, const Date day, std::initializer_list<Column<Date>> dates)
{
    for (const Column<Date>& date : dates)
        setIfKept(record, date, day);
    return record;
}

/// The import of invoice files from the watched folder, as its window runs it with the options of a user who has
/// them numbered from the kind's series.
class FolderImport : public XmlImportDialogs {
public:
    FolderImport(Company& company, ImportFormat format) : m_company(company), m_format(format) {}

    std::optional<ImportFormat> Xml_form(int) override { return m_format; }
    std::optional<FileImporter> options() override
    {
        return FileImporter([this](const ReceivedDocument& read, const QString& sourceName) {
            return importIssuedInvoice(m_company, read, {.cDruh = "FV", .lPrecisluj = true}, sourceName);
        });
    }
    QString chooseFile(const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    bool replaceArchived(const QString&) override { return false; }

private:
    Company& m_company;
    ImportFormat m_format;
};

InvoiceDocument invoiceOf(Company& company, Record& header, Records& rows, Records& payments, Records& sources,
                          Records& none)
{
    return {company, issuedInvoiceProfile(), header, rows, payments, sources, none, none};
}

void requireNoneRefused(const BatchSummary& summary)
{
    QStringList reasons;
    for (const RefusedDocument& refused : summary.refused)
        reasons << refused.reason;
    kolt::requireNoneRefused(reasons, summary.text());
}

} // namespace

void requireNoneRefused(const QStringList& reasons, const QString& text)
{
    if (reasons.isEmpty())
        return;
    if (std::ranges::all_of(reasons, [](const QString& reason) { return heldElsewhere(reason); }))
        throw Refusal(text);
    throw Error(text);
}

QString markOf(unsigned seed)
{
    return QString("%1").arg(seed % 10'000, 4, 10, QChar('0'));
}

bool heldElsewhere(const QString& refusal)
{
    return refusal.contains("právě někdo mění") || refusal.contains("Nepodařilo se zamknout");
}

void retriedWhileHeld(std::mt19937& random, const std::function<void()>& action, Retried retried)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return action();
        } catch (const Refusal& refusal) {
            if (retried == Retried::WhileHeld && !heldElsewhere(refusal.text()))
                throw;
            // Held for a minute, or refused for a reason of its own for as long: the test names it.
            if (waited.elapsed() > 60'000)
                throw Error("Záznam se nepodařilo uložit: drží jej jiná stanice. " + refusal.text());
            say("refused");
            // The user reads the warning, closes it and saves again.
            QThread::msleep(5 + random() % 45);
        }
    }
}

OtherRoads::OtherRoads(Company& company, Clerk& clerk, std::mt19937& random, unsigned seed)
    : m_company(company), m_clerk(clerk), m_random(random), m_seed(seed), m_mark(markOf(seed))
{}

QString OtherRoads::subject(int n, const char* road) const
{
    return QString("%1/%2/%3").arg(m_seed).arg(n).arg(road);
}

void OtherRoads::held(const std::function<void()>& save)
{
    retriedWhileHeld(m_random, save, Retried::WhileHeld);
}

void OtherRoads::travel(int n, const Record& payable, const Record& advance)
{
    // Each road of one save is tried again whole; those of several saves try each again on its own.
    held([&] { generalDocument(n); });
    held([&] { foreignCash(n); });
    held([&] { foreignStatement(n); });
    held([&] { customs(n); });
    held([&] { recurringCard(n); });
    Record card(Maj1::table());
    held([&] { card = assetCard(n); });
    held([&] { assetPackage(n, card); });
    held([&] { finalInvoice(n, advance); });
    held([&] { invoiceOfANote(n); });
    invoiceOfAJob(n);
    held([&] { paymentOrder(payable); });
    xmlImport(n);
    supplierRun(n);
    customerRun(n);
    if (n % 3 == 0)
        held([&] { renewRecurringCards(); });
    held([&] { receivedOrder(n); });
    held([&] { calculation(n); });
    held([&] { deletedOrder(n); });
    held([&] { deletedCalculation(n); });
    held([&] { deletedAssetCard(n); });
    held([&] { typedJournalDocument(n); });
    packages(n);
    held([&] { taxAdvance(n); });
    deletedInvoicesAndDebts(n);
    deletedMoneyAndJobs(n);
    selfAssessment(n);
    storedIssue(n);
    olderForeignRun(n);
    held([&] { statementFile(n); });
    generalImport(n);
    held([&] { receivedAdvanceImport(n); });
    held([&] { outsideTable(n); });
    held([&] { openingEntries(n); });
    dataPack(n);
    eshopDownload(n);
    advanceFile(n);
    jobFile(n);
    ulbraTables(n);
    ordersAndRecords(n, payable);
}

/// A receipt of a general document, of its one row.
void OtherRoads::generalDocument(int n)
{
    say("saving generalDocument");
    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::obsah, subject(n, "general"));
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 100 * (n % 3 + 1))};
    entry.head.set(Uct5::kcs, entry.rows.front()[Uct5r::kcs]);
    saveMoney(m_company, generalDocuments(), entry.head, entry.rows);
}

/// A receipt of euros into the foreign-currency cash book.
void OtherRoads::foreignCash(int n)
{
    say("saving foreignCash");
    Record header = dated(Record(Poklad_z::table()), m_company.workingDate(), {field::datum, field::paidOn});
    header.set(field::pv, "P").set(field::druh, "VP").set(field::doklad, "1").set(field::ex, "OS");
    header.set(field::mena, "EUR").set(field::kurz, 25).set(field::castka, n % 3 + 1).set(field::kcs, 25 * (n % 3 + 1));
    header.set(Poklad_z::obsah, subject(n, "foreign cash"));
    Records rows;
    saveMoney(m_company, foreignCashBook(), header, rows);
}

/// An incoming payment in euros on a foreign-currency account.
void OtherRoads::foreignStatement(int n)
{
    say("saving foreignStatement");
    Record header = dated(Record(Banka_z::table()), m_company.workingDate(), {field::datum, field::paidOn});
    header.set(field::uct, "E").set(field::doklad, QString::number(n)).set(field::pv, "P").set(field::druh, "BP");
    header.set(field::ico, "25063677").set(field::mena, "EUR").set(field::kurz, 25).set(field::castka, 40);
    header.set(field::kcs, 1000);
    header.set(Banka_z::organ, subject(n, "foreign statement"));
    Records rows;
    saveMoney(m_company, foreignBankStatements(), header, rows);
}

/// An import of goods, whose duties are owed to the customs office and whose VAT the company declares itself.
void OtherRoads::customs(int n)
{
    say("saving customs");
    Record declaration = dated(Record(ZavJcd::table()), m_company.workingDate(),
                               {ZavJcd::datum, ZavJcd::dosla, ZavJcd::splatnost, ZavJcd::uskut, ZavJcd::uplat});
    declaration.set(ZavJcd::druh, "FP").set(ZavJcd::variabil, QString("26CZ%1").arg(n));
    declaration.set(ZavJcd::doklad, QString("JSD%1-%2").arg(m_mark).arg(n)).set(ZavJcd::icodod, "25063677");
    declaration.set(ZavJcd::icocel, "25063677").set(ZavJcd::nazcel, "Celní úřad Praha");
    declaration.set(ZavJcd::foruhr, "Převodem").set(ZavJcd::ex, "IM");
    declaration.set(ZavJcd::narok, "1").set(ZavJcd::predmet, subject(n, "customs"));
    declaration.set(ZavJcd::clo, 500).set(ZavJcd::spotrdan, 300).set(ZavJcd::zaklad22, 5000);
    declaration.set(ZavJcd::dan22, 1050).set(ZavJcd::kcs, 800);
    Records payments;
    writeDebtDocument({m_company, *payableRegisterOf(ZavJcd::table()), declaration, payments}, SavedBy::run());
    say(QString("document zav_jcd %1").arg(declaration.id()));
}

/// A recurring payable of three monthly instalments, with its calendar and its first instalment.
void OtherRoads::recurringCard(int n)
{
    say("saving recurringCard");
    Record card(Zav4::table());
    card.set(idColumn, m_company.oUniq.Nove_ID(Zav4::table()));
    card.set(Zav4::evidcis, QString("L%1-%2").arg(m_mark).arg(n)).set(Zav4::druh, "OP").set(Zav4::ex, "D1");
    card.set(Zav4::nazev, subject(n, "recurring")).set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem");
    card.set(Zav4::prvsplatka, m_company.workingDate()).set(Zav4::perioda, "měsíc").set(Zav4::pocsplatek, 3);
    card.set(Zav4::ico, "25063677").set(Zav4::variabil, m_mark + QString::number(n));
    card.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210);
    Records calendar = plannedInstalments(card, Zav4k::table(), 0, 3);
    Records instalments = {instalmentOf(calendar.front(), Zav4s::table())};
    Records payments;
    DebtDocument document{m_company, *payableRegisterOf(Zav4::table()), card, payments};
    document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
    writeDebtDocument(document, SavedBy::run());
    say(QString("document zav4 %1").arg(card.id()));
}

/// Moves the recurring payables on to their next instalment, as each period's payment orders begin.
void OtherRoads::renewRecurringCards()
{
    say("saving renewRecurringCards");
    requireNoneRefused(renewRecurringDocuments(m_company, *orderSourceOf("zav4_uhr"), showingUser(m_company.oMsg)));
}

Record OtherRoads::assetCard(int n)
{
    say("saving assetCard");
    Record card(Maj1::table());
    card.set(Maj1::invent, QString("M%1-%2").arg(m_mark).arg(n)).set(Maj1::nazev, subject(n, "asset"));
    card.set(Maj1::porizov, 1000);
    Records revaluations{Record(Maj1z::table()).set(Maj1z::kcs, 50)};
    Records depreciation{Record(Maj1r::table()).set(Maj1r::odpis, 100).set(Maj1r::uctodpis, 100)};
    writeAssetCard({m_company, card, revaluations, depreciation}, SavedBy::run());
    say(QString("document maj1 %1").arg(card.id()));
    return card;
}

/// A transfer package of the card under another inventory number, taken whole or not at all.
void OtherRoads::assetPackage(int n, const Record& card)
{
    const Transfer assets = transfers::fixedAssets();
    Package package = exportPackage(m_company, assets, Query(Maj1::table()).where(idColumn == card.id()));
    for (Record& copy : package[Maj1::table()])
        copy.set(Maj1::invent, QString("P%1-%2").arg(m_mark).arg(n));
    say("saving assetPackage");
    const ImportResult result = importPackage(m_company, assets, package, {});
    for (const Id id : result.added)
        say(QString("document maj1 %1").arg(id));
}

/// The final invoice of the round's advance invoice.
void OtherRoads::finalInvoice(int n, const Record& advance)
{
    say("saving finalInvoice");
    const InvoiceProfile& profile = issuedInvoiceProfile();
    Record header = newInvoice(m_company, profile, QString(), "FV", m_company.workingDate());
    header.set(Poh1::sklad, "1"); // the warehouse that a window proposes
    profile.setInvoicingType(header, TypFa::DleZalohove);
    Records rows, payments, sources, none;
    const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
    buildFromAdvances(document, {m_company.db.get(Poh3::table(), advance.id())}, AdvanceRoad::One);
    header.set(Poh1::predmet, subject(n, "final"));
    totalInvoice(document);
    Locks locks(m_company.db);
    writeInvoice(document, SavedBy::run(), {.locks = &locks});
    say(QString("invoice %1").arg(header.id()));
}

/// The invoice of a delivery note of this company that no invoice has taken, while one is left.
void OtherRoads::invoiceOfANote(int n)
{
    Database& db = m_company.db;
    const Ids free = db.ids(Query(Sklpoh::table()).where(notesToInvoice({{}, "CZK", {}})));
    if (free.empty())
        return;
    Locks locks(db);
    const Id picked = free[m_random() % free.size()];
    if (!locks.tryRecord(Sklpoh::table(), picked))
        return;
    say("saving invoiceOfANote");
    Record header = newInvoice(m_company, issuedInvoiceProfile(), {}, "FV", m_company.workingDate());
    header.set(Poh1::sklad, "1"); // the warehouse that a window proposes
    header.set(idColumn, m_company.oUniq.Nove_ID(Poh1::table())).set(Poh1::typfa, TypFa::DleDodacihoListu);
    Records rows, payments, sources, none;
    const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
    buildFromNotes(document, db, {db.get(Sklpoh::table(), picked)}, NoteRoad::One, false);
    header.set(Poh1::predmet, subject(n, "note"));
    totalInvoice(document);
    writeInvoice(document, SavedBy::run(), {.locks = &locks});
    say(QString("invoice %1").arg(header.id()));
}

/// A job of material and work, and its invoice, which marks it invoiced.
void OtherRoads::invoiceOfAJob(int n)
{
    Database& db = m_company.db;
    Record job(Zak1::table());
    job.set(Zak1::zakazka, QString("J%1-%2").arg(m_mark).arg(n)).set(Zak1::material22, 100).set(Zak1::vykony, 300);
    job.set(Zak1::druh, "ZAK").set(Zak1::datum, m_company.workingDate()).set(Zak1::popis, subject(n, "job"));
    job.set(Zak1::ico, "25063677");
    held([&] {
        say("saving job");
        Record saved = job;
        writeJob(m_company, saved, SavedBy::run());
        job = saved;
    });
    say(QString("document zak1 %1").arg(job.id()));
    held([&] {
        say("saving invoiceOfAJob");
        Locks locks(db);
        locks.record(Zak1::table(), job.id(), "zakázka");
        const JobAsBuilt built = readJobAsBuilt(m_company, job);
        Record header = newInvoice(m_company, issuedInvoiceProfile(), {}, "FV", m_company.workingDate());
        header.set(Poh1::sklad, "1"); // the warehouse that a window proposes
        header.set(Poh1::typfa, TypFa::DleZakazky);
        Records rows, payments, sources, none;
        const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
        buildFromJob(document, built.job);
        header.set(Poh1::predmet, subject(n, "job"));
        totalInvoice(document);
        writeInvoice(document, SavedBy::run(), {.locks = &locks, .job = &built});
        say(QString("invoice %1").arg(header.id()));
    });
}

/// A payment order of what the round's other payable owes, which marks it sent.
void OtherRoads::paymentOrder(const Record& payable)
{
    say("saving paymentOrder");
    for (const Id order :
         writePaymentOrders(m_company, *orderSourceOf("zav2_uhr"), {{payable.id(), payable[Zav2::kcs]}}, {}).orders)
        say(QString("document banprik %1").arg(order));
}

/// An other payable or receivable of no payments, written as its window writes it.
void OtherRoads::writeDebt(const Record& debt)
{
    const QString road = debt.table() == Zav2::table() ? "supplierRun" : "customerRun";
    Record saved = debt;
    held([&] {
        say("saving " + road);
        saved = debt;
        Records payments;
        writeDebtDocument({m_company, *payableRegisterOf(debt.table()), saved, payments}, SavedBy::run());
    });
    say(QString("document %1 %2").arg(debt.table().name()).arg(saved.id()));
}

/// An other payable with a symbol, and an expense that pays it but was saved without naming it, which the supplier run
/// pairs with all else that it finds unpaired. Killed in the run, each document that it reached is paired whole or not
/// at all.
void OtherRoads::supplierRun(int n)
{
    const Decimal amount = 100 * (n % 3 + 1);
    const QString symbol = m_mark + QString::number(n);
    Record payable =
        dated(Record(Zav2::table()), m_company.workingDate(), {field::datum, field::pripad, field::splatnost});
    payable.set(Zav2::druh, "OP").set(Zav2::foruhr, "Převodem").set(Zav2::predmet, subject(n, "matched"));
    payable.set(Zav2::ico, "25063677").set(Zav2::variabil, symbol).set(Zav2::kcs, amount);
    writeDebt(payable);

    PayingDocument entry = m_clerk.newPayment("V");
    entry.head.set(Uct5::obsah, subject(n, "matching")).set(Uct5::ico, "25063677").set(Uct5::kcs, amount);
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, amount).set(Uct5r::variabil, symbol)};
    held([&] {
        say("saving supplierRun");
        PayingDocument tried = entry;
        saveMoney(m_company, generalDocuments(), tried.head, tried.rows);
    });

    // A document that another workstation's run holds is left to the next run.
    say("saving supplierRun");
    runMatching(m_company, supplierMatching());
}

/// An other receivable with a symbol, and a receipt that pays it but was saved without naming it, which the customer
/// run pairs. Its symbol is the round's alone: the run pays only money that fits one document.
void OtherRoads::customerRun(int n)
{
    const Decimal amount = 100 * (n % 3 + 1);
    const QString symbol = QString("9%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
    Record receivable =
        dated(Record(Poh2::table()), m_company.workingDate(), {field::datum, field::pripad, field::splatnost});
    receivable.set(Poh2::druh, "OV").set(Poh2::foruhr, "Převodem").set(Poh2::predmet, subject(n, "received"));
    receivable.set(Poh2::ico, "25063677").set(Poh2::variabil, symbol).set(Poh2::kcs, amount);
    writeDebt(receivable);

    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::obsah, subject(n, "receipt")).set(Uct5::ico, "25063677").set(Uct5::kcs, amount);
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, amount).set(Uct5r::variabil, symbol)};
    held([&] {
        say("saving customerRun");
        PayingDocument tried = entry;
        saveMoney(m_company, generalDocuments(), tried.head, tried.rows);
    });

    say("saving customerRun");
    runMatching(m_company, customerMatching());
}

void OtherRoads::advanceByTheCustomerRun(int n, const Record& advance)
{
    say("saving advanceByTheCustomerRun");
    const Record stored = m_company.db.get(Poh3::table(), advance.id());
    const Decimal amount = stored[Poh3::kcs];
    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::obsah, subject(n, "advance")).set(Uct5::ico, stored[Poh3::icoodb]).set(Uct5::kcs, amount);
    entry.head.set(Uct5::variabil, stored[Poh3::variabil]);
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, amount).set(Uct5r::variabil, stored[Poh3::variabil])};
    // Its save pairs it by the symbol where it can, and so holds the customer for his credit.
    retriedWhileHeld(m_random, [&] {
        PayingDocument tried = entry;
        saveMoney(m_company, generalDocuments(), tried.head, tried.rows);
    });

    say("saving advanceByTheCustomerRun");
    runMatching(m_company, customerMatching());
}

/// The round's invoice as another company would send it: written as an ISDOC file into the watched folder, and
/// imported from there under a number of the series with every file that a killed process left.
void OtherRoads::xmlImport(int n)
{
    const QDir folder(m_company.sys_datapath1 + "/isdoc");
    folder.mkpath("archive");
    m_company.oFConfig.set(cVrkPoh1Imp, folder.path()).set(cVrkPoh1ImpZ, folder.filePath("archive"));
    const Record invoice = *m_company.db.first(Poh1::predmet == QString("%1/%2").arg(m_seed).arg(n));
    TradeDocument sent = *readIssuedInvoice(m_company, invoice);
    for (TradeDocument::Line& line : sent.lines) // the imported invoice takes its subject from them
        line.name = invoice[Poh1::predmet];
    writeFile(folder.filePath(QString("FA%1-%2.ISDOC").arg(m_seed).arg(n)), writeIsdoc(sent));
    // Each file that a killed process left is committed on its own before the run tells of any.
    held([&] {
        say(QString("saving xmlImport %1").arg(folder.entryList({"*.ISDOC"}, QDir::Files).size()));
        FolderImport dialogs(m_company, ImportFormat::Isdoc);
        for (const Id id : importInvoiceFiles(m_company, issuedInvoicesImport(), dialogs, QString()).added)
            say(QString("invoice %1").arg(id));
    });
}

/// A data pack of two invoices written into the folder that every process of the company watches for packs, and
/// imported from there, under numbers of the series, with the rest of every pack that a killed process left.
void OtherRoads::dataPack(int n)
{
    const QDir folder(m_company.sys_datapath1 + "/packs");
    folder.mkpath("archive");
    m_company.oFConfig.set(cVrkPoh1Imp, folder.path()).set(cVrkPoh1ImpZ, folder.filePath("archive"));
    QString items;
    for (const int item : {1, 2}) {
        const QString symbol = QString("5%1%2%3").arg(m_mark).arg(n, 4, 10, QChar('0')).arg(item);
        items += QString(R"(<dat:dataPackItem id="%1"><inv:invoice><inv:invoiceHeader>
<inv:invoiceType>issuedInvoice</inv:invoiceType><inv:number><typ:numberRequested>%1</typ:numberRequested></inv:number>
<inv:symVar>%1</inv:symVar><inv:date>%2</inv:date><inv:dateTax>%2</inv:dateTax><inv:dateDue>%2</inv:dateDue>
<inv:partnerIdentity><typ:address><typ:company>Alfa</typ:company><typ:ico>25063677</typ:ico></typ:address>
</inv:partnerIdentity><inv:paymentType><typ:paymentType>PŘEVODNÍ PŘÍKAZ</typ:paymentType></inv:paymentType>
</inv:invoiceHeader><inv:invoiceDetail><inv:invoiceItem><inv:text>%3</inv:text><inv:quantity>1</inv:quantity>
<inv:rateVAT>none</inv:rateVAT><inv:homeCurrency><typ:unitPrice>%4</typ:unitPrice></inv:homeCurrency>
</inv:invoiceItem></inv:invoiceDetail></inv:invoice></dat:dataPackItem>)")
                     .arg(symbol, m_company.workingDate().toIso(), subject(n, "pack"))
                     .arg(100 * item);
    }
    writeFile(folder.filePath(QString("BALIK%1-%2.XML").arg(m_seed).arg(n)), (R"(<?xml version="1.0" encoding="UTF-8"?>
<dat:dataPack xmlns:dat="urn:balik:data"
 xmlns:inv="urn:balik:invoice"
 xmlns:typ="urn:balik:type" id="1" application="e-shop" version="2.0">)" + items +
                                                                              "</dat:dataPack>")
                                                                                 .toUtf8());
    // The invoices of every pack there may be committed together, in a group, before the run tells of any.
    held([&] {
        say(QString("saving dataPack %1").arg(2 * folder.entryList({"*.XML"}, QDir::Files).size()));
        FolderImport dialogs(m_company, ImportFormat::DataPack);
        for (const Id id : importInvoiceFiles(m_company, issuedInvoicesImport(), dialogs, QString()).added)
            say(QString("invoice %1").arg(id));
    });
}

QString OtherRoads::filesFolder(const QString& road) const
{
    const QString folder = m_company.sys_datapath1 + QString("/%1-%2").arg(road).arg(m_seed);
    QDir().mkpath(folder);
    return folder;
}

/// A received order of cement, which raises the reserve of its card by what it asks for.
void OtherRoads::receivedOrder(int n)
{
    say("saving receivedOrder");
    Record order(Obj1::table());
    order.set(Obj1::doklad, QString("O%1-%2").arg(m_mark).arg(n)).set(Obj1::datum, m_company.workingDate());
    order.set(Obj1::sklad, "1");
    Records rows{Record(Obj1r::table()).set(Obj1r::material, "CEM").set(Obj1r::pocet, n % 3 + 1),
                 Record(Obj1r::table()).set(Obj1r::material, "CEM").set(Obj1r::pocet, 10)};
    writeReceivedOrder({m_company, order, rows}, SavedBy::run());
    say(QString("document obj1 %1").arg(order.id()));
}

/// A calculation of material and services, whose sums and total follow its rows.
void OtherRoads::calculation(int n)
{
    say("saving calculation");
    Record calculation(Zak2::table());
    calculation.set(Zak2::doklad, QString("K%1-%2").arg(m_mark).arg(n)).set(Zak2::popis, subject(n, "calculation"));
    calculation.set(Zak2::datum, m_company.workingDate()).set(Zak2::prirazkapr, 10);
    Records material{Record(Zak2m::table()).set(Zak2m::cena, 12.5_d).set(Zak2m::pocet, n % 3 + 1)};
    Records services{Record(Zak2v::table()).set(Zak2v::cena, 300).set(Zak2v::pocet, 2)};
    computeCalculation(calculation, material, services);
    writeCalculation({m_company, calculation, material, services}, SavedBy::run());
    say(QString("document zak2 %1").arg(calculation.id()));
}

/// A fulfilled order of what no card holds, which reserves nothing, saved and then deleted: a kill leaves it whole or
/// gone with its rows.
void OtherRoads::deletedOrder(int n)
{
    say("saving deletedOrder");
    Record order(Obj1::table());
    order.set(Obj1::doklad, QString("OS%1-%2").arg(m_mark).arg(n)).set(Obj1::datum, m_company.workingDate());
    order.set(Obj1::sklad, "1").set(Obj1::vykryto, true);
    Records rows{Record(Obj1r::table()).set(Obj1r::material, "ZRUSENO").set(Obj1r::pocet, 1)};
    writeReceivedOrder({m_company, order, rows}, SavedBy::run());
    say(QString("document obj1 %1").arg(order.id()));
    say(QString("deleting obj1 %1").arg(order.id()));
    deleteReceivedOrder(m_company, order.id(), SavedBy::run());
}

void OtherRoads::deletedCalculation(int n)
{
    say("saving deletedCalculation");
    Record calculation(Zak2::table());
    calculation.set(Zak2::doklad, QString("KS%1-%2").arg(m_mark).arg(n)).set(Zak2::popis, subject(n, "deleted"));
    calculation.set(Zak2::datum, m_company.workingDate());
    Records material{Record(Zak2m::table()).set(Zak2m::cena, 10).set(Zak2m::pocet, 1)};
    Records services;
    computeCalculation(calculation, material, services);
    writeCalculation({m_company, calculation, material, services}, SavedBy::run());
    say(QString("document zak2 %1").arg(calculation.id()));
    say(QString("deleting zak2 %1").arg(calculation.id()));
    deleteCalculation(m_company, calculation.id(), SavedBy::run());
}

/// A card of an asset disposed of, which its register deletes with its lines.
void OtherRoads::deletedAssetCard(int n)
{
    say("saving deletedAssetCard");
    Record card(Maj1::table());
    card.set(Maj1::invent, QString("S%1-%2").arg(m_mark).arg(n)).set(Maj1::nazev, subject(n, "disposed"));
    card.set(Maj1::porizov, 1000).set(Maj1::datvyr, m_company.workingDate());
    Records revaluations;
    Records depreciation{Record(Maj1r::table()).set(Maj1r::odpis, 100).set(Maj1r::uctodpis, 100)};
    writeAssetCard({m_company, card, revaluations, depreciation}, SavedBy::run());
    say(QString("document maj1 %1").arg(card.id()));
    say(QString("deleting maj1 %1").arg(card.id()));
    deleteAssetCard(m_company, card.id(), SavedBy::run());
}

void OtherRoads::taxAdvance(int n)
{
    say("saving taxAdvance");
    const Date today = m_company.workingDate();
    Record advance(Danzal::table());
    advance.set(Danzal::doklad, QString("DZ%1-%2").arg(m_mark).arg(n)).set(Danzal::pv, "P");
    advance.set(Danzal::druh, firstTaxAdvanceKind(m_company.db, "P")).set(Danzal::ico, "25063677");
    advance.set(Danzal::datum, today).set(Danzal::zaplaceno, today).set(Danzal::mena, "CZK").set(Danzal::kurz, 1);
    advance.set(advanceInHome.base[Slot::Basic], 1000);
    taxBase(m_company, advance, Slot::Basic);
    writeTaxAdvance(m_company, advance, {}, SavedBy::run());
    advance.set(advanceInHome.base[Slot::Basic], 500);
    taxBase(m_company, advance, Slot::Basic);
    writeTaxAdvance(m_company, advance, {}, SavedBy::run());
    if (n % 2 == 0)
        deleteTaxAdvance(m_company, advance.id(), SavedBy::run());
}

void OtherRoads::typedJournalDocument(int n)
{
    say("saving typedJournalDocument");
    const Date today = m_company.workingDate();
    JournalDocument document{Record(Uct2::table())
                                 .set(Uct2::doklad, QString("UD%1-%2").arg(m_mark).arg(n))
                                 .set(Uct2::datum, today)
                                 .set(Uct2::datpripad, today)
                                 .set(Uct2::obdobi, "03")
                                 .set(Uct2::obsah, subject(n, "typed"))
                                 .set(Uct2::kcs, 150)};
    for (const Decimal& amount : {Decimal(100), Decimal(50)})
        document.lines.push_back(
            Record(Uct2r::table()).set(Uct2r::md, "311000").set(Uct2r::d, "602000").set(Uct2r::kcs, amount));
    // The journal holds every posting besides, so its documents are judged whole (brokenTypedJournalDocuments) and
    // not counted among those told of.
    writeJournalDocument(m_company, document, SavedBy::run());
}

/// A purchase in cash on which the company owes the VAT, and the self-assessment of it, which the cash document then
/// names.
void OtherRoads::selfAssessment(int n)
{
    Record header = m_clerk.newMoneyHeader(cashBook(), "PV", "V").set(Poklad::dph, true).set(Poklad::narok, "0");
    header.set(Poklad::dic, "DE123456789").set(Poklad::obsah, subject(n, "assessed"));
    header.set(Poklad::zaklad22, 100).set(Poklad::zaklad22c, 100).set(Poklad::kcs, 100).set(Poklad::castka, 100);
    Id cash;
    held([&] {
        say("saving selfAssessment");
        Record saved = header;
        Records rows;
        saveMoney(m_company, cashBook(), saved, rows);
        cash = saved.id();
    });

    held([&] {
        say("saving selfAssessment");
        const Record stored = m_company.db.get(Poklad::table(), cash);
        const QString number =
            writeSelfAssessment(m_company, cash, proposedSelfAssessment(m_company, stored), preferredAnswers());
        say(QString("document dph_odna %1").arg(m_company.db.first(Dph_odna::doklad == number)->id()));
    });
}

/// An invoice of screws that its save leaves for the user to issue, then their issue from stock on a note of its own.
void OtherRoads::storedIssue(int n)
{
    const Record card = *m_company.db.first(Sklkarta::oznaceni == QString("SROUB"));
    Record invoice = m_clerk.newInvoice("25063677").set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1");
    invoice.set(Poh1::predmet, subject(n, "issued"));
    Record row = Clerk::invoiceRow(10 * (n % 3 + 1)).set(Poh1r::typ, TypKarty::Zbozi).set(Poh1r::material, "SROUB");
    row.set(Poh1r::sklad, "1").set(Poh1r::idkarta, card.id()).set(Poh1r::pocet, n % 3 + 1).set(Poh1r::cena, 10);
    Id saved;
    held([&] {
        say("saving storedIssue");
        Record tried = invoice;
        m_clerk.saveInvoice(tried, {row});
        saved = tried.id();
    });
    say(QString("invoice %1").arg(saved));

    held([&] {
        say("saving storedIssue");
        Locks locks(m_company.db);
        writeStoredIssue(m_company, issuedInvoiceProfile(), saved, locks, showingUser(m_company.oMsg));
    });
}

/// An older foreign invoice of euros, as the predecessor left it, a receipt of foreign cash of its symbol, and the
/// older customers' run, which pays the invoice by the receipt unless another workstation's run has.
void OtherRoads::olderForeignRun(int n)
{
    const QString symbol = QString("8%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
    m_company.db.insert(Record(Poh1_z::table())
                            .set(Poh1_z::doklad, "Z" + symbol)
                            .set(Poh1_z::variabil, symbol)
                            .set(Poh1_z::mena, "EUR")
                            .set(Poh1_z::kurz, 25)
                            .set(Poh1_z::castka, n % 3 + 1)
                            .set(Poh1_z::kcs, 25 * (n % 3 + 1)));
    Record header = dated(Record(Poklad_z::table()), m_company.workingDate(), {field::datum, field::paidOn});
    header.set(field::pv, "P").set(field::druh, "VP").set(field::doklad, "1").set(field::ex, "OS");
    header.set(field::mena, "EUR").set(field::kurz, 25).set(field::castka, n % 3 + 1).set(field::kcs, 25 * (n % 3 + 1));
    header.set(Poklad_z::obsah, subject(n, "older")).set(Poklad_z::variabil, symbol);
    held([&] {
        say("saving olderForeignRun");
        Record tried = header;
        Records rows;
        saveMoney(m_company, foreignCashBook(), tried, rows);
    });

    say("saving olderForeignRun");
    runOlderForeignMatching(m_company, olderForeignCustomers());
}

/// A statement file of the company's account with one receipt, imported and posted as a receipt of its kind.
void OtherRoads::statementFile(int n)
{
    say("saving statementFile");
    const auto ddmmyy = [](Date day) { return day.toQDate().toString("ddMMyy"); };
    const QString number = QString::number(m_seed % 50 * 20 + n % 20).rightJustified(3, '0');
    const QString hellers = QString::number(10000 * (n % 3 + 1));
    const QString day = ddmmyy(m_company.workingDate());
    const QString nil = QString(14, '0') + "+";
    const QString header = "0740000002501129872" + QString(20, ' ') + ddmmyy(m_company.workingDate() - 1) + nil +
                           hellers.rightJustified(14, '0') + "+" + nil + hellers.rightJustified(14, '0') + "+" +
                           number + day + QString(14, ' ');
    const QString item = "0750000002501129872" + QString(29, '0') + hellers.rightJustified(12, '0') + "2" +
                         QString(30, '0') + day + subject(n, "statement").left(20).leftJustified(20) + "00203" + day;
    const GpcStatement statement = readGpc((header + "\n" + item + "\n").toLatin1()).at(0);
    StatementImport import = prepareImport(m_company, statement);
    for (ImportedEntry& entry : import.entries)
        chooseKind(m_company, entry, "BP");
    saveImport(m_company, import, showingUser(m_company.oMsg));
    for (const ImportedEntry& entry : import.entries)
        say(QString("document banka %1").arg(entry.header().id()));
}

/// A general document of another program's table file, imported and posted.
void OtherRoads::generalImport(int n)
{
    const QString path = filesFolder("general") + QString("/%1.dbf").arg(n);
    Record source(Uct5::table());
    source.set(Uct5::doklad, QString("G%1-%2").arg(m_mark).arg(n)).set(Uct5::druh, "ODP");
    source.set(Uct5::datum, m_company.workingDate()).set(Uct5::obsah, subject(n, "general import"));
    writeTableFile(path, Uct5::table(), {source.set(Uct5::kcs, 100 * (n % 3 + 1))}, m_company.workingDate());
    held([&] {
        say("saving generalImport");
        requireNoneRefused(importGeneralDocuments(m_company, path).summary);
    });
    for (const Record& document : m_company.db.select(Uct5::obsah == subject(n, "general import")))
        say(QString("document uct5 %1").arg(document.id()));
}

/// A supplier's advance invoice in an ISDOC file, imported into the received advance invoices under a number of the
/// kind's series.
void OtherRoads::receivedAdvanceImport(int n)
{
    const QString symbol = QString("7%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
    const Decimal base = 100 * (n % 3 + 1);
    const QByteArray file =
        QString(R"(<Invoice xmlns="http://isdoc.cz/namespace/2013" version="6.0.1">
<DocumentType>4</DocumentType><ID>ZF-%1</ID><IssueDate>%2</IssueDate><Note>%3</Note>
<AccountingSupplierParty><Party><PartyIdentification><ID>25063677</ID></PartyIdentification>
<PartyName><Name>Alfa</Name></PartyName></Party></AccountingSupplierParty>
<TaxTotal><TaxSubTotal><TaxableAmount>%4</TaxableAmount><TaxAmount>0</TaxAmount>
<TaxCategory><Percent>0</Percent></TaxCategory></TaxSubTotal></TaxTotal>
<LegalMonetaryTotal><PayableAmount>%4</PayableAmount></LegalMonetaryTotal>
<PaymentMeans><Payment><PaymentMeansCode>42</PaymentMeansCode><Details><PaymentDueDate>%2</PaymentDueDate>
<VariableSymbol>%1</VariableSymbol></Details></Payment></PaymentMeans>
</Invoice>)")
            .arg(symbol, m_company.workingDate().toIso(), subject(n, "advance import"), base.toString())
            .toUtf8();
    const ReceivedDocument read = readIsdocFile(file, IsdocSchemas(QString()), receivedAdvanceFields());
    say("saving receivedAdvanceImport");
    const ImportedDocument imported = importReceivedAdvance(m_company, read, {.cDruh = "FZP"});
    requireNoneRefused(imported.refused, imported.refused.join('\n'));
    for (const Id id : imported.added)
        say(QString("document zav3 %1").arg(id));
}

/// A batch of another system's issued invoices in a folder: one invoice of one row, appended under a number of the
/// series.
void OtherRoads::outsideTable(int n)
{
    const QDir folder(filesFolder(QString("outside%1").arg(n)));
    const auto text = [](const QString& name, int width) {
        return DbfField{.name = name, .type = Type::Text, .width = width};
    };
    const auto number = [](const QString& name) {
        return DbfField{.name = name, .type = Type::Number, .width = 12, .scale = 2};
    };
    const auto day = [](const QString& name) { return DbfField{.name = name, .type = Type::Date, .width = 8}; };
    const QString symbol = QString("6%1%2").arg(m_mark).arg(n, 4, 10, QChar('0'));
    const Decimal base = 100 * (n % 3 + 1);
    DbfWriter header({text("doklad", 10), text("druh", 3), text("icoodb", 10), text("nazodb", 120),
                      text("variabil", 10), text("predmet", 50), number("kcs"), number("zaklad0"), day("vystavena"),
                      day("splatnost"), day("uskut")});
    const Date today = m_company.workingDate();
    header.append({Value(symbol), Value(QString("FV")), Value(QString("25063677")), Value(QString("Alfa")),
                   Value(symbol), Value(subject(n, "outside")), Value(base), Value(base), Value(today), Value(today),
                   Value(today)});
    header.save(folder.filePath("POH1.DBF"), today);
    say("saving outsideTable");
    const OutsideImport imported = importKotanBatch(m_company, folder.path());
    requireNoneRefused(imported.summary);
    for (const Id id : imported.added)
        say(QString("invoice %1").arg(id));
}

/// The opening entries of a new year: one general document of the round and its journal document, loaded from the
/// four files that the closing leaves.
void OtherRoads::openingEntries(int n)
{
    const QString folder = filesFolder(QString("opening%1").arg(n));
    const Decimal amount = 100 * (n % 3 + 1);
    const QString number = QString("OT%1-%2").arg(m_mark).arg(n);
    Record header(Uct5::table());
    header.set(idColumn, Id(1)).set(Uct5::doklad, number).set(Uct5::druh, "X").set(Uct5::pv, "N");
    header.set(Uct5::kcs, amount).set(Uct5::id_denik, Id(1)).set(Uct5::obsah, subject(n, "opening"));
    Record row(Uct5r::table());
    row.set(idColumn, Id(1)).set(Uct5r::id_hlava, Id(1)).set(Uct5r::md, "221000").set(Uct5r::d, "701000");
    row.set(Uct5r::kcs, amount).set(Uct5r::zaklad0, amount);
    const Record journal = Record(Uct2::table()).set(idColumn, Id(1)).set(Uct2::doklad, number).set(Uct2::kcs, amount);
    Record line(Uct2r::table());
    line.set(idColumn, Id(1)).set(Uct2r::id_hlava, Id(1)).set(Uct2r::md, "221000").set(Uct2r::d, "701000");
    const Date today = m_company.workingDate();
    writeTableFile(folder + "/Uct5Ote.DBF", Uct5::table(), {header}, today);
    writeTableFile(folder + "/Uct5ROte.DBF", Uct5r::table(), {row}, today);
    writeTableFile(folder + "/Uct2Ote.DBF", Uct2::table(), {journal}, today);
    writeTableFile(folder + "/Uct2rOte.DBF", Uct2r::table(), {line.set(Uct2r::kcs, amount)}, today);
    say("saving openingEntries");
    loadOpeningEntries(m_company, {folder, Date(today.year(), 1, 1), 1});
    for (const Record& document : m_company.db.select(Uct5::doklad == number))
        say(QString("document uct5 %1").arg(document.id()));
}

} // namespace kolt
