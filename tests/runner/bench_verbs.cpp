#include "runner/verbs.h"

#include "books/exchange/isdoc.h"
#include "books/exchange/stored_document.h"
#include "books/exchange/xml_builder.h"
#include "books/invoice/storing.h"
#include "books/ledger/turnovers.h"
#include "books/money/amounts.h"
#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"
#include "books/totals/document_totals.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "platform/gpc.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/stock.h"
#include "store/connection.h"
#include "store/locks.h"
#include "support/predecessor_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <iostream>
#include <random>

namespace kolt {

namespace {

// Enough names that a list sorted by them is sorted in Czech, with letters that the order must place right.
const QStringList firstWords{"Čáp",   "Cibule", "Hora",   "Chalupa", "Šťastný", "Řezník", "Žák",
                             "Adam",  "Ondra",  "Úlehla", "Dvořák",  "Černý",   "Beneš",  "Zelený",
                             "Šimek", "Ryba",   "Kříž",   "Veselý",  "Malý",    "Ťok"};
const QStringList secondWords{"a syn", "stavby", "obchod", "služby", "doprava", "elektro", "zahrady", "dřevo"};

int countAfter(const Step& step, const QString& word, int otherwise)
{
    const qsizetype at = step.words.indexOf(word);
    return at < 0 ? otherwise : step.words.value(at + 1).toInt();
}

QString icoOf(int number)
{
    return QString::number(10'000'000 + number);
}

/// The name of the Nth partner of `generate partners`.
QString partnerNameOf(int number)
{
    return QString("%1 %2 %3 s.r.o.")
        .arg(firstWords[number % firstWords.size()], secondWords[(number / firstWords.size()) % secondWords.size()])
        .arg(number);
}

/// "generate partners N": partners with registration numbers from 10000001 on.
void generatePartners(Company& company, int count)
{
    Transaction transaction(company.db);
    for (int number = 1; number <= count; ++number) {
        Record partner(Cisico::table());
        partner.set(Cisico::ico, icoOf(number)).set(Cisico::nazev, partnerNameOf(number)).set(Cisico::misto, "Brno");
        company.db.insert(partner);
    }
    transaction.commit();
}

/// The number of the Nth job of `generate invoices ... jobs J`, as `generate records zak1 J zakazka=Z####` makes them.
QString jobOf(int number)
{
    return QString("Z%1").arg(number, 4, 10, QChar('0'));
}

/// An issued text invoice in crowns of R rows at the rates in turn, dated in the first quarter, to one of the partners
/// and with jobs naming one of the jobs Z0001 to J in turn, its last row the next one: filled as a window fills it,
/// and totalled.
void makeInvoice(Company& company, std::mt19937& random, int number, int rowsEach, int partners, int jobs,
                 Record& invoice, Records& rows)
{
    static const QStringList rates{"21", "21", "12", "0"};
    static Records none;
    invoice.set(Poh1::druh, "FV").set(Poh1::ex, "D1").set(Poh1::mena, "CZK").set(Poh1::kurz, 1);
    invoice.set(Poh1::typfa, TypFa::TextovaPoh).set(Poh1::datum, company.workingDate());
    invoice.set(Poh1::pripad, Date(2026, 1 + int(random() % 3), 1)).set(Poh1::foruhr, "Převodem");
    for (const auto& date : {Poh1::vystavena, Poh1::uskut})
        invoice.set(date, invoice[Poh1::pripad]);
    invoice.set(Poh1::splatnost, invoice[Poh1::pripad] + 14);
    if (partners > 0) {
        const int partner = 1 + int(random() % partners);
        invoice.set(Poh1::icoodb, icoOf(partner)).set(Poh1::nazodb, QString("Odběratel %1").arg(partner));
    }
    if (jobs > 0)
        invoice.set(Poh1::zakazka, jobOf(1 + (number - 1) % jobs));
    for (int row = 0; row < rowsEach; ++row) {
        const Decimal amount = Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2);
        Record line(Poh1r::table());
        line.set(Poh1r::kcs, amount).set(Poh1r::kcraduct, amount).set(Poh1r::dan, rates[row % rates.size()]);
        line.set(Poh1r::nazev, QString("Položka %1").arg(row + 1));
        if (jobs > 0 && row == rowsEach - 1 && rowsEach > 1)
            line.set(Poh1r::zakazka, jobOf(1 + number % jobs));
        rows.push_back(line);
    }
    totalInvoice({company, issuedInvoiceProfile(), invoice, rows, none, none, none, none}, DiscountSource::LookUp);
}

/// "generate invoices N rows R [partners P] [jobs J]": posted invoices made by `makeInvoice`, saved by the books'
/// invoice road as a window saves them.
void generateInvoices(Company& company, int count, int rowsEach, int partners, int jobs)
{
    constexpr int invoicesPerTransaction = 1000;
    std::mt19937 random(2026);
    Locks locks(company.db);
    Records none;
    std::optional<Transaction> transaction;
    for (int number = 1; number <= count; ++number) {
        if (!transaction)
            transaction.emplace(company.db, Additions::AtCommit);
        Record invoice(Poh1::table());
        invoice.set(Poh1::id, company.db.nextId(Poh1::table()));
        Records rows;
        makeInvoice(company, random, number, rowsEach, partners, jobs, invoice, rows);
        writeInvoice({company, issuedInvoiceProfile(), invoice, rows, none, none, none, none}, SavedBy::run(),
                     {.locks = &locks});
        if (number % invoicesPerTransaction == 0 || number == count) {
            transaction->commit();
            transaction.reset();
            locks.release(); // as a window lets go of what it saved; a server holds only so many locks
        }
    }
}

/// The text of a generated record's field. In the pattern "#" is the record's number ("####" with leading zeros to
/// four digits), "@name" a name such as the partners have, "@amount" an amount up to 100 000 ("@amount<500" up to
/// 500), "@day" a day of the working year, and "a|b|c" each alternative in turn. A pattern ending in "%M" counts the
/// records from 1 to M over and over: "Z####%2000" names Z0001 to Z2000, "#%100" the ids 1 to 100.
QString generatedText(QString pattern, int number, std::mt19937& random, Date today)
{
    if (const qsizetype at = pattern.lastIndexOf('%'); at > 0 && pattern.mid(at + 1).toInt() > 0) {
        number = 1 + (number - 1) % pattern.mid(at + 1).toInt();
        pattern.truncate(at);
    }
    if (pattern.contains('|')) {
        const QStringList alternatives = pattern.split('|');
        pattern = alternatives[number % alternatives.size()];
    }
    if (pattern == "@name")
        return QString("%1 %2 %3")
            .arg(firstWords[random() % firstWords.size()], secondWords[random() % secondWords.size()],
                 QString::number(number));
    if (pattern.startsWith("@amount")) {
        const qint64 most = pattern.contains('<') ? pattern.section('<', 1).toLongLong() : 100'000;
        return Decimal::fromScaled(qint64(random() % (most * 100)), 2).toString(2);
    }
    if (pattern == "@day")
        return (Date(today.year(), 1, 1) + int(random() % 365)).toCzech();
    static const QRegularExpression digits("#+");
    for (auto match = digits.match(pattern); match.hasMatch(); match = digits.match(pattern))
        pattern.replace(match.capturedStart(), match.capturedLength(),
                        QString::number(number).rightJustified(match.capturedLength(), '0'));
    return pattern;
}

/// "generate records TABLE N field=pattern...": records of any table, their fields made by `generatedText`.
void generateRecords(World& world, const QString& tableName, int count, const QStringList& words)
{
    const Table* table = world.db().findTable(tableName);
    if (!table)
        fail("there is no table " + tableName);
    std::mt19937 random(2026);
    std::optional<Transaction> transaction;
    Id last = 0;
    for (int number = 1; number <= count; ++number) {
        if (!transaction)
            transaction.emplace(world.db());
        Record record(*table);
        for (const QString& word : words) {
            const ColumnInfo* info = table->find(word.section('=', 0, 0));
            if (!info)
                fail(QString("the table %1 has no field %2").arg(tableName, word.section('=', 0, 0)));
            const QString text = generatedText(word.section('=', 1), number, random, world.today);
            const auto value = Value::parse(info->shape.type, text, world.today);
            if (!value)
                fail("cannot read the value " + text);
            record.setValue(info->column, *value);
        }
        last = world.db().insert(record);
        if (number % 1000 == 0 || number == count) {
            transaction->commit();
            transaction.reset();
        }
    }
    world.db().raiseLastId(*table, last);
}

/// "generate advances N [partners P]": received advance invoices in crowns, with the symbols 3000001 on, spread over
/// the partners; every third is paid.
void generateAdvances(Company& company, int count, int partners)
{
    std::mt19937 random(2026);
    Transaction transaction(company.db);
    for (int number = 1; number <= count; ++number) {
        const Decimal base = Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2);
        const Decimal total = base + base * 21 / 100;
        const int partner = 1 + int(random() % std::max(partners, 1));
        Record advance(Zav3::table());
        advance.set(Zav3::doklad, QString("Z%1").arg(number, 8, 10, QChar('0'))).set(Zav3::druh, "FZP");
        advance.set(Zav3::datum, company.workingDate() - int(random() % 365)).set(Zav3::dosla, company.workingDate());
        advance.set(Zav3::splatnost, company.workingDate() + 14)
            .set(Zav3::variabil, QString::number(3'000'000 + number));
        advance.set(Zav3::icodod, icoOf(partner)).set(Zav3::nazdod, QString("Dodavatel %1").arg(partner));
        advance.set(Zav3::mena, "CZK").set(Zav3::kurz, 1).set(Zav3::ex, "D1").set(Zav3::narok, "1");
        advance.set(Zav3::zaklad22, base).set(Zav3::zaklad22c, base);
        advance.set(Zav3::dan22, total - base).set(Zav3::dan22c, total - base);
        advance.set(Zav3::kcs, total).set(Zav3::castka, total);
        company.db.insert(advance);
        if (number % 3 == 0) {
            Record payment(Zav3p::table());
            payment.set(Zav3p::id_hlava, advance.id()).set(Zav3p::zapldatum, company.workingDate());
            payment.set(Zav3p::zaplkcs, total).set(Zav3p::zaplcastka, total).set(Zav3p::zaplkurz, 1);
            company.db.insert(payment);
            company.db.update(
                advance.set(Zav3::zaplkcs, total).set(Zav3::zaplcastka, total).set(Zav3::zaplaceno, true));
        }
    }
    transaction.commit();
}

