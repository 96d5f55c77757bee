/*
 * Moves the goods of invoice rows out of stock onto an issue note and names that note on the
 * invoice. For an invoice being saved, prepare chooses and locks the note before the transaction
 * and keeps its id, and write then issues on that same note. For a stored invoice,
 * writeStoredIssue goes through the same steps with its own transaction. IssueNote works on
 * references to the caller's records, so these must outlive it, and its changes to the invoice
 * reach the database only when the caller writes them.
 */
#include "books/stock/issue_note.h"

#include "books/currency.h"
#include "books/document/document_records.h"
#include "books/invoice/types.h"
#include "books/money/money_direction.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"
#include "books/stock/stocktaking.h"
#include "books/totals/discounts.h"
#include "books/totals/document_totals.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/invoicing.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using N = Sklpoh;
using NR = Sklpohr;

// Rows that pass have both a mark and a card link, and are no price list entries. Lock and
// genvydejku share this test, so that each card whose stock is lowered has been locked.
bool namesCard(const Record& row)
{
    return !row[field::material].isEmpty() && row[field::idkarta] != 0 && row[field::typ] != TypKarty::Cenik;
}

} // namespace

IssueNote::IssueNote(InvoiceDocument document, Id note)
    : m_company(document.company), m_db(document.company.db), m_profile(document.profile), m_invoice(document.header),
      m_rows(document.rows), m_sources(document.sources), m_notices(document.notices), m_note(note)
{}

QString IssueNote::kind() const
{
    return m_db.value(Cisdokl::drdfakvyd, Cisdokl::druh == m_invoice[field::druh]).text();
}

// Rows in A and A give A; rows in A and B, or no rows, give an empty text. Each row counts, even
// one that is not issued.
QString IssueNote::commonWarehouse() const
{
    const QString first = m_rows.empty() ? QString() : m_rows.front()[field::sklad];
    return std::ranges::all_of(m_rows, [&](const Record& row) { return row[field::sklad] == first; }) ? first
                                                                                                      : QString();
}

void IssueNote::startNew(bool joinOpen)
{
    m_note = 0;
    // A collective note is joined only when its warehouse, document kind, centre and `lsdph` all
    // agree with the invoice. If none does, the id stays 0 and genvydejku makes a new note.
    if (joinOpen && m_company[lVrkOdpDleFakS])
        m_note = m_db.value(N::id, N::souhrnna == collectiveNote::open && N::zdroj == "F" &&
                                       N::sklad == commonWarehouse() && N::druh == kind() &&
                                       N::stredisko == m_invoice[field::stred] && N::lsdph == m_invoice[field::lsdph])
                     .integer();
}

// On false the id is left at 0, which genvydejku would take as an order for a new note, so the
// caller has to stop there.
bool IssueNote::continueOwn()
{
    const Filter named = N::doklad == m_invoice[field::dodlist] && N::pv == MoneyDirection::Out;
    m_note = m_db.value(N::id, named && N::souhrnna != collectiveNote::closed).integer();
    return m_note != 0;
}

void IssueNote::lock(Locks& locks)
{
    if (m_note != 0)
        locks.record(N::table(), m_note, "Souhrnná výdejka");
    for (const Record& row : m_rows)
        if (namesCard(row))
            locks.record(Sklkarta::table(), row[field::idkarta], "Skladová karta");

    // An existing note has its kind already. A new one is checked here, before any transaction
    // begins, and not while the note is being written.
    const char* const title = "Generování výdejek z fakturace";
    if (m_note == 0 && kind().isEmpty())
        throw Refusal("Není vyplněn druh dokladu pro výdejku", title);
    if (m_note == 0 && !m_db.exists(Cisdokl::druh == kind()))
        throw Refusal("Druh dokladu pro výdejku nebyl v číselníku dokladů nalezen", title);
}

