#include "books/money/statement_import.h"

#include "base/reading.h"
#include "books/currency.h"
#include "books/exchange/read_widths.h"
#include "books/ledger/journal.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "books/payments/matching.h"
#include "books/posting/posting_lines.h"
#include "books/transfer/transfer.h"
#include "company/business_year.h"
#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/bank.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// The entry's header, and its rows, for the money document's roads; put back into the entry as they leave them.
class EntryDocument {
public:
    /// `keeps`: the entry keeps what the roads made of it; an entry that is being written need not.
    EntryDocument(Company& company, ImportedEntry& entry, bool keeps = true)
        : m_company(company), m_entry(entry), m_header(entry.header()), m_rows(entry.rows()), m_keeps(keeps)
    {}
    ~EntryDocument()
    {
        if (!m_keeps)
            return;
        m_entry.setHeader(m_header);
        m_entry.setRows(std::move(m_rows));
    }
    EntryDocument(const EntryDocument&) = delete;
    EntryDocument& operator=(const EntryDocument&) = delete;

    MoneyDocument document() { return {m_company, bankStatements(), m_header, m_rows}; }
    Record& header() { return m_header; }

private:
    Company& m_company;
    ImportedEntry& m_entry;
    Record m_header;
    Records m_rows;
    bool m_keeps;
};

std::optional<Record> accountOf(Database& db, const QString& gpcAccount)
{
    const QString digits = gpcAccountDigits(gpcAccount);
    for (const Record& account : db.select(Query(Banucty::table())))
        if (gpcAccountDigits(account[Banucty::ucet]) == digits)
            return account;
    return std::nullopt;
}

/// The kind named as the direction's group, else its first, until the pairing names a better one.
QString usualKind(Database& db, MoneyDirection pv)
{
    const QString group = bankStatements().kindGroup(pv);
    if (db.exists(Cisdokl::druh == group && Cisdokl::skupina == group))
        return group;
    const auto kind = db.first(Query(Cisdokl::table()).where(Cisdokl::skupina == group).orderBy(Cisdokl::druh));
    return kind ? (*kind)[Cisdokl::druh] : QString();
}

/// A statement is the one already imported when that has the same account, number and date of the statement,
/// whatever the items say; the number starts again each year. Entries typed, or imported before the statement's
/// date was kept, count when they lie in the period that the header gives.
bool isImported(Database& db, const Record& account, const GpcStatement& statement)
{
    const Date from = statement.previousDate.isEmpty() ? statement.date.addMonths(-12) : statement.previousDate;
    const Filter inPeriod = Banka::datvypisu == Date() && between(Banka::zaplaceno, from, statement.date);
    return db.exists(Banka::uct == account[Banucty::uct] && Banka::doklad == statementNumber(account, statement) &&
                     (Banka::datvypisu == statement.date || inPeriod) && !Filter(field::archiv));
}

/// The partner whose card holds the account that the money came from or went to, as its main account or among its
/// others; none where no card, or more than one, holds it.
QString partnerOfAccount(Database& db, const QString& counterAccount)
{
    if (counterAccount.isEmpty())
        return {};
    QSet<Id> partners;
    for (const Values& row : db.rows(Query(Cisico::table()).where(Cisico::ucet == counterAccount), {idColumn}))
        partners.insert(row[0].integer());
    for (const Values& row :
         db.rows(Query(Cisicobu::table()).where(Cisicobu::ucet == counterAccount), {Cisicobu::id_hlava}))
        partners.insert(row[0].integer());
    if (partners.size() != 1)
        return {};
    return db.value(Cisico::ico, Query(Cisico::table()).where(idColumn == *partners.begin())).text();
}

/// The account's balance in its own currency at the end of the day, from its opening and its entries.
Decimal balanceOn(Database& db, const Record& account, Date day)
{
    const Term signedAmount = choose(field::pv == MoneyDirection::In, Banka::castka, Term(0) - Banka::castka);
    const Query entries = Query(Banka::table())
                              .where(Banka::uct == account[Banucty::uct] && Banka::zaplaceno <= day &&
                                     !Filter(field::archiv) && oneOfTexts(field::pv, {"P", "V"}));
    return account[Banucty::pocstavzah] + db.sum(signedAmount, entries);
}

QStringList discrepanciesOf(Database& db, const Record& account, const GpcStatement& statement)
{
    QStringList faults = statement.discrepancies();
    if (const Decimal kept = balanceOn(db, account, statement.previousDate); kept != statement.previousBalance)
        faults << QString("Počáteční zůstatek výpisu %1 nesouhlasí se stavem %2 účtu %3 ke dni %4.")
                      .arg(statement.previousBalance.toCzech(), kept.toCzech(), account[Banucty::uct],
                           statement.previousDate.toCzech());
    return faults;
}

