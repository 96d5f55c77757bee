#include "books/payments/matching.h"

#include "books/currency.h"
#include "books/money/rows.h"
#include "books/money/storing.h"
#include "books/money/taking.h"
#include "company/company.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// A header or row that pays nothing yet and names what it pays. A tax advance is paired by its own road.
bool isUnmatched(const Record& paying)
{
    return !paying[field::sparovano] && !paying[field::variabil].trimmed().isEmpty() && !valueOr(paying, field::danzal);
}

QString partnerOf(const Record& header, const Record& paying)
{
    const QString own = valueOr(paying, field::ico).trimmed();
    return own.isEmpty() ? valueOr(header, field::ico).trimmed() : own;
}

/// The pairing proposes what remains to be paid; the money has moved already, so its amounts stay. In another
/// currency than the document's, the payment counts at the paid document's rate.
void keepMovedAmount(MoneyDocument document, Record& paying, const Record& before, const Nalezy& paid)
{
    paying.set(field::kcs, before[field::kcs]);
    setIfKept(paying, field::castka, valueOr(before, field::castka));
    const Decimal own = valueOr(paying, field::castka, paying[field::kcs]);
    const bool sameCurrency = paying[field::pmena].trimmed() == valueOr(document.header, field::mena).trimmed();
    const Decimal rate = paid.kurz.isZero() ? Decimal(1) : paid.kurz;
    paying.set(field::pcastka,
               sameCurrency ? own : AppKody::Castka_Kc_Cizi(document.company, paying[field::kcs], paid.mena, rate));
}

/// The counter-account is the one that the money came from, whatever the partner found by the pairing has.
void keepCounterAccount(Record& paying, const Record& before)
{
    for (const auto& account : {field::ucet, field::iban, field::bic})
        setIfKept(paying, account, valueOr(before, account));
}

/// Pairs one record, when exactly one document fits it.
void pairRecord(MoneyDocument document, Record& paying, std::vector<Match>& found)
{
    if (!isUnmatched(paying))
        return;
    found.push_back({&paying, candidatesBySymbol(document.company, document.header, paying)});
    if (found.back().candidates.size() != 1)
        return;
    const Nalezy& paid = found.back().candidates.front();
    if (document.isHeader(paying)) {
        takeIntoMovedPayment(document, paid);
        return;
    }
    const Record before = paying;
    takeIntoRow(document, paying, paid, Found::BySymbol);
    keepMovedAmount(document, paying, before, paid);
    rowsChanged(document);
}

} // namespace

std::vector<Nalezy> candidatesBySymbol(Company& company, const Record& header, const Record& paying)
{
    std::vector<Nalezy> found = findUnpaidBySymbol(company, paying[field::variabil], directionOf(header));
    const QString partner = partnerOf(header, paying);
    const QString currency = valueOr(paying, field::pmena).trimmed();
    std::erase_if(found, [&](const Nalezy& paid) {
        return (!partner.isEmpty() && paid.ico.trimmed() != partner) ||
               (!currency.isEmpty() && paid.mena.trimmed() != currency);
    });
    return found;
}

void takeIntoMovedPayment(MoneyDocument document, const Nalezy& paid)
{
    const Record before = document.header;
    takeIntoHeader(document, paid, Found::BySymbol);
    keepMovedAmount(document, document.header, before, paid);
    keepCounterAccount(document.header, before);
}

std::vector<Match> pairUnmatched(MoneyDocument document)
{
    std::vector<Match> found;
    if (!document.book.rows || document.rows.size() <= 1) {
        pairRecord(document, document.header, found);
    } else {
        for (Record& row : document.rows)
            pairRecord(document, row, found);
    }
    return found;
}

BatchSummary pairUnmatched(Company& company, const MoneyRegister& book, const Filter& filter, const Answerer& answerer,
                           const BatchWatch& watch)
{
    Database& db = company.db;
    const Records chosen = db.select(Query(book.header).where(filter));
    Batch batch(db, {field::doklad}, std::ssize(chosen), watch);
    for (const Record& listed : chosen) {
        Locks locks(db);
        Record header(book.header);
        Records rows;
        const MoneyDocument document{company, book, header, rows, answerer};
        // As a window does: the document is locked and read again, its questions are asked, and what it will pay is
        // locked, all before its transaction.
        const auto pair = [&] {
            locks.record(book.header, listed.id(), book.title + ' ' + listed[field::doklad]);
            const std::optional<Record> stored = db.find(book.header, listed.id());
            if (!stored)
                return false;
            header = *stored;
            rows = book.rows ? db.rowsOf(*book.rows, header.id()) : Records();
            const std::vector<Match> found = pairUnmatched(document);
            if (std::ranges::none_of(found, [](const Match& match) { return match.candidates.size() == 1; }))
                return false;
            bringInStep(document);
            lockMoneyDocument(document, locks);
            return true;
        };
        if (!batch.save(listed, pair, writingInBatch(document)))
            break;
    }
    return batch.summary();
}

} // namespace kolt
