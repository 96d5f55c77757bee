#include "books/transfer/predecessor/loaders.h"

#include "books/fields.h"
#include "books/partners/partner_checks.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "schema/invoices.h"
#include "schema/jobs.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt::predecessor {

namespace {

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

/// Every partner gets his main account, also without an account number.
void addMainAccount(Run& run, const SourceRecord& source, Record& partner, int)
{
    Record account(Cisicobu::table());
    QStringList tooWide;
    copyByName(source, account, {}, tooWide);
    account.set(Cisicobu::id_hlava, partner.id()).set(Cisicobu::hlavni, true);
    run.company.db.insert(account);
}

QStringList partnerRefusals(Run&, const Record& partner)
{
    if (const auto fault = icoFault(partner[Cisico::ico]))
        return {*fault};
    return {};
}

Loader partners()
{
    return {.source = "Ico",
            .target = &Cisico::table(),
            .emptied = {&Cisicok::table(), &Cisicobu::table(), &Cisico::table()},
            .keyWord = "IČO",
            .keyField = "Klic",
            .renames = {{"ico", "Klic"}, {"nazev2", "Kontakt"}, {"dic", "Dan"}, {"prijemce", "prijemce1"}},
            .convert = convertPartner,
            .complete = addMainAccount,
            .refusals = partnerRefusals};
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

void convertJob(Run&, const SourceRecord& source, Record& job)
{
    const NameParts name = splitName(source.text("Jmeno"));
    job.set(Zak1::prijmeni, name.surname).set(Zak1::jmeno, name.firstName).set(Zak1::titul, name.title);
}

Loader jobs()
{
    return {.source = "Mont1",
            .target = &Zak1::table(),
            .emptied = {&Zak1::table()},
            .keyWord = "zakázka",
            .keyField = "Zakazka",
            .renames = {{"ico", "IcoZak"}},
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
    QStringList tooWide;
    copyByName(source, invoice, wholeInvoice, tooWide);
}

void convertIssuedRow(Run&, const SourceRecord& source, Record& row)
{
    QString rate = rateText(source.number("Dan"));
    if (source.number("Dan").isZero() && row[Poh1r::ex] != QString() && isExemptType(row[Poh1r::ex]))
        rate = "os";
    row.set(Poh1r::dan, rate).set(Poh1r::sleva, Decimal());
}

/// The predecessor keeps only the sum of an invoice's payments: it becomes one payment, paid in cash where the
/// paying document's number says so.
void addPayment(Run& run, const SourceRecord& source, const Table& payments, Id invoice)
{
    if (source.number("ZaplKcs").isZero())
        return;
    Record payment(payments);
    QStringList tooWide;
    copyByName(source, payment, {{"zapldatum", "Zaplaceno"}, {"zapldoklad", "ZaplDok"}}, tooWide);
    payment.set(field::id_hlava, invoice).set(field::zaplkcs, source.number("ZaplKcs"));
    if (const QString way = source.text("ZaplDok").left(3).toUpper(); way == "HOT" || way == "POK")
        payment.set(field::zaplzpusob, QString("Pokladna"));
    run.company.db.insert(payment);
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
        .renames = {{"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
        .keptByCleaning =
            [](Run& run, const SourceRecord& source) { return unpaidByMoreThanOne(source) || ofOpenJob(run, source); },
        .closedPeriod = ClosedPeriod::Debts,
        .linksJournal = true,
        .convert = convertReceivedInvoice,
        .complete = [](Run& run, const SourceRecord& source, Record& invoice,
                       int) { addPayment(run, source, Zav1p::table(), invoice.id()); }};
}

} // namespace

std::vector<Loader> loaders()
{
    return {
        codeList("Stredisk", Cisstred::table(), "stred", {{"censkup", "Skupina"}}),
        codeList("DruDod", Cisks::table(), "konstsym"),
        codeList("ForUhr", Cisuhr::table(), "foruhr"),
        codeList("Slevy", Cisslev::table(), "prirazka"),
        codeList("Sklady", Cisskl::table(), "sklad"),
        codeList("Sklady2", Ciszbo::table(), "skuzbo"),
        partners(),
        codeList("Psc", Cispsc::table(), "misto"),
        jobs(),
        receivedInvoices(),
        issuedInvoices(),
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
