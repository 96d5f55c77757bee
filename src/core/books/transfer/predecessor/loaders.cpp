#include "books/transfer/predecessor/loaders.h"

#include "base/bank_account.h"
#include "books/fields.h"
#include "books/invoice/checks.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/profile.h"
#include "books/jobs/job_calculation.h"
#include "books/jobs/job_checks.h"
#include "books/money/amounts.h"
#include "books/money/checks.h"
#include "books/money/money_register.h"
#include "books/partners/partner_checks.h"
#include "books/totals/document_totals.h"
#include "books/transfer/debt_packages.h"
#include "books/transfer/invoice_packages.h"
#include "books/transfer/predecessor/assets.h"
#include "books/transfer/predecessor/calculations.h"
#include "books/transfer/predecessor/drawings.h"
#include "books/transfer/predecessor/exchange_differences.h"
#include "books/transfer/predecessor/foreign.h"
#include "books/transfer/predecessor/journal.h"
#include "books/transfer/predecessor/kinds.h"
#include "books/transfer/predecessor/ledger_lists.h"
#include "books/transfer/predecessor/office.h"
#include "books/transfer/predecessor/run.h"
#include "books/transfer/predecessor/stock.h"
#include "books/transfer/predecessor/tax_documents.h"
#include "books/transfer/predecessor/tax_office.h"
#include "books/transfer/registers.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/stock.h"
#include "company/keys/vat.h"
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
#include "schema/payroll.h"
#include "schema/references.h"

