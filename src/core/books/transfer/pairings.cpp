/*
 * Carries pairings between money documents and the receivables or payables they pay through an
 * import of either side. For imported money documents, findPaidDocuments first translates the
 * links in memory, and pay later gives the stored documents their payments; withdraw takes back
 * those of a document that is being replaced. For imported receivables or payables, reattach
 * searches the money registers for documents that point to them. Both ways share Repointing, which
 * changes the rows and then the header and cash lines that repeat them.
 */
#include "books/transfer/pairings.h"

#include "books/payments/payments.h"
#include "company/company.h"
#include "schema/ledger.h"
#include "store/locks.h"

namespace kolt {

namespace {

// The code alone does not settle the register: the direction, taken from the paying record and the
// header's pv, is needed too. The result can be null.
const PayableRegister* registerNamedBy(const Record& head, const Record& paying)
{
    return AppKody::dejSparAlias(parsePairingCode(paying[field::sparevid]),
                                 parseDirection(paidDirectionOf(paying, head[field::pv])));
}

// For a register without a row table the rows stay empty, and the header itself is the paying
// record.
PayingDocument withRows(Database& db, const Record& head)
{
    const Table* rows = postingSourceOf(head.table()).rows;
    return {head, rows ? db.rowsOf(*rows, head.id()) : Records()};
}

void storeChanges(Database& db, const PayingDocument& before, PayingDocument& after)
{
    db.update(before.head, after.head);
    db.writeRows(before.rows, after.rows);
}

void unpair(Record& paying)
{
    paying.clear({field::sparovano, field::sparevid, field::spardoklad, field::id_evid, field::id_plat});
    setIfKept(paying, field::evidjezap, false);
    setIfKept(paying, field::sparpv, QString());
}

/// The one document that has the pairing's number, or 0. Another partner's document only happens to share it.
Id findByNumber(Database& db, const Record& head, const Record& paying)
{
    const PayableRegister* payable = registerNamedBy(head, paying);
    if (!payable || paying[field::spardoklad].isEmpty())
        return 0;
    Query candidates = Query(payable->documents).where(payable->number == paying[field::spardoklad]);
    // A candidate without an ico is accepted too, since it does not contradict the partner. If the
    // paying record has none, the number alone decides.
    if (const QString ico = valueOr(paying, Column<QString>("ico")); !ico.isEmpty())
        candidates = candidates.where(payable->ico == ico || payable->ico == QString());
    const Ids found = db.ids(candidates);
    // Two or more matches count as none: a wrong pairing would move a payment to another document.
    return found.size() == 1 ? found.front() : 0;
}

/// Moves some pairings of a money document elsewhere, and with them its header and its lines in the cash journal.
struct Repointing {
    /// Whether the pairing with this document is one of them.
    std::function<bool(const PayableRegister*, Id)> applies;
    /// Points a row, or a header without rows, to its document and returns true, or else it is unpaired.
    std::function<bool(Record& paying)> resolve;