/// "generate other-debts N [partners P]": N other receivables and N other payables, each paid in every second case,
/// numbered and with a variable symbol of their own, spread over the partners.
void generateOtherDebts(Company& company, int count, int partners)
{
    constexpr int documentsPerTransaction = 5000;
    std::mt19937 random(2026);
    std::optional<Transaction> transaction;
    for (int number = 1; number <= count; ++number) {
        if (!transaction)
            transaction.emplace(company.db, Additions::AtCommit);
        for (const Table* table : {&Poh2::table(), &Zav2::table()}) {
            const bool receivable = table == &Poh2::table();
            const QString doklad = QString("%1%2").arg(receivable ? 4 : 7).arg(number, 7, 10, QChar('0'));
            const Decimal amount = Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2);
            const int partner = partners > 0 ? 1 + int(random() % partners) : 0;
            Record document(*table);
            document.set(field::doklad, doklad).set(field::variabil, doklad).set(field::druh, receivable ? "OV" : "OP");
            document.set(field::datum, Date(2026, 1 + int(random() % 3), 1 + int(random() % 28)));
            document.set(field::pripad, document[field::datum]).set(field::splatnost, document[field::datum] + 14);
            document.set(field::foruhr, "Převodní příkaz").set(field::kcs, amount);
            document.set(Poh2::ico, partner ? icoOf(partner) : QString())
                .set(Poh2::kdo, QString("Partner %1").arg(partner));
            if (number % 2 == 0)
                document.set(field::zaplkcs, amount).set(field::zaplaceno, true);
            company.db.insert(document);
            if (number % 2 == 0) {
                Record payment(receivable ? Poh2p::table() : Zav2p::table());
                payment.set(field::id_hlava, document.id()).set(field::zapldatum, document[field::splatnost]);
                company.db.insert(payment.set(field::zaplkcs, amount));
            }
        }
        if (number % documentsPerTransaction == 0 || number == count) {
            transaction->commit();
            transaction.reset();
        }
    }
}

