/*
 * Runs the journal's window over one document head and its own line rows, on the current or the
 * archive tables as the constructor's flag decides. Changes to the lines reach the head's total
 * through addUpLines, validace gathers the refusals, and writeAll passes head and lines on
 * together and takes both back. Approval works on the stored document instead, so it ends with a
 * reload.
 */
#include "ledger/journal/editor.h"

#include "books/ledger/journal.h"
#include "books/ledger/journal_entry.h"
#include "books/transfer/registers.h"
#include "company/keys/posting.h"
#include "schema/ledger.h"

namespace kolt {

// The line list takes the rows in its default initialiser, so lines has to stay declared before
// lineList in the class.
frmUct2::frmUct2(Aplikace& oApp, bool archive)
    : frmhlav(oApp, archive ? "Účetní deník - dokladově - Archiv" : "Účetní deník - dokladově",
              archive ? Uct2c::table() : Uct2::table(), "Uct"),
      ArchivData(archive), lines(ownRows(archive ? Uct2rc::table() : Uct2r::table())), m_last(*this, {Uct2::druh})
{
    shortCaption = "UD.DOK";
    opensOnLast = true;
    showTools({Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(archive ? transfers::archiveJournal() : transfers::journal(), archive);
    hideTools({Tool::vymazh});
    if (!archive)
        hideTools({Tool::pridejh, Tool::pridejv, Tool::zmena, Tool::uloz, Tool::vratit, Tool::vymazv});
    noun = nouns::doklad.inRegister("deníku");
}

void frmUct2::zpusobzobr()
{
    lrozsirzobr = !lrozsirzobr;
    pohyb();
}

// Lines are read again only while they are shown. The switch in zpusobzobr calls this too, so the
// list is filled as soon as it appears.
void frmUct2::pohyb()
{
    if (lrozsirzobr)
        lineList.follow();
}

void frmUct2::pridef()
{
    header.set(Uct2::datum, workingDate())
        .set(Uct2::druh, m_last[Uct2::druh])
        .set(Uct2::schvaleno, company[lVrkAutoSchvaleno])
        .set(Uct2::archiv, ArchivData)
        .set(Uct2::stara, ArchivData);
}

bool frmUct2::mayEdit()
{
    requireEditable(company, journalEditRules(), header, documentUser());
    return true;
}

// The document page is visible only outside the expanded overview, so the overview is switched
// back before editing.
void frmUct2::editBegan()
{
    lrozsirzobr = false;
    if (lpridanoh())
        focus(Uct2::druh);
}

// The total is taken again only once the base class has removed the lines: of 100 and 250,
// removing the second leaves 100.
bool frmUct2::vymazv(Rows& rows)
{
    if (!frmhlav::vymazv(rows))
        return false;
    addUpLines();
    return true;
}

void frmUct2::addUpLines()
{
    header.set(Uct2::kcs, lines.sum(Uct2r::kcs));
}

bool frmUct2::validace()
{
    // Each failing check is told, one after another, and the first sends the user to its field.
    const FieldRefusals refused = journalDocumentRefusals(header);
    for (const FieldRefusal& refusal : refused)
        oMsg.Vystraha(refusal.text, journalCaption);
    if (!refused.empty())
        focus(refused.front().field);
    return refused.empty();
}

/// A journal document is written by the journal's own road, which keeps what depends on its lines.
void frmUct2::writeAll()
{
    JournalDocument document{header, lines.records};
    writeJournalDocument(company, document, documentUser());
    // The writing function works on a copy, so what it changes there reaches the editor only
    // through these two assignments.
    header = document.head;
    lines.records = document.lines;
}

void frmUct2::faze6_inet(const Record& before)
{
    // An id of 0 before the save means a new document; changing an older one leaves the remembered
    // kind alone.
    if (before.id() == 0)
        m_last.remember(header);
}

bool frmUct2::mayApprove() const
{
    return kolt::mayApprove(company, documentUser());
}

void frmUct2::approve()
{
    Locks locks(db);
    approveJournalDocument(company, locks, header.table(), header.id(), documentUser());
    reload();
}

// Pass only a column that the journal refuses when empty, because the search has to find its
// refusal.
QString emptyFieldWarning(const AnyColumn& column)
{
    // What the journal refuses of a document whose every field is empty names each field that it requires.
    const FieldRefusals refused = journalDocumentRefusals(Record(Uct2::table()));
    return std::ranges::find_if(refused, [&](const FieldRefusal& refusal) { return refusal.field.sameName(column); })
        ->text;
}

} // namespace kolt
