#include "books/exchange/outside_tables.h"

#include "base/error.h"
#include "base/reading.h"
#include "books/document/document_records.h"
#include "books/exchange/imported_files.h"
#include "books/exchange/outside_invoice.h"
#include "books/exchange/read_widths.h"
#include "books/invoice/new_invoice.h"
#include "books/numbering/numbering.h"
#include "books/transfer/folder.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/exchange.h"
#include "platform/dbf/reader.h"
#include "platform/files.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/database.h"
#include "store/locks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace kolt {
namespace {

const QString importTitle = "Import faktur";

/// The value of a field of a record that the table may lack.
Value valueOf(const DbfReader& file, const Values& record, const QString& name)
{
    const std::optional<int> position = file.position(name);
    return position ? record[*position] : Value();
}

/// A value of any kind as its text; a number or a date is a text in the other system's tables too.
QString textOf(const DbfReader& file, const Values& record, const QString& name)
{
    return valueOf(file, record, name).toPlain().trimmed();
}

/// Where a refused value of a table stands: the other system's tables name no record that a person would find.
ReadPlace placeOf(const QString& field)
{
    return {"Záznam tabulky", field};
}

/// The text of a field for a column of the register: one longer than the column refuses its invoice, never cut.
template <class T>
QString textFor(const DbfReader& file, const Values& record, const QString& name, const Column<T>& column)
{
    return readText(textOf(file, record, name), widthOf(column), placeOf(name));
}

/// A number of a field of numbers, or one that a field of texts gives, read as every outside file's number is.
Decimal numberOf(const DbfReader& file, const Values& record, const QString& name)
{
    const Value value = valueOf(file, record, name);
    if (value.type() == Type::Number || value.type() == Type::Integer)
        return value.number();
    return readNumber(value.toPlain(), placeOf(name), Decimal());
}

/// A year of two digits that the other system kept as the last century's.
Date withCentury(Date date, int thisYear)
{
    return !date.isEmpty() && date.year() < thisYear - 50 ? Date(date.year() + 100, date.month(), date.day()) : date;
}

/// The fields of a header that come from the file as they are; the number, the links and the paid amounts are the
/// register's own.
Columns copiedColumns(const DbfReader& file)
{
    static const QStringList own{"id", "doklad", "dodlist", "id_denik", "zaplkcs", "zaplcastka", "stara", "archiv"};
    Columns columns;
    for (const ColumnInfo& info : Poh1::table().columns())
        if (file.position(info.name) && !own.contains(info.name))
            columns.push_back(info.column);
    return columns;
}

/// The card of a row's code: in the warehouse where the invoice names one.
std::optional<Record> cardOf(Company& company, const QString& warehouse, const QString& code)
{
    if (code.isEmpty())
        return std::nullopt;
    return warehouse.isEmpty() ? company.db.first(Sklkarta::oznaceni == code)
                               : company.db.first(Sklkarta::sklad == warehouse && Sklkarta::oznaceni == code);
}

bool isIssuedKind(Company& company, const QString& kind)
{
    return company.db.exists(Cisdokl::druh == kind && Cisdokl::skupina == "FV");
}

/// Appends each invoice of a table in a transaction of its own; a refused one is listed by its number in the table,
/// with the reason.
class OutsideRun {
public:
    OutsideRun(Company& company, qint64 total, const BatchWatch& watch)
        : m_company(company), m_batch(company.db, {Poh1::doklad}, total, watch)
    {}

    /// `takesAddress`: a customer whom the register has takes the address of the invoice's customer card, as the
    /// table gives it. A document of a recorded `item` is claimed, and passed over where the register holds what an
    /// earlier run took of the item; the invoice is recorded with its item. False once the run is cancelled.
    bool append(const QString& document, const std::function<OutsideInvoice()>& make, bool takesAddress = false,
                const std::optional<FileRecord>& item = std::nullopt, qsizetype place = 0)
    {
        std::optional<Id> added;
        Locks claim(m_company.db);
        const auto prepare = [&] {
            if (!item)
                return true;
            if (!claim.tryName(Poh1::table(), item->item))
                throw Refusal("Doklad právě načítá jiná pracovní stanice; podruhé se nenačte.");
            return !itemTakenBefore(m_company.db, Poh1::table(), item->item);
        };
        // The label only names the document in the summary; the invoice itself refuses a number that does not fit.
        const bool goesOn =
            m_batch.save(Record(Poh1::table()).setCut(Poh1::doklad, document), prepare, [&](const Notices& notices) {
                OutsideInvoice invoice = make();
                const QString number = invoice.header[Poh1::doklad];
                const std::optional<Record> customer = invoice.customer;
                added = appendOutsideInvoice(m_company, issuedInvoiceProfile(), std::move(invoice), notices);
                if (!added)
                    throw Refusal(QString("Faktura číslo %1 už v evidenci je.").arg(number));
                if (takesAddress && customer)
                    takeAddress(*customer);
                if (item) {
                    recordImport(m_company, Poh1::table(), item->name, item->fingerprint, *added, place, item->item);
                    requireRecordedFile(m_company, Poh1::table(), *added, *item);
                }
            });
        if (added && m_company.db.find(Poh1::table(), *added))
            m_added.push_back(*added);
        return goesOn;
    }