/// "generate issued-advances N [partners P]": text advance invoices of two rows in crowns, numbered by their series
/// and with the number as their symbol, spread over the partners; every third is paid. Saved as a window saves them.
void generateIssuedAdvances(Company& company, int count, int partners)
{
    constexpr int perTransaction = 1000;
    std::mt19937 random(2026);
    const InvoiceProfile& profile = issuedAdvanceProfile();
    Locks locks(company.db);
    Records none;
    std::optional<Transaction> transaction;
    for (int number = 1; number <= count; ++number) {
        if (!transaction)
            transaction.emplace(company.db, Additions::AtCommit);
        const int partner = 1 + int(random() % std::max(partners, 1));
        Record advance(Poh3::table());
        advance.set(Poh3::id, company.db.nextId(Poh3::table()));
        advance.set(Poh3::typfa, TypZalohy::TextovaPoh).set(Poh3::druh, "FZV").set(Poh3::ex, "D1");
        advance.set(Poh3::mena, "CZK").set(Poh3::kurz, 1).set(Poh3::foruhr, "Převodem");
        advance.set(Poh3::datum, company.workingDate() - int(random() % 365))
            .set(Poh3::vystavena, company.workingDate());
        advance.set(Poh3::splatnost, company.workingDate() + 14);
        advance.set(Poh3::icoodb, icoOf(partner)).set(Poh3::nazodb, QString("Odběratel %1").arg(partner));
        Records rows;
        for (const QString rate : {"21", "12"}) {
            const Decimal amount = Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2);
            rows.push_back(
                Record(Poh3r::table()).set(Poh3r::kcs, amount).set(Poh3r::kcraduct, amount).set(Poh3r::dan, rate));
        }
        Records payments;
        const InvoiceDocument document{company, profile, advance, rows, payments, none, none, none};
        totalInvoice(document, DiscountSource::LookUp);
        if (number % 3 == 0) {
            payments.push_back(Record(Poh3p::table())
                                   .set(Poh3p::zapldatum, company.workingDate())
                                   .set(Poh3p::zaplkurz, 1)
                                   .set(Poh3p::zaplkcs, advance[Poh3::kcs])
                                   .set(Poh3p::zaplcastka, advance[Poh3::castka]));
            totalInvoice(document); // its payment, and the paid flag that follows
        }
        writeInvoice(document, SavedBy::run(), {.locks = &locks});
        if (number % perTransaction == 0 || number == count) {
            transaction->commit();
            transaction.reset();
            locks.release();
        }
    }
}

