#include "ledger/journal/source_document.h"

#include "app/register/frmhlav.h"
#include "books/posting/posting_sources.h"
#include "company/keys/edition.h"
#include "schema/ledger.h"

namespace kolt {

void showSourceDocument(frmhlav& journal)
{
    const QString title = journal.header[Uct2::zdroj];
    if (title.isEmpty())
        return journal.oMsg.Info("Tento zápis nevznikl z dokladu žádné evidence.", journal.caption);
    const auto source = std::ranges::find_if(postingSources(), [&](const PostingSource& each) {
        return each.title == title || journalTitle(journal.company, each) == title;
    });

    // A register's window has the name of its table.
    const Table* table = source == postingSources().end() ? nullptr : journal.db.findTable(source->table);
    const bool archived = journal.header.table() == Uct2c::table();
    const QString window = table ? table->name() + (archived ? "Archiv" : "") : QString();
    if (!journal.oSession.has(window))
        return journal.oMsg.Info(QString("Pro evidenci „%1“ není v programu žádné okno.").arg(title), journal.caption);

    // The archive journal counts its ids by itself, so the same one may stand in a current and an archived document.
    Filter posted = field::id_denik == journal.header.id();
    if (table->has(field::archiv) && !journal.company[lVrkDanEvid])
        posted = posted && field::archiv == archived;
    journal.oSession.SynchForm(window, posted);
}

} // namespace kolt
