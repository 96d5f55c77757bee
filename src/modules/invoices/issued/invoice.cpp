/*
 * Binds one invoice to its editor's header and row sets, and gives the other functions its state,
 * its document and its totals. Questions about sales registration look at the stored record, so
 * unsaved edits do not alter the answers.
 */
#include "invoices/issued/invoice.h"

#include "books/invoice/row_amounts.h"
#include "books/invoice/storing.h"
#include "books/payments/payments.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/sales_registration.h"

namespace kolt {

namespace {

/// The breakdown that the user types: its paid flag follows each total, by the rule of the books.
BreakdownProfile typedBreakdownOf(Invoice& invoice)
{
    BreakdownProfile profile = breakdownProfileOf(invoice.profile);
    profile.totalled = [&invoice] {
        // Without a value from paidFlagOf() the flag stays as it is.
        if (const std::optional<bool> paid = paidFlagOf(invoice.document()))
            invoice.header.set(field::zaplaceno, *paid);
    };
    return profile;
}

} // namespace

// kept() hands out m_unkept and typedBreakdownOf() reads the profile, so both members must be
// initialised before those that use them. The breakdown's callback holds a reference to this
// invoice, which therefore must stay where it was built.
Invoice::Invoice(frmhlav& editor, const InvoiceProfile& profile, OpenedFrom openedFrom, bool archive)
    : m_unkept(profile.rows), editor(editor), profile(profile), company(editor.company), db(editor.db),
      oMsg(editor.oMsg), cVolanoZ(openedFrom), ArchivData(archive), header(editor.header),
      rows(editor.ownRows(profile.rows)), payments(editor.ownRows(profile.payments())),
      retentions(kept(profile.retentions)), sources(kept(profile.sources)), advances(kept(profile.deductions)),
      breakdown(company, header, typedBreakdownOf(*this), askingUser(oMsg)), lCMzCZK(company[lVrkFakvCMzCZK])
{}

Rows& Invoice::kept(const Table* table)
{
    // Tables that the profile lacks all share m_unkept, so callers need no null test.
    return table ? editor.ownRows(*table) : m_unkept;
}

bool Invoice::isForeign() const
{
    return !isHomeCurrency(company, header[field::mena]);
}

bool Invoice::lPuvEet() const
{
    const Record& stored = editor.stored();
    // Either a registration id or the prihranoi flag is enough here, whereas lJeVeet() insists on
    // the flag.
    return company[lVrkEetEvid] && stored[field::eet] && (stored[field::id_eet] != 0 || stored[field::prihranoi]);
}

bool Invoice::lJeVeet() const
{
    return company[lVrkEetEvid] && editor.stored()[field::eet] && editor.stored()[field::prihranoi];
}

InvoiceDocument Invoice::document()
{
    return {company,
            profile,
            header,
            rows.records,
            payments.records,
            sources.records,
            retentions.records,
            advances.records,
            askingUser(oMsg),
            showingUser(oMsg)};
}

void Invoice::markArchived(Record& record) const
{
    // The flags are also reset for an ordinary invoice, not only set for the archive.
    for (const auto& flag : {field::stara, field::starde, field::archiv})
        setIfKept(record, flag, ArchivData);
}

void Invoice::VypFaktur(DiscountSource discount)
{
    nDPHundef = totalInvoice(document(), discount);
}

} // namespace kolt
