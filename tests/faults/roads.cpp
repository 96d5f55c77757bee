#include "roads.h"

#include "bookkeeper.h"
#include "books/assets/asset_card.h"
#include "books/debt/document.h"
#include "books/debt/instalments.h"
#include "books/exchange/import_run.h"
#include "books/exchange/isdoc.h"
#include "books/exchange/stored_document.h"
#include "books/invoice/from_advances.h"
#include "books/invoice/from_job.h"
#include "books/invoice/from_notes.h"
#include "books/invoice/new_invoice.h"
#include "books/jobs/job_calculation.h"
#include "books/money/rows.h"
#include "books/payments/matching_runs.h"
#include "books/payments/payment_orders.h"
#include "books/transfer/export.h"
#include "books/transfer/import.h"
#include "books/transfer/registers.h"
#include "company/keys/exchange.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/jobs.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "schema/stock.h"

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
    writeMoneyDocument(document);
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
    explicit FolderImport(Company& company) : m_company(company) {}

    std::optional<ImportFormat> Xml_form(int) override { return ImportFormat::Isdoc; }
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
};

InvoiceDocument invoiceOf(Company& company, Record& header, Records& rows, Records& payments, Records& sources,
                          Records& none)
{
    return {company, issuedInvoiceProfile(), header, rows, payments, sources, none, none};
}

} // namespace

void retriedWhileHeld(std::mt19937& random, const std::function<void()>& action)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        try {
            return action();
        } catch (const Refusal&) {
            say("refused");
            QThread::msleep(random() % 5);
        }
    }
    throw Error("Platbu se nepodařilo uložit: faktury právě mění jiné stanice.");
}

OtherRoads::OtherRoads(Company& company, Clerk& clerk, std::mt19937& random, unsigned seed)
    : m_company(company), m_clerk(clerk), m_random(random), m_seed(seed)
{}

QString OtherRoads::subject(int n, const char* road) const
{
    return QString("%1/%2/%3").arg(m_seed).arg(n).arg(road);
}

void OtherRoads::travel(int n, const Record& payable, const Record& advance)
{
    generalDocument(n);
    foreignCash(n);
    foreignStatement(n);
    customs(n);
    recurringCard(n);
    assetPackage(n, assetCard(n));
    finalInvoice(n, advance);
    invoiceOfANote(n);
    invoiceOfAJob(n);
    paymentOrder(payable);
    xmlImport(n);
    supplierRun(n);
    customerRun(n);
    if (n % 3 == 0)
        renewRecurringCards();
}

/// A receipt of a general document, of its one row.
void OtherRoads::generalDocument(int n)
{
    say("saving");
    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::obsah, subject(n, "general"));
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 100 * (n % 3 + 1))};
    entry.head.set(Uct5::kcs, entry.rows.front()[Uct5r::kcs]);
    saveMoney(m_company, generalDocuments(), entry.head, entry.rows);
}

/// A receipt of euros into the foreign-currency cash book.
void OtherRoads::foreignCash(int n)
{
    say("saving");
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
    say("saving");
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
    say("saving");
    Record declaration = dated(Record(ZavJcd::table()), m_company.workingDate(),
                               {ZavJcd::datum, ZavJcd::dosla, ZavJcd::splatnost, ZavJcd::uskut, ZavJcd::uplat});
    declaration.set(ZavJcd::druh, "FP").set(ZavJcd::variabil, QString("26CZ%1").arg(n));
    declaration.set(ZavJcd::nazcel, "Celní úřad Praha").set(ZavJcd::foruhr, "Převodem").set(ZavJcd::ex, "IM");
    declaration.set(ZavJcd::narok, "1").set(ZavJcd::predmet, subject(n, "customs"));
    declaration.set(ZavJcd::clo, 500).set(ZavJcd::spotrdan, 300).set(ZavJcd::zaklad22, 5000);
    declaration.set(ZavJcd::dan22, 1050).set(ZavJcd::kcs, 800);
    Records payments;
    writeDebtDocument({m_company, *payableRegisterOf(ZavJcd::table()), declaration, payments});
    say(QString("document zav_jcd %1").arg(declaration.id()));
}

