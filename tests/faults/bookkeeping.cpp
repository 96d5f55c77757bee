#include "bookkeeping.h"

#include "books/fields.h"
#include "books/invariants.h"
#include "books/invoice/profile.h"
#include "books/jobs/preliminary.h"
#include "books/posting/posting.h"
#include "program.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "schema/received_orders.h"
#include "schema/set_offs.h"
#include "schema/stock.h"
#include "schema/system.h"

#include <QCoreApplication>

namespace kolt {

namespace {

/// The breaches of a series of numbers such as "P2600001": each prefix must count up by one, with no repeat.
QStringList gapsAndRepeats(QStringList numbers, const QString& what)
{
    numbers.sort();
    QStringList breaches;
    for (qsizetype i = 1; i < numbers.size(); ++i) {
        const QString& before = numbers[i - 1];
        const QString& number = numbers[i];
        const qsizetype digits = number.size() - QString(number).remove(QRegularExpression("^[^0-9]*")).size();
        if (before.left(digits) != number.left(digits))
            continue; // another series
        if (number.mid(digits).toLongLong() != before.mid(digits).toLongLong() + 1)
            breaches << QString("%1 %2 follows %3").arg(what, number, before);
    }
    return breaches;
}

QStringList numbersOf(Database& db, const Table& table)
{
    QStringList numbers;
    db.forEach(Query(table), [&](const Record& record) { numbers << record[field::doklad]; });
    return numbers;
}

/// The tables of the documents that kolt-bookkeeper saves beside its invoices, whose numbers run in a series.
const std::vector<const Table*> otherDocuments{&Poh3::table(), &Zav3::table(), &Poh2::table(), &Zav2::table()};

/// The tables of the documents that it saves on its other roads, beside those of its payments.
const std::vector<const Table*> otherRoads{&Uct5::table(), &Poklad_z::table(), &Banka_z::table(), &ZavJcd::table(),
                                           &Zav4::table(), &Maj1::table(),     &Banprik::table(), &Zak1::table(),
                                           &Obj1::table(), &Zak2::table(),     &Dph_odna::table()};

/// The tables of its payments.
const std::vector<const Table*> paymentDocuments{&Poklad::table(), &Banka::table(), &Zapoc1::table()};

/// The documents of posted registers that it saves, each of which it posts.
const std::vector<const Table*> postedDocuments{
    &Poh1::table(), &Poh2::table(),     &Zav2::table(),    &Poklad::table(), &Banka::table(), &Zapoc1::table(),
    &Uct5::table(), &Poklad_z::table(), &Banka_z::table(), &ZavJcd::table(), &Sklpoh::table()};

/// The documents that lack their posting: no journal document, or one without lines. A save that committed its
/// document before its posting, and was killed between, leaves one.
QStringList unpostedDocuments(Company& company)
{
    QStringList breaches;
    for (const Table* documents : postedDocuments)
        company.db.forEach(Query(*documents), [&](const Record& document) {
            if (!document[field::kcs].isZero() && journalLinesOf(company, document).empty())
                breaches << QString("%1 %2 is not posted").arg(documents->name(), document[field::doklad]);
        });
    return breaches;
}

/// A document of kolt-bookkeeper says in its subject which of its rounds it is of, and so how many rows or hundreds
/// it has: an invoice or an issued advance invoice has rows of one to three hundreds and their VAT, a debt one sum.
QStringList brokenDocuments(Database& db, const Table& documents, const Table* rowTable)
{
    std::map<Id, int> rowsOf;
    if (rowTable)
        db.forEach(Query(*rowTable), [&](const Record& row) { ++rowsOf[row[field::id_hlava]]; });
    QStringList breaches;
    for (const Record& document : db.select(documents)) {
        // An invoice of another road, of advance invoices, notes or jobs, has the rows of what it bills.
        if (!document[field::predmet].section('/', 2).isEmpty())
            continue;
        const int rows = document[field::predmet].section('/', 1).toInt() % 3 + 1;
        const Decimal total = rowTable ? Decimal(121) * rows * (rows + 1) / 2 : Decimal(100) * rows;
        if ((rowTable && rowsOf[document.id()] != rows) || document[field::kcs] != total)
            breaches << QString("%1 %2 is not whole").arg(documents.name(), document[field::doklad]);
    }
    return breaches;
}

/// The list of imported files agrees with the invoices and issued advance invoices: each record of a file names a
/// document of its register that is there and that no other record of the same content and place in it names, and
/// each document of a file has its record, so that its file, or an invoice of a pack, is neither lost nor imported
/// again.
QStringList disagreeingImports(Database& db)
{
    QStringList breaches;
    std::set<std::pair<QString, Id>> recorded;
    std::set<std::tuple<QString, QString, qint64>> contents;
    for (const Record& file : db.select(Impsoub::table())) {
        recorded.insert({file[Impsoub::tabulka], file[Impsoub::id_hlava]});
        const Table* documents = db.findTable(file[Impsoub::tabulka]);
        if (!documents || !db.find(*documents, file[Impsoub::id_hlava]))
            breaches << QString("the imported file %1 names a document that is not there").arg(file[Impsoub::soubor]);
        if (!contents.insert({file[Impsoub::tabulka], file[Impsoub::otisk], file[Impsoub::poradi]}).second)
            breaches << QString("the file %1 has been imported twice").arg(file[Impsoub::soubor]);
    }
    for (const Table* documents : {&Poh1::table(), &Poh3::table()})
        db.forEach(Query(*documents), [&](const Record& document) {
            if (document[field::poznamka].contains("Načteno ze souboru") &&
                !recorded.contains({documents->name(), document.id()}))
                breaches << QString("%1 %2 has no record of its file").arg(documents->name(), document[field::doklad]);
        });
    return breaches;
}

/// A tax advance's posting goes with it: none is left of a deleted one.
QStringList postingsLeftBehind(Database& db)
{
    QStringList breaches;
    std::set<QString> advances;
    for (const Values& advance : db.rows(Query(Danzal::table()), {Danzal::doklad}))
        advances.insert(advance[0].text());
    for (const Record& head : db.select(Query(Uct2::table()).where(Uct2::zdroj == QString("Daňové zálohy"))))
        if (!advances.contains(head[Uct2::doklad]))
            breaches << QString("the posting of the deleted tax advance %1 is left behind").arg(head[Uct2::doklad]);
    return breaches;
}

/// A typed journal document is whole: its lines make its amount.
QStringList brokenTypedJournalDocuments(Database& db)
{
    QStringList breaches;
    for (const Record& head : db.select(Query(Uct2::table()).where(startsWith(Uct2::doklad, "UD"))))
        if (sum(db.rowsOf(Uct2r::table(), head.id()), Uct2r::kcs) != head[Uct2::kcs])
            breaches << QString("the typed journal document %1 is not whole").arg(head[Uct2::doklad]);
    return breaches;
}

/// A deleted order, calculation or asset card is gone with all its rows.
QStringList rowsWithoutTheirHeader(Database& db)
{
    QStringList breaches;
    for (const Table* rows : {&Obj1r::table(), &Zak2m::table(), &Zak2v::table(), &Maj1r::table(), &Maj1z::table()}) {
        const ColumnInfo& link = *rows->parentLink();
        const Ids headers = db.ids(Query(link.shape.parent()));
        for (const Record& row : db.select(Query(*rows).where(!oneOfIds(link.column, headers))))
            breaches << QString("%1 %2 has no header").arg(rows->name()).arg(row.id());
    }
    return breaches;
}

/// The reserve of the cement's card is what the stored received orders ask of it: each order raised it whole, or not
/// at all.
QStringList unreservedOrders(Database& db)
{
    const Decimal asked = db.sum(Obj1r::pocet, Query(Obj1r::material == QString("CEM")));
    const Decimal reserved = db.sum(Skl1::rezerva, Query(Skl1::material == QString("CEM")));
    if (asked == reserved)
        return {};
    return {QString("the cement's reserve is %1, the orders ask %2").arg(reserved.toString(), asked.toString())};
}

/// Each calculation's sums and total are those of its stored rows.
QStringList brokenCalculations(Database& db)
{
    QStringList breaches;
    for (const Record& calculation : db.select(Zak2::table())) {
        Record summed = calculation;
        sumCalculation(summed, db.rowsOf(Zak2m::table(), calculation.id()),
                       db.rowsOf(Zak2v::table(), calculation.id()));
        if (summed != calculation)
            breaches << QString("calculation %1 is not whole").arg(calculation[Zak2::doklad]);
    }
    return breaches;
}

/// Each self-assessment is named by its cash document and posted, and each cash document that names one has it.
QStringList halfAssessed(Company& company)
{
    Database& db = company.db;
    QStringList breaches;
    for (const Record& assessment : db.select(Dph_odna::table())) {
        if (!db.exists(Poklad::dph_odna == assessment[Dph_odna::doklad]))
            breaches << QString("no cash document names the self-assessment %1").arg(assessment[Dph_odna::doklad]);
        if (journalLinesOf(company, assessment).empty())
            breaches << QString("the self-assessment %1 is not posted").arg(assessment[Dph_odna::doklad]);
    }
    for (const Record& cash : db.select(Query(Poklad::dph_odna != QString())))
        if (!db.exists(Dph_odna::doklad == cash[Poklad::dph_odna]))
            breaches << QString("cash document %1 names a self-assessment that is not there").arg(cash[Poklad::doklad]);
    return breaches;
}

/// Each issue note of an invoice is named by the invoice and its rows, and the screws' card holds what the notes
/// have not issued of its first stock.
QStringList halfIssued(Database& db)
{
    QStringList breaches;
    for (const Record& note : db.select(Query(Sklpoh::zdroj == QString("F")))) {
        const QString number = note[Sklpoh::doklad];
        if (!db.exists(Poh1::dodlist == number) || !db.exists(Poh1r::vydejka == number))
            breaches << QString("no invoice names the issue note %1").arg(number);
        if (db.rowsOf(Sklpohr::table(), note.id()).empty())
            breaches << QString("the issue note %1 has no rows").arg(number);
    }
    for (const Record& invoice : db.select(Query(Poh1::dodlist != QString())))
        if (!db.exists(Sklpoh::doklad == invoice[Poh1::dodlist]))
            breaches << QString("invoice %1 names an issue note that is not there").arg(invoice[Poh1::doklad]);
    // A company of invoices and payments alone has no screws.
    const std::optional<Record> card = db.first(Sklkarta::oznaceni == QString("SROUB"));
    if (!card)
        return breaches;
    const Decimal issued = db.sum(Sklpohr::pocetpj, Query(Sklpohr::idkarta == card->id()));
    if ((*card)[Sklkarta::stavpj] + issued != screwsInStock)
        breaches << QString("the screws' card holds %1 after %2 issued")
                        .arg((*card)[Sklkarta::stavpj].toString(), issued.toString());
    return breaches;
}

/// The older foreign invoices have been paid what their payments say, each by a receipt marked paired with it.
QStringList unpairedOlderPayments(Database& db)
{
    QStringList breaches;
    for (const Record& invoice : db.select(Poh1_z::table())) {
        const Records payments = db.select(Query(Poh1p_z::id_hlava == invoice.id()));
        if (sum(payments, Poh1p_z::zaplkcs) != invoice[Poh1_z::zaplkcs])
            breaches << QString("the older invoice %1 is not paid what its payments say").arg(invoice[Poh1_z::doklad]);
        for (const Record& payment : payments)
            if (!db.exists(Poklad_z::doklad == payment[Poh1p_z::zapldoklad] &&
                           Poklad_z::spardoklad == invoice[Poh1_z::doklad] && Filter(Poklad_z::sparovano)))
                breaches << QString("the older invoice %1 is paid by %2, which is not paired with it")
                                .arg(invoice[Poh1_z::doklad], payment[Poh1p_z::zapldoklad]);
    }
    for (const Record& cash : db.select(Query(Filter(Poklad_z::sparovano) && Poklad_z::sparevid == QString("FAK"))))
        if (!db.exists(Poh1p_z::zapldoklad == cash[Poklad_z::doklad]))
            breaches << QString("receipt %1 is marked paired, and pays nothing").arg(cash[Poklad_z::doklad]);
    return breaches;
}

QStringList lostPayments(Database& db, const std::vector<const Bookkeeping*>& processes, int unsaid)
{
    std::map<Id, Decimal> said;
    std::map<Id, Decimal> corrected; // were the corrections in hand to have gone through
    for (const Bookkeeping* process : processes) {
        for (const auto& [invoice, amount] : process->paid)
            said[invoice] += amount;
        if (process->correcting)
            corrected[process->correcting->first] += process->correcting->second;
    }
    QStringList breaches;
    int unsaidPayments = 0;
    for (const Record& invoice : db.select(Poh1::table())) {
        const Decimal stored = invoice[Poh1::zaplkcs];
        if (corrected.contains(invoice.id()) && stored == said[invoice.id()] + corrected[invoice.id()])
            continue;
        if (stored < said[invoice.id()])
            breaches << QString("invoice %1 has lost a payment: %2 paid, %3 stored")
                            .arg(invoice[Poh1::doklad], said[invoice.id()].toString(), stored.toString());
        unsaidPayments += stored != said[invoice.id()];
    }
    if (unsaidPayments > unsaid)
        breaches << QString("%1 invoices have been paid more than was said").arg(unsaidPayments);
    return breaches;
}

} // namespace

Bookkeeping::Bookkeeping(const TestCompany& books, unsigned seed, int count, const TestCompany* notesOf, Roads roads)
{
    QStringList arguments = QStringList{books.scratch.folder(), QString::number(seed), QString::number(count)} +
                            locationArguments(books.scratch.location());
    if (notesOf)
        arguments << "notes" << notesOf->scratch.folder() << locationArguments(notesOf->scratch.location());
    if (roads == AllRoads)
        arguments << "all";
    if (roads == AdvancesByMatching)
        arguments << "advances";
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QCoreApplication::applicationDirPath() + "/kolt-bookkeeper", arguments);
}