/// A list of that many attachments, each named by its place, for the end of an ISDOC invoice.
QByteArray supplementsList(int count)
{
    QByteArray list = "<SupplementsList>";
    for (int supplement = 1; supplement <= count; ++supplement)
        list += "<Supplement><Filename>priloha-" + QByteArray::number(supplement) +
                ".pdf</Filename><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                "<DigestValue>t1y5ADJ5+2IM/oCnvvlo/g+Gnvo=</DigestValue></Supplement>";
    return list + "</SupplementsList>";
}

/// "generate isdoc FOLDER N rows R [partners P] [supplements S]": N ISDOC 6.0.1 files of invoices made by
/// `makeInvoice` and written by the program's own export, each with S attachments listed, numbered FI0000001 on. The
/// numbers go on from the files that this program wrote before, so that each folder can be imported into the same
/// company.
void generateIsdocFiles(Company& company, const QString& folder, int count, int rowsEach, int partners, int supplements)
{
    static int written = 0;
    std::mt19937 random(2026 + written);
    QDir().mkpath(folder);
    for (int file = 1; file <= count; ++file) {
        const QString doklad = QString("FI%1").arg(++written, 7, 10, QChar('0'));
        Record invoice(Poh1::table());
        Records rows;
        makeInvoice(company, random, written, rowsEach, partners, 0, invoice, rows);
        invoice.set(Poh1::doklad, doklad).set(Poh1::variabil, doklad.mid(2));
        QFile out(QDir(folder).filePath(doklad + ".ISDOC"));
        QByteArray content = writeIsdoc(readTradeDocument(company, invoice, rows, TradeDocument::Kind::Invoice));
        if (supplements > 0)
            content.insert(content.lastIndexOf("</Invoice>"), supplementsList(supplements));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            fail("cannot write " + out.fileName());
    }
}

/// An issued invoice of a data pack, of R rows at the basic and the reduced rate in turn, dated in the last two months,
/// to the customer of that number of `generate partners`, with the address that another program keeps of him.
void writePackInvoice(XmlBuilder& pack, std::mt19937& random, Date today, const QString& number, int customer,
                      int rowsEach)
{
    const Date issued = today - int(random() % 60);
    pack.group("dat:dataPackItem", {{"id", number}, {"version", "2.0"}}, [&] {
        pack.group("inv:invoice", {{"version", "2.0"}}, [&] {
            pack.group("inv:invoiceHeader", [&] {
                pack.element("inv:invoiceType", QString("issuedInvoice"));
                pack.group("inv:number", [&] { pack.element("typ:numberRequested", number); });
                pack.element("inv:symVar", number.mid(2));
                pack.element("inv:date", issued);
                pack.element("inv:dateTax", issued);
                pack.element("inv:dateDue", issued + 14);
                pack.group("inv:partnerIdentity", [&] {
                    pack.group("typ:address", [&] {
                        pack.element("typ:company", partnerNameOf(customer));
                        pack.element("typ:city", QString("Brno"));
                        pack.element("typ:street", QString("Masarykova %1").arg(1 + customer % 200));
                        pack.element("typ:zip", QString("602 00"));
                        pack.element("typ:ico", icoOf(customer));
                    });
                });
                pack.group("inv:paymentType", [&] { pack.element("typ:paymentType", QString("převodem")); });
            });
            pack.group("inv:invoiceDetail", [&] {
                for (int row = 0; row < rowsEach; ++row)
                    pack.group("inv:invoiceItem", [&] {
                        pack.element("inv:text", QString("Položka %1").arg(row + 1));
                        pack.element("inv:quantity", QString::number(1 + random() % 10));
                        pack.element("inv:rateVAT", QString(row % 2 ? "low" : "high"));
                        pack.group("inv:homeCurrency", [&] {
                            pack.element("typ:unitPrice", Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2));
                        });
                    });
            });
        });
    });
}

/// "generate data-pack FOLDER N rows R partners P": a data pack of N issued invoices of R rows, as another program
/// writes it, named after its first invoice. The invoices are numbered DP0000001 on from those of the packs written
/// before, so that each pack can be imported into the same company. Nine in ten go to one of the partners 1 to P, the
/// tenth to a customer whom the partners lack, each time another one.
void generateDataPack(Company& company, const QString& folder, int count, int rowsEach, int partners)
{
    static int written = 0;
    static int strangers = 0;
    std::mt19937 random(2026 + written);
    const auto numberOf = [](int invoice) { return QString("DP%1").arg(invoice, 7, 10, QChar('0')); };
    const QString first = numberOf(written + 1);
    XmlBuilder pack;
    const XmlBuilder::Attributes root{{"xmlns:dat", "urn:balik:data"}, {"xmlns:inv", "urn:balik:invoice"},
                                      {"xmlns:typ", "urn:balik:type"}, {"id", first},
                                      {"application", "e-shop"},       {"version", "2.0"}};
    pack.group("dat:dataPack", root, [&] {
        for (int invoice = 1; invoice <= count; ++invoice) {
            const bool stranger = ++written % 10 == 0;
            const int customer = stranger ? partners + ++strangers : 1 + int(random() % std::max(partners, 1));
            writePackInvoice(pack, random, company.workingDate(), numberOf(written), customer, rowsEach);
        }
    });
    QDir().mkpath(folder);
    writeFile(QDir(folder).filePath(first + ".XML"), pack.toFile());
}

