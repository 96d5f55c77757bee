/*
 * Fills in the deduction lines of an invoice, totals them into its header, and keeps the tax
 * advances and the bank or cash rows they draw on in step. While lines are edited, an advance's
 * amount is split by share into bases and taxes, first in the accounting currency and then in the
 * invoice's. A save locks the sources before judging overdrawing under those locks, and the
 * sources are updated from the union of the lines before and now, so a dropped source is released
 * as well. Totals drawn on a tax advance are summed afresh from the deduction lines, not adjusted
 * by differences.
 */
#include "books/invoice/deductions.h"

#include "books/currency.h"
#include "books/invoice/profile.h"
#include "books/money/money_register.h"
#include "books/payments/payable_registers.h"
#include "books/posting/posting.h"
#include "books/totals/rounding.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "schema/advances.h"
#include "store/locks.h"

#include <set>

namespace kolt {

namespace {

// Goes into dokladdz of a deducted row and of a header whose rows are all deducted. A row is
// recognised as deducted by its doklad_fa, not by this text, since dokladdz can also hold the
// number of a tax document.
const char* const deductedMark = "VF odpočet";

/// A register whose rows an invoice can deduct as advances without a tax document.
struct PayingRegister {
    QString mark; ///< `bapoza` of the deduction
    const Table& headers;
    const Table& rows;
    QString name;
};

// The marks here are what ties a line's bapoza to a register, and the order of the array is also
// the order in which lockDrawn asks for its locks.
std::array<PayingRegister, 2> payingRegisters()
{
    const MoneyRegister& bank = bankStatements();
    const MoneyRegister& cash = cashBook();
    return {{{"B", bank.header, *bank.rows, "Bankový výpis"}, {"P", cash.header, *cash.rows, "Pokladní deník"}}};
}

/// The deductions of the invoices of the register that the invoice belongs to.
Query deductionsOf(const Record& invoice, const Filter& condition)
{
    // Needs an invoice whose profile has a deductions table, as both pointers are dereferenced
    // without a test.
    return Query(*invoiceProfileOf(invoice.table())->deductions).where(condition);
}

/// What the lines name in `link`, before and now.
std::set<Id> touched(const Records& before, const Records& now, const Column<Id>& link,
                     const std::function<bool(const Record&)>& counts)
{
    // Both states are walked so that a source which the invoice no longer uses is visited too. The
    // set folds two lines on one source into a single visit, and a link of 0 means none.
    std::set<Id> ids;
    for (const Records* state : {&before, &now})
        for (const Record& line : *state)
            if (counts(line) && line[link] != 0)
                ids.insert(line[link]);
    return ids;
}

std::set<Id> touchedAdvances(const Records& before, const Records& now)
{
    return touched(before, now, field::id_danzal, isTaxAdvance);
}

std::set<Id> touchedRows(const Records& before, const Records& now, const PayingRegister& paying)
{
    return touched(before, now, field::id_bapo, [&](const Record& line) { return line[field::bapoza] == paying.mark; });
}

// Sums what other invoices have stored and adds this invoice's lines from memory. Its own stored
// lines are left out of the query, so nothing counts twice and the result is the same whether or
// not they have been rewritten. An advance that no longer exists is passed over.
void recomputeDrawn(Database& db, const Record& invoice, Id id, const Records& lines)
{
    const auto before = db.find(Danzal::table(), id);
    if (!before)
        return;
    Records drawing = db.select(deductionsOf(invoice, field::id_danzal == id && field::id_hlava != invoice.id()));
    std::ranges::copy_if(lines, std::back_inserter(drawing),
                         [id](const Record& line) { return line[field::id_danzal] == id; });
    Record advance = *before;
    advance.set(Danzal::cerpkcs, sum(drawing, field::kc)).set(Danzal::cerpcast, sum(drawing, field::castka));
    // Used up is judged by castka, not by kc, and by absolute values so that negative advances
    // work too. Without the test for an empty list, an advance of nought that nobody draws would
    // count as used up, as 0 >= 0.
    advance.set(Danzal::cerpano, !drawing.empty() && advance[Danzal::cerpcast].abs() >= advance[Danzal::castka].abs());
    db.update(*before, advance);
}

/// A header says whether all its rows are deducted, or each is either deducted or has a tax document.
void markHeader(Database& db, const PayingRegister& paying, Id header)
{
    // Reads the rows from the database, so the changed row must be written first. With three rows,
    // three deducted give deductedMark; two deducted and one with only a tax document give SOUHRN;
    // one with neither gives an empty mark, which also wipes an earlier one.
    const Records rows = db.rowsOf(paying.rows, header);
    const auto isDeducted = [](const Record& row) { return !row[field::doklad_fa].isEmpty(); };
    const auto isUsed = [&](const Record& row) { return isDeducted(row) || !row[field::dokladdz].isEmpty(); };
    QString mark;
    if (std::ranges::all_of(rows, isDeducted))
        mark = deductedMark;
    else if (rows.size() > 1 && std::ranges::all_of(rows, isUsed))
        mark = "SOUHRN";
    db.update(Query(paying.headers).where(idColumn == header), {{field::dokladdz, mark}});
}

void linkRow(Company& company, const Record& invoice, const PayingRegister& paying, Id id, const Records& lines)
{
    Database& db = company.db;
    const auto before = db.find(paying.rows, id);
    if (!before)
        return;
    // The id alone is not enough: a bank row and a cash row may share the same id, so the mark has
    // to match as well.
    const auto line = std::ranges::find_if(
        lines, [&](const Record& line) { return line[field::bapoza] == paying.mark && line[field::id_bapo] == id; });
    Record row = *before;
    if (line != lines.end()) {
        row.set(field::dokladdz, deductedMark).set(field::doklad_fa, invoice[field::doklad]);
        // The line's own id is stored in the row, so the line must already have its final id here.
        row.set(field::id_poh1, invoice.id()).set(field::id_poh1dz, line->id());
    } else if (row[field::id_poh1] == invoice.id()) {
        // Only a row that still names this invoice is released; one linked to another invoice
        // keeps its link.
        row.clear({field::dokladdz, field::doklad_fa, field::id_poh1, field::id_poh1dz});
    }
    db.update(*before, row);
    markHeader(db, paying, row[field::id_hlava]);
    // In tax records the payment went on the columns of what it paid, and the invoice that deducts it now, or did,
    // tells how much of it was tax.
    if (company[lVrkDanEvid])
        if (const auto header = db.find(paying.headers, row[field::id_hlava])) {
            // Pairing and posting work from the new state of the row, and the header is read again
            // after markHeader may have changed it.
            const Pairing paid = pairingOf(row, (*header)[field::pv]);
            repostPayment(company, *header, paid);
            // An advance invoice expects no more than was paid of it while a final invoice deducts that.
            if (paid.code() == PairingCode::Advance && paid.direction() == MoneyDirection::In)
                if (const auto advance = db.find(Poh3::table(), paid.id_evid))
                    repostChanged(company, *advance);
        }
}

} // namespace

// A blank mark counts as a tax advance, which is why takeAdvance can simply clear bapoza. Lines
// marked B or P draw on a paying row instead.
bool isTaxAdvance(const Record& line)
{
    return line[field::bapoza].isEmpty() || line[field::bapoza] == "Z";
}

Decimal drawnBy(const Records& deductions, Id advance)
{
    Decimal drawn;
    for (const Record& line : deductions)
        if (line[field::id_danzal] == advance)
            drawn += line[field::kc];
    return drawn;
}

Decimal drawnByAll(InvoiceDocument document, Id advance)
{
    // Stored lines of this invoice are excluded because the lines in the document replace them.
    const Decimal others =
        document.company.db.sum(field::kc, deductionsOf(document.header, field::id_danzal == advance &&
                                                                             field::id_hlava != document.header.id()));
    return others + drawnBy(document.deductions, advance);
}

void requireNotOverdrawn(InvoiceDocument document, const Records& before, Id advance, bool meanwhile)
{
    const auto stored = document.company.db.find(Danzal::table(), advance);
    // An invoice may keep or lower its drawing even on an advance already overdrawn. With an
    // advance of 1000 and 700 drawn by others, going from 500 to 400 passes, while going from 200
    // to 400 makes 1100 and is refused. Under the lock, that 400 fits 1000 by itself, so the
    // others are named as the cause.
    const bool drawsMore = drawnBy(document.deductions, advance).abs() > drawnBy(before, advance).abs();
    if (!stored || !drawsMore || drawnByAll(document, advance).abs() <= (*stored)[Danzal::kcs].abs())
        return;
    // Under the save's lock, a drawing that fits the advance by itself was overdrawn by what others drew since the
    // window judged it.
    if (meanwhile && drawnBy(document.deductions, advance).abs() <= (*stored)[Danzal::kcs].abs())
        throw Refusal(
            QString("Daňovou zálohu %1 mezitím čerpal jiný doklad, uložený na této nebo jiné pracovní stanici, "
                    "a celková čerpaná částka by tak byla vyšší než částka daňové zálohy. Doklad nebyl "
                    "uložen a zůstává na obrazovce; upravte čerpanou částku.")
                .arg((*stored)[Danzal::doklad].trimmed()),
            document.profile.title);
    throw Refusal("Celková čerpaná částka nemůže být vyšší než částka daňové zálohy", document.profile.title);
}

void lockDrawn(InvoiceDocument document, const Records& before, Locks& locks)
{
    for (const Id advance : touchedAdvances(before, document.deductions)) {
        // The lock comes before the check; the other way round, another save could draw on the
        // advance between the two.
        locks.record(Danzal::table(), advance, "Daňová záloha");
        requireNotOverdrawn(document, before, advance, true);
    }
    for (const PayingRegister& paying : payingRegisters())
        for (const Id row : touchedRows(before, document.deductions, paying))
            locks.record(paying.rows, row, paying.name);
}

namespace {

/// The amounts times `share`, rounded so that they add up to that share of their total.
Breakdown shareOf(Breakdown amounts, const Decimal& share)
{
    // The pointers lead into this function's own copy of the amounts, and parts and weights are
    // filled in the same order so that each share returns to its field.
    std::vector<Decimal*> parts;
    std::vector<Decimal> weights;
    for (SlotAmounts* family : {&amounts.base, &amounts.tax})
        for (Decimal& amount : family->items) {
            parts.push_back(&amount);
            weights.push_back(amount);
        }
    // The total is rounded first and then divided. Rounding each base and tax by itself could
    // leave a sum that differs from the rounded total.
    const std::vector<Decimal> shares = apportion((amounts.total() * share).rounded(), weights);
    for (std::size_t i = 0; i < parts.size(); ++i)
        *parts[i] = shares[i];
    return amounts;
}

} // namespace

void followTotalInCurrency(Record& line)
{
    // For kc 2420 and fcastka 121 the share is 0.05, so a base of 2000 and a tax of 420 become 100
    // and 21. A line with kc of nought would divide by zero, so its amounts are cleared instead.
    if (!line[field::kc].isZero())
        advanceInCurrency.write(line, shareOf(advanceInHome.read(line), line[field::fcastka] / line[field::kc]));
    else
        advanceInCurrency.write(line, {});
}

void takeKnownAmount(const Company& company, const Record& invoice, Record& line)
{
    if (isHomeCurrency(company, invoice[field::mena]))
        line.set(field::fcastka, line[field::kc]);
    else if (line[field::mena] == invoice[field::mena])
        line.set(field::fcastka, line[field::castka]);
    // Runs in the third case too, where neither currency matches: the bases and taxes must then
    // follow the fcastka already in the line.
    followTotalInCurrency(line);
}

void computeDeductionTax(InvoiceDocument document, Record& line, const Column<Decimal>& typedBase)
{
    const VatRates rates = ratesOf(document.company, document.header, line[Poh1dz::zaplaceno]);
    // The slot is found by the name of the typed column. A base outside the taxed slots matches
    // nothing and leaves the line unchanged.
    for (const Slot slot : taxedSlots)
        if (typedBase.sameName(advanceInHome.base[slot]))
            line.set(advanceInHome.tax[slot],
                     taxOn(line[typedBase], rates[slot], TaxRule::ofCompany(document.company), TaxSide::Home));
}

void takeKnownAmount(InvoiceDocument document, Record& line)
{
    takeKnownAmount(document.company, document.header, line);
}

Decimal shareDrawn(const Record& advance, const Decimal& amount)
{
    // An advance of nought cannot be divided by, hence the fixed share of 1.
    return advance[Danzal::kcs].isZero() ? Decimal(1) : amount / advance[Danzal::kcs];
}

void drawOn(InvoiceDocument document, Record& line, const Record& advance, const Decimal& amount)
{
    // Drawing 605 on an advance of 2420 gives 0.25, so a base of 2000 and a tax of 420 give 500
    // and 105. kc and castka must be set before takeKnownAmount, which reads them.
    const Decimal share = shareDrawn(advance, amount);
    advanceInHome.write(line, shareOf(advanceInHome.read(advance), share));
    line.set(field::kc, amount).set(field::castka, advance[Danzal::castka] * share);
    takeKnownAmount(document, line);
}

void takeAdvance(InvoiceDocument document, Record& line, const Record& advance, const Records& before)
{
    // Clearing comes first: if the line is already one of the document's deductions, its old
    // id_danzal would make drawnBy count it against itself. Clearing fcastka keeps an amount typed
    // for an earlier source from surviving where the new one is unknown.
    line.clear({field::id_danzal, field::bapoza, field::id_bapo, field::fcastka});
    // For an advance of 1000 with cerpkcs 700, of which 200 is stored for this invoice, and no
    // other line on it now, 1000 - 700 + 200 - 0 leaves 500.
    const Decimal left = advance[Danzal::kcs] - advance[Danzal::cerpkcs] + drawnBy(before, advance.id()) -
                         drawnBy(document.deductions, advance.id());
    line.copy(advance, {field::paidOn, field::ex, field::mena, field::kurz, field::variabil, field::zbanpok});
    line.set(field::id_danzal, advance.id()).set(field::dokladdz, advance[Danzal::doklad]);
    line.set(field::dokladfa, document.header[field::doklad]);
    // A remainder whose sign is opposite to the advance's means that more than all is drawn, so
    // the line takes nought.
    drawOn(document, line, advance, left.sign() == advance[Danzal::kcs].sign() ? left : Decimal());
}

void sumDeductions(InvoiceDocument document)
{
    const bool foreign = !isHomeCurrency(document.company, document.header[field::mena]);
    Breakdown home;
    Breakdown inCurrency;
    Decimal total;
    Decimal totalInCurrency;
    for (const Record& line : document.deductions) {
        home += advanceInHome.read(line);
        // An invoice in the accounting currency takes the home amounts for both sets of header
        // fields, so the two agree whatever the lines hold in fcastka. With no deductions, zeros
        // are stored and replace earlier sums.
        inCurrency += (foreign ? advanceInCurrency : advanceInHome).read(line);
        total += line[field::kc];
        totalInCurrency += line[foreign ? field::fcastka : field::kc];
    }
    const auto store = [&](const BreakdownFields& fields, const Breakdown& sums, const Decimal& sum) {
        fields.advanceBase.write(document.header, sums.base);
        fields.advanceTax.write(document.header, sums.tax);
        document.header.set(fields.advances, sum);
    };
    store(inHomeCurrency, home, total);
    store(inDocumentCurrency, inCurrency, totalInCurrency);
}

void stampDeductions(InvoiceDocument document)
{
    const Record& header = document.header;
    for (Record& line : document.deductions) {
        line.set(field::dokladfa, header[field::doklad]).set(field::pripad, header[field::pripad]);
        // The link that does not fit the line's kind is zeroed. recomputeDrawn and drawnBy match
        // by id_danzal alone, so a leftover one on a B or P line would count as drawn on that
        // advance.
        line.set(field::fmena, header[field::mena]).set(isTaxAdvance(line) ? field::id_bapo : field::id_danzal, 0);
    }
}

void drawOnAdvances(Company& company, const Record& invoice, const Records& before, const Records& now)
{
    for (const Id advance : touchedAdvances(before, now))
        recomputeDrawn(company.db, invoice, advance, now);
    for (const PayingRegister& paying : payingRegisters())
        for (const Id row : touchedRows(before, now, paying))
            linkRow(company, invoice, paying, row, now);
}

// The first call updates what the invoice deducts, the second the payments made on the invoice
// itself.
void writeDrawing(InvoiceDocument document, const Records& before)
{
    drawOnAdvances(document.company, document.header, before, document.deductions);
    redividePayments(document.company, document.header);
}

void releaseDrawing(Company& company, const Record& invoice, const Records& deductions)
{
    // With no lines now, every source counts as dropped: drawn totals fall to what other invoices
    // draw, and paying rows that name this invoice are unlinked.
    drawOnAdvances(company, invoice, deductions, {});
}

void redividePayments(Company& company, const Record& invoice)
{
    const PayableRegister* payable = payableRegisterOf(invoice.table());
    if (!company[lVrkDanEvid] || !payable)
        return;
    Database& db = company.db;
    // sparevid and id_evid together identify the paid document. Payments going the other way than
    // the register's own direction are not reposted.
    for (const PayingRegister& paying : payingRegisters())
        for (const Record& row : db.select(
                 Query(paying.rows).where(field::sparevid == payable->sparevid && field::id_evid == invoice.id())))
            if (const auto header = db.find(paying.headers, row[field::id_hlava]))
                if (const Pairing paid = pairingOf(row, (*header)[field::pv]); paid.direction() == payable->pv)
                    repostPayment(company, *header, paid);
}

std::set<Id> deductedAdvanceInvoices(Database& db, const Records& deductions)
{
    std::set<Id> advances;
    const auto paidBy = [&](const PayingRegister& paying, const Record& row) {
        if (const auto header = db.find(paying.headers, row[field::id_hlava]))
            if (const Pairing paid = pairingOf(row, (*header)[field::pv]);
                paid.code() == PairingCode::Advance && paid.direction() == MoneyDirection::In)
                advances.insert(paid.id_evid);
    };
    for (const Record& line : deductions) {
        // Stays empty for a B or P line and for an advance that is gone; the latter then matches
        // no register's mark below and adds nothing.
        const auto taxAdvance = isTaxAdvance(line) ? db.find(Danzal::table(), line[field::id_danzal]) : std::nullopt;
        for (const PayingRegister& paying : payingRegisters()) {
            // A tax advance does not say which register paid it, so both are searched for rows
            // flagged danzal that carry its number in dokladdz. A paying line is looked up by id
            // in its own register only.
            if (taxAdvance)
                for (const Record& row :
                     db.select(Query(paying.rows)
                                   .where(Filter(field::danzal) && field::dokladdz == (*taxAdvance)[Danzal::doklad])))
                    paidBy(paying, row);
            else if (line[field::bapoza] == paying.mark)
                if (const auto row = db.find(paying.rows, line[field::id_bapo]))
                    paidBy(paying, *row);
        }
    }
    return advances;
}

} // namespace kolt