    void finish(OutsideImport& result)
    {
        result.added = m_added;
        result.summary = m_batch.summary();
    }

private:
    void takeAddress(const Record& customer)
    {
        std::optional<Record> partner = m_company.db.first(Cisico::ico == customer[Cisico::ico]);
        if (partner && partner->differs(customer, {Cisico::ulice, Cisico::psc, Cisico::misto}))
            m_company.db.update(partner->copy(customer, {Cisico::ulice, Cisico::psc, Cisico::misto}));
    }

    Company& m_company;
    Batch m_batch;
    Ids m_added;
};

/// The error list of a batch: kinds that issued invoices do not have, and invoices that the register holds already.
QStringList kotanFaults(Company& company, const DbfReader& file)
{
    QStringList kinds;
    QStringList duplicates;
    for (int number = 1; number <= file.recordCount(); ++number) {
        if (file.isDeleted(number))
            continue;
        const Values record = file.record(number);
        const QString document = textOf(file, record, "doklad");
        const QString kind = textOf(file, record, "druh");
        if (!isIssuedKind(company, kind))
            kinds << document + " DD: " + kind + " není v číselníku";
        const QString ico = textOf(file, record, "icoodb");
        const QString symbol = textOf(file, record, "variabil");
        if (company.db.exists(Poh1::icoodb == ico && Poh1::variabil == symbol))
            duplicates << QString("%1 DUP: duplicita IČ %2 VS %3").arg(document, ico, symbol);
    }
    duplicates.sort();
    QStringList lines = kinds;
    if (!kinds.isEmpty() && !duplicates.isEmpty())
        lines << QString();
    return lines << duplicates;
}

} // namespace

