#include "books/transfer/predecessor/journal.h"

#include "books/fields.h"
#include "books/ledger/journal.h"
#include "books/ledger/turnovers.h"
#include "books/money/money_register.h"
#include "books/stock/movements.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/identity.h"
#include "company/keys/periods.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/general_documents.h"
#include "schema/invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "schema/payroll.h"
#include "schema/received_orders.h"
#include "schema/set_offs.h"
#include "schema/stock.h"

namespace kolt::predecessor {

namespace {

/// The registers whose documents the journal posts, in the order in which they claim an entry, and their labels.
struct Claimant {
    const Table& documents;
    QString label;
    /// Where the label depends on it, the documents of a direction that claim under it.
    Filter ofDirection = {};
};

const std::vector<Claimant>& claimants()
{
    static const std::vector<Claimant> all{
        {Poklad::table(), "Pokladní deník"},
        {Poklad_z::table(), "Valutový pokladní deník"},
        {Banka::table(), "Bankovní výpisy"},
        {Banka_z::table(), "Valutové bankovní výpisy"},
        {Zapoc1::table(), "Provedené zápočty"},
        {Zapoc1_z::table(), "Provedené zahr. zápočty"},
        {Poh1::table(), "Vydané faktury"},
        {Poh1_z::table(), "Vydané faktury"},
        {Poh2::table(), "Ostatní pohledávky"},
        {Zav1::table(), "Přijaté faktury"},
        {Zav1_z::table(), "Přijaté zahraniční faktury"},
        {Zav2::table(), "Ostatní závazky"},
        {ZavJcd::table(), "Evidence JSD"},
        {Sklpoh::table(), "Příjem do skladu", Sklpoh::pv == "P"},
        {Sklpoh::table(), "Výdej ze skladu", Sklpoh::pv == "V"},
        {Sklpoh::table(), "Převod mezi sklady", Sklpoh::pv == "R"},
        {Sklpoh::table(), "Pohyb na skladě", otherStockMovements()},
        {Vyk2::table(), "Výdej ze skladu"},
        {Danzal::table(), "Daňové zálohy"},
        {Dph_odna::table(), "Odvody/nároky DPH"},
        {Uct5::table(), "Všeobecné účetní doklady"},
    };
    return all;
}

/// A document numbered as a monthly payroll closing is one: "M-11/2025", nine characters at least.
bool isPayrollClosing(const QString& number)
{
    const QString trimmed = number.trimmed();
    return trimmed.size() >= 9 && trimmed.startsWith("M-");
}

/// The year of a payroll closing by what its number holds after the month: "2025", "25", "25/01" of this century;
/// by the day of its case where it holds another.
QString closingYear(const QString& number, const Date& ofCase)
{
    const QString year = number.trimmed().mid(5).trimmed();
    if (year.size() == 4)
        return year;
    if (year.size() == 2 || year.size() == 5)
        return "20" + year.left(2);
    return ofCase.isEmpty() ? QString() : QString::number(ofCase.year());
}

/// The sources of the entries that no register claims.
const QString generalLabel = "Všeobecné účetní doklady";
const QString payrollLabel = "Měsíční závěrka mezd";

/// What every journal's entry takes from the predecessor's record, dated by it and approved. Its source is what it
/// stays where no register claims it, a payroll closing or a general accounting document by its number: most entries
/// of a large journal are such, and are then not written a second time.
void dateEntry(const SourceRecord& source, Record& entry)
{
    const Date date = source.date("Datum");
    const bool payroll = isPayrollClosing(entry[Uct2::doklad]);
    entry.set(Uct2::datpripad, date)
        .set(Uct2::obdobi, QString("%1").arg(date.isEmpty() ? 0 : date.month(), 2, 10, QChar('0')))
        .set(Uct2::schvaleno, true)
        .set(Uct2::zdroj, payroll ? payrollLabel : generalLabel);
}

void convertEntry(Run&, const SourceRecord& source, Record& entry)
{
    dateEntry(source, entry);
    // Its lines are the predecessor's, whatever this program would post its document by.
    entry.set(Uct2::puvsloz, source.flag("Sloz")).set(Uct2::rucne, true);
}

void addLine(Run& run, const SourceRecord& source, Record& entry, int)
{
    Record line(Uct2r::table());
    copyByName(source, line, {}, run.reasons);
    line.set(Uct2r::id_hlava, entry.id());
    run.insert(line);
    run.journal.insert(source.number(), entry.id());
}

/// A line of the cash journal: the predecessor's record, of which it takes an amount into one column.
void addCashLine(Run& run, const SourceRecord& source, const Record& entry, const Decimal& amount,
                 const QString& column)
{
    Record line(Uct8r::table());
    copyByName(source, line, {}, run.reasons);
    line.set(Uct8r::id_hlava, entry.id()).set(Uct8r::kcs, amount).set(Uct8r::sloupec, column);
    run.insert(line);
}

/// The predecessor keeps an amount of the cash journal with its VAT: the VAT goes into the column of VAT of its
/// direction, the rest into the column of its kind, or of its direction where the kind is unknown.
void addCashLines(Run& run, const SourceRecord& source, Record& entry, int)
{
    const bool income = source.text("pv") == "P";
    const Decimal tax = source.number("DanKcs");
    const Decimal base = source.number("Kcs") - tax;
    if (!tax.isZero())
        addCashLine(run, source, entry, tax, income ? "4.01." : "5.01.");
    if (!base.isZero()) {
        const auto column = kindColumn(run, source.text("Druh"));
        addCashLine(run, source, entry, base, column.value_or(income ? "2.01." : "3.01."));
    }
    run.journal.insert(source.number(), entry.id());
}

/// Moves what hangs on a folded entry to the one that takes it: its lines, and the documents that it posted.
void moveTo(Run& run, Id folded, Id base)
{
    Database& db = run.company.db;
    const Journal journal = takenJournal(run);
    db.update(Query(journal.lines).where(field::id_hlava == folded), {{field::id_hlava, base}});
    for (const Claimant& claimant : claimants())
        db.update(Query(claimant.documents).where(field::id_denik == folded), {{field::id_denik, base}});
    db.remove(journal.documents, folded);
}

/// The number that an entry of the VAT extends: "25100001" of "25100001*".
QString extendedNumber(const QString& number)
{
    const qsizetype star = number.indexOf('*');
    return star > 0 ? number.left(star) : QString();
}

/// Costs and revenues start a year at zero where the ledger is opened by balances: classes 5 and 6, or 4 and 6 for
/// a non-profit organisation.
bool isResultAccount(const Run& run, const QString& account)
{
    if (run.company[nVrkZpusobOte] != LedgerOpening::ByBalances)
        return false;
    const QChar costs = run.company[nVrkTypOrg] == OrganisationType::NonProfit ? '4' : '5';
    return account.startsWith(costs) || account.startsWith('6');
}

/// A general accounting document names its journal entry whatever its period, and its case is dated as the entry's.
void convertGeneralDocument(Run& run, const SourceRecord& source, Record& document)
{
    const Id entry = postingOf(run, source, document);
    document.set(Uct5::id_denik, entry);
    if (entry == 0)
        return;
    const Journal journal = takenJournal(run);
    if (const auto found = run.company.db.first(Query(journal.documents).where(idColumn == entry)))
        document.set(Uct5::uskut, (*found)[Uct2::datpripad]);
}

/// The journal document that an entry belongs to, by its kind and the number that its VAT's entries extend.
std::pair<QString, QString> journalDocumentOf(const SourceRecord& source)
{
    const QString number = source.text("Doklad");
    const QString extended = extendedNumber(number);
    return {source.text("Druh"), extended.isEmpty() ? number : extended};
}

void noteLeftOutEntry(Run& run, const SourceRecord& source, const Record&)
{
    run.leftOutEntries.insert(source.number());
    if (!source.text("Doklad").isEmpty())
        run.leftOutJournalDocuments.insert(journalDocumentOf(source));
}

/// A journal document is left out whole where one of its records is: the lines of its VAT and of a composite entry,
/// which the fold would join to it, go with it. The books keep no half of a posting, and the documents that it posted
/// come unposted, to be posted again whole.
void leaveOutWholeDocuments(Run& run, const SourceTable&)
{
    Database& db = run.company.db;
    const Journal journal = takenJournal(run);
    Ids others;
    for (const auto& [kind, number] : run.leftOutJournalDocuments)
        for (const Record& entry : db.select(
                 Query(journal.documents)
                     .where(field::druh == kind && (field::doklad == number || startsWith(field::doklad, number + "*")))
                     .orderBy(idColumn))) {
            others.push_back(entry.id());
            run.leftOut.push_back({journal.documents.caption(), "doklad " + entry[field::doklad],
                                   "Jiný zápis téhož dokladu nelze uložit tak, jak přišel, proto nebyl převzat ani "
                                   "tento."});
        }
    if (others.empty())
        return;
    db.remove(Query(journal.lines).where(oneOfIds(field::id_hlava, others)));
    db.remove(Query(journal.documents).where(oneOfIds(idColumn, others)));
    const QSet<Id> removed(others.begin(), others.end());
    run.journal.forEach([&](int entry, Id document) {
        if (removed.contains(document)) {
            run.leftOutEntries.insert(entry);
            run.journal.erase(entry);
        }
    });
}

/// After a closing, each side of an account holds what the year ended with, as last year's state and, but for the
/// costs and revenues, as this year's opening.
void carryBalances(Run& run, const SourceRecord& source, Record& account)
{
    if (!run.clean)
        return;
    const Decimal debit = source.number("MdPoc") + source.number("MdRok") + source.number("MdObd");
    const Decimal credit = source.number("DPoc") + source.number("DRok") + source.number("DObd");
    const bool result = isResultAccount(run, account[Uct1::ucet]);
    account.set(Uct1::mdmin, debit).set(Uct1::dmin, credit);
    account.set(Uct1::mdpoc, result ? Decimal() : debit).set(Uct1::dpoc, result ? Decimal() : credit);
}

} // namespace

Journal takenJournal(const Run& run)
{
    return run.taxRecords ? Journal{Uct8::table(), Uct8r::table()} : Journal{Uct2::table(), Uct2r::table()};
}

Loader chartOfAccounts()
{
    return {.kept = Kept::ByPelmar,
            .source = "Osnova",
            .target = &Uctosn::table(),
            .emptied = {&Uctosn::table()},
            .keyWord = "účet",
            .keyField = "Klic",
            .repeatedKey = repeatedAccount,
            .renames = {{"ucet", "Klic"}}};
}

Loader accounts()
{
    return {.kept = Kept::InLedgers,
            .source = "Uct1",
            .target = &Uct1::table(),
            .emptied = {&Uct1::table()},
            .keyWord = "účet",
            .keyField = "Klic",
            .repeatedKey = repeatedAccount,
            .renames = {{"ucet", "Klic"}, {"mdpoc", "MdPoc"}, {"dpoc", "DPoc"}},
            .requiredByCleaning = {"MdPoc", "MdRok", "MdObd", "DPoc", "DRok", "DObd"},
            .convert = carryBalances};
}

Loader journal()
{
    return {.kept = Kept::InFullLedger,
            .source = "Uct2",
            .target = &Uct2::table(),
            .emptied = {&Uct2r::table(), &Uct2::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .convert = convertEntry,
            .complete = addLine,
            .leftOut = noteLeftOutEntry,
            .finish = leaveOutWholeDocuments};
}

Loader cashJournal()
{
    return {.kept = Kept::InTaxRecords,
            .source = "Uct2",
            .target = &Uct8::table(),
            .emptied = {&Uct8r::table(), &Uct8::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
            .convert = [](Run&, const SourceRecord& source, Record& entry) { dateEntry(source, entry); },
            .complete = addCashLines,
            .leftOut = noteLeftOutEntry,
            .finish = leaveOutWholeDocuments};
}

Loader generalDocuments()
{
    Loader loader{
        .kept = Kept::InLedgers,
        .source = "Uct5",
        .target = &Uct5::table(),
        .emptied = {&Uct5::table()},
        .keyWord = "doklad",
        .keyField = "Doklad",
        .renames = {{"zaklad22", "Zaklad23"}, {"dan22", "Dan23"}},
        .takes = [](const SourceRecord& source) { return !isPayrollClosing(source.text("Doklad")); },
        .keptByCleaning = [](Run&, const SourceRecord&) { return false; },
        .convert = convertGeneralDocument,
        .refusals = [](Run& run,
                       const Record& document) { return moneyRecord(run, kolt::generalDocuments(), document); }};
    // The register says that it is emptied before and after its records load.
    loader.opening = "Čistím Evidenci všeobecných účetních dokladů...";
    loader.ending.step = loader.opening;
    return loader;
}

std::optional<QString> kindColumn(Run& run, const QString& kind)
{
    if (!run.kindColumns) {
        run.kindColumns.emplace();
        for (const Values& row : run.company.db.rows(Query(Cisdokl::table()), {Cisdokl::druh, Cisdokl::sloupec}))
            run.kindColumns->insert(row[0].text(), row[1].text());
    }
    if (const auto found = run.kindColumns->constFind(kind); found != run.kindColumns->cend())
        return *found;
    return std::nullopt;
}

namespace {

/// The first live entry of a kind and number.
std::optional<Record> firstEntry(Database& db, const Journal& journal, const QString& kind, const QString& number)
{
    return db.first(Query(journal.documents).where(field::druh == kind && field::doklad == number).orderBy(idColumn));
}

void fold(Run& run, Record& base, const Record& folded)
{
    const Record before = base;
    base.set(Uct2::kcs, base[Uct2::kcs] + folded[Uct2::kcs]);
    run.company.db.update(before, base);
    moveTo(run, folded.id(), base.id());
}

} // namespace

void foldJournal(Run& run)
{
    Database& db = run.company.db;
    const Journal journal = takenJournal(run);
    // The first live entry of each kind and number takes the others: those of its VAT, and those of a composite
    // entry, with all their lines and the documents that they posted. Only those are read, not the whole journal.
    for (const Record& entry :
         db.select(Query(journal.documents).where(contains(field::doklad, "*")).orderBy(idColumn)))
        if (auto base = firstEntry(db, journal, entry[field::druh], extendedNumber(entry[field::doklad])))
            fold(run, *base, entry);
    // The cash journal keeps no composite entries.
    if (run.taxRecords)
        return;
    for (const Record& composite : db.select(Query(Uct2::table()).where(Uct2::puvsloz).orderBy(idColumn))) {
        auto base = firstEntry(db, journal, composite[Uct2::druh], composite[Uct2::doklad]);
        if (!base || base->id() != composite.id())
            continue; // folded into an earlier entry of its number
        const Query rest = Query(Uct2::table())
                               .where(Uct2::druh == composite[Uct2::druh] && Uct2::doklad == composite[Uct2::doklad] &&
                                      idColumn != composite.id())
                               .orderBy(idColumn);
        for (const Record& part : db.select(rest))
            fold(run, *base, part);
    }
}

namespace {

/// An entry that a register's document claims, and the number of that document.
struct Claim {
    Id entry;
    QString number;
};

/// The ids of a block of the run's records, a thousand at a time: one statement for each block, not for each record.
constexpr std::size_t idBlock = 1000;

/// Labels a block of entries by the register that claims them: those that bear their document's number already by
/// one statement, each of the others with its document's number.
void label(Database& db, const Table& entries, const QString& label, const std::vector<Claim>& claims)
{
    Ids ids;
    for (const Claim& claim : claims)
        ids.push_back(claim.entry);
    QHash<Id, QString> numbers;
    for (const Values& row : db.rows(Query(entries).where(oneOfIds(idColumn, ids)), {idColumn, field::doklad}))
        numbers.insert(row[0].integer(), row[1].text());
    Ids numbered;
    for (const Claim& claim : claims) {
        const auto number = numbers.constFind(claim.entry);
        if (number == numbers.cend())
            continue; // an entry that was folded into another
        if (*number == claim.number)
            numbered.push_back(claim.entry);
        else
            db.update(Query(entries).where(idColumn == claim.entry),
                      {{Uct2::zdroj, label}, {field::doklad, claim.number}});
    }
    if (!numbered.empty())
        db.update(Query(entries).where(oneOfIds(idColumn, numbered)), {{Uct2::zdroj, label}});
}

/// Labels the entries that the claimant's documents name and no earlier document has claimed, each with the number
/// of the first document that names it, a block at a time as the documents are read.
void labelClaims(Database& db, const Table& entries, const Claimant& claimant, QSet<Id>& claimed)
{
    std::vector<Claim> claims;
    const auto labelBlock = [&] {
        if (!claims.empty())
            label(db, entries, claimant.label, claims);
        claims.clear();
    };
    db.forEachRow(Query(claimant.documents).where(field::id_denik != Id(0) && claimant.ofDirection).orderBy(idColumn),
                  {field::id_denik, field::doklad}, [&](const Values& row) {
                      const Id entry = row[0].integer();
                      if (claimed.contains(entry))
                          return;
                      claimed.insert(entry);
                      claims.push_back({entry, row[1].text()});
                      if (claims.size() == idBlock)
                          labelBlock();
                  });
    labelBlock();
}

} // namespace

void labelJournal(Run& run)
{
    Database& db = run.company.db;
    const Journal journal = takenJournal(run);
    QSet<Id> claimed;
    for (const Claimant& claimant : claimants()) {
        // In the tax records a receivable or payable awaits its payment in the journal of expected entries: the entry
        // of the cash journal that the predecessor named for it is its payment's.
        if (journalOf(run.company, Record(claimant.documents)).documents != journal.documents) {
            db.update(Query(claimant.documents).where(field::id_denik != Id(0)), {{field::id_denik, Id(0)}});
            continue;
        }
        labelClaims(db, journal.documents, claimant, claimed);
    }
}

namespace {

/// What the register of general documents would refuse of one made from an entry. Most entries of a large journal
/// are of a few kinds, centres and partners, so that what their checks find is kept by what they look at.
class GeneralRecordChecks {
public:
    explicit GeneralRecordChecks(Run& run) : m_run(run) {}

    QStringList operator()(const Record& document)
    {
        const QString key = QStringList{document[field::doklad].isEmpty() ? "" : "1",
                                        document[field::datum].isEmpty() ? "" : "1",
                                        document[field::druh],
                                        document[field::stred],
                                        document[field::ico],
                                        document[field::stara] ? "1" : ""}
                                .join(QChar(0));
        if (const auto found = m_found.constFind(key); found != m_found.cend())
            return *found;
        return *m_found.insert(key, moneyRecord(m_run, kolt::generalDocuments(), document));
    }

private:
    Run& m_run;
    QHash<QString, QStringList> m_found;
};

/// A journal entry that no register claims becomes the document that it is: a monthly payroll closing where its
/// number says so, else a general accounting document, which is told where its register would refuse it. The entry
/// bears its label since it was loaded.
void claim(Run& run, const Record& entry, GeneralRecordChecks& checks)
{
    const QString number = entry[Uct2::doklad];
    const bool closing = isPayrollClosing(number);
    Record claimed(closing ? Mzd6::table() : Uct5::table());
    takeShared(claimed, entry);
    claimed.set(field::id_denik, entry.id());
    if (closing) {
        claimed.set(Mzd6::mesic, number.trimmed().mid(2, 2))
            .set(Mzd6::rok, closingYear(number, entry[Uct2::datpripad]))
            .set(Mzd6::datzaver, entry[Uct2::datum]);
    } else {
        claimed.set(Uct5::pv, QString("N"))
            .setCut(Uct5::kdo, entry[Uct2::firma]) // the claim keeps the start of the journal's partner name
            .set(Uct5::zaklad0, entry[Uct2::kcs])
            .set(Uct5::uskut, entry[Uct2::datpripad]);
        for (const QString& refused : checks(claimed))
            run.told.push_back({Uct5::table().caption(), "doklad " + number, refused});
    }
    run.insert(claimed);
}

} // namespace

void claimUnclaimedEntries(Run& run)
{
    Database& db = run.company.db;
    // The unclaimed entries still bear the source that they were loaded with, which no register's label is. They are
    // found in one read and taken a thousand at a time by their ids: the tables were filled within this transaction,
    // so the server knows too little of them to find each thousand anew by an index.
    const Table& entries = takenJournal(run).documents;
    Ids unclaimed =
        db.ids(Query(entries).where(oneOfTexts(Uct2::zdroj, {generalLabel, payrollLabel})).orderBy(idColumn));
    // A general document of the predecessor's claims its entry under the label that an unclaimed entry bears.
    QSet<Id> documented;
    for (const Values& row : db.rows(Query(Uct5::table()).where(Uct5::id_denik != Id(0)), {Uct5::id_denik}))
        documented.insert(row[0].integer());
    std::erase_if(unclaimed, [&](Id entry) { return documented.contains(entry); });
    GeneralRecordChecks checks(run);
    for (std::size_t from = 0; from < unclaimed.size(); from += idBlock) {
        const auto first = unclaimed.begin() + static_cast<std::ptrdiff_t>(from);
        const Ids ids(first, first + static_cast<std::ptrdiff_t>(std::min(idBlock, unclaimed.size() - from)));
        for (const Record& entry : db.select(Query(entries).where(oneOfIds(idColumn, ids)).orderBy(idColumn)))
            claim(run, entry, checks);
    }
}

/// A journal line keeps its account as the predecessor posted it. One that the chart lacks is told, as the journal's
/// window refuses a line on it; one that the accounts file lacks gets its record, as a posting gives one, so that no
/// turnover goes unsummed, and that is told.
void addUnkeptAccounts(Run& run)
{
    Database& db = run.company.db;
    QSet<QString> kept;
    for (const Values& row : db.rows(Query(Uct1::table()), {Uct1::ucet}))
        kept.insert(row[0].text());
    QSet<QString> charted;
    for (const Values& row : db.rows(Query(Uctosn::table()), {Uctosn::ucet}))
        charted.insert(row[0].text());
    QSet<QString> posted;
    for (const Column<QString>& side : {Uct2r::md, Uct2r::d})
        db.forEachRow(Query(Uct2r::table()).groupBy({side}), {side}, [&](const Values& row) {
            if (!row[0].text().isEmpty())
                posted.insert(row[0].text());
        });
    QStringList accounts(posted.begin(), posted.end());
    accounts.sort();
    for (const QString& account : accounts) {
        // The journal's window takes no line on it.
        if (!charted.contains(account))
            run.told.push_back({Uctosn::table().caption(), "účet " + account,
                                "Účetní deník na něj účtuje, ale Účtová osnova jej nemá. Doplňte jej do Účtové "
                                "osnovy, než budete zápisy s ním znovu ukládat."});
        if (kept.contains(account))
            continue;
        run.insert(Record(Uct1::table()).set(Uct1::ucet, account));
        run.told.push_back({Uct1::table().caption(), "účet " + account,
                            "Účetní deník na něj účtuje a Soubor účtů jej neměl, proto byl doplněn. Zkontrolujte jeho "
                            "údaje."});
    }
}

void recountTurnovers(Run& run)
{
    if (!run.folder.table("Uct1"))
        return;
    if (!run.taxRecords)
        addUnkeptAccounts(run);
    for (const QString& fault : recomputeTurnovers(run.company))
        run.differences << fault;
}

} // namespace kolt::predecessor