Bookkeeping::~Bookkeeping()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool Bookkeeping::ready()
{
    while (!m_unread.contains("ready\n") && m_process.waitForReadyRead(30'000))
        m_unread += m_process.readAllStandardOutput();
    return m_unread.contains("ready\n");
}

void Bookkeeping::go()
{
    m_process.write("go\n");
    m_process.waitForBytesWritten();
}

void Bookkeeping::waitForSaves(int count)
{
    waitUntil([&] { return saves >= count; });
}

void Bookkeeping::waitUntil(const std::function<bool()>& reached)
{
    read(reached);
    while (!reached() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(1000);
        read(reached);
    }
}

void Bookkeeping::kill()
{
    m_process.kill(); // SIGKILL: no handler runs, nothing is flushed
    m_process.waitForFinished();
    read();
}

bool Bookkeeping::finished(int milliseconds)
{
    const bool ended = m_process.waitForFinished(milliseconds);
    read();
    return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

void Bookkeeping::read(const std::function<bool()>& reached)
{
    m_unread += m_process.readAllStandardOutput();
    errors += QString::fromUtf8(m_process.readAllStandardError());
    qsizetype end = 0;
    for (qsizetype next = m_unread.indexOf('\n'); next >= 0 && !(reached && reached());
         next = m_unread.indexOf('\n', end)) {
        const QString line = QString::fromUtf8(m_unread.mid(end, next - end));
        end = next + 1;
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(' ');
        saving = words[0] == "saving" || words[0] == "correcting";
        if (words[0] == "round") {
            round = words.value(1).toInt();
            savesBefore[round] = saves;
        } else if (words[0] == "saving") {
            ++saves;
            road = words.value(1);
            ++begun[road];
            together = std::max(words.value(2).toInt(), 1);
        } else if (words[0] == "correcting") {
            // A road of its own, though it begins no new document.
            ++saves;
            road = "correctPayment";
            ++begun[road];
            together = 1;
            correcting = {words.value(1).toLongLong(), Decimal::parse(words.value(2)).value_or(Decimal())};
        } else if (words[0] == "corrected") {
            paid[correcting->first] += correcting->second;
            correcting.reset();
            ++corrections;
        } else if (words[0] == "invoice") {
            invoices.push_back(words.value(1).toLongLong());
        } else if (words[0] == "document") {
            documents[words.value(1)].push_back(words.value(2).toLongLong());
        } else if (words[0] == "deleting") {
            // From here it may be gone, or whole where the kill came first. A cash document or a statement entry
            // that paid an invoice was told by its payment.
            const QString table = words.value(1);
            const bool paying =
                std::ranges::any_of(paymentDocuments, [&](const Table* each) { return each->name() == table; });
            if (std::erase(documents[table], words.value(2).toLongLong()) == 0 && paying)
                --payments;
            if (words.size() > 3)
                deletedNumbers[words[1]].emplace_back(words[2].toLongLong(), words[3]);
        } else if (words[0] == "paid") {
            paid[words.value(1).toLongLong()] += Decimal::parse(words.value(2)).value_or(Decimal());
            ++payments;
        } else if (words[0] == "refused") {
            ++refusals;
        } else if (words[0] == "message") {
            messages << line.mid(8);
        }
    }
    m_unread.remove(0, end);
}

int unsaidDocuments(Company& company, const std::vector<const Bookkeeping*>& processes)
{
    Database& db = company.db;
    int said = 0;
    for (const Bookkeeping* process : processes) {
        said += static_cast<int>(process->invoices.size()) + process->payments;
        for (const auto& [table, ids] : process->documents)
            said += static_cast<int>(ids.size());
    }
    int found = db.count(Poh1::table());
    for (const auto* tables : {&otherDocuments, &otherRoads, &paymentDocuments})
        for (const Table* documents : *tables)
            found += db.count(*documents);
    return found - said;
}

Record customerCard(const Company& company)
{
    return Record(Cisico::table())
        .set(Cisico::ico, "25063677")
        .set(Cisico::nazev, "Alfa")
        .set(Cisico::kredityc, 1'000'000)
        .set(Cisico::kredityp, 1'000'000)
        .set(Cisico::datumprep, company.workingDate());
}

QStringList breachesAfter(Company& company, const std::vector<const Bookkeeping*>& processes, int unsaid)
{
    Database& db = company.db;
    QStringList breaches = violatedInvariants(company) + unpostedDocuments(company);
    for (const Bookkeeping* process : processes) {
        for (const Id invoice : process->invoices)
            if (!db.find(Poh1::table(), invoice))
                breaches << QString("the stored invoice %1 is lost").arg(invoice);
        for (const auto& [table, ids] : process->documents)
            for (const Id id : ids)
                if (!db.find(*db.findTable(table), id))
                    breaches << QString("the stored %1 %2 is lost").arg(table).arg(id);
    }
    if (const int found = unsaidDocuments(company, processes); found < 0)
        breaches << QString("%1 stored documents are lost").arg(-found);
    else if (found > unsaid)
        breaches << QString("%1 documents are there that no process has told of").arg(found);
    breaches << brokenDocuments(db, Poh1::table(), &Poh1r::table())
             << brokenDocuments(db, Poh3::table(), &Poh3r::table());
    for (const Table* debts : {&Zav3::table(), &Poh2::table(), &Zav2::table()})
        breaches << brokenDocuments(db, *debts, nullptr);
    breaches << lostPayments(db, processes, unsaid) << disagreeingImports(db);
    breaches << rowsWithoutTheirHeader(db) << brokenTypedJournalDocuments(db) << postingsLeftBehind(db);
    breaches << eshopTimePassingUntaken(company) << archivedWithoutTheirDocuments(company)
             << outsideDocumentsBroughtTwice(db);
    breaches << halfTakenPackages(db);
    breaches << postingsOfDeletedMoneyDocuments(company) << rowsOfDeletedMoneyDocumentsAndJobs(db);
    breaches << unreservedOrders(db) << brokenCalculations(db) << halfAssessed(company) << halfIssued(db)
             << unpairedOlderPayments(db);
    breaches << leftOfDeletedDocuments(company);
    breaches << halfSentOrders(company, processes) << brokenCalendars(db) << brokenGenericRecords(db);
    breaches << gapsAndRepeats(seriesNumbers(db, Poh1::table(), processes), "invoice");
    for (const Table* documents : otherDocuments)
        breaches << gapsAndRepeats(seriesNumbers(db, *documents, processes), documents->name());
    breaches << gapsAndRepeats(numbersOf(db, Poklad::table()), "cash document");
    breaches << gapsAndRepeats(seriesNumbers(db, Zak1::table(), processes, Zak1::zakazka), "job");
    return breaches;
}

QStringList notesBreachesAfter(Company& company, Company& theirs, const std::vector<const Bookkeeping*>& processes)
{
    Database& db = company.db;
    QStringList breaches = violatedInvariants(company) + violatedInvariants(theirs);
    std::map<QString, QString> invoiceOf; // note number: the number of the invoice that bills it
    const Column<QString> named = *issuedInvoiceProfile().writeBack.issueNote;
    for (const Record& invoice : db.select(Poh1::table()))
        for (const Record& source : db.rowsOf(Poh1z::table(), invoice.id())) {
            const QString note = source[named].trimmed();
            if (invoiceOf.contains(note))
                breaches << QString("note %1 is billed by %2 and %3").arg(note, invoiceOf[note], invoice[Poh1::doklad]);
            invoiceOf[note] = invoice[Poh1::doklad];
        }
    for (const Record& note : theirs.db.select(Sklpoh::table())) {
        const QString number = note[Sklpoh::doklad].trimmed();
        const QString billed = invoiceOf.contains(number) ? invoiceOf[number] : QString();
        if (note[Sklpoh::vyfaktur] && note[Sklpoh::cisfak] != billed)
            breaches << QString("note %1 is marked invoiced by %2, which does not bill it")
                            .arg(number, note[Sklpoh::cisfak]);
        else if (!note[Sklpoh::vyfaktur] && !billed.isEmpty())
            breaches << QString("note %1 is billed by %2 but not marked").arg(number, billed);
        else if (note[Sklpoh::fakturovat] && !note[Sklpoh::vyfaktur])
            breaches << QString("note %1 is left reserved").arg(number);
    }
    for (const Bookkeeping* process : processes)
        for (const Id invoice : process->invoices)
            if (!db.find(Poh1::table(), invoice))
                breaches << QString("the stored invoice %1 is lost").arg(invoice);
    if (const int left = db.count(Poh1dl::table()))
        breaches << QString("%1 records of saves are left").arg(left);
    return breaches;
}

} // namespace kolt