namespace kolt::predecessor {

namespace {

/// What a record of an invoice register must be, as the register checks an invoice kept elsewhere; a document of a
/// closed period keeps the codes that are no longer listed.
std::function<QStringList(Run&, const Record&)> invoiceRecord(const InvoiceProfile& profile)
{
    return [&profile](Run& run, const Record& incoming) {
        Record header = incoming;
        Records rows, payments, sources, retentions, deductions;
        return invoiceRecordRefusals({run.company, profile, header, rows, payments, sources, retentions, deductions},
                                     isArchived(incoming));
    };
}

/// What a record of a register of receivables or payables must be, as the register checks one kept elsewhere.
QStringList debtRecord(Run& run, const Record& document)
{
    return debtRecordRefusals(run.company, document);
}

Loader withFinish(Loader loader, std::function<void(Run&, const SourceTable&)> finish)
{
    loader.finish = std::move(finish);
    return loader;
}

/// A code list whose window refuses a record without its code, and so refuses such a record of the predecessor's.
Loader keyed(Loader loader, const QString& emptyKey)
{
    loader.emptyKey = emptyKey;
    return loader;
}

/// A loader whose bars end with words of their own.
Loader endingWith(Loader loader, const QString& step, const QString& whole)
{
    loader.ending = {.step = step, .whole = whole};
    return loader;
}

/// A step that does work of its own, such as the settings that a table of the predecessor's holds.
Loader working(const QString& source, void (*work)(Run&), Kept kept = Kept::Always)
{
    return {.kept = kept, .source = source, .work = work};
}

/// A register that the predecessor does not keep: it is emptied, and its rows with it.
Loader emptied(std::vector<const Table*> tables)
{
    return {.target = tables.front(), .emptied = std::move(tables)};
}

/// A register that the predecessor does not keep, emptied and filled with what the company starts with.
Loader filled(const Table& target, void (*fill)(Run&))
{
    return {.target = &target, .emptied = {&target}, .withoutSource = fill};
}

/// The units, which the predecessor does not keep.
void fillUnits(Run& run)
{
    for (const char* unit : {"ks", "kg", "litr"})
        run.insert(Record(Cismj::table()).set(Cismj::mer_jed, QString(unit)));
}

/// The head office, which the predecessor does not keep either.
void fillBranches(Run& run)
{
    run.insert(Record(Cispobo::table()).set(Cispobo::pobocka, 0).set(Cispobo::nazev, QString("Centrála")));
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
            .repeatedKey = repeatedCode,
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

/// A place may have several postal codes, and comes once for each.
Loader postalCodes()
{
    Loader loader = keyed(codeList("Psc", Cispsc::table(), "misto"), "Místo nemůže být prázdné!");
    loader.repeatedKey.clear();
    return loader;
}

/// The first goods group taken is the default one.
void convertGoodsGroup(Run& run, const SourceRecord&, Record& group)
{
    if (run.reasons.isEmpty() && !run.company.db.exists(Query(Ciszbo::table())))
        run.company.oFConfig.set(cVrkZakSkuZbo, group[Ciszbo::skuzbo]);
}

Loader goodsGroups()
{
    Loader loader = keyed(codeList("Sklady2", Ciszbo::table(), "skuzbo"), "Skupina nemůže být prázdná!");
    loader.convert = convertGoodsGroup;
    return loader;
}

/// The company's price groups stay, and only the source's flags change a group that is there already: a group that
/// the company lacks is added.
bool mergePriceGroup(Run& run, const SourceRecord& source, const Record& incoming)
{
    Database& db = run.company.db;
    const std::optional<Record> present = db.first(Ciscsk::censkup == incoming[Ciscsk::censkup]);
    if (!present)
        return false;
    Record group = *present;
    for (const Column<bool>& flag : {Ciscsk::zamezslevy, Ciscsk::used, Ciscsk::zpetdan})
        if (source.table().has(flag.name(), Type::Flag))
            group.set(flag, source.flag(flag.name()));
    db.update(*present, group);
    return true;
}

Loader priceGroups()
{
    Loader loader = keyed(codeList("CenSkup", Ciscsk::table(), "censkup"), "Cenová skupina nemůže být prázdná!");
    loader.emptied.clear();
    loader.keptWithoutSource = true;
    loader.mergedInto = mergePriceGroup;
    return loader;
}

/// The countries, which the predecessor keeps in a table of our own layout. Where it has none, the company keeps its
/// own: the partners' cards look their countries up there, by the code that each has once.
Loader countries()
{
    return {.source = "ciszemi",
            .target = &Ciszemi::table(),
            .emptied = {&Ciszemi::table()},
            .keptWithoutSource = true,
            .keyWord = "stát",
            .keyField = "Stat",
            .repeatedKey = repeatedCode,
            .uniqueField = "Kod2"};
}

// The personnel file

/// "PRAHA-VÝCHOD" as "Praha-vých": trimmed, its first character in upper case and the next nine in lower case.
QString capitalised(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.left(1).toUpper() + trimmed.mid(1, 9).toLower();
}

/// A woman's birth number has 50 added to the month, its third and fourth digit: "755218/1234" is a woman's.
Sex sexOf(const QString& birthNumber)
{
    QString digits;
    for (const QChar character : birthNumber)
        if (character.isDigit())
            digits += character;
    return digits.mid(2, 2).toInt() > 50 ? Sex::Woman : Sex::Man;
}

/// The code of the education level of that name, in any letter case; none where the levels lack it.
std::optional<QString> educationCode(Database& db, const QString& name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    const auto level = db.first(upperOf(Cisvzdel::nazev) == name.trimmed().toUpper());
    return level ? std::optional((*level)[Cisvzdel::kod_vzd]) : std::nullopt;
}

/// What the predecessor keeps of a worker otherwise, or not at all: it starts empty here.
const Column<QString> personnelEmptied[] = {
    Perzon::rozen2,  Perzon::telefon1,  Perzon::ulice_p,    Perzon::misto_p, Perzon::psc_p,
    Perzon::okres_p, Perzon::telefon_p, Perzon::telefon1_p, Perzon::jmeno_m, Perzon::rod_cis_m,
    Perzon::zps_m,   Perzon::vzd_vs,    Perzon::vzd_str,    Perzon::uc_obor,
};

/// What the predecessor does not keep of a worker's insurance and tax allowances: the payroll sets it anew.
const Column<bool> personnelCleared[] = {Perzon::dopocetmm, Perzon::nezcaman, Perzon::manztp, Perzon::pricid,
                                         Perzon::pripid,    Perzon::drprztp,  Perzon::prstud};

/// The sex from the birth number, and the texts that the personnel file keeps written in its own way.
void takePerson(const SourceRecord& source, Record& worker)
{
    worker.set(Perzon::muz_zena, sexOf(source.text("Rod_cis")));
    for (const Column<QString>& text : {Perzon::narod, Perzon::stav, Perzon::okres})
        worker.set(text, capitalised(source.text(text.name())));
    worker.set(Perzon::stat_pr, worker[Perzon::stat_pr].toUpper())
        .set(Perzon::dr_duch1, worker[Perzon::dr_duch1].toUpper())
        .set(Perzon::dr_duch2, worker[Perzon::dr_duch2].toUpper());
}

/// The flags that the predecessor keeps as texts.
void takeFlags(const SourceRecord& source, Record& worker)
{
    worker.set(Perzon::odbory, source.text("Odbory").startsWith("ANO", Qt::CaseInsensitive))
        .set(Perzon::platcezp, source.text("PlatceZP").startsWith("S", Qt::CaseInsensitive))
        .set(Perzon::nezcazak, !source.text("Odcit").isEmpty())
        .set(Perzon::nezcade, !source.text("Nezcade").isEmpty());
}

void convertWorker(Run& run, const SourceRecord& source, Record& worker)
{
    takeName(source, worker);
    takePerson(source, worker);
    if (const auto code = educationCode(run.company.db, source.text("Vzdelani")))
        worker.set(Perzon::kod_vzd, *code);
    takeFlags(source, worker);
    for (const Column<QString>& text : personnelEmptied)
        worker.set(text, QString());
    for (const Column<bool>& flag : personnelCleared)
        worker.set(flag, false);
    worker.set(Perzon::pocdetida, 0).set(Perzon::pocdetiztp, 0);
}

/// The personnel file: the worker's person, his addresses, his education by the levels' names, his pensions, his
/// insurance and his tax allowances, where the predecessor keeps them under names of its own.
Loader personnel()
{
    Loader loader = codeList("Mzd1", Perzon::table(), "oscislo",
                             {{"rozen1", "Rozen"},
                              {"misto_na", "Misto_nar"},
                              {"dr_duch1", "Dr_duchodu"},
                              {"dat_duch1", "Datduch"},
                              {"dr_duch2", "Dr_duchod1"},
                              {"dat_duch2", "Datduch1"},
                              {"dat_nastvs", "Datnastvs"},
                              {"dat_ukvs", "Datukvs"},
                              {"odpurok", "Prurok"}});
    loader.keyWord = "pracovník";
    loader.emptyKey = "Údaj „Osobní číslo“ musí být vyplněn!";
    // Each of them becomes another field, or a value of its own.
    loader.required = {"Klic",    "Jmeno",      "Rod_cis",  "Rozen",     "Misto_nar", "Vzdelani", "Dr_duchodu",
                       "Datduch", "Dr_duchod1", "Datduch1", "Datnastvs", "Datukvs",   "Odcit",    "Prurok"};
    // The name is taken in its parts, and the texts that are cut to ten characters are not copied whole first.
    loader.apart = {"Jmeno", "Narod", "Stav", "Okres"};
    loader.convert = convertWorker;
    return loader;
}

/// The health insurers, whose payment details the predecessor keeps under names of its own.
Loader healthInsurers()
{
    Loader loader = codeList("ZdrPoj", Ciszdrpo::table(), "zdrpoj",
                             {{"ucet", "zpUstav"},
                              {"var", "zpVar"},
                              {"kon", "zpKon"},
                              {"ulice", "adr1"},
                              {"misto", "adr2"},
                              {"iban", "zpIban"},
                              {"bic", "zpBic"}});
    loader.keyWord = "pojišťovna";
    loader.required = {"Klic", "zpUstav", "zpVar", "zpKon", "adr1", "adr2", "zpIban", "zpBic"};
    loader.apart = {"Ustav", "Spec"};
    return loader;
}

// Partners

/// The partners' group from the last five characters of the predecessor's name, as it is stored.
QString partnerGroup(const QString& storedName)
{
    const QString tail = storedName.right(5);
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
    partner.set(Cisico::skontoano, !source.isBlank("Skonto") || !source.isBlank("Skontopr"))
        .set(Cisico::poslstyk, run.company.workingDate())
        .set(Cisico::skupina, partnerGroup(source.stored("Nazev")))
        .set(Cisico::typfy, firmType(source))
        .set(Cisico::platcedph, partner[Cisico::dic].trimmed().toUpper().startsWith("CZ"));
}

/// Every partner gets his main account, also without an account number, with the IBAN of a domestic number that the
/// predecessor kept without one. What the checks of a package's partner
/// find with it, his IČO and the check digits of the account, is told.
void addMainAccount(Run& run, const SourceRecord& source, Record& partner, int)
{
    Record account(Cisicobu::table());
    copyByName(source, account, {}, run.reasons);
    account.set(Cisicobu::id_hlava, partner.id()).set(Cisicobu::hlavni, true);
    if (account[Cisicobu::iban].isEmpty())
        account.set(Cisicobu::iban, ucet2iban(account[Cisicobu::ucet]));
    Package package;
    package[Cisicobu::table()].push_back(account);
    run.toTell << transfers::partners().refusals(run.company, package, partner, {});
    run.insert(account);
}

/// The cards come as they were, and their window asks for the price group that the predecessor did not keep: told
/// once for all of them, since the predecessor keeps none at all.
void tellMissingPriceGroups(Run& run, const SourceTable&)
{
    const int missing = run.company.db.count(Query(Cisico::table()).where(Cisico::censkup == QString()));
    if (missing > 0)
        run.told.push_back({Cisico::table().caption(), "firmy bez cenové skupiny",
                            QString("Cenová skupina nemůže být prázdná! Firem bez ní: %1. Doplňte ji na kartě firmy, "
                                    "než ji budete znovu ukládat.")
                                .arg(missing)});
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
            .complete = addMainAccount,
            .finish = tellMissingPriceGroups};
}

// Jobs

/// The current totals of a job and those brought forward from earlier periods.
struct CarriedTotal {
    const Column<Decimal>& current;
    const Column<Decimal>& broughtForward;
};

// clang-format off
const CarriedTotal carriedTotals[] = {
    {Zak1::material, Zak1::xmaterial}, {Zak1::material22, Zak1::xmateria22}, {Zak1::vykony, Zak1::xvykony},
    {Zak1::vykony22, Zak1::xvykony22}, {Zak1::extfakt, Zak1::xextfakt},     {Zak1::extnak, Zak1::xextnak},
};
// clang-format on

/// After a closing the job's totals are those brought forward, and its current ones start at zero. The predecessor
/// keeps no services at the special rate apart, so none are brought forward.
void carryTotalsForward(Record& job)
{
    for (const CarriedTotal& total : carriedTotals)
        job.set(total.broughtForward, job[total.current]).set(total.current, Decimal());
    job.set(Zak1::xvykony22, Decimal());
}

/// The responsible worker's name in its parts; the customer's name from his card, where the predecessor gives none;
/// and the cost total and balance that its amounts make, as the register keeps them.
void convertJob(Run& run, const SourceRecord& source, Record& job)
{
    takeName(source, job);
    if (job[Zak1::zakaznik].isEmpty() && !job[Zak1::ico].isEmpty())
        if (const auto customer = run.company.db.first(Cisico::ico == job[Zak1::ico]))
            job.set(Zak1::zakaznik, (*customer)[Cisico::nazev]);
    if (run.clean)
        carryTotalsForward(job);
    totalJob(job);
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
            .convert = convertJob,
            .refusals = [](Run& run, const Record& job) { return textsOf(refusedJob(run.company, job, false)); }};
}

// Issued invoices

/// A document of the predecessor is paid where no more than a crown of it is left.
bool paidWithinOne(const SourceRecord& source)
{
    return source.number("Kcs").abs() <= source.number("ZaplKcs").abs() + Decimal(1);
}

/// The whole bases and taxes of an invoice, where the predecessor keeps them apart from what its deducted advances
/// took.
std::vector<Rename> wholeInvoiceVat(const Run& run)
{
    if (!run.handedOn.vatFromBaseDifference)
        return {};
    return {{"zaloha0", "ZaloZak0"},   {"zaloha5", "ZaloZak5"}, {"zaloha22", "ZaloZak22"}, {"zaldan5", "ZaloDan5"},
            {"zaldan22", "ZaloDan22"}, {"zakzal0", "CelkZak0"}, {"zakzal5", "CelkZak5"},   {"zakzal22", "CelkZak22"},
            {"dan5", "CelkDan5"},      {"dan22", "CelkDan22"}};
}

/// The fields that the predecessor keeps under other names in an issued invoice or advance invoice.
const std::vector<Rename> issuedRenames{{"konstsym", "DruDod"},    {"prirazka", "Sleva"}, {"prirazkapr", "Slevapr"},
                                        {"zaklad22", "Zaklad23"},  {"dan22", "Dan23"},    {"cisobjed", "objednavka"},
                                        {"objednavka", "cisobjed"}};

/// A document that the predecessor keeps without a currency is in the home currency at the rate 1, and its figures
/// in its currency are those in crowns.
void completeCurrencyFigures(Run& run, Record& document)
{
    completeCurrency(run.company, document);
    if (atHomeRate(run.company, document))
        takeCrownFigures(document);
}

/// What the predecessor keeps in its zero-rate column is an exempt supply where the document's type is exempt, else
/// one at the zero rate. An exempt supply takes along what remains of its base after the deducted advances, and its
/// figures in the document's currency: the zero-rate column keeps none of them.
void takeZeroRateColumn(const SourceRecord& source, Record& document, bool exempt)
{
    const Decimal zeroRate = source.number("Zaklad0");
    document.set(field::zakladosv, exempt ? zeroRate : Decimal()).set(field::zaklad0, exempt ? Decimal() : zeroRate);
    if (!exempt)
        return;
    for (const SlotFields& family :
         {inHomeCurrency.remainingBase, inDocumentCurrency.base, inDocumentCurrency.remainingBase}) {
        const Column<Decimal> exemptColumn = family[Slot::Exempt], zeroColumn = family[Slot::Zero];
        if (document.has(exemptColumn) && document.has(zeroColumn))
            document.set(exemptColumn, document[zeroColumn]).set(zeroColumn, Decimal());
    }
}

/// An issued document's warehouse, its type ("NE" where the predecessor gives none), its zero-rate base exempt where
/// the type is, its paid state and its currency.
void convertIssuedDocument(Run& run, const SourceRecord& source, Record& document)
{
    if (source.text("Sklad").isEmpty())
        document.set(field::sklad, QString("001"));
    const bool exempt = isExemptType(source.text("Ex"));
    typeUntyped(run, source, document);
    takeZeroRateColumn(source, document, exempt);
    document.set(field::zaplaceno, paidWithinOne(source));
    completeCurrencyFigures(run, document);
}

/// What the invoice's window takes from the customer's card, where the predecessor's invoice does not keep it: his
/// VAT number and whether he pays VAT, and his addresses, which the reprint shows.
void takeCustomersCard(Run& run, Record& invoice)
{
    const auto customer = run.company.db.first(Cisico::ico == invoice[Poh1::icoodb]);
    if (invoice[Poh1::icoodb].isEmpty() || !customer)
        return;
    if (invoice[Poh1::dic].isEmpty())
        invoice.set(Poh1::dic, (*customer)[Cisico::dic]).set(Poh1::platcedph, (*customer)[Cisico::platcedph]);
    if (invoice[Poh1::i_ulice].isEmpty() && invoice[Poh1::i_misto].isEmpty())
        takeCustomersAddress(invoice, *customer);
}

void convertIssuedInvoice(Run& run, const SourceRecord& source, Record& invoice)
{
    takeCustomersCard(run, invoice);
    convertIssuedDocument(run, source, invoice);
    invoice.set(Poh1::typfa, TypFa::Skladova);
}

/// A row's VAT code from the predecessor's rate, exempt at zero on an exempt document, which the row takes its type
/// from to tell; and its name.
void takeRowRate(const SourceRecord& source, Record& row)
{
    QString rate = rateText(source.number("Dan"));
    if (source.number("Dan").isZero() && isExemptType(row[field::ex]))
        rate = "os";
    row.set(field::dan, rate);
    // A row table of an older layout keeps the name in `Text`; beside a `Nazev`, a text is no name.
    if (!source.table().has("Nazev") && source.table().has("Text"))
        row.set(field::nazev, source.text("Text"));
}

} // namespace

