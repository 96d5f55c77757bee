// The reading half of frmhlav: the list, picking and the toolbar. Editing is in record_road.cpp.

#include "app/register/frmhlav.h"

#include "app/register/attachments.h"
#include "app/register/record_info.h"
#include "app/register/transfer_road.h"

namespace kolt {

// Members are initialised in the order the class declares them, so `company` has to stay ahead of
// `db` and `oMsg`, which are taken from it. Both `m_stored` and `m_began` start as empty records
// of the same table, with id 0.
frmhlav::frmhlav(Aplikace& oApp, const QString& caption, const Table& table, const QString& area)
    : AppEditor(oApp, caption), company(oApp.company()), db(company.db), oMsg(company.oMsg), oSession(oApp.oSession),
      cPristup(area), header(table), m_stored(table), m_began(table), m_browser(db, table), m_editLock(db)
{
    showTools({Tool::prvnih, Tool::minulah, Tool::dalsih, Tool::poslednih, Tool::pridejh, Tool::zmena, Tool::uloz,
               Tool::vratit, Tool::vymazh, Tool::prvniv, Tool::minulav, Tool::dalsiv, Tool::posledniv, Tool::pridejv,
               Tool::vymazv, Tool::filtr, Tool::hledej, Tool::recinfo, Tool::fkonec});
}

// The order matters: `oParametry` comes first because isPicker() reads it, the rights are tested
// before anything is read, and the query is set before the list is positioned. A refusal leaves by
// exception.
void frmhlav::open(const std::optional<Prenosy>& oPrenosy)
{
    oParametry = oPrenosy;
    // With no `pickerArea`, a picker needs the right to the register itself. An empty one lets
    // everybody pick, and a named one admits its own users besides those of the register.
    const bool mayPick = isPicker() && pickerArea && (pickerArea->isEmpty() || company.oUPrava.Muzu_tam(*pickerArea));
    if (!mayPick && !company.oUPrava.Muzu_tam(cPristup))
        throw Refusal("Do této evidence nemáte přístup!", "Uživatelská práva");
    // Runs before the first listQuery(), so a filter or sort column set here already shapes the
    // first read. For a picker, the caller's `by` and then `pickBy` still override that column.
    Init();
    if (isPicker()) {
        caption = oParametry->caption.isEmpty() ? pickerCaption : oParametry->caption;
        m_sortColumn = oParametry->by.value_or(pickBy.value_or(m_sortColumn));
    }
    m_browser.setQuery(listQuery());
    bool pastTheEnd = false;
    if (isPicker() && !oParametry->start.isEmpty())
        pastTheEnd = !m_browser.seek(m_sortColumn, oParametry->start, workingDate()) && oParametry->standsPastTheEnd;
    else if (opensOnLast && !isPicker())
        m_browser.last();
    // Id 0 stands for no record. It is selected only when the seek failed and the caller accepts
    // an empty answer; otherwise a list without a position falls back to its first record.
    if (pastTheEnd)
        m_browser.select(0);
    else if (m_browser.currentId() == 0)
        m_browser.first();
    if (isPicker())
        openOnPreferred();
    loadCurrent();
}

// The preferences are tried in the caller's order and the first that has a match wins. If none
// has, the picker stays where open() put it.
void frmhlav::openOnPreferred()
{
    if (oParametry->preferred.empty())
        return;
    const QString& start = oParametry->start;
    Filter matching;
    if (!start.isEmpty()) {
        // What was typed in full comes before what merely begins with it.
        const Term sought(m_sortColumn);
        // With "12" typed and the keys "12" and "120" in the list, only "12" is considered; "120"
        // counts only when no key equals "12". With nothing typed, `matching` stays empty and the
        // preference alone decides.
        matching = sought == start;
        if (!db.exists(listQuery().where(matching)))
            matching = startsWith(sought, start);
    }
    for (const Filter& preferred : oParametry->preferred)
        if (const Id id = db.value(idColumn, listQuery().where(matching && preferred)).integer(); id != 0) {
            m_browser.goTo(id);
            return;
        }
}

Query frmhlav::listQuery() const
{
    Query list =
        Query(header.table()).where(cUserFilter && (isPicker() ? oParametry->cFilter : Filter()) && m_selection.filter);
    // One column may stand for several keys, and the direction applies to each of them, so a
    // descending list is descending in its secondary keys too.
    for (const Term& key : sortKeys(m_sortColumn))
        list = list.orderBy(key, m_sortDirection);
    return list;
}

Query frmhlav::selection() const
{
    // Marks narrow the list and never widen it: of three marked records, one that `cUserFilter`
    // excludes is left out. If the list holds none of the marked ones, the result is empty, not
    // the whole list.
    return m_marked.empty() ? listQuery()
                            : listQuery().where(oneOfIds(idColumn, Ids(m_marked.begin(), m_marked.end())));
}

void frmhlav::loadCurrent()
{
    const Record* listed = findById(m_browser.loaded(), m_browser.currentId());
    // The database's present state comes first, then the copy the browser has loaded, for a record
    // that is no longer found. Failing both, the header is an empty record with id 0, on which
    // hasRecord() is false.
    load(db.find(header.table(), m_browser.currentId()).value_or(listed ? *listed : Record(header.table())));
    pohyb();
}

void frmhlav::navigate(const std::function<void(Browser&)>& move)
{
    // loadCurrent() replaces the header, which carries the changes of the edit. Moves go through
    // here so that none can happen during one.
    if (m_editing)
        return;
    move(m_browser);
    loadCurrent();
}

void frmhlav::reload()
{
    m_icons.clear();
    navigate(&Browser::reload);
}

void frmhlav::refilter()
{
    navigate([this](Browser& browser) {
        // The id is taken before the query changes, so the user stays on the same record while the
        // list still contains it. During an edit this function is not run and the browser keeps
        // its old query.
        const Id current = browser.currentId();
        browser.setQuery(listQuery());
        if (!browser.goTo(current))
            browser.first();
    });
}

bool frmhlav::goTo(const Filter& record)
{
    if (m_editing)
        return false;
    // The selection is given up only when no listed record meets the condition. The limits of
    // `cUserFilter` and of a picker's caller stay in force.
    if (!m_selection.filter.isEmpty() && !db.exists(listQuery().where(record))) {
        m_selection = {};
        refilter();
    }
    const Id id = db.value(idColumn, listQuery().unordered().where(record)).integer();
    if (id != 0)
        navigate([id](Browser& browser) { browser.goTo(id); });
    return id != 0;
}

void frmhlav::setrid(const AnyColumn& column, Direction direction)
{
    if (m_editing)
        return;
    m_sortColumn = column;
    m_sortDirection = direction;
    refilter();
}

void frmhlav::activateRecord()
{
    if (isPicker())
        cmdOk1();
    else if (hasRecord())
        m_view->showDetail();
}

void frmhlav::toggleMark()
{
    // erase() returns the number removed: 1 for a marked record, which ends the toggle there, and
    // 0 for an unmarked one, which is then inserted.
    if (hasRecord() && !m_editing && !m_marked.erase(header.id()))
        m_marked.insert(header.id());
}

bool frmhlav::marksLines() const
{
    return offers(Tool::mmedia) || offers(Tool::oblacek);
}

QString frmhlav::iconOf(Id id) const
{
    if (!marksLines())
        return {};
    // Icons are looked up once per record and kept, as the list may ask for them repeatedly.
    // reload() empties the cache, and runTool() drops the entry of the current record.
    if (!m_icons.contains(id))
        m_icons[id] = attachmentIcon(db, header.table(), id);
    return m_icons[id];
}

bool frmhlav::cmdOk1()
{
    // The edit is settled first, so the answer is never a half-edited header. False leaves the
    // picker open.
    if (!finishEdit() || !mayAnswer())
        return false;
    if (!hasRecord()) {
        m_view->close(); // a picker that stands on no record chooses nothing
        return true;
    }
    Rows* rows = m_view->rowsOfPage();
    m_picked = {header, rows && rows->current() ? std::optional(*rows->current()) : std::nullopt};
    m_view->close();
    return true;
}

bool frmhlav::fkonec()
{
    if (!allows(Tool::fkonec) || !finishEdit())
        return false;
    m_view->close();
    return true;
}

void frmhlav::showTools(const std::vector<Tool>& tools)
{
    m_offered.insert(tools.begin(), tools.end());
}

void frmhlav::hideTools(const std::vector<Tool>& tools)
{
    for (const Tool tool : tools)
        m_offered.erase(tool);
}

void frmhlav::setTooltips(const std::map<Tool, QString>& tooltips)
{
    for (const auto& [tool, text] : tooltips)
        m_tooltips[tool] = text;
}

void frmhlav::offerTransfer(const Transfer& transfer, bool ArchivData)
{
    // exportPackage(), loadPackage() and transferRoad() use this pointer without a test, so a
    // register has to call offerTransfer() before any of them can run.
    m_transferRoad = std::make_shared<TransferRoad>(oApp, transfer, ArchivData);
    showTools({Tool::export_, Tool::import});
}

void frmhlav::exportPackage()
{
    m_transferRoad->save(selection());
}

void frmhlav::importPackage()
{
    requireEditRight();
    if (!loadPackage())
        return;
    // Reached only when a package was taken; a declined load leaves marks and position alone.
    m_marked.clear();
    reload();
    navigate(&Browser::first);
}

bool frmhlav::loadPackage()
{
    return m_transferRoad->load();
}

void frmhlav::oblacek()
{
    editNote(oApp, header, nPravo() >= level::edit);
}

QString frmhlav::tooltip(const ToolInfo& info) const
{
    const auto own = m_tooltips.find(info.tool);
    return own == m_tooltips.end() ? kolt::tooltip(info, noun) : own->second;
}

bool frmhlav::allows(Tool tool) const
{
    const bool mayChange = nPravo() >= level::edit;
    // Null on a page without rows, which rules out the row tools there.
    const Rows* rows = m_view->rowsOfPage();
    switch (tool) {
    case Tool::pridejh:
    case Tool::import:
        return !m_editing && mayChange;
    case Tool::copydok:
    case Tool::zmena:
    case Tool::vymazh:
        return !m_editing && mayChange && hasRecord();
    case Tool::uloz:
    case Tool::vratit:
        return m_editing;
    case Tool::prvniv:
    case Tool::minulav:
    case Tool::dalsiv:
    case Tool::posledniv:
        return rows && !rows->isEmpty();
    // Allowed outside an edit as well, because pridejv() begins one itself.
    case Tool::pridejv:
    case Tool::textrow:
        return rows && mayChange && hasRecord();
    case Tool::vymazv:
        return rows && mayChange && !rows->isEmpty();
    case Tool::filtr:
        return !m_editing;
    case Tool::fkonec:
        return true;
    case Tool::suma:
    case Tool::grafy:
    case Tool::tisk:
    case Tool::tiskr:
    case Tool::exdat:
    case Tool::export_:
        // Asks for the register's own area, since a picker may have been opened by the right of
        // `pickerArea` alone. Such a user can choose a record but not total, print or export the
        // list.
        return !m_editing && company.oUPrava.Muzu_tam(cPristup);
    default:
        return !m_editing && hasRecord();
    }
}

void frmhlav::runTool(Tool tool)
{
    if (!offers(tool) || !allows(tool))
        return;
    // A step meant to overshoot: from row 3 it asks for row 1000003, and the first and last row
    // tools rely on shownFrom() to turn that into a row of the list.
    constexpr int allTheWay = 1'000'000;
    const auto step = [this](int count) { navigate([count](Browser& browser) { browser.step(count); }); };
    const std::map<Tool, std::function<void()>> actions = {
        {Tool::prvnih, [&] { navigate(&Browser::first); }},
        {Tool::minulah, [&] { step(-1); }},
        {Tool::dalsih, [&] { step(1); }},
        {Tool::poslednih, [&] { navigate(&Browser::last); }},
        {Tool::pridejh, [&] { pridejh(); }},
        {Tool::copydok, [&] { zkopiruj(); }},
        {Tool::zmena, [&] { zmena(); }},
        {Tool::uloz, [&] { uloz(); }},
        {Tool::vratit, [&] { vratit(); }},
        {Tool::vymazh, [&] { vymazh(); }},
        {Tool::prvniv, [&] { moveInRows(-allTheWay); }},
        {Tool::minulav, [&] { moveInRows(-1); }},
        {Tool::dalsiv, [&] { moveInRows(1); }},
        {Tool::posledniv, [&] { moveInRows(allTheWay); }},
        {Tool::pridejv, [&] { pridejv(*m_view->rowsOfPage()); }},
        {Tool::textrow, [&] { textrow(); }},
        {Tool::vymazv, [&] { vymazv(*m_view->rowsOfPage()); }},
        {Tool::filtr, [&] { select(); }},
        {Tool::hledej, [&] { search(); }},
        {Tool::suma, [&] { suma(); }},
        {Tool::grafy, [&] { grafy(); }},
        {Tool::tisk, [&] { tisk(); }},
        {Tool::tiskr, [&] { tiskr(); }},
        {Tool::exdat, [&] { exdat(); }},
        {Tool::export_, [&] { exportPackage(); }},
        {Tool::import, [&] { importPackage(); }},
        {Tool::mmedia, [&] { editAttachments(oApp, header, nPravo() >= level::edit); }},
        {Tool::oblacek, [&] { oblacek(); }},
        {Tool::recinfo, [&] { showRecordInfo(oApp, header); }},
        {Tool::fkonec, [&] { fkonec(); }},
    };
    // at() throws for a tool without an entry, so a tool that is newly offered needs its action in
    // this map.
    actions.at(tool)();
    // The action may have changed the attachments or the note, so the icon is looked up afresh
    // when next asked for.
    m_icons.erase(header.id());
}

void frmhlav::moveInRows(int step)
{
    Rows& rows = *m_view->rowsOfPage();
    // A negative result means there is no row to go to, and the current one stays.
    if (const int row = rows.shownFrom(rows.currentIndex() + step, step); row >= 0)
        rows.moveTo(row);
}

void frmhlav::select()
{
    if (!editSelection(oApp, header.table(), m_selection))
        return;
    // Marks made under the previous selection would otherwise go on limiting what selection()
    // returns.
    m_marked.clear();
    refilter();
}

void frmhlav::search()
{
    const auto wanted = askSearch(oApp, header.table(), m_search);
    if (!wanted)
        return;
    const Query matching = listQuery().where(*wanted);
    // The search goes on from the current record and wraps round: with matches in the 2nd and 5th
    // place and the user on the 5th, nothing follows and the 2nd is found. The message appears
    // only when the list has no match at all.
    const Records next = db.pageAfter(matching, header, 1);
    const auto found = next.empty() ? db.first(matching) : next.front();
    if (found)
        navigate([&](Browser& browser) { browser.goTo(found->id()); });
    else
        oMsg.Info("Hledaný text nebyl nalezen.", "Hledání");
}

} // namespace kolt