/// The movements paid outside the processed year, each with its line of the file, under the typed entry's warning.
QStringList outsideYearOf(const Company& company, const GpcStatement& statement)
{
    // A whole statement of another year would fill the window; its first lines and their count tell enough.
    constexpr qsizetype listed = 5;
    QStringList lines;
    qsizetype count = 0;
    for (const GpcMovement& movement : statement.movements)
        if (!movement.valueDate.isEmpty() && !PatriDoHR(company, movement.valueDate) && ++count <= listed)
            lines << QString("Řádek %1 výpisu: zaplaceno %2").arg(movement.line).arg(movement.valueDate.toCzech());
    if (count > listed)
        lines << QString("Celkem položek zaplacených mimo zpracovávaný rok: %1.").arg(count);
    if (!lines.isEmpty())
        lines.prepend(company[lVrkHospRok] ? "Datum zaplacení neodpovídá hospodářskému roku!"
                                           : "Rok zaplacení neodpovídá zpracovávanému roku!");
    return lines;
}

} // namespace

QString statementNumber(const Record& account, const GpcStatement& statement)
{
    return account[Banucty::prefix] + statement.number;
}

namespace {

Record knownAccountOf(Database& db, const GpcStatement& statement)
{
    const auto account = accountOf(db, statement.account);
    if (!account)
        throw Refusal("Účet " + statement.account + " výpisu není v Seznamu bankovních účtů.");
    return *account;
}

QString importedText(const Record& account, const GpcStatement& statement)
{
    return QString("Výpis č. %1 účtu %2 již byl naimportován.")
        .arg(statementNumber(account, statement), account[Banucty::uct]);
}

} // namespace

Record accountToImportInto(Database& db, const GpcStatement& statement)
{
    const Record account = knownAccountOf(db, statement);
    if (isImported(db, account, statement))
        throw Refusal(importedText(account, statement));
    return account;
}

std::vector<GpcStatement> statementsToImport(Database& db, std::vector<GpcStatement> statements,
                                             QStringList& passedOver)
{
    std::vector<GpcStatement> toImport;
    QStringList imported;
    // A statement is known by its account, number and date, as an imported one is.
    QHash<QString, int> lineOf;
    for (GpcStatement& statement : statements) {
        const Record account = knownAccountOf(db, statement);
        const QString key = account[Banucty::uct] + '|' + statement.number + '|' + statement.date.toCzech();
        if (const auto first = lineOf.constFind(key); first != lineOf.cend())
            throw Refusal(QString("Výpis č. %1 účtu %2 je v souboru dvakrát, na řádcích %3 a %4.")
                              .arg(statementNumber(account, statement), account[Banucty::uct])
                              .arg(*first)
                              .arg(statement.line));
        lineOf.insert(key, statement.line);
        if (isImported(db, account, statement))
            imported << importedText(account, statement);
        else
            toImport.push_back(std::move(statement));
    }
    if (toImport.empty())
        throw Refusal(imported.size() == 1
                          ? imported.first()
                          : QString("Všechny výpisy souboru (%1) již byly naimportovány.").arg(imported.size()));
    passedOver = imported;
    return toImport;
}

Record StatementSource::entryOf(qsizetype item) const
{
    if (m_lastMade && m_lastMade->first == item)
        return m_lastMade->second;
    const GpcMovement movement = statement.movements.at(item);
    Record header(Banka::table());
    const MoneyDirection pv = movement.amount < 0 ? MoneyDirection::Out : MoneyDirection::In;
    const Decimal castka = movement.amount.abs();
    const Exchange& exchange = exchanges.at(movement.valueDate);
    header.set(Banka::uct, account[Banucty::uct]).set(Banka::doklad, statementNumber(account, statement));
    header.set(field::pv, codeOf(pv)).set(field::druh, kinds.at(pv)).set(field::stred, account[Banucty::stred]);
    header.set(field::datum, movement.valueDate).set(Banka::zaplaceno, movement.valueDate);
    header.set(Banka::datvypisu, statement.date);
    header.set(Banka::mena, account[Banucty::mena]).set(Banka::kurz, exchange.rate);
    header.set(Banka::devizovy, account[Banucty::devizovy]);
    header.set(Banka::castka, castka).set(field::kcs, exchange.toHome(castka));
    header.set(Banka::organ, movement.counterName).set(Banka::ucet, movement.counterAccount);
    header.set(field::variabil, movement.variabil).set(Banka::poznamka, movement.counterName);
    // The other texts of a line have fixed widths that their fields hold; the advice lines after it have no limit.
    const ReadPlace place{QString("řádek %1 výpisu").arg(movement.line), "avízo"};
    header.set(Banka::avizo, readText(movement.advice, widthOf(Banka::avizo), place));
    m_lastMade.emplace(item, header);
    return header;
}