/// "generate statement FILE N account ACCOUNT": an electronic statement of N items of the account, as a bank exports
/// it: payments in and out in turn, their symbols those of no document, all paid on the working date, the statement's
/// opening balance nil and its sums those of its items. It is written a piece at a time, its header last in the place
/// kept for it, so that the writing does not count in the memory of what reads it.
void generateStatement(Company& company, const QString& path, int count, const QString& account)
{
    std::mt19937 random(2026);
    const QByteArray own = gpcAccountDigits(account).toLatin1();
    const auto ddmmyy = [](Date day) { return day.toQDate().toString("ddMMyy").toLatin1(); };
    const QByteArray paid = ddmmyy(company.workingDate());
    const auto digits = [](qint64 number, int width) { return QByteArray::number(number).rightJustified(width, '0'); };
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write " + path);
    const QByteArray blankHeader = QByteArray(128, ' ') + "\r\n";
    file.write(blankHeader);
    QByteArray items;
    qint64 credits = 0;
    qint64 debits = 0;
    for (int item = 1; item <= count; ++item) {
        const qint64 hellers = 100 + qint64(random() % 1'000'000);
        const bool in = item % 2 == 1;
        (in ? credits : debits) += hellers;
        items += "075" + own + digits(1'000'000 + item, 16) + digits(item, 13) + digits(hellers, 12) +
                 (in ? "2" : "1") + digits(900'000'000 + item, 10) + "00" + "0800" + "0308" + digits(0, 10) + paid +
                 QByteArray("Platba ").append(QByteArray::number(item)).leftJustified(20, ' ') + "0" + "0203" + paid +
                 "\r\n";
        if (items.size() > 1024 * 1024 || item == count)
            file.write(std::exchange(items, {}));
    }
    const QByteArray header =
        "074" + own + QByteArray("Vlastni ucet").leftJustified(20, ' ') + ddmmyy(company.workingDate() - 1) +
        digits(0, 14) + "+" + digits(std::abs(credits - debits), 14) + (credits >= debits ? "+" : "-") +
        digits(debits, 14) + "+" + digits(credits, 14) + "+" + "001" + paid + QByteArray(14, ' ') + "\r\n";
    file.seek(0);
    if (header.size() != blankHeader.size() || file.write(header) != header.size() || !file.flush())
        fail("cannot write " + path);
}