/// A recurring payable of three monthly instalments, with its calendar and its first instalment.
void OtherRoads::recurringCard(int n)
{
    say("saving");
    Record card(Zav4::table());
    card.set(idColumn, m_company.oUniq.Nove_ID(Zav4::table()));
    card.set(Zav4::evidcis, QString("L%1-%2").arg(m_seed).arg(n)).set(Zav4::druh, "OP").set(Zav4::ex, "D1");
    card.set(Zav4::nazev, subject(n, "recurring")).set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem");
    card.set(Zav4::prvsplatka, m_company.workingDate()).set(Zav4::perioda, "měsíc").set(Zav4::pocsplatek, 3);
    card.set(Zav4::splatka22, 1000).set(Zav4::dan22, 210);
    Records calendar = plannedInstalments(card, Zav4k::table(), 0, 3);
    Records instalments = {instalmentOf(calendar.front(), Zav4s::table())};
    Records payments;
    DebtDocument document{m_company, *payableRegisterOf(Zav4::table()), card, payments};
    document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
    writeDebtDocument(document);
    say(QString("document zav4 %1").arg(card.id()));
}

/// Moves the recurring payables on to their next instalment, as each period's payment orders begin.
void OtherRoads::renewRecurringCards()
{
    say("saving");
    renewRecurringDocuments(m_company, *orderSourceOf("zav4_uhr"), showingUser(m_company.oMsg));
}

Record OtherRoads::assetCard(int n)
{
    say("saving");
    Record card(Maj1::table());
    card.set(Maj1::invent, QString("M%1-%2").arg(m_seed).arg(n)).set(Maj1::nazev, subject(n, "asset"));
    card.set(Maj1::porizov, 1000);
    Records revaluations{Record(Maj1z::table()).set(Maj1z::kcs, 50)};
    Records depreciation{Record(Maj1r::table()).set(Maj1r::odpis, 100).set(Maj1r::uctodpis, 100)};
    writeAssetCard({m_company.db, card, revaluations, depreciation});
    say(QString("document maj1 %1").arg(card.id()));
    return card;
}

/// A transfer package of the card under another inventory number, taken whole or not at all.
void OtherRoads::assetPackage(int n, const Record& card)
{
    const Transfer assets = transfers::fixedAssets();
    Package package = exportPackage(m_company, assets, Query(Maj1::table()).where(idColumn == card.id()));
    for (Record& copy : package[Maj1::table()])
        copy.set(Maj1::invent, QString("P%1-%2").arg(m_seed).arg(n));
    say("saving");
    const ImportResult result = importPackage(m_company, assets, package, {});
    for (const Id id : result.added)
        say(QString("document maj1 %1").arg(id));
}

/// The final invoice of the round's advance invoice.
void OtherRoads::finalInvoice(int n, const Record& advance)
{
    say("saving");
    const InvoiceProfile& profile = issuedInvoiceProfile();
    Record header = newInvoice(m_company, profile, QString(), "FV", m_company.workingDate());
    profile.setInvoicingType(header, TypFa::DleZalohove);
    Records rows, payments, sources, none;
    const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
    buildFromAdvances(document, {m_company.db.get(Poh3::table(), advance.id())}, AdvanceRoad::One);
    header.set(Poh1::predmet, subject(n, "final"));
    totalInvoice(document);
    Locks locks(m_company.db);
    writeInvoice(document, {.locks = &locks});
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
    say("saving");
    Record header = newInvoice(m_company, issuedInvoiceProfile(), {}, "FV", m_company.workingDate());
    header.set(idColumn, m_company.oUniq.Nove_ID(Poh1::table())).set(Poh1::typfa, TypFa::DleDodacihoListu);
    Records rows, payments, sources, none;
    const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
    buildFromNotes(document, db, {db.get(Sklpoh::table(), picked)}, NoteRoad::One, false);
    header.set(Poh1::predmet, subject(n, "note"));
    totalInvoice(document);
    writeInvoice(document, {.locks = &locks});
    say(QString("invoice %1").arg(header.id()));
}