const Records& ImportedEntry::rows() const
{
    static const Records none;
    return m_changes ? m_changes->rows : none;
}

void ImportedEntry::setRows(Records rows)
{
    if (rows.empty() && !m_changes)
        return;
    changes().rows = std::move(rows);
    tidy();
}

const std::vector<Nalezy>& ImportedEntry::candidates() const
{
    static const std::vector<Nalezy> none;
    return m_changes ? m_changes->candidates : none;
}

void ImportedEntry::setCandidates(std::vector<Nalezy> candidates)
{
    if (candidates.empty() && !m_changes)
        return;
    changes().candidates = std::move(candidates);
    tidy();
}

Record ImportedEntry::unpaired() const
{
    const Record given = m_source->entryOf(m_item);
    return m_changes && m_changes->unpaired ? m_changes->unpaired->on(given) : given;
}

Record ImportedEntry::header() const
{
    Record header = m_changes && m_changes->header ? m_changes->header->on(unpaired()) : unpaired();
    return m_stored != 0 ? header.set(idColumn, m_stored) : header;
}

void ImportedEntry::setHeader(const Record& header)
{
    RecordChanges changed(unpaired(), header);
    if (changed == RecordChanges() && !m_changes)
        return;
    changes().header = changed == RecordChanges() ? std::nullopt : std::optional(std::move(changed));
    tidy();
}

void ImportedEntry::setUnpaired(const Record& unpaired)
{
    const Record header = this->header();
    RecordChanges changed(m_source->entryOf(m_item), unpaired);
    if (changed == RecordChanges() && !m_changes)
        return setHeader(header);
    changes().unpaired = changed == RecordChanges() ? std::nullopt : std::optional(std::move(changed));
    setHeader(header);
}

ImportedEntry::Changes& ImportedEntry::changes()
{
    if (!m_changes)
        m_changes = std::make_unique<Changes>();
    return *m_changes;
}

void ImportedEntry::tidy()
{
    if (m_changes && !m_changes->unpaired && !m_changes->header && m_changes->rows.empty() &&
        m_changes->candidates.empty())
        m_changes.reset();
}

StatementImport prepareImport(Company& company, GpcStatement statement, const Progress& progress)
{
    auto source = std::make_unique<StatementSource>();
    source->account = accountToImportInto(company.db, statement);
    source->kinds = {{MoneyDirection::In, usualKind(company.db, MoneyDirection::In)},
                     {MoneyDirection::Out, usualKind(company.db, MoneyDirection::Out)}};
    const QString mena = source->account[Banucty::mena];
    for (const GpcMovement& movement : statement.movements) {
        if (source->exchanges.contains(movement.valueDate))
            continue;
        const Decimal kurz = AppKody::dejkurz(company, mena, movement.valueDate);
        if (kurz.isZero())
            throw Refusal(QString("V kurzovním lístku chybí kurz měny %1 ke dni %2, řádek %3 výpisu.")
                              .arg(mena, movement.valueDate.toCzech())
                              .arg(movement.line));
        source->exchanges.emplace(movement.valueDate, exchangeOf(company, mena, kurz));
    }
    QStringList discrepancies = discrepanciesOf(company.db, source->account, statement);
    QStringList outsideYear = outsideYearOf(company, statement);
    source->statement = std::move(statement);
    StatementImport import{std::move(source), {}, std::move(discrepancies), std::move(outsideYear)};
    const qsizetype total = import.statement().movements.size();
    import.entries.reserve(static_cast<std::size_t>(total));
    for (qsizetype item = 0; item < total; ++item) {
        import.entries.emplace_back(*import.source, item);
        pairBySymbol(company, import.entries.back());
        progress(item + 1, total);
    }
    return import;
}

void pairBySymbol(Company& company, ImportedEntry& entry)
{
    const QString variabil = entry.header()[field::variabil];
    unpair(entry);
    EntryDocument document(company, entry);
    document.header().set(field::variabil, variabil);
    const std::vector<Match> found = pairUnmatched(document.document());
    entry.setCandidates(found.empty() ? std::vector<Nalezy>() : found.front().candidates);
    // An entry that pays nothing is of the partner whose card holds its account; one that pays a document is of
    // that document's partner, whom the symbol alone finds.
    Record& header = document.header();
    if (!header[field::sparovano] && header[Banka::ico].isEmpty())
        header.set(Banka::ico, partnerOfAccount(company.db, header[Banka::ucet]));
}