void IssueNote::genvydejku()
{
    // These point into the invoice's own rows, so that writeRows can put the note's number on
    // them; no row may be added to or removed from the invoice meanwhile. A negative quantity is
    // due as well, and raises the stock.
    std::vector<Record*> due;
    for (Record& row : m_rows)
        if (namesCard(row) && row[field::vydejka].isEmpty() && !row[field::pocet].isZero() &&
            m_db.exists(Sklkarta::id == row[field::idkarta]))
            due.push_back(&row);
    if (due.empty())
        return;

    Record note = m_note == 0 ? newHeader() : m_db.get(N::table(), m_note);
    if (note[N::souhrnna].isEmpty())
        takeDiscount(note);
    // A new note has no date yet and gets the working date. A collective note also moves forward:
    // dated 3 May and used on 5 May, it becomes 5 May. An ordinary note that is continued keeps
    // its date.
    if (note[N::datum].isEmpty() || (!note[N::souhrnna].isEmpty() && note[N::datum] < m_company.workingDate())) {
        note.set(N::datum, m_company.workingDate()).set(N::datumobj, m_invoice[field::datump]);
        note.set(N::datump, DateTime(m_company.workingDate(), m_company.now().time()));
    }
    note.set(N::pobocka, m_company[nVrkPobocka]);
    // The warehouses come from the rows, since the header's is empty when the rows differ in it.
    // The check stands before the first write and uses the date just settled.
    QStringList warehouses;
    for (const Record* row : due)
        warehouses << (*row)[field::sklad];
    requireAfterStocktaking(m_db, warehouses, note[N::datum], "Generování výdejky.");
    // A continued note is not written here; totalAndPost updates the header in both cases.
    if (m_note == 0)
        m_db.insert(note);
    // The order matters: the rows need the header's id, and the totals are read back from the
    // stored rows.
    writeRows(note, due);
    nameOnInvoice(note);
    totalAndPost(note);
}

Record IssueNote::newHeader() const
{
    Record note(N::table());
    note.set(N::druh, kind()).set(N::pv, "V").set(N::zdroj, "F").set(N::sklad, commonWarehouse());
    note.set(N::doklad, AppKody::DejDoklad(m_company, kind(), N::table(), N::doklad, Numbering::Final));
    note.copy(m_invoice, {N::lsdph, N::aktivita, N::zakazka, N::fakzal, N::mena});
    note.set(N::stredisko, m_invoice[field::stred]).set(N::cisfak, m_invoice[field::doklad]);
    note.set(N::vyfaktur, true).set(N::fakturovat, true).set(N::foruhr, "Fakturou").set(N::datvyst, m_company.now());
    note.set(N::kurz, 1).set(N::mnmena, 1);
    // A collective note stops here, without the customer, order number and discount of an invoice,
    // because other invoices may join it.
    if (m_company[lVrkOdpDleFakS])
        return note.set(N::souhrnna, collectiveNote::open).set(N::poznamka, "Účtenka souhrnná");

    note.copy(m_invoice, {N::censkup, N::vystavil, N::poznamka});
    note.set(N::firma, m_invoice[field::nazodb]).set(N::ico, m_invoice[field::icoodb]);
    note.set(N::objodber, m_invoice[field::objednavka]);
    // Without `radkycizi` the note is kept in the accounting currency at the rate of 1 set above;
    // otherwise it keeps the invoice's currency and takes its exchange rate.
    if (!m_invoice[field::radkycizi])
        return note.set(N::mena, m_company[UcetniMena]);
    const Exchange exchange = exchangeOf(m_company, m_invoice);
    return note.set(N::kurz, exchange.rate).set(N::mnmena, exchange.units.toInt());
}

/// On the note the discount counts as typed, so that nothing looks it up anew.
void IssueNote::takeDiscount(Record& note) const
{
    note.copy(m_invoice, {N::prirazka, N::prirazkapr, N::prirazkaab});
    note.set(N::prirazkat, hasDiscountAmount(m_invoice) ? discountKind::typedAmount : discountKind::typedPercent);
}