void takeRowPrices(Record& row)
{
    constexpr Column<Decimal> cenapj{"cenapj"}; // of the rows of both issued registers
    const Decimal price = row[field::cena];
    const Decimal discount = row[field::sleva];
    const Decimal afterDiscount = discount.isZero() ? price : (price * (100 + discount) / 100).rounded(4);
    row.set(field::cenapjs, afterDiscount).set(cenapj, price);
    row.set(field::cenarad, discount.isZero() ? row[field::kcs] : price * row[field::pocet])
        .set(field::kcrad, row[field::kcs]);
    row.set(field::slevamjp, price - afterDiscount).set(field::slevarad, row[field::cenarad] - row[field::kcs]);
}

namespace {

/// An invoice's row has no discount of its own and does not keep its invoice's type.
void convertIssuedRow(Run&, const SourceRecord& source, Record& row)
{
    takeRowRate(source, row);
    row.set(Poh1r::sleva, Decimal()).set(Poh1r::ex, QString());
    takeRowPrices(row);
}

/// What each row posts, as the document's window reckons it of the header's discount and VAT.
void summarizeIssuedDocument(Run& run, Record& document, Records& rows)
{
    vypkcraduct(run.company, document, rows);
}

void completeIssuedInvoice(Run& run, const SourceRecord& source, Record& invoice, int rows)
{
    if (rows == 0) {
        invoice.set(Poh1::typfa, TypFa::BezRadku); // a breakdown without rows
        run.company.db.update(invoice);
    }
    addPayment(run, source, Poh1p::table(), invoice);
    noteDeduction(run, source, invoice);
}

Loader issuedInvoices()
{
    return {.source = "Poh1",
            .target = &Poh1::table(),
            .emptied = {&Poh1::table(), &Poh1p::table(), &Poh1r::table(), &Poh1z::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = issuedRenames,
            .releaseRenames = wholeInvoiceVat,
            .required = debtAmounts,
            .keptByCleaning =
                [](Run& run, const SourceRecord& source) {
                    return unpaidByMoreThanOne(source) || ofOpenJob(run, source) ||
                           (source.flag("dobropis") && source.date("dobrdat").isEmpty());
                },
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert = convertIssuedInvoice,
            .rows = RowsOf{"Faktur", &Poh1r::table(), "Doklad", convertIssuedRow},
            .summarize = summarizeIssuedDocument,
            .complete = completeIssuedInvoice,
            .refusals = invoiceRecord(issuedInvoiceProfile())};
}

// Received invoices

/// A received document's zero-rate base is exempt where its type is D2; a document without a type is outside VAT.
void convertReceivedVat(const Run& run, const SourceRecord& source, Record& document)
{
    typeUntyped(run, source, document);
    takeZeroRateColumn(source, document, source.text("Ex").startsWith("D2"));
}

/// The day that the predecessor claimed the VAT on, where it keeps one, else the day of the taxable supply.
Date claimedOrSupplied(const SourceRecord& source)
{
    const Date claimed = source.table().has("Uplat") ? source.date("Uplat") : Date();
    return claimed.isEmpty() ? source.date("Uskut") : claimed;
}

/// The predecessor chose the day of the deduction from its release 9.17; before, it was the entry date.
Date deductionDay(const Run& run, const SourceRecord& source)
{
    return run.handedOn.vatDateChoice == 2 ? claimedOrSupplied(source) : source.date("Datum");
}

/// The predecessor's note is kept, and the invoice's line in its table follows it.
void convertReceivedInvoice(Run& run, const SourceRecord& source, Record& invoice)
{
    invoice.set(Zav1::uplat, deductionDay(run, source));
    QString note = source.text("Poznamka");
    note += (note.isEmpty() ? "" : "\n") + QString("Č. řádku v Pelmar/Lantra %1").arg(source.number());
    invoice.set(Zav1::poznamka, note);
    convertReceivedVat(run, source, invoice);
    invoice.set(Zav1::zaplaceno, paidWithinOne(source));
    completeCurrencyFigures(run, invoice);
}

Loader receivedInvoices()
{
    return {
        .source = "Zav1",
        .target = &Zav1::table(),
        .emptied = {&Zav1::table(), &Zav1p::table(), &Zav1r::table()},
        .keyWord = "doklad",
        .keyField = "Doklad",
        .emptyKey = unnumberedDocument,
        .repeatedKey = repeatedDocument,
        .renames = {{"konstsym", "DruDod"}, {"prijemce2", "KonPrij"}, {"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
        .releaseRenames = wholeInvoiceVat,
        .required = debtAmounts,
        .keptByCleaning =
            [](Run& run, const SourceRecord& source) { return unpaidByMoreThanOne(source) || ofOpenJob(run, source); },
        .closedPeriod = ClosedPeriod::Debts,
        .linksJournal = true,
        .convert = convertReceivedInvoice,
        .complete =
            [](Run& run, const SourceRecord& source, Record& invoice, int) {
                addPayment(run, source, Zav1p::table(), invoice);
                noteDeduction(run, source, invoice);
            },
        .refusals = debtRecord};
}

// Received advance invoices

/// A received advance invoice is exempt where its tax document says so.
void convertReceivedAdvance(Run& run, const SourceRecord& source, Record& advance)
{
    typeUntyped(run, source, advance);
    takeZeroRateColumn(source, advance, source.text("Ex").startsWith("D2"));
    advance.set(Zav3::zaplaceno, source.number("Kcs").abs() <= source.number("ZaplKcs").abs() + Decimal(1));
}

Loader receivedAdvances()
{
    return {.source = "Zav3",
            .target = &Zav3::table(),
            .emptied = {&Zav3p::table(), &Zav3::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = {{"konstsym", "DruDod"}, {"prijemce2", "KonPrij"}, {"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
            .required = debtAmounts,
            .keptByCleaning =
                [](Run&, const SourceRecord& source) {
                    return !source.flag("Zrusena") &&
                           (unpaidByMoreThanOne(source) || source.text("KonecnaFa").isEmpty());
                },
            .closedPeriod = ClosedPeriod::Plain,
            .convert = convertReceivedAdvance,
            .complete = [](Run& run, const SourceRecord& source, Record& advance,
                           int) { addPayment(run, source, Zav3p::table(), advance); },
            .refusals = debtRecord};
}

// Cash and bank

/// The first register taken is the main one.
void convertCashRegister(Run& run, const SourceRecord&, Record& cashRegister)
{
    if (run.clean)
        foldYear(cashRegister, Pokladny::pocstav, Pokladny::prijem, Pokladny::vydej, Pokladny::stav);
    if (run.reasons.isEmpty() && !run.company.db.exists(Query(Pokladny::table())))
        run.company.oFConfig.set(cVrkZakPoklad, cashRegister[Pokladny::uct]);
}

Loader cashRegisters()
{
    Loader loader = keyed(codeList("Poklad2", Pokladny::table(), "uct"), "Označení pokladny nemůže být prázdné!");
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

/// A refund is refunded once what came back is not less than what was to come; a clean run keeps the others.
bool notFullyRefunded(const SourceRecord& source)
{
    return source.number("SkuVraDph").abs() < source.number("VracDph").abs();
}

Loader refunds()
{
    return {.source = "Vratky",
            .target = &Vratky::table(),
            .emptied = {&Vratky::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .required = {"VracDph", "SkuVraDph"},
            .keptByCleaning = [](Run&, const SourceRecord& source) { return notFullyRefunded(source); },
            .convert =
                [](Run&, const SourceRecord& source, Record& refund) {
                    refund.set(Vratky::vraceno, !notFullyRefunded(source)).set(Vratky::stara, true);
                }};
}

void convertBankAccount(Run& run, const SourceRecord& source, Record& account)
{
    // Older versions kept accounts in crowns without a currency, and a statement entry cannot be saved without one.
    if (account[Banucty::mena].isEmpty())
        account.set(Banucty::mena, run.company[UcetniMena]);
    if (!run.clean)
        return;
    foldYear(account, Banucty::pocstav, Banucty::prijem, Banucty::vydej, Banucty::stav, source.number("RocZuct"));
    account.set(Banucty::roczuct, Decimal());
    foldYear(account, Banucty::pocstavzah, Banucty::prijemzahr, Banucty::vydejzahr, Banucty::stavzahr);
}

Loader bankAccounts()
{
    Loader loader = keyed(codeList("Banka2", Banucty::table(), "uct"), "Kód účtu nemůže být prázdný!");
    loader.keyWord = "účet";
    // A balance folded without one of its parts would be wrong; the settlement and the opening balance in the foreign
    // currency count where the table has them.
    loader.requiredByCleaning = {"PocStav", "Prijem", "Vydej", "PrijemZahr", "VydejZahr"};
    loader.convert = convertBankAccount;
    loader.finish = [](Run& run, const SourceTable& source) {
        addWhereEmpty(run, source,
                      Record(Banucty::table())
                          .set(Banucty::uct, QString("B"))
                          .set(Banucty::nazev, QString("Běžný účet"))
                          .set(Banucty::mena, run.company[UcetniMena]));
    };
    return loader;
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
    takeShared(row, document);
    return row.set(field::id_hlava, document.id()).setValue(idColumn, Value(Id(0)));
}

/// The deduction right that the window gives a new document: none to a receipt; to an expenditure of a VAT payer
/// the right in full, and else none in the return, each where the document's VAT type admits it.
QString newDocumentClaim(const Run& run, const Record& document)
{
    if (document[Poklad::pv] == "P")
        return "X";
    const QString type = document[Poklad::ex];
    for (const QString claim : {"1", "0"})
        if ((claim == "0" || run.company[lVrkPlatceDph]) && cashExpenditureAdmits(type, claim))
            return claim;
    return {};
}

/// A document that pays another, and that the predecessor keeps without a VAT type nor a breakdown.
bool isUntypedPayment(const SourceRecord& source)
{
    return source.isBlank("Ex") && !source.number("Kniha").isZero();
}

void convertCashDocument(Run& run, const SourceRecord& source, Record& document)
{
    takeHomeCurrency(run, document);
    if (source.text("Uct").isEmpty())
        document.set(Poklad::uct, QString("C"));
    takeZeroRateColumn(source, document, source.text("Ex") == "D2");
    // A payment without a VAT breakdown carries no VAT of its own, and its amount is outside any rate, as the window
    // gives them to a document that it takes from the one it pays; one with VAT is typed as any other.
    if (isUntypedPayment(source) && inHomeCurrency.read(document).total().isZero()) {
        document.set(Poklad::ex, VatDocumentType::otherOutside().code());
        setPlainAmount(document, document[Poklad::castka], document[Poklad::kcs]);
    } else {
        typeUntyped(run, source, document);
    }
    pairByNumber(source, document);
    if (document[Poklad::uplat].isEmpty())
        document.set(Poklad::uplat, source.date("Zaplaceno"));
    // The window gives a document the date of its taxable supply as the day of its payment is typed.
    if (document[Poklad::uskut].isEmpty())
        document.set(Poklad::uskut, document[Poklad::zaplaceno]);
    if (document[Poklad::narok].isEmpty())
        document.set(Poklad::narok, newDocumentClaim(run, document));
}

/// What the closing list says the cash documents were given, once for the table; `untypedPayments`: some paid
/// another document without a VAT type.
void tellCashDocumentsComputed(Run& run, const SourceTable& source, bool untypedPayments)
{
    if (!run.company.db.exists(Query(Poklad::table())))
        return;
    const QString table = Poklad::table().caption() + ": tabulka " + source.name() + " předchůdce nevede ";
    const auto caption = [](const AnyColumn& column) { return "„" + Poklad::table().info(column).caption + "“"; };
    if (untypedPayments)
        run.computed << Poklad::table().caption() + ": doklady tabulky " + source.name() +
                            " předchůdce, které hradí jiný doklad a nemají typ daňového dokladu ani rozpis DPH, mají "
                            "proto typ OS a svou částku v základu 0 %, jak je dává úhrada dokladu v pokladně.";
    if (!source.has("Uskut"))
        run.computed << table + QString("datum uskutečnění zdanitelného plnění; %1 je proto dáno datem zaplacení, jak "
                                        "je dává pokladní doklad.")
                                    .arg(caption(Poklad::uskut));
    if (!source.has("Narok"))
        run.computed << table + QString("nárok na odpočet DPH; %1 je proto dán jako novému dokladu: X příjmům, výdajům "
                                        "1, je-li firma plátcem DPH a typ dokladu to připouští, jinak 0.")
                                    .arg(caption(Poklad::narok));
}

QStringList cashRefusals(Run& run, const Record& document)
{
    QStringList refused = moneyRecord(run, kolt::cashBook(), document);
    if (!run.company.db.exists(Pokladny::uct == document[Poklad::uct]))
        refused << "Pokladna " + document[Poklad::uct] + " není v číselníku pokladen.";
    return refused;
}

Loader cashBook()
{
    const auto untypedPayments = std::make_shared<bool>(false);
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
            .convert =
                [untypedPayments](Run& run, const SourceRecord& source, Record& document) {
                    convertCashDocument(run, source, document);
                    *untypedPayments =
                        *untypedPayments ||
                        (isUntypedPayment(source) && document[Poklad::ex] == VatDocumentType::otherOutside().code());
                },
            .complete =
                [](Run& run, const SourceRecord& source, Record& document, int) {
                    Record row = ownRow(run, Pokladr::table(), source, document);
                    row.set(Pokladr::poznamka, document[Poklad::obsah]);
                    run.insert(row);
                },
            .refusals = cashRefusals,
            .finish =
                [untypedPayments](Run& run, const SourceTable& source) {
                    tellCashDocumentsComputed(run, source, *untypedPayments);
                }};
}

/// What the statement's entry pays, and whether it is in a foreign currency, as the current layout keeps them.
/// The predecessor keeps an entry's purpose as its content, and no value date apart from its date.
void convertBankEntry(Run& run, const SourceRecord& source, Record& entry)
{
    if (source.text("Uct").isEmpty())
        entry.set(Banka::uct, QString("B"));
    payOnEntryDate(entry);
    pairByNumber(source, entry);
    takeHomeCurrency(run, entry);
    payInAccountCurrency(run, entry);
}

QStringList bankRefusals(Run& run, const Record& entry)
{
    return moneyRecord(run, kolt::bankStatements(), entry) + unknownOwnAccount(run, entry);
}

Loader bankStatements()
{
    return {.kept = Kept::InLedgers,
            .source = "Banka",
            .target = &Banka::table(),
            .emptied = {&Bankar::table(), &Banka::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .renames = {{"poznamka", "Obsah"}},
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert = convertBankEntry,
            .complete = [](Run& run, const SourceRecord& source, Record& entry,
                           int) { run.insert(ownRow(run, Bankar::table(), source, entry)); },
            .refusals = bankRefusals,
            .finish = [](Run& run, const SourceTable& source) { tellPaidOnEntryDate(run, source, Banka::table()); }};
}

// Other receivables and payables

/// Other receivables or payables: their paid state and their one payment, as the invoices have them; a document
/// with a constant symbol is paid by a transfer order.
Loader otherDebts(const QString& source, const Table& documents, const Table& payments)
{
    return {.source = source,
            .target = &documents,
            .emptied = {&documents, &payments},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = {{"konstsym", "DruDod"}},
            .required = debtAmounts,
            .keptByCleaning = [](Run&, const SourceRecord& record) { return unpaidByMoreThanOne(record); },
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert =
                [](Run&, const SourceRecord& record, Record& debt) {
                    debt.set(field::zaplaceno, paidWithinOne(record));
                    debt.set(field::foruhr, record.text("DruDod").isEmpty() ? QString() : QString("Převodní příkaz"));
                },
            .complete = [&payments](Run& run, const SourceRecord& record, Record& debt,
                                    int) { addPayment(run, record, payments, debt); },
            .refusals = debtRecord};
}

/// The customs declarations, whose VAT is claimed by the day that the predecessor claimed it, where it keeps one.
Loader customsDeclarations()
{
    return {.source = "Jcd",
            .target = &ZavJcd::table(),
            .emptied = {&ZavJcd::table(), &ZavpJcd::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = {{"konstsym", "DruDod"}, {"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
            .required = debtAmounts,
            .keptByCleaning = [](Run&, const SourceRecord& record) { return unpaidByMoreThanOne(record); },
            .closedPeriod = ClosedPeriod::Debts,
            .linksJournal = true,
            .convert =
                [](Run&, const SourceRecord& record, Record& declaration) {
                    declaration.set(field::zaplaceno, paidWithinOne(record));
                    declaration.set(field::uplat, claimedOrSupplied(record));
                },
            .complete = [](Run& run, const SourceRecord& record, Record& declaration,
                           int) { addPayment(run, record, ZavpJcd::table(), declaration); },
            .refusals = debtRecord};
}

// Issued advance invoices

void completeIssuedAdvance(Run& run, const SourceRecord& source, Record& advance, int rows)
{
    if (rows == 0) {
        advance.set(Poh3::typfa, TypZalohy::BezRadku);
        run.company.db.update(advance);
    }
    addPayment(run, source, Poh3p::table(), advance);
}

Loader issuedAdvances()
{
    std::vector<Rename> renames = issuedRenames;
    renames.push_back({"prijemce2", "KonPrij"});
    return {.source = "Poh3",
            .target = &Poh3::table(),
            .emptied = {&Poh3::table(), &Poh3p::table(), &Poh3r::table(), &Poh3z::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = std::move(renames),
            .required = debtAmounts,
            .keptByCleaning =
                [](Run&, const SourceRecord& source) {
                    return !source.flag("Zrusena") &&
                           (unpaidByMoreThanOne(source) || source.text("KonecnaFa").isEmpty());
                },
            .closedPeriod = ClosedPeriod::Plain,
            .convert =
                [](Run& run, const SourceRecord& source, Record& advance) {
                    convertIssuedDocument(run, source, advance);
                    advance.set(Poh3::typfa, TypZalohy::Skladova);
                },
            .rows = RowsOf{"Faktu3", &Poh3r::table(), "Doklad",
                           [](Run&, const SourceRecord& source, Record& row) {
                               takeRowRate(source, row);
                               takeRowPrices(row);
                           }},
            .summarize = summarizeIssuedDocument,
            .complete = completeIssuedAdvance,
            .refusals = invoiceRecord(issuedAdvanceProfile())};
}

// The office

/// A vehicle's odometer after a closing starts where the year ended.
void convertVehicle(Run& run, const SourceRecord& source, Record& vehicle)
{
    vehicle.set(Ces2::plat_dan, source.text("Plat_dan").startsWith("čtvrtletní") ? 2 : 1);
    // Only the later versions keep the date of the first registration.
    vehicle.set(Ces2::registrace, source.table().has("Regist", Type::Date) ? source.date("Regist") : Date());
    if (!run.clean)
        return;
    const Decimal start = vehicle[Ces2::pocstav] + vehicle[Ces2::ujeto_slu] + vehicle[Ces2::ujeto_sou];
    vehicle.set(Ces2::pocstav, start).set(Ces2::ujeto_slu, Decimal()).set(Ces2::ujeto_sou, Decimal());
    vehicle.set(Ces2::stav, start);
}

Loader vehicles()
{
    Loader loader = keyed(codeList("Ces2", Ces2::table(), "spz"), "SPZ musí být vyplněna!");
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
    takeName(source, mail);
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
        about("konfiguraci finančního úřadu", working("Furad", loadTaxOffice)),
        about("Číselník středisek", keyed(codeList("Stredisk", Cisstred::table(), "stred", {{"censkup", "Skupina"}}),
                                          "Číslo střediska nemůže být prázdné!")),
        about("Číselník číselných řad", working({}, loadNumberSeries), "Naplňuji Číselník číselných řad..."),
        about("Dokladovou řadu", documentKinds()),
        about("Číselník konstantních symbolů", codeList("DruDod", Cisks::table(), "konstsym")),
        about("Číselník forem úhrady", withFinish(codeList("ForUhr", Cisuhr::table(), "foruhr"), completePaymentForms)),
        about("Číselník slev a přirážek",
              keyed(codeList("Slevy", Cisslev::table(), "prirazka"), "Kód přirážky/slevy nemůže být prázdný!")),
        about("Číselník cenových skupin", priceGroups()),
        about("Číselník skladů",
              withFinish(keyed(codeList("Sklady", Cisskl::table(), "sklad"), "Číslo skladu nemůže být prázdné!"),
                         completeWarehouses)),
        about("Číselník skupin zboží", goodsGroups()),
        about("Číselník měrných jednotek", filled(Cismj::table(), fillUnits), "Naplňuji Číselník měrných jednotek..."),
        about("Sazebník", keyed(codeList("Sazeb", Cissaz::table(), "jkpov"), "Položka sazebníku musí být vyplněna!")),
        about("Číselník zdravotních pojišťoven", healthInsurers()),
        about("Číselník zemí", countries()),
        about("Číselník organizací", partners()),
        about("Číselník PSČ", postalCodes()),
        // The company keeps the tax offices as they are.
        about("Číselník finančních úřadů", {}, "Naplňuji Číselník finančních úřadů..."),
        about("Evidenci zakázek", jobs()),
        about("Předběžné kalkulace", calculations()),
        about("Účtovou osnovu", chartOfAccounts()),
        about("Soubor účtů", accounts()),
        about("Účetní deník", journal()),
        about("Účetní deník", cashJournal()),
        about("Daňové přiznání", taxReturn()),
        about("Evidenci všeobecných účetních dokladů", generalDocuments()),
        about("Seznam podrozvahových účtů",
              endingWith(offBalanceAccounts(), "Načítám Seznam podrozvahových učtů ......",
                         "Probíhá načítání podrozvahových učtů .... Čekejte..."),
              "Načítám Seznam podrozvahových učtů ..."),
        about("Evidenci podrozvahy", endingWith(offBalanceRecords(), "Načítám Evidenci podrozvahy ......",
                                                "Probíhá načítání podrozvahy .... Čekejte...")),
        about("Evidenci měsíčních mzdových závěrek", emptied({&Mzd6::table()})),
        about("Pokladny", cashRegisters()),
        about("Kurzovní lístek", currencies()),
        about("zaúčtování kurzových rozdílů", working("KurzRozd", loadExchangeDifferences, Kept::InLedgers),
              "Načítám zaúčtování kurzových rozdílů do konfigurace..."),
        about("Pokladní deník", cashBook()),
        about("Valutový pokladní deník", foreignCashBook()),
        about("evidenci vrácené DPH", refunds(), "Načítám vratky..."),
        about("Bankovní účty", bankAccounts()),
        about("Bankovní výpisy", bankStatements()),
        about("Valutové bankovní výpisy", foreignStatements()),
        about("Evidenci provedených zápočtů", setOffs()),
        about("Evidenci provedených zahraničních zápočtů", foreignSetOffs()),
        about("Evidenci přijatých faktur", receivedInvoices()),
        about("Evidenci ostatních závazků", otherDebts("Zav2", Zav2::table(), Zav2p::table())),
        about("Evidenci přijatých zálohových faktur", receivedAdvances()),
        about("Evidenci opakujícícíh se plateb", emptied({&Zav4::table(), &Zav4p::table()})),
        about("Evidenci přijatých zahraničních faktur", foreignReceivedInvoices()),
        about("Evidenci přijatých zahraničních zálohových faktur", foreignReceivedAdvances()),
        about("Evidenci JSD", customsDeclarations()),
        about("Evidenci vydaných faktur", issuedInvoices()),
        about("Evidenci ostatních pohledávek", otherDebts("Poh2", Poh2::table(), Poh2p::table())),
        about("Evidenci vydaných zálohových faktur", issuedAdvances()),
        about("Evidenci opakujícícíh se plateb", emptied({&Poh4::table(), &Poh4p::table()})),
        about("Evidenci vydaných zahraničních faktur", foreignIssuedInvoices()),
        about("Evidenci vydaných zahraničních zálohových faktur", foreignIssuedAdvances()),
        about("Evidenci daňových záloh", taxAdvances()),
        about("Evidenci odvodů a nároků DPH", selfAssessments()),
        about("Evidenci objednávek", receivedOrders()),
        about("Evidenci objednávek", issuedOrders()),
        about("Seznam výkonů", serviceCatalogue()),
        about("Evidenci provedených výkonů", performedServices()),
        about("Skladové karty", stockCards()),
        about("Pohyby na skladě", stockReceipts(), "Načítám Příjem do skladu..."),
        about("Pohyby na skladě", stockTransfers(), "Načítám Převod mezi sklady..."),
        about("Pohyby na skladě", stockIssues(), "Načítám Výdej ze skladu..."),
        about("Třídy majetku", assetClasses()),
        about("Odpisové skupiny", depreciationGroups()),
        about("Evidenci majetku", fixedAssets()),
        about("Evidenci drobného majetku", smallAssets()),
        about("Evidenci pracovníků", personnel()),
        about("Úkoly pro pracovníky", tasks()),
        about("Cestovní deník", journeys()),
        about("Seznam vozidel", vehicles()),
        about("Evidenci došlé pošty", incomingMail()),
        about("Evidenci odeslané pošty", outgoingMail(), "Načítám Evidence odeslané pošty..."),
        about("Typy korespondence", correspondenceTypes()),
        about("Číselník poboček", filled(Cispobo::table(), fillBranches), "Naplňuji Číselník poboček..."),
        about("Přílohu 5", working({}, loadAttachment5), "Načítám Přílohu 5..."),
    };
}

QStringList sourceTables()
{
    QStringList names{"Furad", "KurzRozd", "Poklad2", "Poklad",  "Banka2", "Banka",
                      "Uct1",  "Uct2",     "Osnova",  "Doklady", "Faktur"};
    for (const Loader& loader : loaders())
        names << loader.source;
    return names;
}

} // namespace kolt::predecessor
