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
        : m_company(company), m_entry(entry), m_header(entry.header()), m_rows(entry.rows), m_keeps(keeps)
    {}
    ~EntryDocument()
    {
        if (!m_keeps)
            return;
        m_entry.setHeader(m_header);
        m_entry.rows = std::move(m_rows);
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

/// The entry of a movement as the file gives it.
Record unpairedOf(Company& company, const Record& account, const GpcStatement& statement, const GpcMovement& movement,
                  const std::map<MoneyDirection, QString>& kinds)
{
    Record header(Banka::table());
    const MoneyDirection pv = movement.amount < 0 ? MoneyDirection::Out : MoneyDirection::In;
    const QString mena = account[Banucty::mena];
    const Decimal castka = movement.amount.abs();
    const Decimal kurz = AppKody::dejkurz(company, mena, movement.valueDate);
    if (kurz.isZero())
        throw Refusal(QString("V kurzovním lístku chybí kurz měny %1 ke dni %2, řádek %3 výpisu.")
                          .arg(mena, movement.valueDate.toCzech())
                          .arg(movement.line));
    header.set(Banka::uct, account[Banucty::uct]).set(Banka::doklad, statementNumber(account, statement));
    header.set(field::pv, codeOf(pv)).set(field::druh, kinds.at(pv)).set(field::stred, account[Banucty::stred]);
    header.set(field::datum, movement.valueDate).set(Banka::zaplaceno, movement.valueDate);
    header.set(Banka::datvypisu, statement.date);
    header.set(Banka::mena, mena).set(Banka::kurz, kurz).set(Banka::devizovy, account[Banucty::devizovy]);
    header.set(Banka::castka, castka).set(field::kcs, AppKody::Castka_Cizi_Kc(company, castka, mena, kurz));
    header.set(Banka::organ, movement.counterName).set(Banka::ucet, movement.counterAccount);
    header.set(field::variabil, movement.variabil).set(Banka::poznamka, movement.counterName);
    // The other texts of a line have fixed widths that their fields hold; the advice lines after it have no limit.
    const ReadPlace place{QString("řádek %1 výpisu").arg(movement.line), "avízo"};
    header.set(Banka::avizo, readText(movement.advice, widthOf(Banka::avizo), place));
    return header;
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

Record accountToImportInto(Database& db, const GpcStatement& statement)
{
    const auto account = accountOf(db, statement.account);
    if (!account)
        throw Refusal("Účet " + statement.account + " výpisu není v Seznamu bankovních účtů.");
    if (isImported(db, *account, statement))
        throw Refusal(QString("Výpis č. %1 účtu %2 již byl naimportován.")
                          .arg(statementNumber(*account, statement), (*account)[Banucty::uct]));
    return *account;
}

ImportedEntry::ImportedEntry(int line, std::shared_ptr<const Record> base, const Record& unpaired)
    : line(line), m_base(std::move(base)), m_unpaired(*m_base, unpaired)
{}

Record ImportedEntry::header() const
{
    Record header = m_header ? m_header->on(*m_base) : unpaired();
    return m_stored != 0 ? header.set(idColumn, m_stored) : header;
}

void ImportedEntry::setHeader(const Record& header)
{
    RecordChanges changes(*m_base, header);
    m_header = changes == m_unpaired ? std::nullopt : std::optional(std::move(changes));
}

void ImportedEntry::setUnpaired(const Record& unpaired)
{
    const Record header = this->header();
    m_unpaired = RecordChanges(*m_base, unpaired);
    setHeader(header);
}

StatementImport prepareImport(Company& company, GpcStatement statement, const Progress& progress)
{
    const Record account = accountToImportInto(company.db, statement);
    const std::map<MoneyDirection, QString> kinds{{MoneyDirection::In, usualKind(company.db, MoneyDirection::In)},
                                                  {MoneyDirection::Out, usualKind(company.db, MoneyDirection::Out)}};
    QStringList discrepancies = discrepanciesOf(company.db, account, statement);
    QStringList outsideYear = outsideYearOf(company, statement);
    // The entries take the place of the movements.
    std::vector<GpcMovement> movements = std::exchange(statement.movements, {});
    StatementImport import{std::move(statement), account, {}, std::move(discrepancies), std::move(outsideYear)};
    const auto total = static_cast<qint64>(movements.size());
    import.entries.reserve(movements.size());
    std::shared_ptr<const Record> base;
    for (GpcMovement& movement : movements) {
        const Record unpaired = unpairedOf(company, account, import.statement, movement, kinds);
        if (!base)
            base = std::make_shared<const Record>(unpaired);
        import.entries.emplace_back(movement.line, base, unpaired);
        movement = {}; // what the entry holds is enough
        pairBySymbol(company, import.entries.back());
        progress(static_cast<qint64>(import.entries.size()), total);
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
    entry.candidates = found.empty() ? std::vector<Nalezy>() : found.front().candidates;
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
    entry.rows.clear();
}

std::vector<Nalezy> documentsToChooseFrom(Company& company, const ImportedEntry& entry)
{
    return entry.candidates.empty() ? findUnpaid(company, directionOf(entry.header())) : entry.candidates;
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
    Records rows = entry.rows;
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
            refused.addElsewhere(QString("Řádek %1 výpisu: %2").arg(entry.line).arg(refusals.join(' ')));
        else
            lockMoneyDocument(document, locks);
    });
    refused.refuseAny();
    Transaction transaction(company.db, Additions::AtCommit);
    if (isImported(company.db, import.account, import.statement))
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
            throw Refusal(QString("Řádek %1 výpisu: %2").arg(entry.line).arg(judged.refusals.join(' ')));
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
