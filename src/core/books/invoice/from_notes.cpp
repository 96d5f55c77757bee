/*
 * Builds the header, rows and sources of an invoice in memory, either by copying the rows of
 * delivery notes or by adding them up by VAT class. A caller narrows the notes with the filters or
 * rereads a picked one, locks them, and hands the reread records to one of the two builders. Both
 * fill the header before they price rows, because pricing reads its currency, rate and flags. New
 * rows and sources stay without ids until the notes are worked through; then the ids are drawn and
 * the invoice is summed.
 */
#include "books/invoice/from_notes.h"

#include "books/currency.h"
#include "books/document/picked_source.h"
#include "books/invoice/new_invoice.h"
#include "books/invoice/row_amounts.h"
#include "books/invoice/storing.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_slots.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/invoicing.h"
#include "company/keys/vat.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"
#include "store/locks.h"

#include <map>

namespace kolt {

namespace {

using N = Sklpoh;
using NR = Sklpohr;

const QString title = "Vytvoření faktury";

/// The moment of the stock movement: that of the document that the note or its row came from, else its own.
DateTime movementOf(const Record& record, const Column<DateTime>& own, const Column<DateTime>& origin)
{
    return record[origin].isEmpty() ? record[own] : record[origin];
}

DateTime movementOf(const Record& note)
{
    return movementOf(note, N::datump, N::datumobj);
}

/// A row of the invoice, which takes its id with the others at the end of the build, from one block.
Record newRow(InvoiceDocument document)
{
    // The link to the header is set here, so the header must have its id before the first row is
    // made.
    Record row(document.profile.rows);
    row.setValue(document.profile.rows.parentLink()->column, document.header.id());
    return row;
}

/// The components of sets among the rows taken from notes, which name their set by its row on the note until the
/// rows have their ids.
struct SetLinks {
    std::map<Id, std::size_t> copies;              ///< a note's row and the position of its copy
    std::vector<std::pair<std::size_t, Id>> parts; ///< a copy's position and the note's row of its set
};

/// Gives the new rows and sources their ids, a block for each table, and the components the ids of their sets.
void giveIds(InvoiceDocument document, const SetLinks& links = {})
{
    // The ids have to be drawn before the loop below, which reads the id of a set's copy to link
    // its components.
    Database& db = document.company.db;
    db.drawIdsOfNew(document.rows);
    if (document.profile.sources)
        db.drawIdsOfNew(document.sources);
    for (const auto& [position, set] : links.parts) {
        const auto copy = links.copies.find(set);
        // A set whose own row was not copied, for instance because another invoice has taken it,
        // is not in the map. Its component then gets 0 and stands as an ordinary row, instead of
        // pointing at a row of the note.
        document.rows[position].set(Poh1r::idsada,
                                    copy == links.copies.end() ? Id(0) : document.rows[copy->second].id());
    }
}

/// A source that names the note; an empty one that the invoice already has is taken first.
void nameAmongSources(InvoiceDocument document, const Record& note)
{
    if (!document.profile.sources)
        return;
    // The column is looked up after the check above, since a profile without a sources table has
    // nowhere to write the number.
    const Column<QString> named = *document.profile.writeBack.issueNote;
    for (Record& source : document.sources)
        if (source[named].isEmpty()) {
            // Filling the blank source avoids leaving it beside the named ones. With one blank
            // source and two notes, the first note fills it and the second is appended.
            source.set(named, note[N::doklad]);
            return;
        }
    Record source(*document.profile.sources);
    source.setValue(document.profile.sources->parentLink()->column, document.header.id());
    document.sources.push_back(source.set(named, note[N::doklad]));
}

// The invoice number is kept on the rows, so a note counts as partly invoiced as soon as one row
// has it: of three rows, one with a number is enough.
bool isPartlyInvoiced(const Records& noteRows)
{
    return std::ranges::any_of(noteRows, [](const Record& row) { return !row[NR::faktura].isEmpty(); });
}

/// The recipient's street and place, from the customer's contact of that name.
void takeRecipient(Company& company, Record& header)
{
    // Trimming serves the test for emptiness; the contact is looked up by the name as it is stored
    // on the header.
    const QString recipient = header[Poh1::prijemce];
    if (recipient.trimmed().isEmpty())
        return;
    const std::optional<Record> partner = company.db.first(Cisico::ico == header[Poh1::icoodb]);
    if (!partner)
        return;
    // The contact must belong to this partner, as another partner may have a contact of the same
    // name. Where none is found, the header keeps the address lines it had.
    const std::optional<Record> contact =
        company.db.first(Cisicok::id_hlava == partner->id() && Cisicok::kontakt == recipient);
    if (!contact)
        return;
    // The space is added just where there is a post code, so that a place without one does not
    // start with a space: "110 00" and "Praha" give "110 00 Praha", and an empty code gives
    // "Praha".
    const QString postCode = (*contact)[Cisicok::psc].trimmed();
    header.set(Poh1::prijemce2, (*contact)[Cisicok::ulice].trimmed());
    header.set(Poh1::prijemce3, postCode + (postCode.isEmpty() ? "" : " ") + (*contact)[Cisicok::misto].trimmed());
}

// Copies the terms that the rows depend on as well: rowOf() reads lsdph from the header to choose
// between amounts with and without VAT, so this must run before any row is taken.
void takeHeader(InvoiceDocument document, const Record& note)
{
    Record& header = document.header;
    header.set(Poh1::icoodb, note[N::ico])
        .set(Poh1::nazodb, note[N::firma])
        .set(Poh1::censkup, note[N::censkup])
        .set(Poh1::dodlist, note[N::doklad])
        .set(Poh1::cisobjed, note[N::objednavka])
        .set(Poh1::objednavka, note[N::objodber])
        .set(Poh1::zakazka, note[N::zakazka])
        .set(Poh1::doprava, note[N::doprava])
        .set(Poh1::uskut, note[N::datum])
        .set(Poh1::lsdph, note[N::lsdph])
        .set(Poh1::prirazka, note[N::prirazka])
        .set(Poh1::prirazkapr, note[N::prirazkapr])
        .set(Poh1::prijemce, note[N::prijemce])
        .set(Poh1::stred, note[N::stredisko]);
    // An invoice made in any warehouse is of the note's.
    if (header[field::sklad].isEmpty())
        header.set(field::sklad, note[N::sklad]);
    // The note does not say whether the customer is a VAT payer: the partner register does.
    if (const std::optional<Record> partner = document.company.db.first(Cisico::ico == note[N::ico])) {
        header.set(Poh1::dic, (*partner)[Cisico::dic]);
        takeCustomersAddress(header, *partner);
    }
    // Comes last because it searches by the recipient and the customer number that were set above.
    takeRecipient(document.company, header);
}

/// What one note alone gives the invoice besides: its kind's invoice kind, VAT type and supply code.
void takeOneNotesTerms(InvoiceDocument document, const Record& note)
{
    Company& company = document.company;
    Record& header = document.header;
    // rowOf() and keepsBreakdown() both read this flag, so the terms must be taken before the
    // rows.
    if (!isHomeCurrency(company, header[field::mena]))
        header.set(Poh1::radkycizi, true);
    // A field that the kind leaves empty does not clear the invoice's default.
    if (const std::optional<Record> kind = company.db.first(Cisdokl::druh == note[N::druh])) {
        if (!(*kind)[Cisdokl::ex].isEmpty())
            header.set(field::ex, (*kind)[Cisdokl::ex]);
        if (!(*kind)[Cisdokl::drdfakdl].isEmpty())
            header.set(field::druh, (*kind)[Cisdokl::drdfakdl]);
        if (!(*kind)[Cisdokl::kodpln].isEmpty())
            header.set(Poh1::kodpln, (*kind)[Cisdokl::kodpln]);
    }
    // Set after the kind's value so that it wins over it: a company that is not a VAT payer gets
    // NE whatever the kind says.
    if (!company[lVrkPlatceDph])
        header.set(field::ex, QString("NE"));
}

// Copies the columns that match by name, then sets those that are named or computed differently.
// The header must be complete by now, with its currency, rate and both price flags.
Record rowOf(InvoiceDocument document, Database& notes, const Record& note, const Record& noteRow, bool fromHomePrices)
{
    Company& company = document.company;
    const Record& header = document.header;
    Record row = newRow(document);
    row.copyMatching(noteRow);
    // The copy must not keep an identity from the note: id 0 marks the row as new for giveIds(),
    // and the parent is the invoice again.
    row.set(idColumn, Id(0)).setValue(document.profile.rows.parentLink()->column, header.id());
    row.set(Poh1r::material, noteRow[NR::oznaceni])
        .set(Poh1r::mer_jed, noteRow[NR::mjp])
        .set(Poh1r::nazev, noteRow[NR::nazevz])
        .set(Poh1r::pocet, noteRow[NR::pocetpj])
        .set(Poh1r::sleva, noteRow[NR::procento])
        .set(Poh1r::cena, noteRow[NR::cenapj])
        .set(Poh1r::vydejka, note[N::doklad]);
    const Decimal quantity = row[Poh1r::pocet];
    if (header[Poh1::radkycizi] && fromHomePrices) {
        // The percentage is added, so a discount is negative. A converted price of 1.2346 with -10
        // gives 1.11114, stored as 1.1111. The row's amount is computed from the unrounded price:
        // for 1000 pieces 1111.14, where the stored price would give 1111.10.
        const Decimal price =
            AppKody::Castka_Kc_Cizi(company, noteRow[NR::cenapj], header[field::mena], header[field::kurz]);
        const Decimal afterDiscount = price * (Decimal(100) + row[Poh1r::sleva]) / Decimal(100);
        row.set(Poh1r::cena, price)
            .set(Poh1r::cenapjs, afterDiscount.rounded(4))
            .set(field::kcs, (afterDiscount * quantity).rounded());
    } else {
        // Without conversion the note's discounted price and row amount are kept as they are and
        // not multiplied again, so the invoice agrees with the note to the last digit.
        row.set(Poh1r::cenapjs, noteRow[NR::cenapjs])
            .set(field::kcs, header[Poh1::lsdph] ? noteRow[NR::kcradsdph] : noteRow[NR::kcrad]);
    }
    const Decimal price = row[Poh1r::cena];
    const Decimal rowPrice = price * quantity;
    // The discounts are differences between the full and the discounted price. A price of 100
    // discounted to 90 for 3 pieces gives 300 and 270, so 10 a piece and 30 for the row. With a
    // zero price the difference would come out as a negative discount, so it is stored as zero.
    row.set(Poh1r::cenarad, rowPrice)
        .set(Poh1r::kcrad, row[field::kcs])
        .set(Poh1r::slevamjp, price.isZero() ? Decimal() : price - row[Poh1r::cenapjs])
        .set(Poh1r::slevarad, row[Poh1r::cenarad].isZero() ? Decimal() : row[Poh1r::cenarad] - row[field::kcs])
        .set(Poh1r::phekcrad, noteRow[NR::phekc] * quantity)
        .set(Poh1r::spotdanrad, noteRow[NR::spotdanpj] * quantity)
        .set(Poh1r::datump, movementOf(noteRow, NR::datump, NR::datumobj));
    // The card is looked up in the database of the notes, which may be another company's, by the
    // warehouse and material of the row. Without a card the row's accounts stay as they are.
    if (const std::optional<Record> card =
            notes.first(Sklkarta::sklad == row[field::sklad] && Sklkarta::oznaceni == row[Poh1r::material])) {
        row.set(field::md, (*card)[Sklkarta::predkmd]).set(field::d, (*card)[Sklkarta::predkd]);
    }
    return row;
}

/// A note that no invoice has taken a part of, invoiced whole by a VAT payer in crowns, keeps the breakdown that the
/// stock computed for it, every rate's slot of it and its rounding, in both currencies.
bool keepsBreakdown(InvoiceDocument document, const Record& note, const Records& noteRows)
{
    // A note whose bases add up to zero has no breakdown to take over, and the sums computed from
    // the rows stand. The foreign currency flag is the one that takeOneNotesTerms() may have set.
    return document.company[lVrkPlatceDph] && !document.header[Poh1::radkycizi] && !isPartlyInvoiced(noteRows) &&
           !sum(inDocumentCurrency.base.read(note)).isZero();
}

// Overwrites what sumInvoice() computed, so it has to run after it; summing again would replace
// the note's figures.
void takeBreakdown(InvoiceDocument document, const Record& note)
{
    Record& header = document.header;
    // The amount of the note's discount and its excise belong to the note as a whole.
    header.set(Poh1::spotdan, note[N::spotdan]).set(Poh1::prirazkaab, note[N::prirazkaab]);
    header.set(Poh1::datump, movementOf(note));
    for (const BreakdownFields* fields : {&inHomeCurrency, &inDocumentCurrency}) {
        Breakdown amounts;
        amounts.base = fields->base.read(note);
        amounts.tax = fields->tax.read(note);
        fields->write(header, amounts);
        // Nothing has been deducted from a new invoice yet, so the remaining base equals the whole
        // base, and the total with advances equals the total.
        fields->remainingBase.write(header, amounts.base);
        fields->writeCorrections(header, fields->readCorrections(note));
        header.set(fields->rounding, note[fields->rounding]).set(fields->total, amounts.total());
        header.set(fields->totalWithAdvances, amounts.total());
    }
    // Nothing is paid yet, so what remains is the whole amount. These lines read the header's
    // amounts and therefore follow the loop that writes the totals.
    header.set(field::zaplcastka, Decimal()).set(field::zbyvac, header[field::castka]);
    header.set(field::zaplkcs, Decimal()).set(field::zbyva, header[field::kcs]);
}

void takeRows(InvoiceDocument document, Database& notes, const Record& note, const Records& noteRows,
              bool fromHomePrices, SetLinks& links)
{
    for (const Record& noteRow : noteRows) {
        if (!noteRow[NR::faktura].isEmpty())
            continue;
        // The position is noted before the row is appended, so the current size is the index that
        // the copy will get: with two rows present, the copy lands at index 2. One map serves
        // several notes, since their rows share a table and so have distinct ids.
        links.copies[noteRow.id()] = document.rows.size();
        // The set's row may come later than its component, so the link is kept for giveIds() and
        // not resolved here.
        if (const Id set = noteRow[NR::idsada]; set != 0)
            links.parts.emplace_back(document.rows.size(), set);
        document.rows.push_back(rowOf(document, notes, note, noteRow, fromHomePrices));
    }
}

// The collective invoice

/// The class of a note's rows that one row of a collective invoice bills: exempt, or a rate, which the row keeps.
struct RateClass {
    bool exempt = false;
    Decimal rate;