/// A job of material and work, and its invoice, which marks it invoiced.
void OtherRoads::invoiceOfAJob(int n)
{
    Database& db = m_company.db;
    Record job(Zak1::table());
    job.set(Zak1::zakazka, QString("J%1-%2").arg(m_seed).arg(n)).set(Zak1::material22, 100).set(Zak1::vykony, 300);
    recomputeJob(job);
    db.insert(job);
    say("saving");
    Locks locks(db);
    locks.record(Zak1::table(), job.id(), "zakázka");
    const JobAsBuilt built = readJobAsBuilt(m_company, job);
    Record header = newInvoice(m_company, issuedInvoiceProfile(), {}, "FV", m_company.workingDate());
    header.set(Poh1::typfa, TypFa::DleZakazky);
    Records rows, payments, sources, none;
    const InvoiceDocument document = invoiceOf(m_company, header, rows, payments, sources, none);
    buildFromJob(document, built.job);
    header.set(Poh1::predmet, subject(n, "job"));
    totalInvoice(document);
    writeInvoice(document,
                 {.locks = &locks, .written = [&](const Record& saved) { writeJobInvoiced(db, saved, built); }});
    say(QString("invoice %1").arg(header.id()));
}

/// A payment order of what the round's other payable owes, which marks it sent.
void OtherRoads::paymentOrder(const Record& payable)
{
    say("saving");
    for (const Id order :
         writePaymentOrders(m_company, *orderSourceOf("zav2_uhr"), {{payable.id(), payable[Zav2::kcs]}}, {}).orders)
        say(QString("document banprik %1").arg(order));
}

/// An other payable with a symbol, and an expense that pays it but was saved without naming it, which the supplier run
/// pairs with all else that it finds unpaired. Killed in the run, each document that it reached is paired whole or not
/// at all.
void OtherRoads::supplierRun(int n)
{
    say("saving");
    const Decimal amount = 100 * (n % 3 + 1);
    const QString symbol = QString("%1%2").arg(m_seed).arg(n);
    Record payable =
        dated(Record(Zav2::table()), m_company.workingDate(), {field::datum, field::pripad, field::splatnost});
    payable.set(Zav2::druh, "OP").set(Zav2::foruhr, "Převodem").set(Zav2::predmet, subject(n, "matched"));
    payable.set(Zav2::ico, "25063677").set(Zav2::variabil, symbol).set(Zav2::kcs, amount);
    Records payments;
    writeDebtDocument({m_company, *payableRegisterOf(Zav2::table()), payable, payments});
    say(QString("document zav2 %1").arg(payable.id()));

    say("saving");
    PayingDocument entry = m_clerk.newPayment("V");
    entry.head.set(Uct5::obsah, subject(n, "matching")).set(Uct5::ico, "25063677").set(Uct5::kcs, amount);
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, amount).set(Uct5r::variabil, symbol)};
    saveMoney(m_company, generalDocuments(), entry.head, entry.rows);

    say("saving");
    runMatching(m_company, supplierMatching());
}

/// An other receivable with a symbol, and a receipt that pays it but was saved without naming it, which the customer
/// run pairs. Its symbol is the round's alone: the run pays only money that fits one document.
void OtherRoads::customerRun(int n)
{
    say("saving");
    const Decimal amount = 100 * (n % 3 + 1);
    const QString symbol = QString("9%1%2").arg(m_seed, 4, 10, QChar('0')).arg(n, 4, 10, QChar('0'));
    Record receivable =
        dated(Record(Poh2::table()), m_company.workingDate(), {field::datum, field::pripad, field::splatnost});
    receivable.set(Poh2::druh, "OV").set(Poh2::predmet, subject(n, "received"));
    receivable.set(Poh2::ico, "25063677").set(Poh2::variabil, symbol).set(Poh2::kcs, amount);
    Records payments;
    writeDebtDocument({m_company, *payableRegisterOf(Poh2::table()), receivable, payments});
    say(QString("document poh2 %1").arg(receivable.id()));

    say("saving");
    PayingDocument entry = m_clerk.newPayment();
    entry.head.set(Uct5::obsah, subject(n, "receipt")).set(Uct5::ico, "25063677").set(Uct5::kcs, amount);
    entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, amount).set(Uct5r::variabil, symbol)};
    saveMoney(m_company, generalDocuments(), entry.head, entry.rows);

    say("saving");
    runMatching(m_company, customerMatching());
}

void OtherRoads::advanceByTheCustomerRun(int n, const Record& advance)
{
    say("saving");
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

    say("saving");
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
    say("saving");
    FolderImport dialogs(m_company);
    for (const Id id : importInvoiceFiles(m_company, issuedInvoicesImport(), dialogs, QString()).added)
        say(QString("invoice %1").arg(id));
}

} // namespace kolt
