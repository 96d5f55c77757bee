#include "books/transfer/predecessor/loaders.h"

#include "books/fields.h"
#include "books/partners/partner_checks.h"
#include "books/transfer/predecessor/assets.h"
#include "books/transfer/predecessor/calculations.h"
#include "books/transfer/predecessor/journal.h"
#include "books/transfer/predecessor/kinds.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/registers.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/stock.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/office.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt::predecessor {

namespace {

Loader withFinish(Loader loader, std::function<void(Run&, const SourceTable&)> finish)
{
    loader.finish = std::move(finish);
    return loader;
}

/// A register that the predecessor does not keep: it is emptied, with all that hangs on it.
Loader emptied(std::vector<const Table*> tables)
{
    return {.target = tables.front(), .emptied = std::move(tables)};
}

/// A code list whose key the predecessor keeps in `Klic`.
Loader codeList(const QString& source, const Table& target, const QString& key, std::vector<Rename> renames = {})
{
    renames.insert(renames.begin(), {key, "Klic"});
    return {.source = source,
            .target = &target,
            .emptied = {&target},
            .keyWord = "kód",
            .keyField = "Klic",
            .renames = std::move(renames)};
}

/// The record that a register gets where the predecessor's table of it is there but holds none.
void addWhereEmpty(Run& run, const SourceTable& source, Record record)
{
    if (source.recordCount() == 0)
        run.insert(record);
}

/// A payment form whose code begins with P goes to payment orders, and the transfer order is always there.
void completePaymentForms(Run& run, const SourceTable&)
{
    Database& db = run.company.db;
    for (Record form : db.select(Cisuhr::table())) {
        const Record before = form;
        form.set(Cisuhr::doprikazu, form[Cisuhr::foruhr].left(1).toUpper() == "P");
        db.update(before, form);
    }
    const QString transferOrder = "Převodní příkaz";
    if (!db.exists(Cisuhr::foruhr == transferOrder))
        run.insert(Record(Cisuhr::table()).set(Cisuhr::foruhr, transferOrder).set(Cisuhr::doprikazu, true));
}

/// A company of one warehouse keeps only one.
void completeWarehouses(Run& run, const SourceTable& source)
{
    run.company.oFConfig.set(lVrkSklJedin, source.recordCount() <= 1);
    addWhereEmpty(
        run, source,
        Record(Cisskl::table()).set(Cisskl::sklad, QString("001")).set(Cisskl::nazev, QString("Hlavní sklad")));
}

bool unpaidByMoreThanOne(const SourceRecord& source)
{
    return (source.number("Kcs") - source.number("ZaplKcs")).abs() > Decimal(1);
}

bool ofOpenJob(const Run& run, const SourceRecord& source)
{
    const QString job = source.text("Zakazka");
    return !job.isEmpty() && run.openJobs.contains(job);
}

// Partners

/// The partners' group from the last five characters of the predecessor's name, as it is stored.
QString partnerGroup(const Value& storedName)
{
    const QString tail = storedName.text().right(5);
    for (int group = 1; group <= 6; ++group)
        if (tail.contains(QString("D%1").arg(group)))
            return QString("DE%1").arg(group);
    return "OST";
}

QString firmType(const SourceRecord& source)
{
    const QString name = source.text("Nazev").toUpper();
    if (name.contains("A.S."))
        return "a.s.";
    if (name.contains("R.O."))
        return "s.r.o.";
    if (source.text("Dan").size() > 12)
        return "f.o.-plátce Dph";
    return "neurčen";
}

void convertPartner(Run& run, const SourceRecord& source, Record& partner)
{
    partner.set(Cisico::skontoano, !source.text("Skonto").isEmpty() || !source.text("Skontopr").isEmpty())
        .set(Cisico::poslstyk, run.company.workingDate())
        .set(Cisico::skupina, partnerGroup(source["Nazev"]))
        .set(Cisico::typfy, firmType(source));
}

/// Every partner gets his main account, also without an account number. The partner passes the checks of a
/// package's partner with it: his IČO, and the check digits of the account.
void addMainAccount(Run& run, const SourceRecord& source, Record& partner, int)
{
    Record account(Cisicobu::table());
    copyByName(source, account, {}, run.reasons);
    account.set(Cisicobu::id_hlava, partner.id()).set(Cisicobu::hlavni, true);
    Package package;
    package[Cisicobu::table()].push_back(account);
    run.reasons << transfers::partners().refusals(run.company, package, partner, {});
    run.insert(account);
}

Loader partners()
{
    return {.source = "Ico",
            .target = &Cisico::table(),
            .emptied = {&Cisicok::table(), &Cisicobu::table(), &Cisico::table()},
            .keyWord = "IČO",
            .keyField = "Klic",
            .repeatedKey = "Firma s tímto IČO je v souboru vícekrát!",
            .renames = {{"ico", "Klic"}, {"nazev2", "Kontakt"}, {"dic", "Dan"}, {"prijemce", "prijemce1"}},
            .convert = convertPartner,
            .complete = addMainAccount};
}

// Jobs

/// A person's name kept in one field: surname, first name and title, separated by blanks.
struct NameParts {
    QString surname, firstName, title;
};

NameParts splitName(const QString& full)
{
    const QString name = full.trimmed();
    if (!name.contains(' '))
        return {name, {}, {}};
    const QStringList words = name.split(' ');
    return {words.value(0), words.value(1), words.value(2)};
}

/// After a closing the job's totals are those brought forward, and its current ones start at zero.
void convertJob(Run& run, const SourceRecord& source, Record& job)
{
    const NameParts name = splitName(source.text("Jmeno"));
    job.set(Zak1::prijmeni, name.surname).set(Zak1::jmeno, name.firstName).set(Zak1::titul, name.title);
    if (!run.clean)
        return;
    job.set(Zak1::xmaterial, job[Zak1::material]).set(Zak1::xvykony, job[Zak1::vykony]);
    job.set(Zak1::material, Decimal()).set(Zak1::vykony, Decimal());
}

Loader jobs()
{
    return {.source = "Mont1",
            .target = &Zak1::table(),
            .emptied = {&Zak1::table()},
            .keyWord = "zakázka",
            .keyField = "Zakazka",
            .repeatedKey = "Tato zakázka již byla zapsána!",
            .renames = {{"ico", "IcoZak"}, {"vykony", "Vykon"}},
            .keptByCleaning = [](Run&, const SourceRecord& source) { return source.date("Splneno").isEmpty(); },
            .convert = convertJob};
}

// Issued invoices

void convertIssuedInvoice(Run& run, const SourceRecord& source, Record& invoice)
{
    if (source.text("Sklad").isEmpty())
        invoice.set(Poh1::sklad, QString("001"));
    const bool exempt = isExemptType(source.text("Ex"));
    if (source.text("Ex").isEmpty())
        invoice.set(Poh1::ex, QString("NE"));
    const Decimal zeroRate = source.number("Zaklad0");
    invoice.set(Poh1::zakladosv, exempt ? zeroRate : Decimal()).set(Poh1::zaklad0, exempt ? Decimal() : zeroRate);
    invoice.set(Poh1::typfa, TypFa::Skladova);
    invoice.set(Poh1::zaplaceno, source.number("Kcs").abs() <= source.number("ZaplKcs").abs() + Decimal(1));
    if (!run.handedOn.vatFromBaseDifference)
        return;
    // The predecessor keeps the invoice's whole bases and tax apart from what its deducted advances took.
    const std::vector<Rename> wholeInvoice{
        {"zaloha0", "ZaloZak0"},   {"zaloha5", "ZaloZak5"}, {"zaloha22", "ZaloZak22"}, {"zaldan5", "ZaloDan5"},
        {"zaldan22", "ZaloDan22"}, {"zakzal0", "CelkZak0"}, {"zakzal5", "CelkZak5"},   {"zakzal22", "CelkZak22"},
        {"dan5", "CelkDan5"},      {"dan22", "CelkDan22"}};
    copyRenamed(source, invoice, wholeInvoice, run.reasons);
}

/// A row at zero of an exempt invoice is exempt; the row takes its invoice's type to tell, and does not keep it.
void convertIssuedRow(Run&, const SourceRecord& source, Record& row)
{
    QString rate = rateText(source.number("Dan"));
    if (source.number("Dan").isZero() && isExemptType(row[Poh1r::ex]))
        rate = "os";
    row.set(Poh1r::dan, rate).set(Poh1r::sleva, Decimal()).set(Poh1r::nazev, source.text("Text"));
    row.set(Poh1r::ex, QString());
}

/// The predecessor keeps only the sum of an invoice's payments: it becomes one payment, paid in cash where the
/// paying document's number says so.
void addPayment(Run& run, const SourceRecord& source, const Table& payments, Id invoice)
{
    if (source.number("ZaplKcs").isZero())
        return;
    Record payment(payments);
    copyByName(source, payment, {{"zapldatum", "Zaplaceno"}, {"zapldoklad", "ZaplDok"}}, run.reasons);
    payment.set(field::id_hlava, invoice).set(field::zaplkcs, source.number("ZaplKcs"));
    if (const QString way = source.text("ZaplDok").left(3).toUpper(); way == "HOT" || way == "POK")
        payment.set(field::zaplzpusob, QString("Pokladna"));
    run.insert(payment);
}

void completeIssuedInvoice(Run& run, const SourceRecord& source, Record& invoice, int rows)
{
    if (rows == 0) {
        invoice.set(Poh1::typfa, TypFa::BezRadku); // a breakdown without rows
        run.company.db.update(invoice);
    }
    addPayment(run, source, Poh1p::table(), invoice.id());
}

Loader issuedInvoices()
{
    return {.source = "Poh1",
            .target = &Poh1::table(),
            .emptied = {&Poh1::table(), &Poh1p::table(), &Poh1r::table(), &Poh1z::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .renames = {{"konstsym", "DruDod"},
                        {"prirazka", "Sleva"},
                        {"prirazkapr", "Slevapr"},
                        {"zaklad22", "Zaklad23"},
                        {"dan22", "Dan23"},
                        {"cisobjed", "objednavka"},
                        {"objednavka", "cisobjed"}},
            .keptByCleaning =
                [](Run& run, const SourceRecord& source) {
                    return unpaidByMoreThanOne(source) || ofOpenJob(run, source) ||
                           (source.flag("dobropis") && source.date("dobrdat").isEmpty());
                },
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert = convertIssuedInvoice,
            .rows = RowsOf{"Faktur", &Poh1r::table(), "Doklad", convertIssuedRow},
            .complete = completeIssuedInvoice};
}

// Received invoices

/// The predecessor's note is kept, and the invoice's line in its table follows it.
void convertReceivedInvoice(Run&, const SourceRecord& source, Record& invoice)
{
    QString note = source.text("Poznamka");
    note += (note.isEmpty() ? "" : "\n") + QString("Č. řádku v Pelmar/Lantra %1").arg(source.number());
    invoice.set(Zav1::poznamka, note);
    invoice.set(Zav1::zaplaceno, source.number("Kcs").abs() <= source.number("ZaplKcs").abs() + Decimal(1));
}

Loader receivedInvoices()
{
    return {
        .source = "Zav1",
        .target = &Zav1::table(),
        .emptied = {&Zav1::table(), &Zav1p::table(), &Zav1r::table()},
        .keyWord = "doklad",
        .keyField = "Doklad",
        .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
        .renames = {{"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
        .keptByCleaning =
            [](Run& run, const SourceRecord& source) { return unpaidByMoreThanOne(source) || ofOpenJob(run, source); },
        .closedPeriod = ClosedPeriod::Debts,
        .linksJournal = true,
        .convert = convertReceivedInvoice,
        .complete = [](Run& run, const SourceRecord& source, Record& invoice,
                       int) { addPayment(run, source, Zav1p::table(), invoice.id()); }};
}

// Cash and bank

/// A register's year folded into its opening balance, as after a closing.
void foldYear(Record& record, const Column<Decimal>& opening, const Column<Decimal>& in, const Column<Decimal>& out,
              const Column<Decimal>& balance, const Decimal& more = {})
{
    const Decimal start = record[opening] + record[in] - record[out] + more;
    record.set(opening, start).set(in, Decimal()).set(out, Decimal()).set(balance, start);
}

/// The first register read is the main one.
void convertCashRegister(Run& run, const SourceRecord&, Record& cashRegister)
{
    if (run.clean)
        foldYear(cashRegister, Pokladny::pocstav, Pokladny::prijem, Pokladny::vydej, Pokladny::stav);
    if (!run.company.db.exists(Query(Pokladny::table())))
        run.company.oFConfig.set(cVrkZakPoklad, cashRegister[Pokladny::uct]);
}

Loader cashRegisters()
{
    Loader loader = codeList("Poklad2", Pokladny::table(), "uct");
    loader.keyWord = "pokladna";
    loader.convert = convertCashRegister;
    loader.finish = [](Run& run, const SourceTable& source) {
        addWhereEmpty(run, source,
                      Record(Pokladny::table())
                          .set(Pokladny::uct, QString("C"))
                          .set(Pokladny::nazev, QString("Centrální pokladna"))
                          .set(Pokladny::mena, QString("CZK")));
    };
    return loader;
}

void convertBankAccount(Run& run, const SourceRecord& source, Record& account)
{
    if (!run.clean)
        return;
    foldYear(account, Banucty::pocstav, Banucty::prijem, Banucty::vydej, Banucty::stav, source.number("RocZuct"));
    account.set(Banucty::roczuct, Decimal());
    foldYear(account, Banucty::pocstavzah, Banucty::prijemzahr, Banucty::vydejzahr, Banucty::stavzahr);
}

Loader bankAccounts()
{
    Loader loader = codeList("Banka2", Banucty::table(), "uct");
    loader.keyWord = "účet";
    loader.convert = convertBankAccount;
    loader.finish = [](Run& run, const SourceTable& source) {
        addWhereEmpty(
            run, source,
            Record(Banucty::table()).set(Banucty::uct, QString("B")).set(Banucty::nazev, QString("Běžný účet")));
    };
    return loader;
}

/// A money document that the predecessor paired with what it pays names that by its variable symbol.
void pairByNumber(const SourceRecord& source, Record& document)
{
    const bool paired = source.number("Kniha") != Decimal();
    document.set(field::sparovano, paired).set(field::spardoklad, paired ? source.text("Variabil") : QString());
}

/// A money document that the predecessor keeps in crowns alone is in the home currency at the rate 1.
void takeHomeCurrency(const Run& run, Record& document)
{
    if (document[field::mena].isEmpty())
        document.set(field::mena, run.company[UcetniMena]);
    if (document[field::kurz].isZero())
        document.set(field::kurz, Decimal(1));
    if (document[field::castka].isZero())
        document.set(field::castka, document[field::kcs]);
}

/// The one row of a document that the predecessor keeps whole: what the row shares with the document, and then what
/// only the source has besides.
Record ownRow(Run& run, const Table& rows, const SourceRecord& source, const Record& document)
{
    Record row(rows);
    copyByName(source, row, {}, run.reasons);
    for (const ColumnInfo& info : rows.columns())
        if (document.table().has(info.column) && info.name != "id")
            row.setValue(info.column, document.value(info.column));
    return row.set(field::id_hlava, document.id()).setValue(idColumn, Value(Id(0)));
}

void convertCashDocument(Run& run, const SourceRecord& source, Record& document)
{
    takeHomeCurrency(run, document);
    if (source.text("Uct").isEmpty())
        document.set(Poklad::uct, QString("C"));
    if (source.text("Ex").isEmpty())
        document.set(Poklad::ex, QString("NE"));
    const bool exempt = source.text("Ex") == "D2";
    const Decimal zeroRate = source.number("Zaklad0");
    document.set(Poklad::zakladosv, exempt ? zeroRate : Decimal()).set(Poklad::zaklad0, exempt ? Decimal() : zeroRate);
    pairByNumber(source, document);
    if (document[Poklad::uplat].isEmpty())
        document.set(Poklad::uplat, source.date("Zaplaceno"));
}

QStringList cashRefusals(Run& run, const Record& document)
{
    if (run.company.db.exists(Pokladny::uct == document[Poklad::uct]))
        return {};
    return {"Pokladna " + document[Poklad::uct] + " není v číselníku pokladen."};
}

Loader cashBook()
{
    return {.kept = Kept::InLedgers,
            .source = "Poklad",
            .target = &Poklad::table(),
            .emptied = {&Pokladr::table(), &Poklad::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .renames = {{"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert = convertCashDocument,
            .complete =
                [](Run& run, const SourceRecord& source, Record& document, int) {
                    Record row = ownRow(run, Pokladr::table(), source, document);
                    row.set(Pokladr::poznamka, document[Poklad::obsah]);
                    run.insert(row);
                },
            .refusals = cashRefusals};
}

/// What the statement's entry pays, and whether it is in a foreign currency, as the current layout keeps them.
void convertBankEntry(Run& run, const SourceRecord& source, Record& entry)
{
    if (source.text("Uct").isEmpty())
        entry.set(Banka::uct, QString("B"));
    pairByNumber(source, entry);
    takeHomeCurrency(run, entry);
    if (entry[field::pmena].isEmpty())
        entry.set(field::pmena, entry[field::mena]);
    if (entry[Banka::pcastka].isZero())
        entry.set(Banka::pcastka, entry[field::castka]);
    entry.set(Banka::devizovy, entry[Banka::devizovy] || entry[field::mena].toUpper() != run.company[UcetniMena] ||
                                   entry[field::kurz] != Decimal(1));
}

QStringList bankRefusals(Run& run, const Record& entry)
{
    if (run.company.db.exists(Banucty::uct == entry[Banka::uct]))
        return {};
    return {"Bankovní účet " + entry[Banka::uct] + " není v číselníku bankovních účtů."};
}

Loader bankStatements()
{
    return {.kept = Kept::InLedgers,
            .source = "Banka",
            .target = &Banka::table(),
            .emptied = {&Bankar::table(), &Banka::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert = convertBankEntry,
            .complete = [](Run& run, const SourceRecord& source, Record& entry,
                           int) { run.insert(ownRow(run, Bankar::table(), source, entry)); },
            .refusals = bankRefusals};
}

// Other receivables and payables

/// Other receivables or payables: their paid state and their one payment, as the invoices have them.
Loader otherDebts(const QString& source, const Table& documents, const Table& payments)
{
    return {.source = source,
            .target = &documents,
            .emptied = {&documents, &payments},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .keptByCleaning = [](Run&, const SourceRecord& record) { return unpaidByMoreThanOne(record); },
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert =
                [](Run&, const SourceRecord& record, Record& debt) {
                    debt.set(field::zaplaceno,
                             record.number("Kcs").abs() <= record.number("ZaplKcs").abs() + Decimal(1));
                },
            .complete = [&payments](Run& run, const SourceRecord& record, Record& debt,
                                    int) { addPayment(run, record, payments, debt.id()); }};
}

// Issued advance invoices

Loader issuedAdvances()
{
    return {.source = "Poh3",
            .target = &Poh3::table(),
            .emptied = {&Poh3::table(), &Poh3p::table(), &Poh3r::table(), &Poh3z::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .repeatedKey = "Doklad s tímto číslem je v souboru vícekrát!",
            .keptByCleaning =
                [](Run&, const SourceRecord& source) {
                    return !source.flag("Zrusena") &&
                           (unpaidByMoreThanOne(source) || source.text("KonecnaFa").isEmpty());
                },
            .closedPeriod = ClosedPeriod::Plain,
            .complete = [](Run& run, const SourceRecord& source, Record& advance,
                           int) { addPayment(run, source, Poh3p::table(), advance.id()); }};
}

// The office

/// A vehicle's odometer after a closing starts where the year ended.
void convertVehicle(Run& run, const SourceRecord& source, Record& vehicle)
{
    vehicle.set(Ces2::plat_dan, source.text("Plat_dan").startsWith("čtvrtletní") ? 2 : 1);
    if (!run.clean)
        return;
    const Decimal start = vehicle[Ces2::pocstav] + vehicle[Ces2::ujeto_slu] + vehicle[Ces2::ujeto_sou];
    vehicle.set(Ces2::pocstav, start).set(Ces2::ujeto_slu, Decimal()).set(Ces2::ujeto_sou, Decimal());
    vehicle.set(Ces2::stav, start);
}

Loader vehicles()
{
    Loader loader = codeList("Ces2", Ces2::table(), "spz");
    loader.keyWord = "vozidlo";
    loader.convert = convertVehicle;
    return loader;
}

Loader journeys()
{
    return {.source = "Ces1",
            .target = &Ces1::table(),
            .emptied = {&Ces1::table()},
            .keyWord = "jízda",
            .keyField = "Datum",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; }};
}

void convertIncomingMail(Run&, const SourceRecord& source, Record& mail)
{
    const NameParts name = splitName(source.text("Jmeno"));
    mail.set(Posta1::prijmeni, name.surname).set(Posta1::jmeno, name.firstName);
}

Loader incomingMail()
{
    return {.source = "Posta1",
            .target = &Posta1::table(),
            .emptied = {&Posta1::table()},
            .keyWord = "dopis",
            .keyField = "Nazev",
            .keptByCleaning = [](Run&, const SourceRecord& source) { return source.date("Vyrizeno").isEmpty(); },
            .convert = convertIncomingMail};
}

} // namespace

std::vector<Loader> loaders()
{
    return {
        codeList("Stredisk", Cisstred::table(), "stred", {{"censkup", "Skupina"}}),
        documentKinds(),
        codeList("DruDod", Cisks::table(), "konstsym"),
        withFinish(codeList("ForUhr", Cisuhr::table(), "foruhr"), completePaymentForms),
        codeList("Slevy", Cisslev::table(), "prirazka"),
        withFinish(codeList("Sklady", Cisskl::table(), "sklad"), completeWarehouses),
        codeList("Sklady2", Ciszbo::table(), "skuzbo"),
        partners(),
        codeList("Psc", Cispsc::table(), "misto"),
        jobs(),
        calculations(),
        chartOfAccounts(),
        accounts(),
        journal(),
        cashJournal(),
        cashRegisters(),
        cashBook(),
        bankAccounts(),
        bankStatements(),
        receivedInvoices(),
        otherDebts("Zav2", Zav2::table(), Zav2p::table()),
        emptied({&Zav4::table(), &Zav4p::table(), &Zav4k::table(), &Zav4s::table()}),
        issuedInvoices(),
        otherDebts("Poh2", Poh2::table(), Poh2p::table()),
        issuedAdvances(),
        emptied({&Poh4::table(), &Poh4p::table(), &Poh4k::table(), &Poh4s::table()}),
        depreciationGroups(),
        fixedAssets(),
        journeys(),
        vehicles(),
        incomingMail(),
    };
}

QStringList sourceTables()
{
    QStringList names{"Furad", "Poklad2", "Poklad", "Banka2", "Banka", "Uct1", "Uct2", "Osnova", "Doklady", "Faktur"};
    for (const Loader& loader : loaders())
        names << loader.source;
    return names;
}

} // namespace kolt::predecessor