OutsideImport importKotanBatch(Company& company, const QString& folder, const BatchWatch& watch,
                               const ImportAction& action)
{
    OutsideImport result;
    const std::optional<QString> headerPath = findFile(folder, "POH1.DBF");
    if (!headerPath)
        return result;
    result.found = true;
    const auto tell = [&](const QString& text) {
        if (action)
            action(text);
    };
    const DbfReader headerFile(*headerPath);
    tell("Probíhají kontroly...");
    if (const QStringList faults = kotanFaults(company, headerFile); !faults.isEmpty())
        throw Refusal("Chyby při načtení:\n\n" + faults.join('\n') + "\n\nDávka vydaných faktur nebyla přihrána.",
                      importTitle);

    const Records headers = readTableFile(*headerPath, Poh1::table());
    const std::optional<QString> rowPath = findFile(folder, "faktur.dbf");
    const std::optional<DbfReader> rowFile = rowPath ? std::optional(DbfReader(*rowPath)) : std::nullopt;
    const Records rows = rowPath ? readTableFile(*rowPath, Poh1r::table()) : Records();
    const bool addsCustomers =
        headerFile.position("censkup") && headerFile.fields()[*headerFile.position("censkup")].type == Type::Text;
    const Columns copied = copiedColumns(headerFile);
    const int thisYear = company.now().date().year();

    tell("Probíhá načítání...");
    OutsideRun run(company, std::ssize(headers), watch);
    int header = 0;
    for (int number = 1; number <= headerFile.recordCount(); ++number) {
        if (headerFile.isDeleted(number))
            continue;
        const Values values = headerFile.record(number);
        const Record& read = headers[header++];
        const QString document = textOf(headerFile, values, "doklad");
        const auto make = [&] {
            // What the file leaves out is what a new invoice of the kind begins with.
            Record invoice =
                newInvoice(company, issuedInvoiceProfile(), read[Poh1::icoodb], read[Poh1::druh],
                           read[Poh1::vystavena].isEmpty() ? company.workingDate() : read[Poh1::vystavena]);
            for (const AnyColumn& column : copied)
                if (!read.value(column).isEmpty())
                    invoice.setValue(column, read.value(column));
            invoice.set(Poh1::mena, company[UcetniMena]).set(Poh1::kurz, 1);
            // A day that the batch leaves empty stays so: the invoice's check names what it requires, and no day is
            // made up. A batch without the field begins with the new invoice's own.
            for (const auto& day : {Poh1::vystavena, Poh1::splatnost, Poh1::uskut})
                if (headerFile.position(day.name()))
                    invoice.set(day, read[day]);
            for (const auto& day : {Poh1::vystavena, Poh1::splatnost, Poh1::uskut})
                invoice.set(day, withCentury(invoice[day], thisYear));
            invoice.set(Poh1::pripad, invoice[Poh1::uskut]);
            if (invoice[Poh1::datum].isEmpty())
                invoice.set(Poh1::datum, company.workingDate());
            invoice.set(Poh1::zaplaceno, !textOf(headerFile, values, "zaplaceno").isEmpty());
            // The basic rate is named after its rate of those days.
            SlotAmounts bases = inHomeCurrency.base.read(invoice);
            SlotAmounts taxes = inHomeCurrency.tax.read(invoice);
            bases[Slot::Basic] = numberOf(headerFile, values, "zaklad23");
            taxes[Slot::Basic] = numberOf(headerFile, values, "dan23");
            for (const BreakdownFields* in : {&inHomeCurrency, &inDocumentCurrency}) {
                in->base.write(invoice, bases);
                in->remainingBase.write(invoice, bases);
                in->tax.write(invoice, taxes);
            }
            invoice.set(Poh1::doklad, AppKody::DejDoklad(company, invoice, Numbering::Final));

            Records own;
            // The rows read skip those marked as deleted, as the walk over the file does.
            qsizetype next = 0;
            for (int rowNumber = 1; rowFile && rowNumber <= rowFile->recordCount(); ++rowNumber) {
                if (rowFile->isDeleted(rowNumber))
                    continue;
                const Record& readRow = rows[next++];
                const Values rowValues = rowFile->record(rowNumber);
                if (textOf(*rowFile, rowValues, "doklad") != document)
                    continue;
                Record row = readRow;
                row.set(Poh1r::pc, int(own.size()) + 1);
                row.set(Poh1r::sklad, invoice[Poh1::sklad]).set(Poh1r::stredisko, invoice[Poh1::stred]);
                row.set(Poh1r::typ, TypKarty::Text);
                if (const auto card = cardOf(company, invoice[Poh1::sklad], row[Poh1r::material]))
                    row.set(Poh1r::idkarta, card->id())
                        .set(Poh1r::typ, (*card)[Sklkarta::typ])
                        .set(Poh1r::cenapj0, (*card)[Sklkarta::cenapj0]);
                if (row[Poh1r::pocet].isZero())
                    row.set(Poh1r::pocet, 1);
                row.set(Poh1r::cenapjs, row[Poh1r::cena]).set(Poh1r::cenarad, row[Poh1r::kcs]);
                row.set(Poh1r::kcrad, row[Poh1r::kcs]).set(Poh1r::kcraduct, row[Poh1r::kcs]);
                row.set(Poh1r::censkup, invoice[Poh1::censkup]);
                row.set(Poh1r::dan, AppKody::dph2str(numberOf(*rowFile, rowValues, "dan")));
                own.push_back(std::move(row));
            }
            // Without rows its breakdown is the header's, as on an invoice whose breakdown is typed by hand.
            invoice.set(Poh1::typfa, own.empty() ? TypFa::BezRadku : TypFa::Textova);
            std::optional<Record> customer;
            if (addsCustomers && !read[Poh1::icoodb].isEmpty())
                customer =
                    Record(Cisico::table())
                        .set(Cisico::ico, read[Poh1::icoodb])
                        .set(Cisico::nazev, readText(read[Poh1::nazodb], widthOf(Cisico::nazev), placeOf("nazodb")))
                        .set(Cisico::censkup, read[Poh1::censkup]);
            return OutsideInvoice{.header = invoice, .rows = own, .customer = customer};
        };
        if (!run.append(document, make))
            break;
    }
    run.finish(result);
    result.accepted = result.total = std::ssize(headers);
    return result;
}

