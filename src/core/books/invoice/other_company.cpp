/*
 * Keeps two databases in step without a common transaction. The rows of poh1dl, found by invoice
 * and data folder, serve as a journal: they are committed before the other database is changed,
 * and removed once that change has been committed or given up. After an interruption settle()
 * reads the journal and asks whether the invoice exists, then goes on through markInvoiced() or
 * release(), the same methods that an undisturbed save uses.
 */
#include "books/invoice/other_company.h"

#include "books/fields.h"
#include "books/stock/issue_note.h"
#include "schema/invoices.h"
#include "schema/stock.h"
#include "store/database.h"
#include "store/locks.h"
#include "store/store_error.h"

#include <set>

namespace kolt {

namespace {

using N = Sklpoh;
using P = Poh1dl;

const QString title = "Vytvoření faktury";

/// Reserved for an invoice: to be invoiced, but by nobody yet.
Filter isReserved()
{
    // All three conditions are needed: fakturovat alone also holds for notes that have been
    // invoiced, which must not be freed.
    return Filter(N::fakturovat) && !Filter(N::vyfaktur) && N::cisfak == QString();
}

} // namespace

OtherCompanysNotes::OtherCompanysNotes(Database& own, Database& theirs, QString folder)
    : m_own(own), m_theirs(theirs), m_folder(std::move(folder))
{}

Records OtherCompanysNotes::recorded(Id invoice)
{
    return m_own.select(Query(P::table()).where(P::id_poh1 == invoice && P::firma == m_folder).orderBy(idColumn));
}

void OtherCompanysNotes::stepDone(int step)
{
    if (afterStep)
        afterStep(step);
}

void OtherCompanysNotes::reserve(Id invoice, const Records& notes)
{
    {
        Transaction transaction(m_own);
        // Clears what an earlier attempt recorded for this invoice and folder, so that repeating
        // it does not list a note twice.
        m_own.remove(Query(P::table()).where(P::id_poh1 == invoice && P::firma == m_folder));
        for (const Record& note : notes)
            m_own.insert(Record(P::table())
                             .set(P::id_poh1, invoice)
                             .set(P::firma, m_folder)
                             .set(P::id_dl, note.id())
                             .set(P::doklad, note[N::doklad]));
        transaction.commit();
    }
    stepDone(1);
    QStringList taken;
    {
        Transaction transaction(m_theirs);
        // The filter tests and marks in one statement, so an update of 0 rows means that the note
        // was marked already. The loop goes on after a failure to name all such notes. Of three
        // notes with the second taken, the counts are 1, 0, 1; the commit is skipped and the first
        // and third are not reserved either.
        for (const Record& note : notes)
            if (m_theirs.update(Query(N::table()).where(N::id == note.id() && !Filter(N::fakturovat)),
                                {{N::fakturovat, true}}) == 0)
                taken << note[N::doklad].trimmed();
        if (taken.isEmpty())
            transaction.commit();
    }
    if (!taken.isEmpty()) {
        // The journal goes before the throw. Left behind, it would let settle() free these notes
        // for an invoice that was not saved, even one that another invoice has reserved.
        forget(invoice);
        throw Refusal(QString(taken.size() == 1 ? "Dodací list %1 byl již vyfakturován."
                                                : "Dodací listy %1 byly již vyfakturovány.")
                          .arg(taken.join(", ")),
                      title);
    }
    stepDone(2);
}

void OtherCompanysNotes::markInvoiced(const Record& invoice)
{
    // The notes come from the journal, not from the caller, so settle() can finish the work
    // knowing just the invoice.
    const Records notes = recorded(invoice.id());
    {
        Transaction transaction(m_theirs);
        for (const Record& note : notes)
            markNoteInvoiced(m_theirs, note[P::doklad], invoice);
        transaction.commit();
    }
    stepDone(4);
    // A record that stays here is settled with the next invoice of the company's notes, which marks nothing twice.
    try {
        forget(invoice.id());
    } catch (const StoreError&) {
    }
}

void OtherCompanysNotes::freeNotes(const Records& recorded)
{
    Ids ids;
    for (const Record& note : recorded)
        ids.push_back(note[P::id_dl]);
    Transaction transaction(m_theirs);
    // isReserved() is tested again in the update, so a note invoiced meanwhile keeps its marks.
    m_theirs.update(Query(N::table()).where(oneOfIds(N::id, ids) && isReserved()), {{N::fakturovat, false}});
    transaction.commit();
}

void OtherCompanysNotes::release(Id invoice)
{
    // Freed first, forgotten second: an interruption between the two leaves the journal, and
    // settle() frees the notes again.
    freeNotes(recorded(invoice));
    forget(invoice);
}

void OtherCompanysNotes::forget(Id invoice)
{
    // One statement, which needs no transaction of its own.
    m_own.remove(Query(P::table()).where(P::id_poh1 == invoice && P::firma == m_folder));
}

void OtherCompanysNotes::settle(Locks& locks)
{
    // A set, as an invoice has one row for each of its notes but is settled once.
    std::set<Id> invoices;
    for (const Record& each : m_own.select(Query(P::table()).where(P::firma == m_folder)))
        invoices.insert(each[P::id_poh1]);
    for (const Id invoice : invoices) {
        const Records notes = recorded(invoice);
        // A workstation that is saving the invoice holds its notes.
        const bool free =
            std::ranges::all_of(notes, [&](const Record& note) { return locks.tryRecord(N::table(), note[P::id_dl]); });
        // One note held elsewhere is enough to leave the whole invoice for a later call.
        if (free) {
            if (const std::optional<Record> saved = m_own.find(Poh1::table(), invoice))
                markInvoiced(*saved);
            else
                release(invoice);
        }
        // Runs for skipped invoices too, since some of their notes may have been locked before the
        // one that failed.
        locks.release();
    }
}

} // namespace kolt