    void operator()(PayingDocument& document, std::span<Record> cashLines) const
    {
        Record& head = document.head;
        // Maps each old link to its new document id. If rows move from 7 to 42 and the row of 9 is
        // unpaired, it holds 7 to 42 and nothing for 9.
        std::map<std::pair<const PayableRegister*, Id>, Id> moved;
        bool anyUnpaired = false;
        for (Record& paying : payingRecords(document)) {
            // Taken before resolve overwrites id_evid, because the cash lines and the header still
            // carry the old id and are matched by it.
            const std::pair old{registerNamedBy(head, paying), paying[field::id_evid]};
            if (!applies(old.first, old.second))
                continue;
            // A record that is not marked as paired loses its leftover ids without a warning and
            // without counting as unpaired.
            if (!paying[field::sparovano]) {
                paying.clear({field::id_evid, field::id_plat});
            } else if (resolve(paying)) {
                moved[old] = paying[field::id_evid];
            } else {
                unpair(paying);
                anyUnpaired = true;
            }
        }
        // A link missing from the map reads as 0. In the example above, a line with 7 gets 42,
        // while a line with 9 gets 0 and loses its register code.
        const auto follow = [&](Record& record) {
            const std::pair old{registerNamedBy(record, record), record[field::id_evid]};
            if (old.second == 0 || !applies(old.first, old.second))
                return;
            record.set(field::id_evid, moved[old]);
            if (moved[old] == 0)
                record.clear({field::sparevid});
        };
        std::ranges::for_each(cashLines, follow);
        // Without rows the header was the paying record and already has its new id. Following it
        // again would look that up as an old id and could clear the link.
        if (!postingSourceOf(head.table()).rows)
            return;
        follow(head); // it only repeats what its rows say
        // One unpaired row is enough to clear the pairing on the header, even if other rows stay
        // paired.
        if (anyUnpaired)
            head.clear({field::sparovano, field::sparevid, field::spardoklad, field::id_evid});
    }
};

/// The payment that came with the paid document and is this one, though no money document here has written it.
std::optional<Record> findTwin(Database& db, const Record& payment, const Record& paying)
{
    // Candidates have no link to a money row and agree in document, method, number, account and
    // amount.
    Query twins = Query(payment.table()).where(field::id_radku == 0);
    for (const AnyColumn& column :
         Columns{field::id_hlava, field::zaplzpusob, field::zapldoklad, field::zaplucet, field::zaplkcs})
        twins = twins.where(column == payment.value(column));
    for (const Record& twin : db.select(twins)) {
        // Unless zradku is set, a payment that a record of the same table already claims is passed
        // over, so that two equal payments are not both taken for one.
        const Filter claims = field::id_evid == twin[field::id_hlava] && field::id_plat == twin.id();
        if (twin[field::zradku] || !db.exists(Query(paying.table()).where(claims)))
            return twin;
    }
    return std::nullopt;
}

} // namespace

Pairings::Pairings(Company& company, const Transfer& transfer, Locks& locks, QStringList& warnings)
    : m_company(company), m_transfer(transfer), m_locks(locks), m_warnings(warnings)
{}

bool Pairings::importsMoney() const
{
    const PostingSource* source = postingSourceOf(m_transfer);
    return source && source->isMoney();
}

void Pairings::findPaidDocuments(Package& package, bool unpair)
{
    // Leaves before postingSourceOf is dereferenced below, which needs a source that exists.
    if (!importsMoney())
        return;
    const Table* rowTable = postingSourceOf(m_transfer)->rows;
    auto rowsOf = rowTable ? rowsByHeader(package, *rowTable) : std::map<Id, Records>();
    auto cashLinesOf = rowsByHeader(package, Uct8r::table());
    for (Record& head : package[m_transfer.table]) {
        // With unpair the lookup and the warning are both skipped, and the returned false makes
        // Repointing clear the pairing.
        const auto resolve = [&](Record& paying) {
            const Id paid = unpair ? 0 : findByNumber(m_company.db, head, paying);
            if (paid == 0 && !unpair)
                warnUnpaired(head, paying);
            paying.set(field::id_evid, paid);
            return paid != 0;
        };
        // The document holds copies, so its header and rows are written back after the change. The
        // cash lines are passed as a span and change in place.
        PayingDocument document{head, rowsOf[head.id()]};
        Repointing{[](const PayableRegister*, Id) { return true; }, resolve}(document,
                                                                             cashLinesOf[head[field::id_denik]]);
        head = document.head;
        rowsOf[head.id()] = document.rows;
    }
    if (rowTable)
        package[*rowTable] = joined(rowsOf);
    package[Uct8r::table()] = joined(cashLinesOf);
}

void Pairings::withdraw(const Record& head)
{
    if (!importsMoney())
        return;
    // The registers of the paid documents are locked before their payments are taken back.
    PayingDocument stored = withRows(m_company.db, head);
    for (const Record& paying : payingRecords(stored))
        if (const PayableRegister* payable = registerNamedBy(head, paying))
            m_locks.table(payable->documents);
    withdrawPayments(m_company, stored);
}

void Pairings::pay(const Ids& documents)
{
    if (!importsMoney())
        return;
    Database& db = m_company.db;
    for (const Id id : documents) {
        // The untouched copy is what storeChanges compares with after the payment ids have been
        // filled in.
        const PayingDocument stored = withRows(db, db.get(m_transfer.table, id));
        PayingDocument document = stored;
        for (Record& paying : payingRecords(document))
            if (paying[field::sparovano])
                attachPayment(document.head, paying, WithoutPayment::PayAgain);
        storeChanges(db, stored, document);
    }
}

// Links the paying record to a payment and returns whether it has one. The register must be known
// and id_evid must name a stored document, because both are used unchecked.
bool Pairings::attachPayment(const Record& head, Record& paying, WithoutPayment rule)
{
    Database& db = m_company.db;
    const PayableRegister& payable = *registerNamedBy(head, paying);
    m_locks.table(payable.documents);
    const Record payment = paymentFor(m_company, head, paying, db.get(payable.documents, paying[field::id_evid]));
    if (const auto twin = findTwin(db, payment, paying)) {
        // The twin keeps its own data and takes over just the two fields that tie it to the money
        // row. No payment is added, so the paid amount does not grow a second time.
        db.update(*twin, Record(*twin).copy(payment, {field::zradku, field::id_radku}));
        paying.set(field::id_plat, twin->id());
    } else if (rule == WithoutPayment::PayAgain) {
        // The id of the new payment has to be in the row before the pairing is passed on in the
        // next call.
        paying.set(field::id_plat, applyPayment(m_company, payment));
        AppKody::ZaskrOdskrOpa(m_company, {}, pairingOf(paying, head[field::pv]));
    } else {
        return false;
    }
    // Read again from the database, because the payment may have just changed what is settled.
    setIfKept(paying, field::evidjezap, isSettled(m_company, db.get(payable.documents, paying[field::id_evid])));
    return true;
}

void Pairings::reattach(const Ids& paidDocuments, WithoutPayment rule)
{
    const PayableRegister* payable = payableRegisterOf(m_transfer.table);
    if (!payable || paidDocuments.empty())
        return;
    Database& db = m_company.db;
    const std::set<Id> paid(paidDocuments.begin(), paidDocuments.end());
    // A first sieve by register code and id. The code does not tell the direction, so
    // registerNamedBy confirms each document below before it is touched.
    const Filter paysThem = field::sparevid == payable->sparevid && oneOfIds(field::id_evid, paidDocuments);
    for (const PostingSource& source : postingSources()) {
        const Table* table = db.findTable(source.table);
        if (!table || !source.isMoney())
            continue;
        // For registers with rows the pairing is searched in the rows and led back to their
        // headers; otherwise in the headers themselves.
        const Filter pays =
            source.rows ? oneOf(idColumn, field::id_hlava, Query(*source.rows).where(paysThem)) : paysThem;
        for (const Record& head : db.select(Query(*table).where(pays))) {
            const PayingDocument document = withRows(db, head);
            if (std::ranges::any_of(payingRecords(document),
                                    [&](const Record& paying) { return registerNamedBy(head, paying) == payable; }))
                reattachDocument(head, *payable, paid, rule);
        }
    }
}

void Pairings::reattachDocument(const Record& head, const PayableRegister& payable, const std::set<Id>& paidDocuments,
                                WithoutPayment rule)
{
    Database& db = m_company.db;
    m_locks.table(head.table());
    const PayingDocument stored = withRows(db, head);
    PayingDocument document = stored;
    // id_denik is an id in the document's own journal. For a document posted elsewhere 0 is looked
    // up instead, as the same number in the cash journal could belong to another document.
    const bool inCashJournal = journalOf(m_company, head).documents == Uct8::table();
    auto posting = findJournalDocument(db, Uct8::table(), inCashJournal ? head[field::id_denik] : 0);

    // Rows of the same money document that pay other registers or other documents are left as they
    // are.
    const auto applies = [&](const PayableRegister* named, Id id) {
        return named == &payable && paidDocuments.contains(id);
    };
    const auto resolve = [&](Record& paying) {
        // A document that was replaced has a new id and is sought by its number. If that yields 0,
        // the check below keeps attachPayment from reading a document that does not exist.
        if (!db.find(payable.documents, paying[field::id_evid]))
            paying.set(field::id_evid, findByNumber(db, head, paying));
        const bool paired = paying[field::id_evid] != 0 && attachPayment(head, paying, rule);
        if (!paired)
            warnUnpaired(head, paying);
        return paired;
    };
    // The span lets Repointing change the posting's lines directly, so the posting is stored after
    // it. Without a posting the span is empty.
    Repointing{applies, resolve}(document, posting ? std::span(posting->lines) : std::span<Record>());
    storeChanges(db, stored, document);
    if (posting)
        storeJournalDocument(m_company, *posting);
}

void Pairings::warnUnpaired(const Record& head, const Record& paying)
{
    m_warnings << QString("U dokladu %1 bylo zrušeno párování s dokladem %2.")
                      .arg(head[field::doklad], paying[field::spardoklad]);
}

} // namespace kolt