namespace {

/// The table, read from its file as its records are asked for. A header of the variant with a memo file is read as
/// the usual variant, since the rows keep no memo: the user's file is never written.
DbfReader ulbraTable(const QString& path)
{
    const QString cannotOpen = "Dodanou tabulku se nepodařilo otevřít. Je buď poškozená anebo v neznámém formátu!";
    requireSizeAtMost(path, usualSizeLimit);
    QByteArray head = openFile(path)->read(32);
    try {
        return DbfReader::withHead(path, head);
    } catch (const Error&) {
        if (head.size() < 32 || static_cast<unsigned char>(head[0]) != 0x8b)
            throw Refusal(cannotOpen, importTitle);
    }
    head[0] = 0x30;
    head[28] = 0;
    head[29] = char(0x64);
    head[30] = head[31] = 0;
    try {
        return DbfReader::withHead(path, head);
    } catch (const Error&) {
        throw Refusal(cannotOpen, importTitle);
    }
}

/// The document kinds and prefixes of the other system's issued invoices.
bool isIssuedDocument(const QString& kind, const QString& prefix)
{
    static const QList<int> prefixes{20, 29, 30, 38, 39, 50, 56, 57, 58, 59, 60, 68, 69};
    bool isNumber = false;
    const int code = prefix.trimmed().mid(2, 2).toInt(&isNumber);
    return QStringList{"W", "K", "B", "F"}.contains(kind.trimmed()) && isNumber && prefixes.contains(code);
}

/// The document's number, or where the register holds it, its start followed by a counter; a number longer than the
/// register's is refused.
QString freeNumber(Company& company, const QString& base)
{
    const int width = widthOf(Poh1::doklad);
    QString number = readText(base, width, placeOf("dokl_pfx a dokl_cis"));
    for (int counter = 1; company.db.exists(Poh1::doklad == number); ++counter) {
        const QString digits = QString::number(counter);
        number = base.left(width - digits.size()) + digits;
    }
    return number;
}

/// A document of the table that the register takes: the numbers of its records, in the order of the table.
struct UlbraDocument {
    std::vector<int> records;
};

/// The documents of issued invoices, in the order in which the table first names them; `total` counts all of them.
/// Only the numbers of their records are kept, so that a table of any size is read a record at a time.
std::vector<UlbraDocument> documentsOf(const DbfReader& table, qsizetype& total)
{
    std::vector<UlbraDocument> documents;
    // By prefix and number: the place of a document that is taken, or -1 for one that is left out.
    QHash<QString, qsizetype> places;
    for (int number = 1; number <= table.recordCount(); ++number) {
        if (table.isDeleted(number))
            continue;
        const Values record = table.record(number);
        const QString prefix = textOf(table, record, "dokl_pfx");
        const QString key = prefix + "\t" + textOf(table, record, "dokl_cis");
        auto place = places.find(key);
        if (place == places.end()) {
            // A document is taken or left out by its first record.
            const bool taken = isIssuedDocument(textOf(table, record, "dokl_druh"), prefix);
            place = places.insert(key, taken ? std::ssize(documents) : -1);
            if (taken)
                documents.emplace_back();
        }
        if (*place >= 0)
            documents[static_cast<std::size_t>(*place)].records.push_back(number);
    }
    total = places.size();
    return documents;
}

/// The fingerprint of a document's item: of the values of its records, in their order.
QString itemOf(const DbfReader& table, const UlbraDocument& document)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const int number : document.records) {
        for (const Value& value : table.record(number))
            hash.addData((value.toPlain() + '\x1f').toUtf8());
        hash.addData("\x1e");
    }
    return QString::fromLatin1(hash.result().toHex().left(32));
}

/// The day of a text field, "02.03.2026 10:15", read as every outside file's day is.
Date dayOf(const DbfReader& file, const Values& record, const QString& name)
{
    return readDate(textOf(file, record, name).section(' ', 0, 0), placeOf(name), DateForm::Czech);
}

} // namespace

