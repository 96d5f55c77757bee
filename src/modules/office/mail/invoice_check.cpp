/*
 * Pairs incoming mail with received invoices and advance invoices, and completes the mail from the
 * documents found. The two kinds of document live in different tables, so each is described by a
 * DocumentKind that names its columns, and the same pairing and reporting code runs over both. The
 * pairs are records in memory that carry the kind and the ids of both sides; fillHandling uses
 * them to read the stored records again, and the two unpaired functions use them to leave out what
 * already has a counterpart. Pairing therefore comes first, and its result is passed to the
 * others.
 */
#include "office/mail/invoice_check.h"

#include "schema/office.h"
#include "schema/payables.h"
#include "store/database.h"
#include "store/locks.h"

#include <set>

namespace kolt {

namespace {

/// The fields of one kind of received document, which pair it with the mail.
struct DocumentKind {
    // The mark of the kind, "1" for invoices and "3" for advance invoices. It is copied to each
    // pair, and kindOf turns it back into the description.
    QString tb;
    const Table& table;
    Column<Id> id;
    Column<Date> dosla;
    /// The date that the mail's deadline is compared with.
    Column<Date> date;
    Column<QString> icodod, variabil, mena, doklad, nazdod;
    Column<Decimal> castka, kcs;
    Column<Date> datum;
    /// Only the documents of an open period are missed in the mail.
    Filter missed;
};

const DocumentKind& invoices()
{
    // Built on the first call and kept for the whole run, so the pointers that kindOf hands out
    // stay valid. The deadline is compared with uskut, and documents marked stara are not reported
    // as missed.
    static const DocumentKind kind{"1",          Zav1::table(),  Zav1::id,    Zav1::dosla,         Zav1::uskut,
                                   Zav1::icodod, Zav1::variabil, Zav1::mena,  Zav1::doklad,        Zav1::nazdod,
                                   Zav1::castka, Zav1::kcs,      Zav1::datum, Zav1::stara == false};
    return kind;
}

const DocumentKind& advanceInvoices()
{
    // The values follow the order of the fields in DocumentKind. Here the deadline is compared
    // with vystavena, and no condition limits the missed documents.
    static const DocumentKind kind{"3",          Zav3::table(),  Zav3::id,    Zav3::dosla,  Zav3::vystavena,
                                   Zav3::icodod, Zav3::variabil, Zav3::mena,  Zav3::doklad, Zav3::nazdod,
                                   Zav3::castka, Zav3::kcs,      Zav3::datum, Filter()};
    return kind;
}

// An unknown mark gives a null pointer, which the caller has to test; fillHandling skips such a
// pair.
const DocumentKind* kindOf(const QString& tb)
{
    return tb == invoices().tb ? &invoices() : tb == advanceInvoices().tb ? &advanceInvoices() : nullptr;
}

/// A total in the document's own currency, and in crowns for the accounting currency.
Term totalOf(const DocumentKind& kind)
{
    return choose(kind.mena == "CZK", kind.kcs, kind.castka);
}

void addPairs(Database& db, const DocumentKind& kind, Records& pairs)
{
    // Date, partner, symbol and deadline must agree exactly. Currency and price count only when
    // the mail states them, and the price may differ by less than one: 1210 pairs with a total of
    // 1210.40, 1209 does not.
    const Filter pairs_with = Posta1::datum == kind.dosla && Posta1::ico == kind.icodod &&
                              Posta1::doklad == kind.variabil && Posta1::termin == kind.date &&
                              (Posta1::mena == "" || Posta1::mena == kind.mena) &&
                              (Posta1::cena == 0 || absOf(Posta1::cena - totalOf(kind)) < 1);
    // Mail that fits several documents gives several pairs, next to each other and in the order of
    // the documents' ids.
    const Query query = Query(Posta1::table()).join(kind.table, pairs_with).orderBy(Posta1::id).orderBy(kind.id);
    // The order of these terms must match the order of the columns in filled below, because the
    // values are copied by position. A new term needs its column at the same place.
    const Terms terms{kind.id,        Posta1::id,   Posta1::datum,   Posta1::ico, Posta1::doklad,
                      Posta1::termin, Posta1::cena, Posta1::mena,    kind.mena,   kind.castka,
                      kind.kcs,       kind.doklad,  Posta1::vyrizeno};
    db.forEachRow(query, terms, [&](const Values& row) {
        Record pair(Porovna::table());
        pair.set(Porovna::tb, kind.tb);
        const AnyColumn filled[] = {Porovna::zid,     Porovna::pid,    Porovna::datum, Porovna::ico,
                                    Porovna::doklad,  Porovna::termin, Porovna::cena,  Porovna::mena,
                                    Porovna::z_mena,  Porovna::castka, Porovna::kcs,   Porovna::zdoklad,
                                    Porovna::vyrizeno};
        for (std::size_t at = 0; at < std::size(filled); ++at)
            pair.setValue(filled[at], row[at]);
        pairs.push_back(std::move(pair));
    });
}

/// Brings the handling data of one mail record from the document that it pairs with.
void fillFrom(Record& mail, const Record& pair, const DocumentKind& kind, const Record& document)
{
    // Text that the user has written is kept; only an empty content gets the prefix and the
    // document's number.
    if (mail[Posta1::obsah].isEmpty())
        mail.set(Posta1::obsah, (kind.tb == "1" ? "PF č. " : "Zal.PF č. ") + document[kind.doklad]);
    // As in the filling from invoices, a document without a currency counts as one in crowns and
    // is compared by its crown total.
    const QString currency = document[kind.mena].isEmpty() ? QString("CZK") : document[kind.mena];
    const Decimal total = currency == "CZK" ? pair[Porovna::kcs] : pair[Porovna::castka];
    const Decimal declared = pair[Porovna::cena];
    const QString statedCurrency = pair[Porovna::mena];
    // The steps build on each other: the currency is settled first, the price then depends on it,
    // and the handling date on the price. Mail with no currency and price 0, paired with a crown
    // document of 1210, becomes CZK, then 1210, and then gets the document's date.
    if (statedCurrency.isEmpty() || (statedCurrency != currency && (declared - total).abs() < 1))
        mail.set(Posta1::mena, currency);
    // A price within the tolerance is replaced by the exact total, so a stated 1210 becomes
    // 1210.40. This reads the mail's currency after the line above may have set it.
    if (mail[Posta1::mena] == currency && (declared.isZero() || declared != total))
        mail.set(Posta1::cena, total);
    // A handling date already present is never overwritten, so when one mail record has several
    // pairs, the first one that sets the date decides it.
    if ((mail[Posta1::cena] - total).abs() < 1 && mail[Posta1::vyrizeno].isEmpty())
        mail.set(Posta1::vyrizeno, document[kind.datum]);
}

} // namespace

Records pairMailWithInvoices(Database& db)
{
    Records pairs;
    addPairs(db, invoices(), pairs);
    addPairs(db, advanceInvoices(), pairs);
    return pairs;
}

void fillHandling(Database& db, const Records& pairs)
{
    for (const Record& pair : pairs) {
        const DocumentKind* kind = kindOf(pair[Porovna::tb]);
        const auto document = kind ? db.find(kind->table, pair[Porovna::zid]) : std::nullopt;
        // Declared inside the loop, so each pair has its own lock object and no mail record waits
        // for the whole run.
        Locks lock(db);
        // Mail that another workstation is changing keeps its data; the check may be run again.
        if (!document || !lock.tryRecord(Posta1::table(), pair[Porovna::pid]))
            continue;
        // Read only after the lock is held, so the changes start from the current record and not
        // from the values seen at pairing. Mail deleted since then is skipped. A second pair of
        // the same mail also sees what the first one wrote.
        const auto stored = db.find(Posta1::table(), pair[Porovna::pid]);
        if (!stored)
            continue;
        // The changes go to a copy, because the update takes both the stored and the new state.
        Record mail = *stored;
        fillFrom(mail, pair, *kind, *document);
        Transaction transaction(db);
        db.update(*stored, mail);
        transaction.commit();
    }
}

Records unpairedMail(Database& db, const Records& pairs)
{
    // An id may occur here more than once, as one consignment can pair with several documents.
    Ids paired;
    for (const Record& pair : pairs)
        paired.push_back(pair[Porovna::pid]);
    return db.select(Query(Posta1::table())
                         .where(Posta1::vyrizeno == Date() && Posta1::doklad != "" && !oneOfIds(Posta1::id, paired))
                         .orderBy(Posta1::id));
}

Records unpairedInvoices(Database& db, const Records& pairs)
{
    // The key is the partner and the symbol without the kind. With one pair for a partner and
    // symbol, every document of either kind with the same two values counts as brought, even if
    // its date or amount kept it from pairing.
    std::set<std::pair<QString, QString>> paired;
    for (const Record& pair : pairs)
        paired.insert({pair[Porovna::ico], pair[Porovna::doklad]});
    Records missed;
    // Invoices come before advance invoices, each kind in the order of its ids. Documents without
    // a variable symbol are left out.
    for (const DocumentKind* kind : {&invoices(), &advanceInvoices()})
        for (const Record& document :
             db.select(Query(kind->table).where(kind->missed && kind->variabil != "").orderBy(kind->id)))
            if (!paired.contains({document[kind->icodod], document[kind->variabil]}))
                missed.push_back(Record(Porovna3::table())
                                     .set(Porovna3::zid, document.id())
                                     .set(Porovna3::tb, kind->tb)
                                     .set(Porovna3::datum, document[kind->dosla])
                                     .set(Porovna3::doklad, document[kind->doklad])
                                     .set(Porovna3::variabil, document[kind->variabil])
                                     .set(Porovna3::icodod, document[kind->icodod])
                                     .set(Porovna3::nazdod, document[kind->nazdod])
                                     .set(Porovna3::termin, document[kind->date])
                                     .set(Porovna3::mena, document[kind->mena])
                                     .set(Porovna3::castka, document[kind->castka])
                                     .set(Porovna3::kcs, document[kind->kcs]));
    return missed;
}

} // namespace kolt
