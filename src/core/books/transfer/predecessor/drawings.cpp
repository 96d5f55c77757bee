#include "books/transfer/predecessor/drawings.h"

#include "books/fields.h"
#include "books/invoice/deductions.h"
#include "books/transfer/predecessor/run.h"
#include "books/vat/tax_advance_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/advances.h"
#include "schema/invoices.h"
#include "schema/payables.h"

namespace kolt::predecessor {

namespace {

/// What sets the invoices of one direction apart: the predecessor's mark of their tax advances, and the tables here
/// of the invoices and of their drawings. The two tables of drawings name their fields alike, so that the issued
/// one's columns serve both.
struct Direction {
    QString advances;
    /// The predecessor's table of the invoices.
    QString source;
    const Table& invoices;
    const Table& drawings;
    std::vector<Deduction> Run::*noted;
};

const Direction issued{"P", "Poh1", Poh1::table(), Poh1dz::table(), &Run::issuedDeductions};
const Direction received{"V", "Zav1", Zav1::table(), Zav1dz::table(), &Run::receivedDeductions};

const Direction& invoiceDirectionOf(const Record& invoice)
{
    return &invoice.table() == &received.invoices ? received : issued;
}

/// The predecessor's tax advance of one direction, as far as a deduction asks of it.
struct OldAdvance {
    QString number;
    Decimal total;
    /// The invoice that drew it, and how much.
    QString drawnBy;
    Decimal drawn;
    /// Its physical number in the table, which names it where its own number cannot be read.
    int record = 0;
    /// It cannot be read whole, and was left out: the invoice that draws it keeps its deduction, linked to none.
    bool isLeftOut = false;
};

/// The advances of one direction of the predecessor, by their own numbers and by the invoices that drew them; the
/// first of each number counts.
struct OldAdvances {
    QHash<QString, OldAdvance> byNumber, byInvoice;
};

OldAdvances readAdvances(const SourceTable& table, const Direction& direction)
{
    OldAdvances advances;
    // The first counts, but one left out gives way to a later one that is taken, as its number does.
    const auto note = [](QHash<QString, OldAdvance>& found, const QString& key, const OldAdvance& advance) {
        if (const auto first = found.constFind(key); first == found.cend() || (first->isLeftOut && !advance.isLeftOut))
            found.insert(key, advance);
    };
    table.forEach([&](const SourceRecord& source) {
        // One that cannot be read whole was left out: it is known by what of it can be read, and drawn by none.
        const auto readable = [&](const QString& field) {
            return source.fault(field) ? QString() : source.text(field);
        };
        if (readable("PV") != direction.advances)
            return;
        OldAdvance advance{.number = readable("Doklad"),
                           .drawnBy = readable("CerpDokl"),
                           .record = source.number(),
                           .isLeftOut = !source.isReadable()};
        if (!advance.isLeftOut) {
            advance.total = source.number("ZaloKc");
            advance.drawn = source.number("CerpKc");
        }
        note(advances.byNumber, advance.number, advance);
        if (!advance.drawnBy.isEmpty())
            note(advances.byInvoice, advance.drawnBy, advance);
    });
    return advances;
}

/// Whether the invoice's deduction agrees with what the advance that it names says was drawn of it.
bool agreesWithReference(const Deduction& deduction, const OldAdvance& advance)
{
    if (advance.isLeftOut)
        return true;
    if (advance.drawn < Decimal())
        return false;
    if (advance.drawn.isZero())
        return deduction.total <= advance.total;
    return advance.drawnBy.isEmpty() ? deduction.total == advance.drawn : deduction.total <= advance.drawn;
}

/// The advance that the deduction draws, where the two agree: none where they disagree, and an empty one where
/// the predecessor knows of no advance, which makes a deduction linked to none.
std::optional<OldAdvance> drawnAdvance(const Deduction& deduction, const OldAdvances& advances)
{
    if (const auto named = advances.byNumber.find(deduction.advance);
        !deduction.advance.isEmpty() && named != advances.byNumber.end())
        return agreesWithReference(deduction, *named) ? std::optional(*named) : std::nullopt;
    if (const auto drawing = advances.byInvoice.find(deduction.invoiceNumber); drawing != advances.byInvoice.end())
        return drawing->isLeftOut || deduction.total == drawing->drawn ? std::optional(*drawing) : std::nullopt;
    return OldAdvance{};
}

/// The deduction in the currency of the advance and in the invoice's, as the invoice's window takes them: the
/// advance's currency and rate, and its amount by the share drawn, where the advance was taken; else in crowns at the
/// rate 1, as the predecessor keeps its advances. The predecessor keeps one deduction to an invoice, so that where
/// neither crowns nor the advance's currency give it in the invoice's currency, what the invoice deducts in its
/// currency does. False where nothing gives it.
bool drawInCurrencies(const Run& run, Record& drawing, const std::optional<Record>& advance, const Record& invoice)
{
    const QString home = run.company[UcetniMena];
    if (advance)
        drawing.set(Poh1dz::mena, (*advance)[Danzal::mena])
            .set(Poh1dz::kurz, (*advance)[Danzal::kurz])
            .set(Poh1dz::castka, (*advance)[Danzal::castka] * shareDrawn(*advance, drawing[Poh1dz::kc]));
    if (drawing[Poh1dz::mena].isEmpty())
        drawing.set(Poh1dz::mena, home);
    if (drawing[Poh1dz::kurz].isZero())
        drawing.set(Poh1dz::kurz, Decimal(1));
    if (drawing[Poh1dz::castka].isZero())
        drawing.set(Poh1dz::castka, drawing[Poh1dz::kc]);
    // An invoice of the older layout keeps no currency yet: it is in crowns. The received ones' drawings keep none.
    if (drawing.has(Poh1dz::fmena))
        drawing.set(Poh1dz::fmena, invoice[field::mena].isEmpty() ? home : invoice[field::mena]);
    takeKnownAmount(run.company, invoice, drawing);
    if (!drawing[Poh1dz::fcastka].isZero() || drawing[Poh1dz::kc].isZero())
        return true;
    const Breakdown deducted = inDocumentCurrency.readAdvances(invoice);
    drawing.set(Poh1dz::fcastka, invoice[field::zalohacast]);
    if (deducted.total() == drawing[Poh1dz::fcastka])
        advanceInCurrency.write(drawing, deducted);
    else
        followTotalInCurrency(drawing);
    return !drawing[Poh1dz::fcastka].isZero();
}

void draw(Run& run, const Direction& direction, const Deduction& deduction, const OldAdvance& advance)
{
    Record drawing(direction.drawings);
    const auto taken = advance.number.isEmpty() || advance.isLeftOut
                           ? std::nullopt
                           : run.company.db.first(Query(Danzal::table()).where(Danzal::doklad == advance.number));
    if (advance.isLeftOut || (!advance.number.isEmpty() && !taken)) {
        // An advance that a closing left behind is drawn by none; one left out leaves the invoice's deduction as the
        // invoice keeps it, linked to none.
        if (!advance.isLeftOut && !run.leftOutOf(Danzal::table()).contains(advance.number))
            return;
        const QString named = advance.number.isEmpty() ? QString("(záznam %1)").arg(advance.record) : advance.number;
        run.differences << QString("%1, doklad %2: odečítá daňovou zálohu %3, která nebyla převzata; odpočet je "
                                   "převzat bez ní.")
                               .arg(direction.invoices.caption(), deduction.invoiceNumber, named);
    }
    if (taken) {
        drawing.set(Poh1dz::dokladdz, (*taken)[Danzal::doklad])
            .set(Poh1dz::id_danzal, taken->id())
            .set(Poh1dz::variabil, (*taken)[Danzal::variabil])
            .set(Poh1dz::zaplaceno, (*taken)[Danzal::zaplaceno])
            .set(Poh1dz::ex, (*taken)[Danzal::ex]);
    }
    drawing.set(Poh1dz::id_hlava, deduction.invoice)
        .set(Poh1dz::dokladfa, deduction.invoiceNumber)
        .set(Poh1dz::zaklad0, deduction.zeroRate)
        .set(Poh1dz::zaklad1, deduction.reduced)
        .set(Poh1dz::zaklad2, deduction.basic)
        .set(Poh1dz::dan1, deduction.reducedTax)
        .set(Poh1dz::dan2, deduction.basicTax)
        .set(Poh1dz::kc, deduction.total);
    const Record invoice = *run.company.db.find(direction.invoices, deduction.invoice);
    if (!drawInCurrencies(run, drawing, taken, invoice)) {
        // The received invoice's window lists its deductions without a way to change them.
        const QString of = drawing[Poh1dz::dokladdz].isEmpty() ? QString() : " " + drawing[Poh1dz::dokladdz];
        run.told.push_back({direction.invoices.caption(), "doklad " + deduction.invoiceNumber,
                            QString("tabulce %1 předchůdce chybí částka odečtené daňové zálohy%2 v měně faktury, "
                                    "kterou u dokladu v %3 nelze dopočítat z částky v Kč; zůstává nulová%4.")
                                .arg(direction.source, of, invoice[field::mena],
                                     &direction == &issued ? ", doplňte ji na kartě dokladu" : "")});
    }
    run.insert(drawing);
}

/// The invoice's advance columns that take the sums of its drawings' bases and taxes; the invoices of both directions
/// name them alike.
struct Summed {
    Column<Decimal> drawn;
    Column<Decimal> invoice;
};

const Summed summed[] = {{Poh1dz::zakladosv, Poh1::zalohaosv}, {Poh1dz::zaklad0, Poh1::zaloha0},
                         {Poh1dz::zaklad1, Poh1::zaloha5},     {Poh1dz::zaklad2, Poh1::zaloha22},
                         {Poh1dz::dan1, Poh1::zaldan5},        {Poh1dz::dan2, Poh1::zaldan22}};

void sumDeductions(Run& run, const Direction& direction)
{
    Database& db = run.company.db;
    Records drawings = db.select(Query(direction.drawings).orderBy(Poh1dz::id_hlava).orderBy(idColumn));
    // The bar goes with the deductions, once it is known how many there are.
    run.beginPart(run.partText, qint64(drawings.size()));
    std::map<Id, Records> byInvoice;
    for (Record& drawing : drawings) {
        if (!run.step())
            throw StoppedByUser();
        byInvoice[drawing[Poh1dz::id_hlava]].push_back(drawing);
    }
    for (const auto& [id, ofInvoice] : byInvoice) {
        // A deduction whose invoice is gone changes no other.
        auto invoice = db.first(Query(direction.invoices).where(idColumn == id));
        if (!invoice)
            continue;
        const Record before = *invoice;
        Decimal total;
        for (const auto& [drawn, column] : summed) {
            const Decimal amount = sum(ofInvoice, drawn);
            invoice->set(column, amount);
            total += amount;
        }
        invoice->set(field::zalohakcs, total);
        db.update(before, *invoice);
    }
}

} // namespace

void noteDeduction(Run& run, const SourceRecord& source, const Record& invoice)
{
    if (source.number("ZaloKc") <= Decimal())
        return;
    (run.*invoiceDirectionOf(invoice).noted)
        .push_back({.invoice = invoice.id(),
                    .invoiceNumber = invoice[field::doklad],
                    .advance = source.text("DokladDz"),
                    .total = source.number("ZaloKc"),
                    .zeroRate = source.number("ZaloZak0"),
                    .reduced = source.number("ZaloZak5"),
                    .basic = source.number("ZaloZak22"),
                    .reducedTax = source.number("ZaloDan5"),
                    .basicTax = source.number("ZaloDan22")});
}

namespace {

/// An advance taken that the predecessor says an invoice left out drew keeps what was drawn of it, which no invoice
/// here deducts: the list names it.
void tellDrawnByLeftOut(Run& run, const Direction& direction, const SourceTable& table)
{
    const KeySet& leftOut = run.leftOutOf(direction.invoices);
    if (leftOut.isEmpty())
        return;
    table.forEach([&](const SourceRecord& source) {
        if (!source.isReadable())
            return;
        const QString invoice = source.text("CerpDokl");
        if (source.text("PV") != direction.advances || !leftOut.contains(invoice))
            return;
        const auto advance = run.company.db.first(
            Query(Danzal::table()).where(Danzal::doklad == source.text("Doklad") && Danzal::pv == direction.advances));
        if (!advance)
            return;
        run.differences << QString("%1, doklad %2: čerpala ji faktura %3, která nebyla převzata; čerpání %4 je "
                                   "převzato bez ní. Než fakturu zapíšete znovu a zálohu odečtete, čerpání opravte.")
                               .arg(Danzal::table().caption(), (*advance)[Danzal::doklad], invoice,
                                    (*advance)[Danzal::cerpkcs].toCzech());
    });
}

/// What the closing list says the drawings were given, once for the invoices of a direction. Of the older layout,
/// whose tables keep no currency at all, it says nothing, as of the rest of its conversion.
void tellDrawingsComputed(Run& run, const Direction& direction)
{
    const SourceTable* invoices = run.folder.table(direction.source);
    const bool current = invoices && invoices->has("Mena", Type::Text);
    run.folder.release(direction.source);
    if (!current || !run.company.db.exists(Query(direction.drawings)))
        return;
    run.computed << QString(
                        "%1: tabulce %2 předchůdce chybí pole měny, kurzu a částek v měnách odečtených daňových "
                        "záloh; odečtené zálohy jsou proto v měně a kurzu daňové zálohy a u faktur v %3 jsou jejich "
                        "částky v měně faktury částkami v Kč.")
                        .arg(direction.invoices.caption(), direction.source, run.company[UcetniMena]);
}

/// The deductions of the invoices of one direction, drawn from the advances that the predecessor's table names.
void drawTaxAdvances(Run& run, const Direction& direction)
{
    run.company.db.remove(Query(direction.drawings));
    std::vector<Deduction>& noted = run.*direction.noted;
    if (const SourceTable* table = run.folder.table("Dz1")) {
        const OldAdvances advances = readAdvances(*table, direction);
        for (const Deduction& deduction : noted)
            if (const auto advance = drawnAdvance(deduction, advances))
                draw(run, direction, deduction, *advance);
        tellDrawnByLeftOut(run, direction, *table);
        tellDrawingsComputed(run, direction);
    }
    noted.clear();
}

} // namespace

void drawIssuedTaxAdvances(Run& run)
{
    drawTaxAdvances(run, issued);
}

void drawReceivedTaxAdvances(Run& run)
{
    drawTaxAdvances(run, received);
    run.folder.release("Dz1");
}

void sumDeductions(Run& run)
{
    sumDeductions(run, issued);
}

void sumReceivedDeductions(Run& run)
{
    sumDeductions(run, received);
}

} // namespace kolt::predecessor
