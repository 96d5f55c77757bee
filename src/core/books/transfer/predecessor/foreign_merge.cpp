#include "books/transfer/predecessor/foreign.h"

#include "books/document/document_records.h"
#include "books/fields.h"
#include "books/totals/document_totals.h"
#include "books/transfer/predecessor/drawings.h"
#include "books/transfer/predecessor/loaders.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/set_offs.h"

// The older layout keeps a register's documents in crowns alone, and those in a foreign currency in a register of
// their own. Such a main register is given its figures in the document's currency, and the foreign register's
// documents join it under new ids, with their payments and rows; the foreign register is emptied.

namespace kolt::predecessor {

namespace {

/// An amount in crowns and its twin in the document's currency; invoices of both directions name them alike.
struct Twins {
    Twins(const char* inCrowns, const char* inCurrency) : home(inCrowns), own(inCurrency) {}

    Column<Decimal> home, own;
};

/// A VAT slot of an invoice: its base, what the deducted advances took of it, the rest, and its rounding.
struct Slot {
    Twins base, advance, rest, rounding;
};

const Slot exemptSlot{{"zakladosv", "zakladosvc"},
                      {"zalohaosv", "zalohaosvc"},
                      {"zakzalosv", "zakzalosvc"},
                      {"zaokzakosv", "zaokzakosc"}};
const Slot zeroRateSlot{
    {"zaklad0", "zaklad0c"}, {"zaloha0", "zaloha0c"}, {"zakzal0", "zakzal0c"}, {"zaokzak0", "zaokzak0c"}};
const Slot slots[] = {
    exemptSlot,
    zeroRateSlot,
    {{"zaklad5", "zaklad5c"}, {"zaloha5", "zaloha5c"}, {"zakzal5", "zakzal5c"}, {"zaokzak5", "zaokzak5c"}},
    {{"zaklad22", "zaklad22c"}, {"zaloha22", "zaloha22c"}, {"zakzal22", "zakzal22c"}, {"zaokzak22", "zaokzak22c"}}};

/// A tax, what the deducted advances took of it, and its rounding.
struct Tax {
    Twins tax, advance, rounding;
};

const Tax taxes[] = {{{"dan5", "dan5c"}, {"zaldan5", "zaldan5c"}, {"zaokdan5", "zaokdan5c"}},
                     {{"dan22", "dan22c"}, {"zaldan22", "zaldan22c"}, {"zaokdan22", "zaokdan22c"}}};

constexpr Column<Decimal> zaokrouh{"zaokrouh"}, zaokrouhc{"zaokrouhc"};
constexpr Column<bool> oldverze{"oldverze"};
constexpr Column<Date> pripad{"pripad"};

void copyTwin(Record& document, const Twins& twins)
{
    document.set(twins.own, document[twins.home]);
}

/// Received documents keep no roundings, and received advance invoices deduct no advances.
bool keeps(const Record& document, const Twins& twins)
{
    return document.table().has(twins.home);
}

/// A document that the older layout keeps in crowns alone is in crowns at the rate 1, and its figures in its
/// currency are those in crowns.
void inCrowns(const Run& run, Record& document)
{
    document.set(field::mena, run.company[UcetniMena])
        .set(field::kurz, Decimal(1))
        .set(field::castka, document[field::kcs])
        .set(field::zaplcastka, document[field::zaplkcs])
        .set(field::zakladcast, document[field::kcs])
        .set(field::zakladkcs, document[field::kcs])
        .set(oldverze, true);
    for (const Slot& slot : slots)
        copyTwin(document, slot.base);
}

/// An invoice's total before its deducted advances, its bases after them, and its taxes after theirs, unless the
/// predecessor keeps the taxes so already.
void deductAdvances(const Run& run, Record& invoice)
{
    invoice.set(field::zakladcast, invoice[field::kcs] + invoice[field::zalohakcs])
        .set(field::zakladkcs, invoice[field::kcs] + invoice[field::zalohakcs])
        .set(field::zalohacast, invoice[field::zalohakcs]);
    for (const Slot& slot : slots) {
        if (!keeps(invoice, slot.advance))
            continue;
        copyTwin(invoice, slot.advance);
        invoice.set(slot.rest.home, invoice[slot.base.home] - invoice[slot.advance.home]);
        copyTwin(invoice, slot.rest);
    }
    for (const Tax& tax : taxes) {
        if (keeps(invoice, tax.advance)) {
            copyTwin(invoice, tax.advance);
            if (!run.handedOn.vatFromBaseDifference)
                invoice.set(tax.tax.home, invoice[tax.tax.home] - invoice[tax.advance.home]);
        }
        copyTwin(invoice, tax.tax);
    }
}

/// The roundings of the whole and of each slot and tax, in the document's currency as in crowns.
void copyRoundings(Record& document)
{
    document.set(zaokrouhc, document[zaokrouh]);
    for (const Slot& slot : slots)
        copyTwin(document, slot.rounding);
    for (const Tax& tax : taxes)
        copyTwin(document, tax.rounding);
}

/// The whole base of a foreign document in one slot, in both currencies; the document's rounding is the slot's.
void intoSlot(Record& document, const Slot& slot)
{
    document.set(slot.base.own, document[field::zakladcast]).set(slot.base.home, document[field::zakladkcs]);
    if (keeps(document, slot.rounding))
        document.set(slot.rounding.home, document[zaokrouh]).set(slot.rounding.own, document[zaokrouh]);
}

/// What the deducted advances took of the slot, and the rest.
void deductInSlot(Record& invoice, const Slot& slot)
{
    if (!keeps(invoice, slot.advance))
        return;
    invoice.set(slot.advance.home, invoice[field::zalohakcs]).set(slot.advance.own, invoice[field::zalohacast]);
    invoice.set(slot.rest.home, invoice[slot.base.home] - invoice[slot.advance.home])
        .set(slot.rest.own, invoice[slot.base.own] - invoice[slot.advance.own]);
}

/// A foreign document books its base as a supply at zero rate where its VAT document type says so ("OS"), else as
/// exempt.
const Slot& slotOfType(const Record& document)
{
    return document[field::ex] == "OS" ? zeroRateSlot : exemptSlot;
}

const Slot& otherSlot(const Slot& slot)
{
    return &slot == &zeroRateSlot ? exemptSlot : zeroRateSlot;
}

/// A slot that a foreign advance invoice does not book in, whatever came by name into it.
void clearSlot(Record& document, const Slot& slot)
{
    document.set(slot.base.home, Decimal()).set(slot.base.own, Decimal());
    if (keeps(document, slot.rounding))
        document.set(slot.rounding.home, Decimal()).set(slot.rounding.own, Decimal());
}

void setRemainder(Record& invoice)
{
    invoice.set(field::zbyva, invoice[field::kcs] - invoice[field::zaplkcs])
        .set(field::zbyvac, invoice[field::castka] - invoice[field::zaplcastka]);
}

/// The twins that a document keeps besides those of its slots and taxes.
const Twins wholeTwins[] = {{"kcs", "castka"},           {"zaplkcs", "zaplcastka"}, {"zakladkcs", "zakladcast"},
                            {"zalohakcs", "zalohacast"}, {"zaokrouh", "zaokrouhc"}, {"zbyva", "zbyvac"}};

/// Copies the amount in crowns to its twin where the document keeps both and the twin is empty.
void fillTwin(Record& document, const Twins& twins)
{
    if (keeps(document, twins) && document.table().has(twins.own) && document[twins.own].isZero())
        copyTwin(document, twins);
}

// Each register's documents: those in crowns, and those merged from the foreign register.

void issuedInvoiceInCrowns(Run& run, Record& invoice)
{
    inCrowns(run, invoice);
    deductAdvances(run, invoice);
    copyRoundings(invoice);
    setRemainder(invoice);
}

void mergedIssuedInvoice(Run&, Record& invoice)
{
    intoSlot(invoice, slotOfType(invoice));
    deductInSlot(invoice, slotOfType(invoice));
    invoice.set(zaokrouhc, invoice[zaokrouh]);
    setRemainder(invoice);
    invoice.set(oldverze, true);
}

void issuedAdvanceInCrowns(Run& run, Record& advance)
{
    inCrowns(run, advance);
    for (const Tax& tax : taxes)
        copyTwin(advance, tax.tax);
    copyRoundings(advance);
}

/// A foreign advance invoice, issued or received, deducts nothing: its whole amount is its base, in one slot.
void mergedAdvance(Run&, Record& advance)
{
    advance.set(field::zakladcast, advance[field::castka]).set(field::zakladkcs, advance[field::kcs]);
    const Slot& slot = slotOfType(advance);
    clearSlot(advance, otherSlot(slot));
    intoSlot(advance, slot);
    if (keeps(advance, {"zaokrouh", "zaokrouhc"}))
        advance.set(zaokrouhc, advance[zaokrouh]);
    advance.set(oldverze, true);
}

void receivedInvoiceInCrowns(Run& run, Record& invoice)
{
    inCrowns(run, invoice);
    deductAdvances(run, invoice);
}

/// A foreign received invoice books its whole base at zero rate, without a right to deduct; a self-assessed one
/// is a plain tax document, another a supply outside the country.
void mergedReceivedInvoice(Run&, Record& invoice)
{
    invoice.set(oldverze, true)
        .set(Zav1::narok, QString("0"))
        .set(Zav1::ex, invoice[Zav1::dph] ? QString() : QString("OS"));
    intoSlot(invoice, zeroRateSlot);
    deductInSlot(invoice, zeroRateSlot);
}

void receivedAdvanceInCrowns(Run& run, Record& advance)
{
    inCrowns(run, advance);
    for (const Tax& tax : taxes)
        copyTwin(advance, tax.tax);
}

void setOffInCrowns(Run& run, Record& setOff)
{
    const QString home = run.company[UcetniMena];
    setOff.set(field::mena, home).set(field::pmena, home);
    setOff.set(field::kurz, Decimal(1)).set(Zapoc1::pkurz, Decimal(1));
    setOff.set(field::castka, setOff[field::kcs]).set(field::pcastka, setOff[field::kcs]);
}

/// A foreign set-off pays a document of its own currency.
void mergedSetOff(Run& run, Record& setOff)
{
    if (setOff[field::mena].isEmpty())
        setOff.set(field::mena, run.company[UcetniMena]).set(field::kurz, Decimal(1));
    setOff.set(field::pmena, setOff[field::mena]).set(field::pcastka, setOff[field::castka]);
}

// After the merge, the invoices of both kinds and directions.

/// The first own bank account in the document's currency, or else the first of all in the order of currencies.
QString ownAccountFor(Database& db, const QString& currency)
{
    auto account = db.first(Query(Banucty::table()).where(Banucty::mena == currency).orderBy(idColumn));
    if (!account)
        account = db.first(Query(Banucty::table()).orderBy(Banucty::mena).orderBy(idColumn));
    return account ? (*account)[Banucty::uct] : QString();
}

/// The partner's account where the document names none, and the own account that it is paid to or from.
void completeAccounts(Run& run, Record& document, const Column<QString>& partner)
{
    Database& db = run.company.db;
    if (document[field::ucet].isEmpty())
        if (const auto found = db.first(Query(Cisico::table()).where(Cisico::ico == document[partner])))
            document.set(field::ucet, (*found)[Cisico::ucet])
                .set(field::iban, (*found)[Cisico::iban])
                .set(field::bic, (*found)[Cisico::bic]);
    if (document[field::uct].isEmpty())
        document.set(field::uct, ownAccountFor(db, document[field::mena]));
}

/// The day of the accounting case: its journal entry's, or else the day that the currency's rate is of. The entry is
/// one of the journal that the predecessor's became, the cash journal in the tax records.
void completeCase(Run& run, Record& invoice, const Column<Date>& inForeignCurrency, const Column<Date>& inCrowns)
{
    if (!invoice[pripad].isEmpty())
        return;
    const Table& journal = run.taxRecords ? Uct8::table() : Uct2::table();
    const auto entry = invoice[field::id_denik] == 0
                           ? std::nullopt
                           : run.company.db.first(Query(journal).where(idColumn == invoice[field::id_denik]));
    if (entry)
        invoice.set(pripad, (*entry)[Uct2::datpripad]);
    else
        invoice.set(pripad,
                    invoice[field::mena] != run.company[UcetniMena] ? invoice[inForeignCurrency] : invoice[inCrowns]);
}

/// A row that names no warehouse is of its invoice's.
void completeIssuedInvoice(Run& run, Record& invoice)
{
    completeAccounts(run, invoice, Poh1::icoodb);
    completeCase(run, invoice, Poh1::vystavena, Poh1::uskut);
    run.company.db.update(Query(Poh1r::table()).where(Poh1r::id_hlava == invoice.id() && Poh1r::sklad == QString()),
                          {{Poh1r::sklad, invoice[Poh1::sklad]}});
}

/// A merged foreign invoice deducts its advances in its one slot: a deduction of no tax advance, in the drawings'
/// `base`, of what the invoice keeps as `advance`. Both tables of drawings name their fields alike.
void addMergedDrawing(Run& run, const Table& drawings, const Record& invoice, const Twins& base, const Twins& advance)
{
    if (invoice[advance.home].isZero() && invoice[advance.own].isZero())
        return;
    Record drawing(drawings);
    drawing.set(Poh1dz::id_hlava, invoice.id())
        .set(base.home, invoice[advance.home])
        .set(base.own, invoice[advance.own])
        .set(Poh1dz::kc, invoice[advance.home])
        .set(Poh1dz::fcastka, invoice[advance.own]);
    run.insert(drawing);
}

void addMergedDeduction(Run& run, const Record& invoice)
{
    const Slot& slot = slotOfType(invoice);
    addMergedDrawing(run, Poh1dz::table(), invoice, slot.base, slot.advance);
}

/// A merged received invoice deducted all its advances at zero rate.
void addMergedReceivedDeduction(Run& run, const Record& invoice)
{
    addMergedDrawing(run, Zav1dz::table(), invoice, zeroRateSlot.base, zeroRateSlot.advance);
}

/// The record of self-assessed VAT that the invoice names.
std::optional<Record> selfAssessmentOf(Run& run, const Record& invoice)
{
    if (invoice[Zav1::dph_odna].isEmpty())
        return std::nullopt;
    return run.company.db.first(
        Query(Dph_odna::table()).where(Dph_odna::doklad == invoice[Zav1::dph_odna]).orderBy(idColumn));
}

/// The days of the taxable supply and of the VAT's claim, where the invoice names none, are those of its levy and
/// its claim in its record of self-assessment; without one, the day the supplier issued it and the day it came.
void completeReceivedInvoice(Run& run, Record& invoice)
{
    completeAccounts(run, invoice, Zav1::icodod);
    const auto assessed = selfAssessmentOf(run, invoice);
    if (invoice[Zav1::uskut].isEmpty())
        invoice.set(Zav1::uskut, assessed ? (*assessed)[Dph_odna::odvod_dat] : invoice[Zav1::vystavena]);
    if (invoice[Zav1::uplat].isEmpty())
        invoice.set(Zav1::uplat, assessed ? (*assessed)[Dph_odna::narok_dat] : invoice[Zav1::dosla]);
    completeCase(run, invoice, Zav1::dosla, Zav1::uskut);
}

/// A step of its own before a register is converted, under the same test of the layout.
struct Preparation {
    QString text;
    void (*work)(Run&);
};

/// A register that the older layout keeps in two: in crowns, and in foreign currencies apart.
struct ForeignRegister {
    /// The words of the second bar while the register is converted.
    QString converting;
    /// The predecessor's main table, and the field that only its current layout has.
    QString source;
    QString marker;
    Type markerType;
    /// What its documents take from another table first, such as their deductions' sums.
    std::optional<Preparation> prepared = {};
    const Table& main;
    const Table& foreign;
    /// Each document of the main register as the older layout loaded it.
    std::function<void(Run&, Record&)> inCrowns;
    /// Each document that joins it from the foreign register.
    std::function<void(Run&, Record&)> merged;
    /// Once a merged document is stored: what hangs on it besides its payments and rows.
    std::function<void(Run&, const Record&)> joined = {};
    /// Then each document of the main register.
    std::function<void(Run&, Record&)> complete = {};
    /// The payments of both, where the documents have any.
    const Table* payments = nullptr;
    const Table* foreignPayments = nullptr;
    /// The rows of the foreign documents, which only the predecessor's table keeps.
    std::optional<RowsOf> rows = {};
    /// Which runs convert it: the bank statements and set-offs only where their registers are loaded.
    Kept kept = Kept::Always;
};

/// The VAT code of a merged foreign invoice's row, after its invoice's slot, and its prices.
void convertMergedRow(Run& run, const SourceRecord& source, Record& row)
{
    copyRenamed(source, row, {{"nazev", "Text"}}, run.reasons);
    row.set(field::dan, row[field::ex] == "OS" ? QString(" 0") : QString("os")).set(field::ex, QString());
    takeRowPrices(row);
}

const std::vector<ForeignRegister>& foreignRegisters()
{
    static const std::vector<ForeignRegister> all{
        {.converting = "Upravuji Bankovní výpisy...",
         .source = "Banka",
         .marker = "Pcastka",
         .markerType = Type::Number,
         .main = Banka::table(),
         .foreign = Banka_z::table(),
         .merged = payInAccountCurrency,
         .kept = Kept::InLedgers},
        {.converting = "Upravuji Vydané faktury...",
         .source = "Poh1",
         .marker = "Mena",
         .markerType = Type::Text,
         .prepared = Preparation{"Upravuji Daňové zálohy pro Vydané faktury...", sumDeductions},
         .main = Poh1::table(),
         .foreign = Poh1_z::table(),
         .inCrowns = issuedInvoiceInCrowns,
         .merged = mergedIssuedInvoice,
         .joined = addMergedDeduction,
         .complete = completeIssuedInvoice,
         .payments = &Poh1p::table(),
         .foreignPayments = &Poh1p_z::table(),
         .rows = RowsOf{"Faktur_z", &Poh1r::table(), "Doklad", convertMergedRow}},
        {.converting = "Upravuji Vydané faktury...",
         .source = "Poh3",
         .marker = "Mena",
         .markerType = Type::Text,
         .main = Poh3::table(),
         .foreign = Poh3_z::table(),
         .inCrowns = issuedAdvanceInCrowns,
         .merged = mergedAdvance,
         .complete = [](Run& run, Record& advance) { completeAccounts(run, advance, Poh3::icoodb); },
         .payments = &Poh3p::table(),
         .foreignPayments = &Poh3p_z::table(),
         .rows = RowsOf{"Faktu3_z", &Poh3r::table(), "Doklad", convertMergedRow}},
        {.converting = "Upravuji Přijaté faktury...",
         .source = "Zav1",
         .marker = "Mena",
         .markerType = Type::Text,
         .prepared = Preparation{"Upravuji Daňové zálohy pro Přijaté faktury...", sumReceivedDeductions},
         .main = Zav1::table(),
         .foreign = Zav1_z::table(),
         .inCrowns = receivedInvoiceInCrowns,
         .merged = mergedReceivedInvoice,
         .joined = addMergedReceivedDeduction,
         .complete = completeReceivedInvoice,
         .payments = &Zav1p::table(),
         .foreignPayments = &Zav1p_z::table()},
        {.converting = "Upravuji Přijaté faktury...",
         .source = "Zav3",
         .marker = "Mena",
         .markerType = Type::Text,
         .main = Zav3::table(),
         .foreign = Zav3_z::table(),
         .inCrowns = receivedAdvanceInCrowns,
         .merged = mergedAdvance,
         .complete = [](Run& run, Record& advance) { completeAccounts(run, advance, Zav3::icodod); },
         .payments = &Zav3p::table(),
         .foreignPayments = &Zav3p_z::table()},
        // The set-offs come last: they name what they pay by its number.
        {.converting = "Upravuji Zápočty...",
         .source = "Zapoc1",
         .marker = "Mena",
         .markerType = Type::Text,
         .main = Zapoc1::table(),
         .foreign = Zapoc1_z::table(),
         .inCrowns = setOffInCrowns,
         .merged = mergedSetOff,
         .kept = Kept::InLedgers},
    };
    return all;
}

bool hasOlderLayout(const Run& run, const ForeignRegister& described)
{
    const SourceTable* table = run.folder.table(described.source);
    const bool older = table && !table->has(described.marker, described.markerType);
    run.folder.release(described.source);
    return older;
}

void updateEach(Run& run, const Table& table, const std::function<void(Run&, Record&)>& change)
{
    Database& db = run.company.db;
    for (Record record : db.select(Query(table).orderBy(idColumn))) {
        const Record before = record;
        change(run, record);
        db.update(before, record);
    }
}

/// The rows of the merged documents, from the predecessor's table of them, by the documents' numbers, with what the
/// books compute of them where the table lacks it and what each posts. A row that cannot be stored as it came leaves
/// its whole document out, with its payments; one whose document cannot be read belongs to none that could be told,
/// and is left out alone, named by its place.
void mergeRows(Run& run, const ForeignRegister& described, const std::map<QString, Record>& byNumber)
{
    const RowsOf& rowsOf = *described.rows;
    const SourceTable* rows = run.folder.table(rowsOf.source);
    if (!rows)
        return;
    const ComputedRows computed(rows, rowsOf.target);
    std::map<QString, int> positions;
    bool anyMerged = false;
    std::map<QString, Id> leftOut;
    rows->forEach([&](const SourceRecord& source) {
        if (const auto fault = source.fault(rowsOf.link))
            return run.leftOut.push_back(
                {described.foreign.caption(), QString("řádek (záznam %1)").arg(source.number()), *fault});
        const auto document = byNumber.find(source.text(rowsOf.link));
        if (document == byNumber.end() || leftOut.contains(document->first))
            return;
        run.reasons.clear();
        Records row{rowOf(source, *rowsOf.target, document->second, run.reasons)};
        computed.intoRow(row.front(), ++positions[document->first]);
        rowsOf.convert(run, source, row.front());
        if (run.reasons.isEmpty()) {
            vypkcraduct(run.company, document->second, row);
            anyMerged = true;
            return run.insert(row.front().set(field::id_hlava, document->second.id()));
        }
        leftOut.emplace(document->first, document->second.id());
        run.leftOut.push_back({described.foreign.caption(), "doklad " + document->first, run.reasons.front()});
        run.leftOutKeys[&described.main].insert(document->first);
    });
    run.folder.release(rowsOf.source);
    if (anyMerged)
        computed.tell(run, described.main.caption(), rowsOf.source, *rowsOf.target);
    Database& db = run.company.db;
    for (const auto& [number, id] : leftOut) {
        db.remove(Query(*rowsOf.target).where(field::id_hlava == id));
        if (described.payments)
            db.remove(Query(*described.payments).where(field::id_hlava == id));
        db.remove(described.main, id);
    }
}

/// What the main register would refuse or ask about in its window of a record: the checks that its loader makes of
/// its own records.
std::function<QStringList(Run&, const Record&)> recordChecksOf(const Table& main)
{
    for (const Loader& loader : loaders())
        if (loader.target == &main && loader.refusals)
            return loader.refusals;
    return {};
}

/// The foreign register's documents join the main one under new ids, which their payments follow. Each is checked as
/// the main register checks its own records, and what it would refuse is told.
void merge(Run& run, const ForeignRegister& described)
{
    Database& db = run.company.db;
    std::map<Id, Id> moved;
    std::map<QString, Record> byNumber;
    const auto checks = recordChecksOf(described.main);
    for (const Record& foreign : db.select(Query(described.foreign).orderBy(idColumn))) {
        Record document(described.main);
        document.copyMatching(foreign);
        described.merged(run, document);
        if (checks) {
            QStringList refused = checks(run, document);
            refused.removeDuplicates();
            for (const QString& text : refused)
                run.told.push_back({described.main.caption(), "doklad " + document[field::doklad], text});
        }
        run.insert(document);
        if (described.joined)
            described.joined(run, document);
        moved[foreign.id()] = document.id();
        byNumber.try_emplace(document[field::doklad], document);
    }
    if (described.foreignPayments)
        for (const Record& foreign : db.select(Query(*described.foreignPayments).orderBy(idColumn))) {
            Record payment(*described.payments);
            payment.copyMatching(foreign).set(field::id_hlava, moved.at(foreign[field::id_hlava]));
            run.insert(payment);
        }
    if (described.rows)
        mergeRows(run, described, byNumber);
    if (described.foreignPayments)
        db.remove(Query(*described.foreignPayments));
    db.remove(Query(described.foreign));
    // The accounts of its documents left out are now those of the main register's.
    for (const auto& [table, account] : QSet(run.leftOutAccounts))
        if (table == &described.foreign) {
            run.leftOutAccounts.remove({table, account});
            run.leftOutAccounts.insert({&described.main, account});
        }
}

/// With the current layout the foreign register stays as it was loaded, and its rows have no table of their own to
/// stay in: the run says how many there are.
void noteRowsLeftBehind(Run& run, const ForeignRegister& described)
{
    const SourceTable* rows = described.rows ? run.folder.table(described.rows->source) : nullptr;
    int count = 0;
    if (rows)
        rows->forEach([&](const SourceRecord&) { ++count; });
    if (count > 0)
        run.untaken << QString("Řádky: %1 (záznamů: %2)").arg(described.foreign.caption()).arg(count);
    if (described.rows)
        run.folder.release(described.rows->source);
}

/// A payment of a document in crowns is in crowns at the rate 1.
void paymentInCrowns(Run&, Record& payment)
{
    payment.set(field::zaplkurz, Decimal(1)).set(field::zaplcastka, payment[field::zaplkcs]);
}

} // namespace

void takeCrownFigures(Record& document)
{
    for (const Twins& twins : wholeTwins)
        fillTwin(document, twins);
    for (const Slot& slot : slots)
        for (const Twins* twins : {&slot.base, &slot.advance, &slot.rest, &slot.rounding})
            fillTwin(document, *twins);
    for (const Tax& tax : taxes)
        for (const Twins* twins : {&tax.tax, &tax.advance, &tax.rounding})
            fillTwin(document, *twins);
}

const Table* joinedRegister(const Table& foreign)
{
    for (const ForeignRegister& described : foreignRegisters())
        if (&described.foreign == &foreign)
            return &described.main;
    return nullptr;
}

void mergeForeignRegisters(Run& run)
{
    for (const ForeignRegister& described : foreignRegisters()) {
        if (!belongsTo(described.kept, run))
            continue;
        const bool older = hasOlderLayout(run, described);
        if (described.prepared) {
            run.beginPart(described.prepared->text);
            if (older)
                described.prepared->work(run);
            run.endPart();
        }
        run.beginPart(described.converting);
        if (!older) {
            noteRowsLeftBehind(run, described);
            run.endPart();
            continue;
        }
        if (described.inCrowns)
            updateEach(run, described.main, described.inCrowns);
        if (described.payments)
            updateEach(run, *described.payments, paymentInCrowns);
        merge(run, described);
        if (described.complete)
            updateEach(run, described.main, described.complete);
        run.endPart();
    }
}

void requireForeignPaidWhole(Run& run)
{
    for (const ForeignRegister& described : foreignRegisters())
        if (described.foreignPayments && belongsTo(described.kept, run))
            run.company.db.forEach(Query(described.foreign), [&](const Record& document) {
                requirePaidWhole(run.company, document, *described.foreignPayments);
            });
}

int foreignRegisterParts(const Run& run)
{
    int parts = 0;
    for (const ForeignRegister& described : foreignRegisters())
        if (belongsTo(described.kept, run))
            parts += described.prepared ? 2 : 1;
    return parts;
}

} // namespace kolt::predecessor