Record IssueNote::noteRow(const Record& note, const Record& row, const Record& card) const
{
    Record issued(NR::table());
    issued.copyMatching(row).copy(card, {NR::cenapj0, NR::spotdanpj, NR::typ, NR::skuzbo});
    // Set after the copies, so that the row keeps an id and a header of its own whatever the
    // invoice row brought along.
    issued.set(NR::id, m_db.nextId(NR::table())).set(NR::id_hlava, note.id()).copy(note, {NR::pv, NR::datump});
    issued.set(NR::faktura, m_invoice[field::doklad]).set(NR::objodber, m_invoice[field::objednavka]);
    issued.set(NR::oznaceni, row[field::material]).set(NR::nazevz, row[field::nazev]).set(NR::mjp, row[field::mer_jed]);
    issued.set(NR::pocetpj, row[field::pocet]).set(NR::vyfak, row[field::pocet]).set(NR::datumobj, row[field::datump]);
    issued.set(NR::cenapj, row[field::cena]).set(NR::procento, row[field::sleva]).set(NR::kn, row[field::predapo]);
    // The value at the card's stock price, apart from the selling price in `cenapj`; totalAndPost
    // sums it into the note's `kcs`.
    issued.set(NR::cenarad, card[Sklkarta::cenapj0] * row[field::pocet]);
    issued.set(NR::md, card[Sklkarta::predkvydmd]).set(NR::d, card[Sklkarta::predkvydd]);

    const Decimal amount = row[field::kcs];
    const Decimal rate = AppKody::dph2val(row[field::dan]);
    // With `lsdph` the invoice amount includes VAT, which is taken out first: at 21 %, 121 gives a
    // net of 100 and 121 with VAT. Without it, 100 is the net already and gives the same pair.
    const Decimal net = m_invoice[field::lsdph] ? amount - vatWithin(amount, rate) : amount;
    issued.set(NR::kcrad, net).set(NR::fakkc, net).set(NR::kcradsdph, net + vatOn(net, rate));

    // Batch, expiry, location and serial number stay only where the card's settings keep track of
    // them.
    if (!card[Sklkarta::lse])
        issued.clear({NR::sarze, NR::expirace});
    if (!card[Sklkarta::lum])
        issued.clear({NR::umisteni});
    if (card[Sklkarta::nsn] < serialNumbers::typed)
        issued.clear({NR::sn});
    return issued;
}

void IssueNote::writeRows(const Record& note, const std::vector<Record*>& rows)
{
    const bool withoutAccounts = m_db.value(Cisdokl::notkont, Cisdokl::druh == note[N::druh]).flag();
    // The latest composite row, whose id and accounts the linked rows after it take over. So a set
    // must come before its components: a linked set stored as 70 gets `idsada` 70, and so do its
    // components.
    Record set(NR::table());
    for (Record* row : rows) {
        // Read anew for each row, since an earlier row may have lowered the same card: with 5 in
        // stock and two rows of 3, the second sees 2 and runs short.
        const Record card = m_db.get(Sklkarta::table(), (*row)[field::idkarta]);
        Record issued = noteRow(note, *row, card);
        const bool isLinked = (*row)[field::idsada] != 0;
        if (isComposite(issued[NR::typ]))
            set = issued.set(NR::idsada, isLinked ? issued.id() : 0);
        else if (isLinked)
            issued.set(NR::idsada, set.id()).copy(set, {NR::md, NR::d});
        // Has to follow the copy from the set, which would bring the accounts back.
        if (withoutAccounts)
            issued.clear({NR::md, NR::d});
        m_db.insert(issued);
        lowerStock(card, (*row)[field::pocet]);
        // The number marks the row as issued, so that a later run passes it over.
        row->set(field::vydejka, note[N::doklad]);
    }
}

void IssueNote::lowerStock(const Record& card, const Decimal& quantity)
{
    if (!isKeptInStock(card[Sklkarta::typ]))
        return;
    // A negative quantity never runs short. Without the first test, returning 2 pieces to a card
    // that stands at -4 would be refused, as -2 is more than -4.
    const bool runsShort = quantity > 0 && quantity > card[Sklkarta::stavpj];
    if (runsShort && !m_db.value(Cisskl::povminus, Cisskl::sklad == card[Sklkarta::sklad]).flag())
        throw Refusal(QString("Položku %1 nelze vydat: požadované množství je %2, stav na kartě je %3.")
                          .arg(card[Sklkarta::oznaceni], quantity.toString(), card[Sklkarta::stavpj].toString()),
                      "Generování výdejek z fakturace");
    // The subtraction is done on the stored value, not on the one read into `card`.
    m_db.update(Sklkarta::id == card.id(), {{Sklkarta::stavpj, Sklkarta::stavpj - quantity}});
}

