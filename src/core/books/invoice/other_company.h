#pragma once

#include "store/record.h"

#include <functional>

// The delivery notes of another company of the installation, billed by an invoice of this one. The two companies'
// databases commit one after the other, in this order, so that a crash at any moment leaves no note invoiced twice
// and none marked invoiced by an invoice that does not exist:
//
//   1. here, the notes that the invoice is to bill are recorded (`poh1dl`);
//   2. there, they are reserved: marked to be invoiced, which no picker offers any more, but not invoiced;
//   3. here, the invoice is saved;
//   4. there, the notes are marked invoiced by it;
//   5. here, the record of step 1 goes.
//
// What a crash interrupts is settled later: a recorded invoice that exists has its notes marked, one that does not
// has them freed again.

namespace kolt {

class Database;
class Locks;

class OtherCompanysNotes {
public:
    /// `own` keeps the invoices, `theirs` the notes; `folder` is the data folder of the company of the notes.
    OtherCompanysNotes(Database& own, Database& theirs, QString folder);

    /// Steps 1 and 2, before the invoice is saved. A Refusal when a note has been invoiced meanwhile; nothing is
    /// reserved then.
    void reserve(Id invoice, const Records& notes);
    /// Step 3 is done: the invoice is saved.
    void invoiceSaved() { stepDone(3); }
    /// Steps 4 and 5, after the invoice was saved. Where step 5 fails, its record is settled later.
    void markInvoiced(const Record& invoice);
    /// Takes back steps 1 and 2, after the save of the invoice failed.
    void release(Id invoice);
    /// Finishes or takes back what an interrupted save left recorded, for invoices whose notes nobody holds now:
    /// `locks` are tried on the notes there, and released again.
    void settle(Locks& locks);

    /// Runs between the steps, for a test that stops the work there as a crash would.
    std::function<void(int step)> afterStep;

private:
    Records recorded(Id invoice);
    void freeNotes(const Records& recorded);
    void forget(Id invoice);
    void stepDone(int step);

    Database& m_own;
    Database& m_theirs;
    QString m_folder;
};

} // namespace kolt
