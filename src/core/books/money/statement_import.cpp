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
#include "store/locks.h"

namespace kolt {

namespace {

MoneyDocument documentOf(Company& company, ImportedEntry& entry)
{
    return {company, bankStatements(), entry.header, entry.rows};
}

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

ImportedEntry entryOf(Company& company, const Record& account, const GpcStatement& statement,
                      const GpcMovement& movement, const std::map<MoneyDirection, QString>& kinds)
{
    ImportedEntry entry{movement, Record(Banka::table()), Record(Banka::table()), {}, {}};
    Record& header = entry.unpaired;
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
    entry.header = header;
    pairBySymbol(company, entry);
    return entry;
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

/// A statement is stored whole or not at all, as the bank gave it: an entry that the statements' window would refuse
/// to save refuses it, and each such entry is named by its line of the file. Returns what the checks accepted of
/// each entry, in their order.
std::vector<Acceptance> requireSaveableEntries(Company& company, StatementImport& import)
{
    RefusedDocuments refused(Columns{});
    std::vector<Acceptance> accepted;
    for (ImportedEntry& entry : import.entries) {
        MoneyJudgement judged =
            judgeMoneyDocument({company, bankStatements(), entry.header, entry.rows, refusingQuestions()});
        if (judged.accepted)
            accepted.push_back(std::move(*judged.accepted));
        else
            refused.addElsewhere(
                QString("Řádek %1 výpisu: %2").arg(entry.movement.line).arg(judged.refusals.join(' ')));
    }
    refused.refuseAny();
    return accepted;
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

StatementImport prepareImport(Company& company, const GpcStatement& statement, const Progress& progress)
{
    const Record account = accountToImportInto(company.db, statement);
    const std::map<MoneyDirection, QString> kinds{{MoneyDirection::In, usualKind(company.db, MoneyDirection::In)},
                                                  {MoneyDirection::Out, usualKind(company.db, MoneyDirection::Out)}};
    StatementImport import{
        statement, account, {}, discrepanciesOf(company.db, account, statement), outsideYearOf(company, statement)};
    const auto total = static_cast<qint64>(statement.movements.size());
    import.entries.reserve(statement.movements.size());
    for (const GpcMovement& movement : statement.movements) {
        import.entries.push_back(entryOf(company, account, statement, movement, kinds));
        progress(static_cast<qint64>(import.entries.size()), total);
    }
    return import;
}

void pairBySymbol(Company& company, ImportedEntry& entry)
{
    const QString variabil = entry.header[field::variabil];
    unpair(entry);
    entry.header.set(field::variabil, variabil);
    const std::vector<Match> found = pairUnmatched(documentOf(company, entry));
    entry.candidates = found.empty() ? std::vector<Nalezy>() : found.front().candidates;
}

void pairWith(Company& company, ImportedEntry& entry, const Nalezy& paid)
{
    unpair(entry);
    takeIntoMovedPayment(documentOf(company, entry), paid);
}

void unpair(ImportedEntry& entry)
{
    entry.header = entry.unpaired;
    entry.rows.clear();
}

std::vector<Nalezy> documentsToChooseFrom(Company& company, const ImportedEntry& entry)
{
    return entry.candidates.empty() ? findUnpaid(company, directionOf(entry.header)) : entry.candidates;
}

void chooseKind(Company& company, ImportedEntry& entry, const QString& druh)
{
    if (druh.trimmed().isEmpty())
        throw Refusal("Druh dokladu nemůže být prázdný!");
    const QString group = bankStatements().kindGroup(directionOf(entry.header));
    if (!company.db.exists(Cisdokl::druh == druh.trimmed() && Cisdokl::skupina == group))
        throw Refusal("Druh dokladu nebyl nalezen v Dokladové řadě!");
    entry.unpaired.set(field::druh, druh.trimmed());
    entry.header.set(field::druh, druh.trimmed());
    entry.kindChosen = true;
}

bool isToBePosted(const ImportedEntry& entry)
{
    return entry.header[field::sparovano] || entry.kindChosen;
}

PostingPreview previewPosting(Company& company, const ImportedEntry& entry)
{
    Record header = entry.header;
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

void saveImport(Company& company, StatementImport& import, const Notices& notices, const Progress& progress)
{
    for (ImportedEntry& entry : import.entries)
        bringInStep(documentOf(company, entry));
    const std::vector<Acceptance> accepted = requireSaveableEntries(company, import);
    Locks locks(company.db);
    for (ImportedEntry& entry : import.entries)
        lockMoneyDocument(documentOf(company, entry), locks);
    Transaction transaction(company.db, Additions::AtCommit);
    if (isImported(company.db, import.account, import.statement))
        throw Refusal("Výpis mezitím naimportoval někdo jiný.");
    const auto total = static_cast<qint64>(import.entries.size());
    qint64 done = 0;
    for (std::size_t i = 0; i < import.entries.size(); ++i) {
        ImportedEntry& entry = import.entries[i];
        MoneyDocument document = documentOf(company, entry);
        document.notices = notices;
        writeMoneyDocument(
            document, SavedBy::run(),
            {.accepted = accepted[i], .posting = isToBePosted(entry) ? Posting::Post : Posting::Unposted});
        progress(++done, total);
    }
    transaction.commit();
}

} // namespace kolt