    /// Exempt first, then by the rate.
    bool operator<(const RateClass& other) const { return exempt != other.exempt ? exempt : rate < other.rate; }
    // Gives the code back from the parsed class, so note rows whose codes are written differently
    // but parse alike share one invoice row with one code.
    QString code() const { return exempt ? VatCode::exempt().toString() : VatCode(rate).toString(); }
};

RateClass classOf(const QString& code)
{
    const VatCode parsed = VatCode::parse(code);
    return {parsed.isExempt(), parsed.rate()};
}

/// A row's amount with the note's surcharge or discount, unless the row takes none.
Decimal amountOf(const Record& note, const Record& noteRow)
{
    // A percentage of -5 turns 1000 into 950, and 5 turns it into 1050. Nothing is rounded here;
    // billNote() rounds the sum of the class.
    const Decimal amount = noteRow[NR::kcrad];
    const Decimal percent = note[N::prirazkapr];
    if (percent.isZero() || noteRow[NR::zamezslevu])
        return amount;
    return amount + amount * percent / Decimal(100);
}

// The row of the set itself may carry its own id as the set: row 7 with set 7 is the set, row 8
// with set 7 is a component, and a row with set 0 belongs to none.
bool isComponent(const Record& noteRow)
{
    const Id set = noteRow[NR::idsada];
    return set != 0 && set != noteRow.id();
}

// Adds up the note's rows by VAT class and appends a row for each class with an amount. Components
// of sets are left out, so a set counts by its own row.
void billNote(InvoiceDocument document, const Record& note, const Records& noteRows)
{
    Company& company = document.company;
    const Record& header = document.header;
    std::map<RateClass, Decimal> classes; // exempt first, then by the rate
    for (const Record& noteRow : noteRows)
        if (!isComponent(noteRow))
            classes[classOf(noteRow[NR::dan])] += amountOf(note, noteRow);
    // A note in a foreign currency keeps its amounts in it; those of a note in crowns are converted.
    const bool converts = header[Poh1::radkycizi] && isHomeCurrency(company, note[N::mena]);
    const bool withPrice = company[lVrkPrepoFak];
    bool first = true;
    for (const auto& [rateClass, total] : classes) {
        // Rows that cancel out, such as 100 and -100 at one rate, leave nothing to bill. The check
        // comes before the first row is marked, so the note's description goes to the first row
        // that is really added.
        if (total.isZero())
            continue;
        // The sum of the class is converted once, not row by row.
        const Decimal amount =
            converts ? AppKody::Castka_Kc_Cizi(company, total, header[field::mena], header[field::kurz]) : total;
        Record row = newRow(document);
        row.set(field::dan, rateClass.code()).set(field::kcs, amount.rounded()).set(Poh1r::vydejka, note[N::doklad]);
        if (withPrice)
            row.set(Poh1r::pocet, Decimal(1))
                .set(Poh1r::cena, amount)
                .set(Poh1r::cenapjs, amount)
                .set(Poh1r::sleva, Decimal());
        // The number and date of the note are written once, on its first row; rows of its further
        // rates have no name, but carry the note's number in vydejka.
        if (first)
            row.set(Poh1r::nazev, "- č." + note[N::doklad].trimmed() + " ze " + note[N::datum].toCzech());
        first = false;
        document.rows.push_back(row);
    }
}

void takeCustomer(InvoiceDocument document)
{
    Company& company = document.company;
    Record& header = document.header;
    if (const std::optional<Record> partner = company.db.first(Cisico::ico == header[Poh1::icoodb])) {
        // These three fields are replaced only by a value that the partner has, while the
        // recipient and the tax number below are taken even when empty.
        for (const auto& [own, partners] :
             {std::pair{Poh1::foruhr, Cisico::foruhr}, std::pair{Poh1::nazodb, Cisico::nazev},
              std::pair{Poh1::censkup, Cisico::censkup}})
            if (!(*partner)[partners].isEmpty())
                header.set(own, (*partner)[partners]);
        header.set(Poh1::prijemce, (*partner)[Cisico::prijemce])
            .set(Poh1::prijemce2, (*partner)[Cisico::prijemce2])
            .set(Poh1::dic, (*partner)[Cisico::dic]);
        takeCustomersAddress(header, *partner);
    }
    // Computed after the partner's terms are in the header, and also when the partner is not in
    // the register.
    header.set(field::splatnost, dueDateOf(company, document.profile, header));
}

} // namespace

std::optional<NoteRoad> noteRoadOf(TypFa type)
{
    using enum TypFa;
    switch (type) {
    case DleDodacihoListu:
    case DleDlJineFirmy:
        return NoteRoad::One;
    case DleViceDodacichListu:
    case DleViceDlJineFirmy:
        return NoteRoad::Several;
    case Sberna:
    case SbernaJineFirmy:
        return NoteRoad::Collective;
    default:
        return std::nullopt;
    }
}

bool takesOtherCompanysNotes(TypFa type)
{
    // Relies on the order of the enumeration: a type inserted between these two would count as
    // taking another company's notes.
    return type >= TypFa::DleDlJineFirmy && type <= TypFa::SbernaJineFirmy;
}

Filter notesToInvoice(const NoteScope& scope)
{
    // The flag compared with a value, so that the index of the notes to invoice in the order of their numbers serves
    // the list.
    Filter filter =
        N::pv == QString("V") && N::ico != QString() && N::fakturovat == false && N::mena == scope.currency.trimmed();
    // An empty warehouse adds no condition. The restriction below applies in either case, so
    // naming a warehouse does not get round the user's rights.
    if (const QString warehouse = scope.warehouse.trimmed(); !warehouse.isEmpty())
        filter = filter && N::sklad == warehouse;
    if (scope.allowed.isRestricted())
        filter = filter && scope.allowed.filter(N::sklad);
    return filter;
}

Filter customersNotes(const NoteScope& scope, const QString& customer)
{
    return notesToInvoice(scope) && N::ico == customer;
}

Filter collectiveNotes(const NoteScope& scope, const QString& customer, std::optional<std::pair<Date, Date>> range)
{
    // The base filter tests fakturovat alone; a collective invoice also leaves out notes with
    // vyfaktur set. Both ends of the range are included, so a range from 1 to 31 March takes a
    // note of 31 March.
    Filter filter = customersNotes(scope, customer) && !Filter(N::vyfaktur);
    if (range)
        filter = filter && N::datum >= range->first && N::datum <= range->second;
    return filter;
}

Record pickedDeliveryNote(Database& notes, const NoteScope& scope, Id id, const QString& number)
{
    const Record note = pickedSource(notes, N::table(), N::doklad, id, number,
                                     {.emptyNumber = "Číslo dodacího listu je prázdné!",
                                      .notFound = "Zadaný dodací list nebyl nalezen v evidenci!",
                                      .otherNumber = "Dodací list byl nalezen v evidenci, ale neodpovídá jeho číslo!",
                                      .title = title,
                                      .anyCase = true});
    // The right is tested against the warehouse of the note as just read, since a number can be
    // given for a note that the offered list would not show.
    if (!scope.allowed.allows(note[N::sklad]))
        throw Refusal(QString("Ze skladu %1 nemáte právo vydávat!").arg(note[N::sklad]), title);
    return note;
}

Records lockNotesToInvoice(Database& notes, Locks& locks, const Records& offered)
{
    Records locked;
    for (const Record& note : offered) {
        // The lock comes before the reading, so that the record checked below cannot be changed by
        // another workstation in between. Locks taken for earlier notes are not released here when
        // a later one fails; they stay with the caller's locks.
        if (!locks.tryRecord(N::table(), note.id()))
            throw Refusal(QString(offered.size() == 1 ? "Záznam dodacího listu právě někdo mění."
                                                      : "Některý záznam dodacího listu právě někdo mění.") +
                          "\nZkuste to znovu za chvíli.");
        const std::optional<Record> current = notes.find(N::table(), note.id());
        if (!current)
            continue;
        if ((*current)[N::fakturovat])
            throw Refusal(QString("Dodací list %1 byl již vyfakturován.").arg((*current)[N::doklad].trimmed()), title);
        // The reread record is passed on, not the offered one, so the invoice is built from what
        // holds under the lock.
        locked.push_back(*current);
    }
    if (locked.empty())
        throw Refusal("Zadaný dodací list nebyl nalezen v evidenci!", title);
    return locked;
}

const QString mixedVatMethods = "Nelze pokračovat ve fakturaci, protože výdejky nemají shodný způsob výpočtu DPH. "
                                "Použijte volbu \"Vyfakturování více DL\"!";

bool haveOneVatMethod(const Records& notes)
{
    // For an empty list the answer is true and front() is not reached, because the condition is
    // never evaluated.
    return std::ranges::all_of(notes, [&](const Record& note) { return note[N::lsdph] == notes.front()[N::lsdph]; });
}

bool buildFromNotes(InvoiceDocument document, Database& notes, const Records& deliveryNotes, NoteRoad road,
                    bool fromHomePrices)
{
    if (deliveryNotes.empty())
        return false;
    // Where there are several notes, the customer, order, recipient and terms are those of the
    // first, so the order of the list matters.
    takeHeader(document, deliveryNotes.front());
    if (road == NoteRoad::One)
        takeOneNotesTerms(document, deliveryNotes.front());
    bool kept = false;
    SetLinks links;
    for (const Record& note : deliveryNotes) {
        const Records noteRows = notes.rowsOf(NR::table(), note.id());
        // Decided from the rows as the note has them, and only for the road of one note, since a
        // breakdown of one note cannot stand for the sum of several.
        kept = road == NoteRoad::One && keepsBreakdown(document, note, noteRows);
        takeRows(document, notes, note, noteRows, fromHomePrices, links);
        nameAmongSources(document, note);
    }
    // Waits until the rows of all notes are in, then the order is fixed: ids, sums from the rows,
    // and last the note's own breakdown over those sums.
    giveIds(document, links);
    sumInvoice(document);
    if (kept)
        takeBreakdown(document, deliveryNotes.front());
    return kept;
}

void buildCollective(InvoiceDocument document, Database& notes, const Records& deliveryNotes, const QString& customer)
{
    if (deliveryNotes.empty())
        return;
    Record& header = document.header;
    const Record& first = deliveryNotes.front();
    header.set(Poh1::icoodb, customer)
        .set(Poh1::dodlist, QString("příloha"))
        .set(Poh1::predmet, QString("Dle dodacích listů"))
        .set(Poh1::cisobjed, first[N::objednavka])
        .set(Poh1::doprava, first[N::doprava])
        .set(Poh1::datump, movementOf(first));
    if (!first[N::sklad].isEmpty())
        header.set(field::sklad, first[N::sklad]);
    // The title row has a name and no amount, and stands first because it is added before the
    // notes are billed.
    document.rows.push_back(newRow(document).set(Poh1r::nazev, QString("Dle dodacích listů:")));
    Date supply;
    for (const Record& note : deliveryNotes) {
        // The header keeps the latest movement; it started with that of the first note, so there
        // is a value to compare with.
        if (movementOf(note) > header[Poh1::datump])
            header.set(Poh1::datump, movementOf(note));
        // Even a note that is partly invoiced elsewhere dates the supply.
        supply = std::max(supply, note[N::datum]);
        const Records noteRows = notes.rowsOf(NR::table(), note.id());
        // Such a note gets neither a row nor a source, so the invoice does not name it as billed.
        if (isPartlyInvoiced(noteRows))
            continue;
        billNote(document, note, noteRows);
        nameAmongSources(document, note);
    }
    takeCustomer(document);
    // The latest date among the notes is the supply: notes of 3, 17 and 9 March give 17 March. The
    // issue date stands in when no note has a date.
    header.set(field::uskut, supply.isEmpty() ? header[Poh1::vystavena] : supply);
    // The rows are numbered once the title and the billed rows are in their final order. No set
    // links are passed on, as these rows stand for classes and not for single note rows.
    dejPoradiRadku(document.rows);
    giveIds(document);
    sumInvoice(document, DiscountSource::Stored);
}

} // namespace kolt
