#include "invoices/issued/advances/deductions.h"

#include "app/pickers/items.h"
#include "books/invoice/deductions.h"
#include "books/vat/tax.h"
#include "books/vat/tax_advance_slots.h"
#include "schema/advances.h"

#include <QScopeGuard>

namespace kolt {
namespace {

using Z = Poh1dz;

Record& current(Invoice& invoice)
{
    return *invoice.advances.current();
}

/// The current line takes all that is left of the advance.
void take(Invoice& invoice, const Record& advance)
{
    takeAdvance(invoice.document(), current(invoice), advance, invoice.advances.stored);
}

/// Runs a change of the current line, and takes it back when it is refused or overdraws the line's advance.
void change(Invoice& invoice, const std::function<void(Record&)>& work)
{
    auto takeBack = qScopeGuard([&invoice, typed = current(invoice)] { current(invoice) = typed; });
    work(current(invoice).set(Z::fmena, invoice.header[field::mena]));
    requireNotOverdrawn(invoice.document(), invoice.advances.stored, current(invoice)[Z::id_danzal]);
    takeBack.dismiss();
    sectizal(invoice);
}

CodeSource customersAdvances(const Invoice& invoice)
{
    return receivedTaxAdvances(invoice.header[field::icoodb]);
}

void followTotal(const Invoice& invoice, Record& line)
{
    if (isHomeCurrency(invoice.company, line[Z::mena]))
        line.set(Z::castka, line[Z::kc]);
    if (!invoice.isForeign())
        line.set(Z::fcastka, line[Z::kc]);
}

} // namespace

void sectizal(Invoice& invoice)
{
    sumDeductions(invoice.document());
    if (invoice.isWithoutRows())
        invoice.breakdown.followAdvances();
    else
        invoice.VypFaktur();
}

void carryCurrencyIntoAdvances(Invoice& invoice)
{
    const QString currency = invoice.header[field::mena];
    bool carried = false;
    for (Record& line : invoice.advances.records) {
        if (line[Z::fmena].isEmpty() || line[Z::fmena] == currency)
            continue;
        takeKnownAmount(invoice.document(), line.set(Z::fmena, currency).set(Z::fcastka, 0));
        carried = true;
    }
    if (carried)
        sectizal(invoice);
}

void deductTypedAdvance(Invoice& invoice)
{
    const Decimal amount = invoice.header[field::zalohakcs];
    Record& line = invoice.editor.appendRow(invoice.advances).set(Z::fmena, invoice.header[field::mena]);
    for (const auto& column : {Z::kc, Z::castka, Z::fcastka, Z::zaklad0, Z::zaklad0c})
        line.set(column, amount);
    sectizal(invoice);
}

void advanceNumberChanged(Invoice& invoice)
{
    const QString number = current(invoice)[Z::dokladdz];
    std::optional<Record> advance;
    if (!number.isEmpty())
        advance = invoice.db.first(Danzal::doklad == number && customersAdvances(invoice).filter);
    if (!number.isEmpty() && !advance)
        advance = pickRecord(invoice.editor.oApp, customersAdvances(invoice), number);
    change(invoice, [&](Record& line) {
        if (advance)
            take(invoice, *advance);
        else
            line.set(Z::id_danzal, 0);
    });
}

void pickAdvance(Invoice& invoice, const QString& typed)
{
    if (const auto advance = pickRecord(invoice.editor.oApp, customersAdvances(invoice), typed))
        change(invoice, [&](Record&) { take(invoice, *advance); });
}

void drawnAmountChanged(Invoice& invoice, const Value& former)
{
    const auto advance = invoice.db.find(Danzal::table(), current(invoice)[Z::id_danzal]);
    if (!advance)
        return prepocitej(invoice, Z::kc);
    try {
        change(invoice, [&](Record& line) { drawOn(invoice.document(), line, *advance, line[Z::kc]); });
    } catch (const Refusal& refusal) {
        // An amount that the advance refuses is never shown as if drawn: the former one returns, and the user stays.
        current(invoice).setValue(Z::kc, former);
        invoice.oMsg.Info(refusal.text(), refusal.title());
        invoice.editor.focus(Z::kc, invoice.advances);
    }
}

void prepocitej(Invoice& invoice, const Column<Decimal>& typed)
{
    change(invoice, [&](Record& line) {
        const bool hasDocument = invoice.db.exists(Danzal::id == line[Z::id_danzal]);
        const bool isTotal = typed.sameName(Z::kc);
        if (isTotal)
            followTotal(invoice, line);
        else if (typed.sameName(Z::fcastka) && line[Z::mena] == invoice.header[field::mena])
            line.set(Z::castka, line[Z::fcastka]);
        else if (!hasDocument)
            computeDeductionTax(invoice.document(), line, typed);

        const Decimal parts = advanceInHome.read(line).total();
        if (parts.abs() > line[Z::kc].abs() && (!isTotal || line[Z::kc].isZero()) &&
            (!hasDocument || invoice.oMsg.lAnoNe("Součet základů a daní je větší než částka celkem! Přepočítat celkem?",
                                                 false, invoice.profile.title))) {
            line.set(Z::kc, parts);
            followTotal(invoice, line);
        }
        followTotalInCurrency(line);
    });
}

} // namespace kolt
