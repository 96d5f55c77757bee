#include "ledger/journal/source_document.h"

#include "app/register/frmhlav.h"
#include "books/posting/posting_sources.h"
#include "company/keys/edition.h"
#include "schema/advances.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/ledger.h"
#include "schema/payroll.h"
#include "schema/received_orders.h"
#include "schema/set_offs.h"
#include "schema/stock.h"

namespace kolt {
namespace {

/// A register that the journal names by a title its table's name does not give: the window of that title, and where
/// the title depends on it, the direction of the stock documents under it. Most are kept outside the program and
/// come over from the predecessor, whose journal labels its entries so.
struct NamedSource {
    QString title;
    QString window;
    const Table& documents;
    QString direction = {};
};

const std::vector<NamedSource>& namedSources()
{
    static const std::vector<NamedSource> all{
        {"Vydané faktury", "Poh1_z", Poh1_z::table()},
        {"Přijaté zahraniční faktury", "Zav1_z", Zav1_z::table()},
        {"Provedené zápočty", "Zap1", Zapoc1::table()},
        {"Provedené zahr. zápočty", "Zap1_z", Zapoc1_z::table()},
        {"Výdejky", "SklVyd", Sklpoh::table(), "V"},
        {"Příjem do skladu", "SklPri", Sklpoh::table(), "P"},
        {"Výdej ze skladu", "SklVyd", Sklpoh::table(), "V"},
        {"Výdej ze skladu", "Vyk2", Vyk2::table()},
        {"Převod mezi sklady", "SklPrev", Sklpoh::table(), "R"},
        {"Daňové zálohy", "DanZal", Danzal::table()},
        {"Odvody/nároky DPH", "Dph_odna", Dph_odna::table()},
        {"Měsíční závěrka mezd", "Mzd6", Mzd6::table()},
    };
    return all;
}

/// A window that may hold the posted document, and the document in it.
struct Candidate {
    QString window;
    const Table& documents;
    Filter posted;
};

/// The posting source of the title, when its window has the name of its table.
std::optional<Candidate> postingCandidate(frmhlav& journal, const QString& title, const Filter& posted)
{
    const auto source = std::ranges::find_if(postingSources(), [&](const PostingSource& each) {
        return each.title == title || journalTitle(journal.company, each) == title;
    });
    const Table* table = source == postingSources().end() ? nullptr : journal.db.findTable(source->table);
    const bool archived = journal.header.table() == Uct2c::table();
    const QString window = table ? table->name() + (archived ? "Archiv" : "") : QString();
    if (!journal.oSession.has(window))
        return std::nullopt;
    // The archive journal counts its ids by itself, so the same one may stand in a current and an archived document.
    if (table->has(field::archiv) && !journal.company[lVrkDanEvid])
        return Candidate{window, *table, posted && field::archiv == archived};
    return Candidate{window, *table, posted};
}

/// The windows that may hold the document posted under the journal's current entry, in the order they are asked.
std::vector<Candidate> candidates(frmhlav& journal, const QString& title)
{
    const Filter posted = field::id_denik == journal.header.id();
    std::vector<Candidate> found;
    if (auto ofPosting = postingCandidate(journal, title, posted))
        found.push_back(std::move(*ofPosting));
    // The named registers keep no archive, so only the current journal's ids lead to them.
    if (journal.header.table() == Uct2c::table())
        return found;
    for (const NamedSource& each : namedSources())
        if (each.title == title && journal.oSession.has(each.window))
            found.push_back({each.window, each.documents,
                             each.direction.isEmpty() ? posted : posted && Sklpoh::pv == each.direction});
    return found;
}

} // namespace

void showSourceDocument(frmhlav& journal)
{
    const QString title = journal.header[Uct2::zdroj];
    if (title.isEmpty())
        return journal.oMsg.Info("Tento zápis nevznikl z dokladu žádné evidence.", journal.caption);
    const std::vector<Candidate> windows = candidates(journal, title);
    if (windows.empty())
        return journal.oMsg.Info(QString("Pro evidenci „%1“ není v programu žádné okno.").arg(title), journal.caption);

    // Where several registers share the title, the one that holds the document; else the first one's window.
    const auto holding = std::ranges::find_if(
        windows, [&](const Candidate& each) { return journal.db.exists(Query(each.documents).where(each.posted)); });
    const Candidate& chosen = holding == windows.end() ? windows.front() : *holding;
    journal.oSession.SynchForm(chosen.window, chosen.posted);
}

} // namespace kolt
