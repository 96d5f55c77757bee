#include "books/invariants.h"

#include "books/document/code_readings.h"
#include "books/document/written_checks.h"
#include "books/ledger/journal.h"
#include "books/ledger/turnovers.h"
#include "books/money/balances.h"
#include "books/money/storing.h"
#include "books/numbering/numbering.h"
#include "books/payments/credit.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting.h"
#include "books/posting/posting_lines.h"
#include "books/posting/posting_request.h"
#include "books/posting/posting_sources.h"
#include "books/totals/rounding.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "schema/advances.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/kinds.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "schema/system.h"

#include <algorithm>

namespace kolt {
namespace {

QString nameOf(const Record& record)
{
    const QString number = valueOr(record, field::doklad, valueOr(record, Uct1::ucet));
    return QString("%1 %2 (id %3)").arg(record.table().name(), number).arg(record.id());
}

QString mismatch(const Record& record, const AnyColumn& column, const Decimal& expected)
{
    return QString("%1: %2 is %3, but should be %4")
        .arg(nameOf(record), column.name(), record.value(column).toPlain(), expected.toString());
}

/// Visits the documents of every posted register that this company has. A tax advance of tax records names the journal
/// document of its payment, on which its VAT is claimed.
void forEachSource(Company& company, const std::function<void(const PostingSource&, const Table&)>& visit)
{
    for (const PostingSource& source : postingSources())
        if (const Table* table = company.db.findTable(source.table);
            table && !(source.onlyInFullBooks && company[lVrkDanEvid]))
            visit(source, *table);
}

void breakdownsAddUp(Company& company, QStringList& breaches)
{
    for (const Table* table : {&Poh1::table(), &Poh3::table(), &Poklad::table()})
        company.db.forEach(*table, [&](const Record& document) {
            for (const Mismatch& found : breakdownMismatches(document))
                breaches << mismatch(document, found.column, found.expected);
        });
}

void postingsAreLinked(Company& company, QStringList& breaches)
{
    Database& db = company.db;
    std::set<std::pair<const Table*, Id>> linked;
    std::set<std::pair<QString, QString>> titlesAndNumbers;
    forEachSource(company, [&](const PostingSource& source, const Table& table) {
        db.forEach(table, [&](const Record& document) {
            titlesAndNumbers.emplace(journalTitle(company, source), document[field::doklad]);
            const Id id = document[field::id_denik];
            const Journal journal = journalHolding(company, db, document);
            if (!hasItsJournalDocument(db, journal, document))
                breaches << nameOf(document) + ": its journal document is missing";
            if (id != 0 && !linked.emplace(&journal.documents, id).second)
                breaches << nameOf(document) + ": its journal document belongs to another document too";
        });
    });

    for (const Journal& journal : journals()) {
        db.forEach(journal.documents, [&](const Record& head) {
            if (!linked.contains({&journal.documents, head.id()}) &&
                titlesAndNumbers.contains({head[Uct2::zdroj], head[Uct2::doklad]}))
                breaches << nameOf(head) + ": its source document does not point to it";
        });
        // Each line's document is looked up among the documents' ids here: a server asked whether the document of
        // each of a million lines is among a million ids may compare every line with every id.
        const Ids documents = db.ids(Query(journal.documents).orderBy(idColumn));
        db.forEachRow(Query(journal.lines).orderBy(idColumn), {idColumn, field::id_hlava}, [&](const Values& line) {
            if (!std::ranges::binary_search(documents, line[1].integer()))
                breaches << nameOf(db.get(journal.lines, line[0].integer())) + ": has no journal document";
        });
    }
}

/// The amounts of journal lines, in order, so that two postings compare whatever the order of their lines.
std::vector<Decimal> amountsOf(const Records& lines)
{
    std::vector<Decimal> amounts;
    for (const Record& line : lines)
        if (!line[field::kcs].isZero())
            amounts.push_back(line[field::kcs]);
    std::ranges::sort(amounts);
    return amounts;
}

/// Every posted document's journal document is its own: its amount is the document's, and its lines are the amounts
/// that the document posts, its bases and each of its taxes, as a posting of the document as it is stored makes them;
/// together they make the amount, the VAT that the company declares itself standing beside it. Lines that the user
/// has corrected on a posting page, and the journal documents that came from another program (a transfer package,
/// the take-over), are as they were written, which their journal document keeps (`rucne`); they are not judged
/// against the document. Nor is a document of a closed period, which keeps the posting that it had when its period
/// closed: a change of it posts nothing, as its save says.
void postingsMakeTheirAmounts(Company& company, QStringList& breaches)
{
    Database& db = company.db;
    forEachSource(company, [&](const PostingSource&, const Table& table) {
        db.forEach(Query(table).where(field::id_denik != 0), [&](const Record& document) {
            const Journal journal = journalHolding(company, db, document);
            const std::optional<Record> head = db.find(journal.documents, document[field::id_denik]);
            if (!head || !journal.lines.find("md"))
                return; // the cash journal of tax records keeps columns, not amounts that balance
            if (head->has(Uct2::rucne) && (*head)[Uct2::rucne])
                return;
            const PostingRequest request = storedPostingRequestOf(company, document);
            if (!request.stara && (*head)[field::kcs] != request.total)
                breaches << QString("%1: its journal document's amount is %2, but the document's is %3")
                                .arg(nameOf(document), (*head)[field::kcs].toString(), request.total.toString());
            const Records lines = db.rowsOf(journal.lines, head->id());
            const Decimal expected = (*head)[field::kcs] + declaredVatOf(request);
            if (sum(lines, field::kcs) != expected)
                breaches << QString("%1: the lines of its journal document add up to %2, but should to %3")
                                .arg(nameOf(document), sum(lines, field::kcs).toString(), expected.toString());
            const Record kind = readKindOf(db, request.druh).first.value_or(Record(Cisdokl::table()));
            if (!request.stara && amountsOf(lines) != amountsOf(postingLines(company, request, kind, journal.lines)))
                breaches << nameOf(document) + ": the lines of its journal document are not the amounts that it posts";
        });
    });
}

/// Each partner's usable credit is his credit less what remains to pay of the documents that draw on it, as of the day
/// of his last recomputation: what the recomputation of debts sets, and what each save moves since by relative
/// updates. A card that was never recomputed has no such day: its usable credit is what was typed or taken over, and
/// the saves move it from there. A save moves the first card of a registration number, so the others of that number
/// are not judged.
void creditsFollowTheDocuments(Company& company, QStringList& breaches)
{
    Database& db = company.db;
    std::set<QString> seen;
    db.forEach(Query(Cisico::table()).orderBy(idColumn), [&](const Record& partner) {
        const QString ico = partner[Cisico::ico];
        if (ico.isEmpty() || !seen.insert(ico).second || partner[Cisico::datumprep].isEmpty())
            return;
        const Filter drawing = drawingCredit(company, partner[Cisico::datumprep]);
        Decimal drawn =
            db.sum(field::kcs - field::zaplkcs, Query(Poh1_z::table()).where(Poh1_z::icoodb == ico && drawing));
        for (const PayableRegister& payable : payableRegisters())
            if (payable.drawsCredit)
                drawn +=
                    db.sum(field::kcs - field::zaplkcs, Query(payable.documents).where(payable.ico == ico && drawing));
        const Decimal expected = partner[Cisico::kredityc] - drawn;
        if (partner[Cisico::kredityp] != expected)
            breaches << mismatch(partner, Cisico::kredityp, expected);
    });
}

void turnoversFollowTheJournal(Company& company, QStringList& breaches)
{
    const RecomputedAccounts accounts = computeTurnovers(company);
    for (std::size_t i = 0; i < accounts.stored.size(); ++i)
        for (const ColumnInfo& info : Uct1::table().columns())
            if (const Value& expected = accounts.recomputed[i].value(info.column);
                accounts.stored[i].value(info.column) != expected)
                breaches << mismatch(accounts.stored[i], info.column, expected.number());
    if (accounts.stored.empty())
        return; // the file is generated from the chart, and its turnovers recomputed, when its window first opens
    for (const QString& ucet : accounts.unplaced)
        if (!ucet.isEmpty()) // a blank account can have no record; the recomputation lists its lines
            breaches << QString("uct2r of account %1: has no record in the accounts file").arg(ucet);
}

void balancesFollowTheDocuments(Company& company, QStringList& breaches)
{
    for (const Balances* balances : {&cashBalances(), &foreignCashBalances(), &bankBalances()})
        for (const QString& code : accountsOutOfBalance(company.db, *balances))
            breaches << QString("%1 %2: its balance differs from its documents").arg(balances->accounts.name(), code);
}

void expectedEntriesFollowTheCashJournal(Company& company, QStringList& breaches)
{
    company.db.forEach(Uct9::table(), [&](const Record& head) {
        const Records lines = company.db.rowsOf(Uct9r::table(), head.id());
        if (lines.empty() || !pairingOfLine(lines.front()).isComplete())
            return;
        const Decimal realised = realisedAmount(company.db, pairingOfLine(lines.front()));
        if (head[Uct9::real_kcs] != realised)
            breaches << mismatch(head, Uct9::real_kcs, realised);
        if (sum(lines, Uct9r::real_kcs) != realised)
            breaches << nameOf(head) + ": its lines do not add up to the realised part";
    });
}

void paidAmountsSumThePayments(Company& company, QStringList& breaches)
{
    for (const PayableRegister& payable : payableRegisters())
        company.db.forEach(payable.documents, [&](const Record& document) {
            for (const Mismatch& found : paidMismatches(company.db, payable, document))
                breaches << mismatch(document, found.column, found.expected);
        });
}

void pairingsHaveTheirPayments(Company& company, QStringList& breaches)
{
    Database& db = company.db;
    forEachSource(company, [&](const PostingSource& source, const Table& table) {
        if (!source.isMoney())
            return;
        // A register whose pairing pays nothing in this edition keeps it as a plain note.
        if (const MoneyRegister* book = moneyRegisterOf(table); book && !writesPayments(company, *book))
            return;
        db.forEach(table, [&](const Record& head) {
            for (const Record& paying : source.rows ? db.rowsOf(*source.rows, head.id()) : Records{head})
                if (!pairingHasItsPayment(db, head, paying))
                    breaches << nameOf(head) + ": is paired, but has no payment";
        });
    });
}

/// Each document read from a file is named by the record of its file, by which a later run knows the file as imported.
void filesAreRecorded(Company& company, QStringList& breaches)
{
    Database& db = company.db;
    std::set<std::pair<QString, qint64>> recorded;
    db.forEachRow(Query(Impsoub::table()), {Impsoub::tabulka, Impsoub::id_hlava}, [&](const Values& file) {
        recorded.insert({file[0].text(), file[1].integer()});
    });
    for (const Table* table : db.tables()) {
        if (!table->has(field::zesouboru))
            continue;
        for (const Record& document : db.select(Query(*table).where(Filter(field::zesouboru))))
            if (!recorded.contains({table->name(), document.id()}))
                breaches << nameOf(document) + ": it was read from a file, and no record of an imported file names it";
    }
}

void numbersAreGivenOnce(Company& company, QStringList& breaches)
{
    const Records series = company.db.select(Cisrady::table());
    forEachSource(company, [&](const PostingSource& source, const Table& table) {
        // The entries of a bank statement share its number.
        if (source.table.startsWith("banka"))
            return;
        company.db.forEachRow(
            Query(table).groupBy({field::doklad}), {field::doklad, countOf()}, [&](const Values& row) {
                const auto gave = [&](const Record& each) { return seriesHasGiven(each, row[0].text()); };
                if (row[1].integer() > 1 && std::ranges::any_of(series, gave))
                    breaches << QString("%1: the number %2 was given more than once").arg(table.name(), row[0].text());
            });
    });
}

} // namespace

QStringList violatedInvariants(Company& company)
{
    QStringList breaches;
    breakdownsAddUp(company, breaches);
    postingsAreLinked(company, breaches);
    postingsMakeTheirAmounts(company, breaches);
    creditsFollowTheDocuments(company, breaches);
    turnoversFollowTheJournal(company, breaches);
    balancesFollowTheDocuments(company, breaches);
    expectedEntriesFollowTheCashJournal(company, breaches);
    paidAmountsSumThePayments(company, breaches);
    pairingsHaveTheirPayments(company, breaches);
    filesAreRecorded(company, breaches);
    numbersAreGivenOnce(company, breaches);
    return breaches;
}

} // namespace kolt