void IssueNote::nameOnInvoice(const Record& note)
{
    const QString number = note[N::doklad];
    // The header names the first note only; a later one shows among the sources alone.
    if (m_invoice[field::dodlist].isEmpty()) {
        m_invoice.set(field::dodlist, number).set(field::souhrnna, note[N::souhrnna]);
        const QString text = m_invoice[field::poznamka];
        m_invoice.set(field::poznamka,
                      text + (text.isEmpty() || text.endsWith('\n') ? "" : "\n") + "Výdejka " + number);
    }
    const Column<QString> named = *m_profile.writeBack.issueNote;
    // An invoice that continues its note has this source already and gets no second one.
    if (std::ranges::none_of(m_sources, [&](const Record& source) { return source[named] == number; })) {
        const Table& sources = *m_profile.sources;
        Record& source = m_sources.emplace_back(sources);
        source.set(idColumn, m_db.nextId(sources)).set(field::id_hlava, m_invoice.id()).set(named, number);
    }
}

void IssueNote::totalAndPost(Record& note)
{
    // Read from the database, because a continued note also holds rows issued earlier, and a
    // collective one those of other invoices.
    const Records rows = m_db.rowsOf(NR::table(), note.id());
    note.clear({N::kcs, N::fakkc});
    for (const Record& row : rows) {
        // The two totals count different rows: `kcs` the stock value of what is kept in stock,
        // `fakkc` the billed value without components, which go with their set.
        if (isKeptInStock(row[NR::typ]))
            note.add(N::kcs, row[NR::cenarad]);
        if (!isComponentRow(row))
            note.add(N::fakkc, row[NR::fakkc]);
    }
    m_db.update(note);
    PostingResult posting{PostingResult::Skipped};
    // Collective notes are not posted, nor is any note under `lVrkDanEvid`. A note whose `kcs` is
    // zero is posted only if it has an `id_denik` already.
    if (note[N::souhrnna].isEmpty() && !m_company[lVrkDanEvid] && !(note[N::kcs].isZero() && note[N::id_denik] == 0))
        posting = zauctuj(m_company, note, postingRequestOf(m_company, note, rows), m_notices);
    requireWrittenWhole(m_company, note, posting, false);
}

void InvoiceStockIssue::prepare(InvoiceDocument document, const std::optional<StoredInvoice>& stored, Locks& locks)
{
    // An earlier decision must not survive, as write acts on whatever is left here.
    m_note.reset();
    const TypFa type = document.profile.invoicingType(document.header);
    const bool fromNotes = type == TypFa::DleDodacihoListu || type == TypFa::DleViceDodacichListu;
    if (!document.profile.issuesStock || !document.company[lVrkOdpDleFak] ||
        !(issuesStock(type) || fromNotes || type == TypFa::DleObjednavky))
        return;
    // A stored invoice issues only for rows that its stored state lacks; a changed quantity on an
    // old row does not count.
    const auto isNewQuantity = [&](const Record& row) {
        return !row[field::pocet].isZero() && row[field::typ] != TypKarty::Text &&
               !(stored && findById(stored->rows, row.id()));
    };
    const auto isNote = [&](const Record& source) { return !source[*document.profile.writeBack.issueNote].isEmpty(); };
    // A new invoice made from delivery notes issues nothing, since those notes carry its goods. A
    // stored one issues only if a source of it names a note.
    if (std::ranges::none_of(document.rows, isNewQuantity) ||
        !(stored ? std::ranges::any_of(document.sources, isNote) : !fromNotes))
        return;
    IssueNote note(document);
    if (!stored)
        note.startNew(true);
    else if (!note.continueOwn())
        return;
    note.lock(locks);
    m_note = note.note();
}

void InvoiceStockIssue::write(InvoiceDocument document) const
{
    // Tests whether there is a decision, not whether the id is zero: 0 goes through and makes a
    // new note.
    if (m_note)
        IssueNote(document, *m_note).genvydejku();
}