/// "generate outside-table FILE N rows R [taken T]": a table of the other system's invoices of N records, each a row
/// of a document of R rows that repeats its document's header, written a record at a time. One document in T is of
/// a prefix of issued invoices and is taken; the others are of a prefix that the import leaves out.
void generateOutsideTable(const QString& path, int count, int rowsEach, int takenEach)
{
    const auto text = [](const QString& name, int width) {
        return DbfField{.name = name, .type = Type::Text, .width = width};
    };
    const auto number = [](const QString& name) {
        return DbfField{.name = name, .type = Type::Number, .width = 12, .scale = 2};
    };
    DbfWriter table({text("zak_druh", 1),   text("zak_cis", 10),    text("zak_dat", 10),  text("dokl_druh", 2),
                     text("dokl_pfx", 6),   text("dokl_cis", 12),   text("dokl_dat", 16), text("duzp_dat", 10),
                     text("splat_dat", 10), text("zakzn_jmen", 50), text("zakzn_id", 10), text("zakzn_ico", 10),
                     text("zakzn_dic", 14), text("zakzn_ulic", 40), text("zakzn_psc", 6), text("zakzn_obec", 40),
                     text("rozliseni", 30), number("poc_sklad"),    number("dph_szb"),    number("zaklad_1"),
                     number("zaklad_2"),    number("zaklad_0"),     number("dph_1"),      number("dph_2")},
                    path, CodePage::Dos852);
    std::mt19937 random(2026);
    for (int record = 0; record < count; ++record) {
        const int document = record / std::max(rowsEach, 1);
        const bool taken = document % std::max(takenEach, 1) == 0;
        const Decimal base = Decimal::fromScaled(100 + qint64(random() % 100'000), 2);
        const QString customer = icoOf(1 + document % 1000);
        table.append({Value(QString("Z")),
                      Value(QString::number(document)),
                      Value(QString("02.03.2026")),
                      Value(QString("F")),
                      Value(QString(taken ? "202001" : "202101")),
                      Value(QString::number(document + 1)),
                      Value(QString("02.03.2026 10:15")),
                      Value(QString("02.03.2026")),
                      Value(QString("16.03.2026")),
                      Value(QString("Zákazník %1 s.r.o.").arg(customer)),
                      Value(customer),
                      Value(QString()),
                      Value(QString()),
                      Value(QString("Dlouhá %1").arg(document % 100)),
                      Value(QString("61200")),
                      Value(QString("Brno")),
                      Value(QString("KOD%1").arg(record % 50)),
                      Value(Decimal(1)),
                      Value(Decimal(21)),
                      Value(base),
                      Value(Decimal()),
                      Value(Decimal()),
                      Value(base * Decimal(21) / 100),
                      Value(Decimal())});
    }
    table.finish(Date(2026, 3, 10));
}

/// "generate delivery-notes N rows R [partners P] [partner K]": issue notes of the main warehouse in crowns, not
/// invoiced yet, of R rows each at the rates in turn, numbered on from the notes there are ("DL00000001" on), spread
/// over the partners, or all of the partner K.
void generateDeliveryNotes(Company& company, int count, int rowsEach, int partners, int partner)
{
    constexpr int notesPerTransaction = 1000;
    const int before = company.db.count(Sklpoh::table());
    std::mt19937 random(2026 + before);
    const QStringList rates{"21", "21", "12", "0"};
    for (int done = 0; done < count; done += notesPerTransaction) {
        Records notes;
        std::vector<Records> rowsOf;
        for (int number = before + done + 1; number <= before + std::min(count, done + notesPerTransaction); ++number) {
            const int customer = partner > 0 ? partner : 1 + int(random() % std::max(partners, 1));
            Record note(Sklpoh::table());
            note.set(Sklpoh::doklad, QString("DL%1").arg(number, 8, 10, QChar('0'))).set(Sklpoh::pv, "V");
            note.set(Sklpoh::ico, icoOf(customer)).set(Sklpoh::firma, QString("Odběratel %1").arg(customer));
            note.set(Sklpoh::sklad, "1").set(Sklpoh::mena, "CZK").set(Sklpoh::kurz, 1);
            note.set(Sklpoh::datum, company.workingDate() - int(random() % 60));
            Records rows;
            for (int row = 0; row < rowsEach; ++row) {
                const Decimal price = Decimal::fromScaled(100 + qint64(random() % 100'000), 2);
                const int quantity = 1 + int(random() % 10);
                Record line(Sklpohr::table());
                line.set(Sklpohr::pv, "V").set(Sklpohr::typ, TypKarty::Text).set(Sklpohr::pc, row + 1);
                line.set(Sklpohr::nazevz, QString("Položka %1").arg(row + 1)).set(Sklpohr::mjp, "ks");
                line.set(Sklpohr::pocetpj, quantity).set(Sklpohr::cenapj, price).set(Sklpohr::cenapjs, price);
                line.set(Sklpohr::kcrad, price * quantity).set(Sklpohr::dan, rates[row % rates.size()]);
                rows.push_back(line.set(Sklpohr::sklad, "1"));
            }
            notes.push_back(note);
            rowsOf.push_back(std::move(rows));
        }
        Transaction transaction(company.db);
        company.db.drawIdsOfNew(notes);
        Records rows;
        for (std::size_t i = 0; i < notes.size(); ++i)
            for (Record& row : rowsOf[i])
                rows.push_back(row.set(Sklpohr::id_hlava, notes[i].id()));
        company.db.drawIdsOfNew(rows);
        for (Record& note : notes)
            company.db.insert(note);
        for (Record& row : rows)
            company.db.insert(row);
        transaction.commit();
    }
}

/// "generate received-invoices N unpaid U [partners P]": received invoices in crowns to be paid by an order from the
/// own account 1, each with the supplier's account and a symbol of its own (5000001 on), spread over the partners; all
/// but U of them, spread evenly, are paid.
void generateReceivedInvoices(Company& company, int count, int unpaid, int partners)
{
    constexpr int invoicesPerTransaction = 5000;
    std::mt19937 random(2026);
    const int everyUnpaid = unpaid > 0 ? std::max(count / unpaid, 1) : 0;
    int left = unpaid;
    for (int done = 0; done < count; done += invoicesPerTransaction) {
        Records invoices;
        for (int number = done + 1; number <= std::min(count, done + invoicesPerTransaction); ++number) {
            const Decimal base = Decimal::fromScaled(100 + qint64(random() % 1'000'000), 2);
            const Decimal total = base + base * 21 / 100;
            const int partner = 1 + int(random() % std::max(partners, 1));
            const Date day = company.workingDate() - int(random() % 60);
            Record invoice(Zav1::table());
            invoice.set(Zav1::doklad, QString("P%1").arg(number, 8, 10, QChar('0'))).set(Zav1::druh, "FP");
            invoice.set(Zav1::datum, day).set(Zav1::dosla, day).set(Zav1::vystavena, day).set(Zav1::uskut, day);
            invoice.set(Zav1::splatnost, day + 14).set(Zav1::variabil, QString::number(5'000'000 + number));
            invoice.set(Zav1::icodod, icoOf(partner)).set(Zav1::nazdod, QString("Dodavatel %1").arg(partner));
            invoice.set(Zav1::ucet, QString("%1/0800").arg(1'000'000 + partner)).set(Zav1::uct, "1");
            invoice.set(Zav1::foruhr, "Převodní příkaz").set(Zav1::mena, "CZK").set(Zav1::kurz, 1);
            invoice.set(Zav1::ex, "D1").set(Zav1::narok, "1");
            invoice.set(Zav1::zaklad22, base).set(Zav1::zaklad22c, base);
            invoice.set(Zav1::dan22, total - base).set(Zav1::dan22c, total - base);
            invoice.set(Zav1::kcs, total).set(Zav1::castka, total);
            if (left > 0 && number % everyUnpaid == 0)
                --left;
            else
                invoice.set(Zav1::zaplkcs, total).set(Zav1::zaplcastka, total).set(Zav1::zaplaceno, true);
            invoices.push_back(invoice);
        }
        Transaction transaction(company.db, Additions::AtCommit);
        company.db.drawIdsOfNew(invoices);
        Records payments;
        for (const Record& invoice : invoices)
            if (invoice[Zav1::zaplaceno])
                payments.push_back(Record(Zav1p::table())
                                       .set(Zav1p::id_hlava, invoice.id())
                                       .set(Zav1p::zapldatum, invoice[Zav1::splatnost])
                                       .set(Zav1p::zaplkcs, invoice[Zav1::kcs])
                                       .set(Zav1p::zaplcastka, invoice[Zav1::castka])
                                       .set(Zav1p::zaplkurz, 1));
        company.db.drawIdsOfNew(payments);
        for (Record& invoice : invoices)
            company.db.insert(invoice);
        for (Record& payment : payments)
            company.db.insert(payment);
        transaction.commit();
    }
}

/// The kind of a general document that pays as a set-off does, made from the set-off's kind of the direction.
QString generalPaymentKind(Database& db, MoneyDirection pv)
{
    const QString code = pv == MoneyDirection::In ? "XZP" : "XZV";
    if (!db.exists(Cisdokl::druh == code)) {
        Record kind = *db.first(Cisdokl::druh == QString(pv == MoneyDirection::In ? "ZP" : "ZV"));
        db.insert(kind.set(idColumn, 0).set(Cisdokl::druh, code).set(Cisdokl::skupina, "X"));
    }
    return code;
}

/// One movement of money of one row that pays nothing yet, as a window stores it: into the company or out of it, by
/// the bank, the cash book or a general document, of a partner and a symbol.
void saveUnpairedPayment(Company& company, const MoneyRegister& book, MoneyDirection pv, int number, const QString& ico,
                         const QString& variabil, const Decimal& amount)
{
    const bool in = pv == MoneyDirection::In;
    Record header(book.header);
    QString kind = in ? "PP" : "PV";
    if (&book == &bankStatements())
        kind = in ? "BP" : "BV";
    else if (&book == &generalDocuments())
        kind = generalPaymentKind(company.db, pv);
    header.set(field::druh, kind)
        .set(field::pv, codeOf(pv))
        .set(field::doklad, QString("M%1").arg(number, 7, 10, QChar('0')));
    for (const auto& date : {field::datum, field::paidOn, field::uskut})
        setIfKept(header, date, company.workingDate());
    setIfKept(header, field::uct, "1");
    setIfKept(header, field::ex, "NE");
    setIfKept(header, field::narok, in ? "X" : "0");
    setIfKept(header, field::mena, "CZK");
    setIfKept(header, field::kurz, Decimal(1));
    Record row(*book.rows);
    for (Record* record : {&header, &row}) {
        record->set(field::ico, ico).set(field::variabil, variabil);
        setPlainAmount(*record, amount, amount); // outside VAT until it pays what it names
    }
    Records rows{row};
    writeMoneyDocument({company, book, header, rows}, SavedBy::run());
}

/// "generate unpaired-payments N": N movements of money of one row each that pay nothing yet, half of them into the
/// company and half out of it, by the bank, the cash book and general documents in turn. Every other one has the
/// symbol, partner and remaining amount of the next unpaid issued invoice (into the company) or received invoice (out
/// of it); the others a symbol that no document has.
void generateUnpairedPayments(Company& company, int count)
{
    constexpr int documentsPerTransaction = 500;
    const std::vector<const MoneyRegister*> books{&bankStatements(), &cashBook(), &generalDocuments()};
    const int found = count / 4; // of each direction
    const Records issued =
        company.db.select(Query(Poh1::table()).where(!Poh1::zaplaceno).orderBy(idColumn).limit(found));
    const Records received =
        company.db.select(Query(Zav1::table()).where(!Zav1::zaplaceno).orderBy(idColumn).limit(found));
    std::optional<Transaction> transaction;
    for (int number = 1; number <= count; ++number) {
        if (!transaction)
            transaction.emplace(company.db, Additions::AtCommit);
        const bool in = number % 2 == 1;
        const int place = (number - 1) / 4; // the document that every other movement of a direction pays
        const Records& open = in ? issued : received;
        const bool pays = (number - 1) % 4 < 2 && place < std::ssize(open);
        const Record* paid = pays ? &open[place] : nullptr;
        const QString ico = paid ? partnerIcoOf(*paid) : icoOf(1 + number % 100);
        const QString variabil = paid ? (*paid)[field::variabil] : QString::number(900'000'000 + number);
        const Decimal amount = paid ? (*paid)[field::kcs] - (*paid)[field::zaplkcs] : Decimal(100 + number % 900);
        saveUnpairedPayment(company, *books[(number - 1) / 2 % books.size()],
                            in ? MoneyDirection::In : MoneyDirection::Out, number, ico, variabil, amount);
        if (number % documentsPerTransaction == 0 || number == count) {
            transaction->commit();
            transaction.reset();
        }
    }
}

void generate(World& world, const Step& step)
{
    Company& company = world.company();
    const QString what = step.words.value(0);
    const int count = step.words.value(1).toInt();
    if (what == "partners")
        generatePartners(company, count);
    else if (what == "invoices")
        generateInvoices(company, count, countAfter(step, "rows", 1), countAfter(step, "partners", 0),
                         countAfter(step, "jobs", 0));
    else if (what == "advances")
        generateAdvances(company, count, countAfter(step, "partners", 0));
    else if (what == "other-debts")
        generateOtherDebts(company, count, countAfter(step, "partners", 0));
    else if (what == "issued-advances")
        generateIssuedAdvances(company, count, countAfter(step, "partners", 0));
    else if (what == "delivery-notes")
        generateDeliveryNotes(company, count, countAfter(step, "rows", 1), countAfter(step, "partners", 0),
                              countAfter(step, "partner", 0));
    else if (what == "received-invoices")
        generateReceivedInvoices(company, count, countAfter(step, "unpaid", 0), countAfter(step, "partners", 0));
    else if (what == "unpaired-payments")
        generateUnpairedPayments(company, count);
    else if (what == "isdoc")
        generateIsdocFiles(company, step.words.value(1), step.words.value(2).toInt(), countAfter(step, "rows", 1),
                           countAfter(step, "partners", 0), countAfter(step, "supplements", 0));
    else if (what == "data-pack")
        generateDataPack(company, step.words.value(1), step.words.value(2).toInt(), countAfter(step, "rows", 1),
                         countAfter(step, "partners", 0));
    else if (what == "statement")
        generateStatement(company, step.words.value(1), step.words.value(2).toInt(), step.words.value(4));
    else if (what == "outside-table")
        generateOutsideTable(step.words.value(1), step.words.value(2).toInt(), countAfter(step, "rows", 1),
                             countAfter(step, "taken", 1));
    else if (what == "predecessor")
        writePredecessorCompany(step.words.value(1), {.invoices = countAfter(step, "invoices", 0),
                                                      .rowsEach = countAfter(step, "rows", 1),
                                                      .partners = countAfter(step, "partners", 1),
                                                      .journalLines = countAfter(step, "journal", 0),
                                                      .stockIssueRows = countAfter(step, "stock", 0),
                                                      .leftOutStockIssues = countAfter(step, "left-out-stock", 0),
                                                      .leftOutInvoices = countAfter(step, "left-out-invoices", 0),
                                                      .memoMegabytes = countAfter(step, "memo", 0),
                                                      .otherCompanies = countAfter(step, "companies", 0),
                                                      .lantra = step.words.contains("lantra")});
    else if (what == "records")
        generateRecords(world, step.words.value(1), step.words.value(2).toInt(), step.words.mid(3));
    else
        fail("generate partners, invoices, advances, issued-advances, other-debts, delivery-notes, received-invoices, "
             "unpaired-payments, isdoc, data-pack, statement, outside-table, predecessor or records, not " +
             what);
}

/// "journal recompute" rebuilds the turnovers; "journal scan" is the bare sum over the same lines, to compare with;
/// "journal lines" prints how many lines the journal holds, as "counted journal_lines N".
void journal(World& world, const Step& step)
{
    Company& company = world.company();
    const QString what = step.words.value(0);
    if (what == "recompute")
        recomputeTurnovers(company);
    else if (what == "scan") // as the turnovers read the lines, on the same terms of the server, but without keys
        company.db.sumsBy(Query(Uct2::table()).join(Uct2r::table(), Uct2r::id_hlava == Uct2::id).where(Uct2::schvaleno),
                          {}, Uct2r::kcs);
    else if (what == "lines")
        std::cout << "counted journal_lines " << company.db.count(Uct2r::table()) << std::endl;
    else
        fail("journal recompute, scan or lines, not " + what);
}

} // namespace

qint64 memoryOf(const QString& process, const char* field)
{
    QFile status("/proc/" + process + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field) && line.mid(qstrlen(field)).startsWith(':'))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

std::optional<qint64> serverMemory(World& world)
{
    if (!std::holds_alternative<DatabaseServer>(world.location()))
        return std::nullopt;
    // The server is on this machine, and its processes for the company are those of other connections than this.
    const auto server = byHand(world.location());
    qint64 peak = 0;
    server->read({"SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()",
                  {},
                  {{Type::Integer}}},
                 [&](Values& row) { peak += memoryOf(QString::number(row[0].integer()), "VmHWM"); });
    return peak;
}

void addBenchVerbs(Verbs& verbs)
{
    verbs["generate"] = generate;
    verbs["journal"] = journal;
    // Parts the figures into rounds: the benchmark counts each pair of a small and a large company's rounds.
    verbs["bench round"] = [](World&, const Step&) { std::cout << "round" << std::endl; };
}

} // namespace kolt