OutsideImport importUlbraTable(Company& company, const QString& path, const QString& kind, bool keepsNumbers,
                               const BatchWatch& watch)
{
    OutsideImport result;
    // Claimed before it is read: another workstation that is importing the table takes it whole.
    Locks claim(company.db);
    if (!claim.tryName(Poh1::table(), QFileInfo(path).absoluteFilePath()))
        throw Refusal("Tabulku " + QFileInfo(path).fileName() +
                          " právě načítá jiná pracovní stanice. Spusťte import znovu, až skončí.",
                      importTitle);
    const DbfReader table = ulbraTable(path);
    if (!table.position("zak_druh"))
        return result;
    result.found = true;
    const std::vector<UlbraDocument> documents = documentsOf(table, result.total);
    result.accepted = std::ssize(documents);

    const std::optional<Record> kindCard = company.db.first(Cisdokl::druh == kind);
    // Only the documents taken are the run's: one left out is no document that it failed to reach.
    OutsideRun run(company, std::ssize(documents), watch);
    // A run that was cut off leaves the table as it is; the next passes over the documents that it took, whatever
    // table they come in again.
    const QString fingerprint = fingerprintOfFile(path);
    for (qsizetype place = 0; place < std::ssize(documents); ++place) {
        const UlbraDocument& each = documents[static_cast<std::size_t>(place)];
        const Values first = table.record(each.records.front());
        const QString prefix = textOf(table, first, "dokl_pfx");
        const QString document = prefix + textOf(table, first, "dokl_cis");
        const auto make = [&] {
            const QString ico = textFor(table, first, "zakzn_ico", Poh1::icoodb);
            const Date issued = dayOf(table, first, "dokl_dat");
            Record invoice = newInvoice(company, issuedInvoiceProfile(), ico, kind, issued);
            // Recorded with its item in the list of imported files.
            invoice.set(Poh1::typfa, TypFa::Textova).set(Poh1::zesouboru, true);
            if (!kindCard)
                invoice.set(Poh1::ex, "D1");
            invoice.set(Poh1::variabil, textFor(table, first, "dokl_cis", Poh1::variabil));
            invoice.set(Poh1::datum, issued).set(Poh1::vystavena, issued);
            const Date supplied = dayOf(table, first, "duzp_dat");
            invoice.set(Poh1::uskut, supplied).set(Poh1::pripad, supplied);
            invoice.set(Poh1::splatnost, dayOf(table, first, "splat_dat"));
            invoice.set(Poh1::foruhr, company[cVrkZakForUhr].trimmed());
            const QString name = textFor(table, first, "zakzn_jmen", Poh1::nazodb);
            invoice.set(Poh1::nazodb, name).set(Poh1::prijemce, name).set(Poh1::icoodb, ico);
            invoice.set(Poh1::prijemce2, textFor(table, first, "zakzn_ulic", Poh1::prijemce2));
            const QString town = textOf(table, first, "zakzn_psc") + " " + textOf(table, first, "zakzn_obec");
            invoice.set(Poh1::prijemce3, readText(town, widthOf(Poh1::prijemce3), placeOf("zakzn_psc a zakzn_obec")));
            invoice.set(Poh1::doklad, keepsNumbers ? freeNumber(company, document)
                                                   : AppKody::DejDoklad(company, invoice, Numbering::Final));
            invoice.set(Poh1::ecdd, invoice[Poh1::doklad]);
            Records rows;
            for (const int number : each.records) {
                const Values record = table.record(number);
                Record row(Poh1r::table());
                row.set(Poh1r::pc, int(rows.size()) + 1).set(Poh1r::typ, TypKarty::Text);
                const QString code = textFor(table, record, "rozliseni", Poh1r::material);
                const std::optional<Record> card = cardOf(company, QString(), code);
                row.set(Poh1r::material, code).set(Poh1r::nazev, card ? (*card)[Sklkarta::nazev] : code);
                Decimal quantity = numberOf(table, record, "poc_sklad");
                row.set(Poh1r::pocet, quantity.isZero() ? Decimal(1) : quantity);
                row.set(Poh1r::dan, AppKody::dph2str(numberOf(table, record, "dph_szb")));
                const Decimal amount = numberOf(table, record, "zaklad_1") + numberOf(table, record, "zaklad_2") +
                                       numberOf(table, record, "zaklad_0");
                row.set(Poh1r::cena, amount).set(Poh1r::cenapjs, amount).set(Poh1r::kcs, amount);
                row.set(Poh1r::cenarad, amount).set(Poh1r::kcrad, amount).set(Poh1r::kcraduct, amount);
                if (kindCard)
                    row.set(Poh1r::md, (*kindCard)[Cisdokl::md]).set(Poh1r::d, (*kindCard)[Cisdokl::d]);
                rows.push_back(std::move(row));
            }
            std::optional<Record> customer;
            if (!ico.isEmpty())
                customer = Record(Cisico::table())
                               .set(Cisico::ico, ico)
                               .set(Cisico::nazev, textFor(table, first, "zakzn_jmen", Cisico::nazev))
                               .set(Cisico::zakcislo, textFor(table, first, "zakzn_id", Cisico::zakcislo))
                               .set(Cisico::ulice, textFor(table, first, "zakzn_ulic", Cisico::ulice))
                               .set(Cisico::psc, textFor(table, first, "zakzn_psc", Cisico::psc))
                               .set(Cisico::misto, textFor(table, first, "zakzn_obec", Cisico::misto));
            return OutsideInvoice{.header = invoice, .rows = rows, .customer = customer};
        };
        const FileRecord item{QFileInfo(path).fileName(), fingerprint, itemOf(table, each)};
        // The other system keeps its customers' addresses: the register takes them, for a known customer too.
        if (!run.append(document, make, true, item, place + 1))
            break;
    }
    run.finish(result);
    return result;
}

} // namespace kolt
