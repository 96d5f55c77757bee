#include "invoices/issued/advances/drawing.h"

#include "books/fields.h"
#include "invoices/issued/advances/deductions.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"

#include <set>

namespace kolt {
namespace {

using Z = Poh1dz;

const char* const deductedMark = "VF odpočet";

/// A register whose rows an invoice can deduct as advances without a tax document.
struct PayingRegister {
    QString mark; ///< `bapoza` of the deduction
    const Table& headers;
    const Table& rows;
    QString name;
};

std::array<PayingRegister, 2> payingRegisters()
{
    return {{{"B", Banka::table(), Bankar::table(), "Bankový výpis"},
             {"P", Poklad::table(), Pokladr::table(), "Pokladní deník"}}};
}

bool isTaxAdvance(const Record& line)
{
    return line[Z::bapoza].isEmpty() || line[Z::bapoza] == "Z";
}

/// What the lines name in `link`, before the edit or now.
std::set<Id> touched(const Rows& lines, const Column<Id>& link, const std::function<bool(const Record&)>& counts)
{
    std::set<Id> ids;
    for (const Records* state : {&lines.stored, &lines.records})
        for (const Record& line : *state)
            if (counts(line) && line[link] != 0)
                ids.insert(line[link]);
    return ids;
}

std::set<Id> touchedAdvances(const Invoice& invoice)
{
    return touched(invoice.advances, Z::id_danzal, isTaxAdvance);
}

std::set<Id> touchedRows(const Invoice& invoice, const PayingRegister& paying)
{
    return touched(invoice.advances, Z::id_bapo, [&](const Record& line) { return line[Z::bapoza] == paying.mark; });
}

void recomputeDrawn(const Invoice& invoice, Id id, const Records& lines)
{
    Database& db = invoice.db;
    const auto before = db.find(Danzal::table(), id);
    if (!before)
        return;
    Records drawing = db.select(Z::id_danzal == id && Z::id_hlava != invoice.header.id());
    std::ranges::copy_if(lines, std::back_inserter(drawing),
                         [id](const Record& line) { return line[Z::id_danzal] == id; });
    Record advance = *before;
    advance.set(Danzal::cerpkcs, sum(drawing, Z::kc)).set(Danzal::cerpcast, sum(drawing, Z::castka));
    advance.set(Danzal::cerpano, !drawing.empty() && advance[Danzal::cerpcast].abs() >= advance[Danzal::castka].abs());
    db.update(*before, advance);
}

/// A header says whether all its rows are deducted, or each is either deducted or has a tax document.
void markHeader(Database& db, const PayingRegister& paying, Id header)
{
    const Records rows = db.rowsOf(paying.rows, header);
    const auto isDeducted = [](const Record& row) { return !row[Bankar::doklad_fa].isEmpty(); };
    const auto isUsed = [&](const Record& row) { return isDeducted(row) || !row[field::dokladdz].isEmpty(); };
    QString mark;
    if (std::ranges::all_of(rows, isDeducted))
        mark = deductedMark;
    else if (rows.size() > 1 && std::ranges::all_of(rows, isUsed))
        mark = "SOUHRN";
    db.update(Query(paying.headers).where(idColumn == header), {{field::dokladdz, mark}});
}

void linkRow(const Invoice& invoice, const PayingRegister& paying, Id id, const Records& lines)
{
    const auto before = invoice.db.find(paying.rows, id);
    if (!before)
        return;
    const auto line = std::ranges::find_if(
        lines, [&](const Record& line) { return line[Z::bapoza] == paying.mark && line[Z::id_bapo] == id; });
    Record row = *before;
    if (line != lines.end()) {
        row.set(field::dokladdz, deductedMark).set(Bankar::doklad_fa, invoice.header[Poh1::doklad]);
        row.set(Bankar::id_poh1, invoice.header.id()).set(Bankar::id_poh1dz, line->id());
    } else if (row[Bankar::id_poh1] == invoice.header.id()) {
        row.clear({field::dokladdz, Bankar::doklad_fa, Bankar::id_poh1, Bankar::id_poh1dz});
    }
    invoice.db.update(*before, row);
    markHeader(invoice.db, paying, row[field::id_hlava]);
}

void drawBy(const Invoice& invoice, const Records& lines)
{
    for (const Id advance : touchedAdvances(invoice))
        recomputeDrawn(invoice, advance, lines);
    for (const PayingRegister& paying : payingRegisters())
        for (const Id row : touchedRows(invoice, paying))
            linkRow(invoice, paying, row, lines);
}

} // namespace

void lockDeducted(Invoice& invoice, Locks& locks)
{
    for (const Id advance : touchedAdvances(invoice)) {
        locks.record(Danzal::table(), advance, "Daňová záloha");
        requireNotOverdrawn(invoice, advance);
    }
    for (const PayingRegister& paying : payingRegisters())
        for (const Id row : touchedRows(invoice, paying))
            locks.record(paying.rows, row, paying.name);
}

void writeDrawing(Invoice& invoice)
{
    const Record& header = invoice.header;
    for (Record& line : invoice.advances.records) {
        line.set(Z::dokladfa, header[Poh1::doklad]).set(Z::pripad, header[Poh1::pripad]);
        line.set(Z::fmena, header[Poh1::mena]).set(isTaxAdvance(line) ? Z::id_bapo : Z::id_danzal, 0);
    }
    drawBy(invoice, invoice.advances.records);
}

void releaseDrawing(Invoice& invoice)
{
    drawBy(invoice, {});
}

} // namespace kolt