void pairWith(Company& company, ImportedEntry& entry, const Nalezy& paid)
{
    unpair(entry);
    EntryDocument document(company, entry);
    takeIntoMovedPayment(document.document(), paid);
}

void unpair(ImportedEntry& entry)
{
    entry.setHeader(entry.unpaired());
    entry.setRows({});
}

std::vector<Nalezy> documentsToChooseFrom(Company& company, const ImportedEntry& entry)
{
    return entry.candidates().empty() ? findUnpaid(company, directionOf(entry.header())) : entry.candidates();
}

void chooseKind(Company& company, ImportedEntry& entry, const QString& druh)
{
    // Judged as the statements' window judges the kind of an entry.
    Record header = entry.header();
    header.set(field::druh, druh.trimmed());
    Records rows;
    MoneyChecks checks({company, bankStatements(), header, rows}, {});
    checks.kindIsKnown();
    if (!checks.passed())
        throw Refusal(checks.refused().front().text);
    entry.setUnpaired(entry.unpaired().set(field::druh, druh.trimmed()));
    entry.setHeader(header);
    entry.kindChosen = true;
}

bool isToBePosted(const ImportedEntry& entry)
{
    return entry.header()[field::sparovano] || entry.kindChosen;
}

PostingPreview previewPosting(Company& company, const ImportedEntry& entry)
{
    Record header = entry.header();
    Records rows = entry.rows();
    bringInStep({company, bankStatements(), header, rows});
    const Record kind = company.db.first(Cisdokl::druh == header[field::druh]).value_or(Record(Cisdokl::table()));
    const Records lines =
        postingLines(company, postingRequestOf(company, header, rows), kind, journalOf(company, header).lines);
    if (lines.empty())
        return {};
    const Record& line = lines.front();
    return {valueOr(line, field::md), valueOr(line, field::d), valueOr(line, field::sloupec)};
}

qsizetype saveImport(Company& company, StatementImport& import, const Notices& notices, const Progress& progress)
{
    // Each pass brings each entry in step anew, as the window of the statements would, and keeps nothing of it: the
    // entries of a whole statement brought in step would each hold its header twice over.
    const auto eachBroughtIn = [&](const std::function<void(ImportedEntry&, MoneyDocument)>& use) {
        for (ImportedEntry& entry : import.entries) {
            EntryDocument entryDocument(company, entry, false);
            bringInStep(entryDocument.document());
            use(entry, entryDocument.document());
        }
    };
    // A statement is stored whole or not at all, as the bank gave it: an entry that the statements' window would
    // refuse to save refuses it, and each such entry is named by its line of the file.
    // What an entry pays is locked as it is checked; a refused statement lets go of them all.
    RefusedDocuments refused(Columns{});
    Locks locks(company.db);
    eachBroughtIn([&](ImportedEntry& entry, MoneyDocument document) {
        document.answerer = refusingQuestions();
        if (const QStringList refusals = saveRefusals(document); !refusals.isEmpty())
            refused.addElsewhere(QString("Řádek %1 výpisu: %2").arg(entry.line()).arg(refusals.join(' ')));
        else
            lockMoneyDocument(document, locks);
    });
    refused.refuseAny();
    Transaction transaction(company.db, Additions::AtCommit);
    if (isImported(company.db, import.account(), import.statement()))
        throw Refusal("Výpis mezitím naimportoval někdo jiný.");
    const auto total = static_cast<qint64>(import.entries.size());
    qint64 done = 0;
    qsizetype posted = 0;
    // The save checks each entry again as it writes it, as it was checked above: an acceptance kept for every entry
    // would hold a whole statement's entries in full.
    eachBroughtIn([&](ImportedEntry& entry, MoneyDocument document) {
        MoneyJudgement judged =
            judgeMoneyDocument({company, bankStatements(), document.header, document.rows, refusingQuestions()});
        if (!judged.accepted)
            throw Refusal(QString("Řádek %1 výpisu: %2").arg(entry.line()).arg(judged.refusals.join(' ')));
        document.notices = notices;
        const PostingResult result =
            writeMoneyDocument(document, SavedBy::run(),
                               {.accepted = std::move(*judged.accepted),
                                .posting = isToBePosted(entry) ? Posting::Post : Posting::Unposted});
        if (result.outcome != PostingResult::Skipped)
            ++posted;
        entry.storedAs(document.header.id());
        progress(++done, total);
    });
    transaction.commit();
    return posted;
}

} // namespace kolt
