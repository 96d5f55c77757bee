// The editing half of frmhlav: from adding a record to saving or deleting it.

#include "app/register/frmhlav.h"

#include "app/register/attachments.h"
#include "books/fields.h"
#include "books/roads.h"

#include <QScopeGuard>

namespace kolt {

Rows& frmhlav::ownRows(const Table& table)
{
    KOLT_ASSERT(table.parentLink());
    return shownRows(table, {});
}

Rows& frmhlav::shownRows(const Table& table, std::function<Records()> read)
{
    return m_children.emplace_back(Rows(table), std::move(read)).rows;
}

RecordSource& frmhlav::sourceOf(const AnyColumn& column)
{
    for (Child& child : m_children)
        if (column.table() == &child.rows.table() && column.table() != &header.table())
            return child.rows;
    return *this;
}

void frmhlav::load(const Record& record)
{
    m_stored = header = record;
    for (auto& [rows, read] : m_children) {
        // The rows shown before are let go first, so that a document of many rows is not held twice while the next
        // is read.
        rows.load({});
        if (hasRecord())
            rows.load(read ? read() : db.rowsOf(rows.table(), header.id()));
    }
}

bool frmhlav::hasUnsavedChanges() const
{
    if (!m_editing || header != m_began || m_beganRows.size() != m_children.size())
        return m_editing;
    for (size_t child = 0; child < m_children.size(); ++child)
        if (m_children[child].rows.records != m_beganRows[child])
            return true;
    return false;
}

void frmhlav::requireEditRight() const
{
    if (nPravo() < level::edit)
        throw Refusal(noRightToCreate, rightsTitle);
}

void frmhlav::requireRightByAge(EditRight right, Date dated) const
{
    requireRightToEdit(right, dated, nPravo(), workingDate());
}

bool frmhlav::pridejh()
{
    KOLT_ASSERT(!m_editing);
    requireEditRight();
    const Id id = company.oUniq.Nove_ID(header.table());
    auto abandon = qScopeGuard([this] { guarded([this] { vratit(); }); });
    load(Record(header.table()));
    header.set(idColumn, id);
    m_editing = true;
    pridef();
    beginEdit();
    abandon.dismiss();
    return true;
}

bool frmhlav::zkopiruj()
{
    KOLT_ASSERT(!m_editing && hasRecord());
    requireEditRight();
    auto abandon = qScopeGuard([this] { guarded([this] { vratit(); }); });
    load(db.get(header.table(), header.id()));
    header.set(idColumn, company.oUniq.Nove_ID(header.table()));
    header.clearKept({field::zesouboru}); // a copy is typed, not read from a file
    m_stored = Record(header.table());
    for (auto& [rows, read] : m_children) {
        if (read || rows.isEmpty()) {
            rows.load({});
            continue;
        }
        Id id = db.reserveIds(rows.table(), rows.size());
        for (Record& row : rows.records)
            row.set(idColumn, id++).setValue(rows.table().parentLink()->column, header.id());
    }
    m_editing = true;
    defcopyrec(); // the rows' `stored` still lists the originals, in the same order
    for (Child& child : m_children)
        child.rows.stored.clear();
    beginEdit();
    abandon.dismiss();
    return true;
}

bool frmhlav::zmena()
{
    if (m_editing || !hasRecord())
        return m_editing;
    if (nPravo() < level::edit)
        throw Refusal(noRightToEdit, rightsTitle);
    auto abandon = qScopeGuard([this] {
        m_editing = false;
        m_editLock.release();
    });
    lockAndReload(m_editLock);
    if (!mayEdit())
        return false;
    m_editing = true;
    beginEdit();
    abandon.dismiss();
    return true;
}

void frmhlav::lockAndReload(Locks& locks)
{
    if (!locks.tryRecord(header.table(), header.id()))
        throw Refusal("Tento záznam právě někdo mění.\nZkuste to znovu za chvíli.");
    const auto fresh = db.find(header.table(), header.id());
    if (!fresh) {
        reload();
        throw Refusal("Záznam mezitím někdo vymazal.");
    }
    load(*fresh);
    pohyb();
}

/// The edit, or the deletion, began from the record as it was read under its lock. Where that lock lapsed meanwhile, as
/// when the server restarted or ended the session, another workstation may have saved the record before it was taken
/// again, and what was typed over the older state, or a deletion asked of it, must not overwrite that.
void frmhlav::requireStoredAsRead(Locks& locks, bool deleting)
{
    // Asking takes the locks again where they lapsed, so that what the save relies on is read again under them.
    if (locks.heldThroughout() || !hasRecord() || m_stored.id() == 0)
        return;
    const auto fresh = db.find(header.table(), header.id());
    if (!fresh)
        throw Refusal("Záznam mezitím někdo vymazal.");
    bool same = *fresh == m_stored;
    for (const auto& [rows, read] : m_children)
        same = same && (read || db.rowsOf(rows.table(), header.id()) == rows.stored);
    if (same)
        return;
    if (deleting) {
        guarded([this] { reload(); });
        throw Refusal("Záznam mezitím změnila jiná pracovní stanice, zatímco bylo přerušeno spojení se serverem, a "
                      "proto nebyl vymazán. Na obrazovce je nyní v podobě, v jaké jej uložila; zkontrolujte jej a "
                      "chcete-li, vymažte jej znovu.");
    }
    throw Refusal("Záznam mezitím uložila jiná pracovní stanice, zatímco bylo přerušeno spojení se serverem. "
                  "Vaše změny nebyly uloženy, aby nepřepsaly její, a zůstávají na obrazovce. Opravu zrušte a "
                  "proveďte ji znovu.");
}

void frmhlav::beginEdit()
{
    m_relied.clear();
    editBegan();
    if (m_view)
        m_view->showDetail();
    m_began = header;
    m_beganRows.clear();
    for (const Child& child : m_children)
        m_beganRows.push_back(child.rows.records);
}

Record& frmhlav::appendRow(Rows& rows)
{
    Record row(rows.table());
    row.set(idColumn, company.oUniq.Nove_ID(rows.table()));
    const ColumnInfo* link = rows.table().parentLink();
    if (link && link->shape.parent() == header.table())
        row.setValue(link->column, header.id());
    pridefRow(rows, row);
    return rows.append(std::move(row));
}

bool frmhlav::pridejv(Rows& rows)
{
    if (!m_editing && !zmena())
        return false;
    appendRow(rows);
    if (m_view)
        m_view->showRows(rows);
    return true;
}

bool frmhlav::vymazv(Rows& rows)
{
    if (!m_editing && !zmena())
        return false;
    rows.removeCurrent();
    return true;
}

bool frmhlav::uloz()
{
    KOLT_ASSERT(m_editing);
    auto restoreEntries = qScopeGuard([this, entered = header, children = m_children] {
        header = entered;
        for (std::size_t i = 0; i < children.size(); ++i) {
            m_children[i].rows.records = children[i].rows.records;
            m_children[i].rows.stored = children[i].rows.stored;
        }
    });
    if (!validace())
        return false;
    checkFields();
    requireStoredAsRead(m_editLock);
    Locks locks(&m_editLock);
    if (!lockAndWrite(locks))
        return false;
    restoreEntries.dismiss();
    locks.release();

    // The record is saved. Whatever fails from here on must not look like a failed save, or be retried as one.
    const Record before = m_stored;
    m_browser.select(header.id());
    endEdit();
    guarded([this] {
        if (!goTo(idColumn == header.id()))
            reload();
    });
    guarded([&] { faze6_inet(before); });
    return true;
}

bool frmhlav::lockAndWrite(Locks& locks)
{
    faze0_zamkni(locks);
    if (!faze1_test())
        return false;
    writeAll();
    return true;
}

void frmhlav::writeAll()
{
    std::vector<GenericRows> rows;
    for (Child& child : m_children)
        if (!child.read)
            rows.push_back({child.rows.table(), child.rows.stored, child.rows.records});
    writeGenericRecord(db, m_stored, header, rows,
                       {.numbering = [this] { faze2_cisl(); },
                        .following =
                            [this] {
                                faze3_save();
                                zauctuj();
                                faze4_fin();
                            }});
}

void frmhlav::vratit()
{
    endEdit();
    reload();
}

void frmhlav::endEdit()
{
    m_editing = false;
    m_editLock.release();
    m_relied.clear();
}

bool frmhlav::finishEdit()
{
    const Answer answer = hasUnsavedChanges() ? oMsg.AnoNeCanc("Uložit provedené změny?", caption) : Answer::No;
    if (answer == Answer::Yes)
        return uloz();
    if (answer == Answer::No && m_editing)
        vratit();
    return answer == Answer::No;
}

void frmhlav::deleteRecord()
{
    deleteGenericRecord(db, header.table(), header.id(), [this] { deleteDependents(); });
}

bool frmhlav::vymazh()
{
    KOLT_ASSERT(!m_editing && hasRecord());
    requireDeleteRight();
    Locks locks(db);
    lockAndReload(locks);
    if (!mayDelete(locks) || !oMsg.lAnoNe(deleteQuestion, false, deleteTitle.isEmpty() ? caption : deleteTitle))
        return false;
    requireStoredAsRead(locks, true); // the question waited for the user
    deleteLocked();
    guarded([this] { reload(); });
    return true;
}

void frmhlav::requireDeleteRight() const
{
    if (nPravo() < level::edit)
        throw Refusal(noRightToDelete, rightsTitle);
}

void frmhlav::deleteLocked()
{
    Transaction transaction(db);
    forgetAttachmentsAndNote(db, header);
    deleteRecord();
    followDeletion();
    transaction.commit();
    m_marked.erase(header.id());
}

MarkedDeletion frmhlav::deleteMarked(const std::function<QString(const Record&)>& name)
{
    KOLT_ASSERT(!m_editing);
    requireDeleteRight();
    MarkedDeletion outcome;
    // However the run ends, the list shows what is left.
    const auto showLeft = qScopeGuard([this] { guarded([this] { reload(); }); });
    const std::set<Id> marked = m_marked;
    for (const Id id : marked) {
        const auto record = db.find(header.table(), id);
        if (!record) {
            m_marked.erase(id); // gone before its turn
            continue;
        }
        load(*record);
        try {
            Locks locks(db);
            lockAndReload(locks);
            if (!mayDelete(locks)) {
                outcome.kept << name(*record);
                continue;
            }
            deleteLocked();
            ++outcome.deleted;
        } catch (const Refusal& refusal) {
            if (db.find(header.table(), id))
                outcome.kept << name(*record) + ": " + refusal.text().replace('\n', ' ');
            else
                m_marked.erase(id); // another workstation deleted it meanwhile
        }
    }
    return outcome;
}

} // namespace kolt