StoredIssue writeStoredIssue(Company& company, const InvoiceProfile& profile, Id id, Locks& locks, const Notices& told)
{
    Database& db = company.db;
    locks.record(profile.header(), id, "Faktura");
    // Read under the lock, as the save protocol wants.
    Record invoice = db.get(profile.header(), id);
    Records rows = db.rowsOf(profile.rows, id);
    Records sources = db.rowsOf(*profile.sources, id);
    const auto isDue = [](const Record& row) { return row[field::vydejka].isEmpty() && !row[field::pocet].isZero(); };
    if (std::ranges::none_of(rows, isDue))
        return StoredIssue::NothingDue;
    // These copies are what the updates at the end compare with, so they are taken before anything
    // changes the records.
    const Record storedInvoice = invoice;
    const Records storedRows = rows;
    const Records storedSources = sources;
    requireCards(db, rows, profile.title);
    // Taken after the cards are linked, so that the later comparison shows only what genvydejku
    // changed.
    const Records linkedRows = rows;

    // Fills the record lists of the document that IssueNote does not take over; nothing in it is
    // stored.
    Records unkept;
    IssueNote note({company, profile, invoice, rows, unkept, sources, unkept, unkept});
    if (invoice[field::dodlist].isEmpty())
        note.startNew(false);
    else if (!note.continueOwn())
        return StoredIssue::NotIssued;
    // Outside the `try`: a refusal here, for a lock or a missing kind, goes on to the caller,
    // while one from genvydejku becomes a notice.
    note.lock(locks);

    Transaction transaction(db);
    try {
        note.genvydejku();
    } catch (const Refusal& refusal) {
        warn(afterTransaction(db, told), refusal.text(), refusal.title());
        return StoredIssue::NotIssued;
    }
    // No row got a note number, so the function leaves without a commit and the new card links are
    // not stored either.
    if (rows == linkedRows)
        return StoredIssue::NotIssued;
    db.update(storedInvoice, invoice);
    db.writeRows(storedRows, rows);
    db.writeRows(storedSources, sources);
    transaction.commit();
    return StoredIssue::Issued;
}

void markNoteInvoiced(Database& db, const QString& number, const Record& invoice)
{
    // Found by its number alone, which its index serves; asked together with the rest, a database may lead with the
    // index of the collective notes, which nearly every note shares, and read them all for each note.
    std::optional<Record> note;
    // The lowest id that fits is taken. An empty number is ruled out, or it would pick some note
    // that has none.
    for (Record& candidate : db.select(Query(N::table()).where(N::doklad == number).orderBy(idColumn)))
        if (candidate[N::pv] == codeOf(MoneyDirection::Out) && !candidate[N::doklad].isEmpty() &&
            candidate[N::souhrnna].isEmpty()) {
            note = std::move(candidate);
            break;
        }
    if (!note)
        return;
    // Rows that another invoice has taken stay with it.
    const QString invoiced = invoice[field::doklad];
    db.update(
        N::id == note->id(),
        {{N::cisfak, invoiced}, {N::f_variab, invoice[field::variabil]}, {N::vyfaktur, true}, {N::fakturovat, true}});
    // `note` was read before the header's update, so its `cisfak` is still the former number. If
    // that was F1 and F2 bills the note now, rows with F1 or nothing become F2, and rows with F3
    // stay.
    db.update(NR::id_hlava == note->id() && oneOfTexts(NR::faktura, {"", (*note)[N::cisfak]}),
              {{NR::faktura, invoiced}, {NR::vyfak, NR::pocetpj}});
}

void requireCards(Database& db, Records& rows, const QString& title)
{
    // Gathered over all rows first, so that one refusal names every missing card. A row that has a
    // link keeps it, but its mark must still be found in its warehouse.
    QStringList missing;
    for (Record& row : rows) {
        if (!row[field::vydejka].isEmpty() || row[field::typ] == TypKarty::Text)
            continue;
        const auto card = db.first(Sklkarta::sklad == row[field::sklad] && Sklkarta::oznaceni == row[field::material]);
        if (!card)
            missing << row[field::material];
        else if (row[field::idkarta] == 0)
            row.set(field::idkarta, card->id());
    }
    if (!missing.isEmpty())
        throw Refusal(
            QString(missing.size() == 1 ? "Položka %1 není na skladové kartě." : "Položky %1 nejsou na skladové kartě.")
                .arg(missing.join(", ")),
            title);
}

} // namespace kolt
