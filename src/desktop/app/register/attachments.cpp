/*
 * Keeps the files and the note that belong to a record of any table. Both are tied to their owner
 * by the table's name in capitals and the record's id, through one helper that finds such records
 * and another that creates them. Files are copied into a common folder, and the database holds
 * just their names, descriptions and dates. Full paths are put together on reading, so they follow
 * the folder that is configured at that moment.
 */
#include "app/register/attachments.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "company/keys/folders.h"
#include "platform/files.h"
#include "schema/system.h"
#include "ui/grid.h"

namespace kolt {

namespace {

/// The records of `media` or `oblacek` that belong to a record.
Query belongingTo(const Table& extras, const Table& table, Id id)
{
    return Query(extras).where(Media::tabulka == table.name().toUpper() && Media::id_hlava == id);
}

// Has to fill the same two columns, in the same form, as `belongingTo()` searches; otherwise the
// new record would not be found again.
Record extraFor(const Table& extras, const Record& record)
{
    return Record(extras).set(Media::tabulka, record.table().name().toUpper()).set(Media::id_hlava, record.id());
}

QDir attachmentsFolder(const Company& company)
{
    // A folder set for the company wins; without one it is MEDIA under the company's data path.
    return {company[cVrkMMdir].isEmpty() ? company.sys_datapath1 + "/MEDIA" : company[cVrkMMdir]};
}

/// Only the name counts, so that a record which came from elsewhere cannot point outside the folder.
QString pathOf(const Company& company, const Record& attachment)
{
    return attachmentsFolder(company).filePath(QFileInfo(attachment[Media::soubor]).fileName());
}

QString copyIntoFolder(const QDir& folder, const QFileInfo& source)
{
    requireRegularFile(source.filePath());
    QString name = source.fileName();
    // A name already in use gets a number in front, which leaves the extension intact: "a.pdf",
    // then "2-a.pdf", then "3-a.pdf". An existing file is therefore not chosen as the target.
    for (int number = 2; folder.exists(name); ++number)
        name = QString("%1-%2").arg(number).arg(source.fileName());
    // The folder is created on the first use. The caller stores the returned name, which may
    // differ from that of the source.
    if (!folder.mkpath(".") || !QFile::copy(source.filePath(), folder.filePath(name)))
        throw Error(QString("Soubor %1 se nepodařilo zkopírovat do složky příloh.").arg(source.filePath()));
    return name;
}

// Edits the attachments as rows in memory, which reach the database only in `ok()`. The files do
// not wait for it: adding copies a file at once, and removing a row leaves the file in the folder.
class AttachmentsDialog : public Dialog {
public:
    AttachmentsDialog(Aplikace& oApp, const Record& record, bool mayChange)
        : Dialog(oApp, "Přílohy"), m_company(oApp.company()), m_record(record), m_mayChange(mayChange)
    {
        m_files.load(m_company.db.select(belongingTo(Media::table(), record.table(), record.id())));
        const auto hasFile = [this] { return !m_files.isEmpty(); };
        size = {700, 340};
        // Opening a file stays available to a user who may not change anything. Opening and
        // removing both need a row to work on.
        moreButtons = {Button("&Přidat…", &AttachmentsDialog::add),
                       Button("O&tevřít", &AttachmentsDialog::open).enabledIf(hasFile).evenWhenReading(),
                       Button("O&debrat", [this] { m_files.removeCurrent(); }).enabledIf(hasFile)};
    }

    bool isEditing() const override { return m_mayChange; }

    Item content()
    {
        return Grid(m_files, {field(Media::soubor).readOnly(), field(Media::datum).readOnly(), field(Media::popis)})
            .onActivate(&AttachmentsDialog::open);
    }

private:
    void add()
    {
        for (const QString& path : chooseFiles(oApp, "Připojení souboru")) {
            // The copy is made before its row is appended, so a failed copy throws without leaving
            // a row for it. Files chosen earlier in the same round keep their rows.
            m_files.append(extraFor(Media::table(), m_record)
                               .set(Media::soubor, copyIntoFolder(attachmentsFolder(m_company), QFileInfo(path)))
                               .set(Media::datum, workingDate()));
        }
    }

    void open() { oApp.installation.desktop->sys_runexe(pathOf(m_company, *m_files.current())); }

    bool ok() override
    {
        Records files = m_files.records;
        // The commit is reached only when all the rows were written without an exception.
        Transaction transaction(m_company.db);
        m_company.db.writeRows(m_files.stored, files);
        transaction.commit();
        return true;
    }

    Company& m_company;
    // A reference, so the record has to outlive the dialog. `editAttachments()` ensures this by
    // running the dialog within its own call.
    const Record& m_record;
    bool m_mayChange;
    Rows m_files{Media::table()};
};

} // namespace

QStringList attachedFiles(Company& company, const Table& table, Id id)
{
    QStringList paths;
    for (const Record& attachment : company.db.select(belongingTo(Media::table(), table, id)))
        paths << pathOf(company, attachment);
    return paths;
}

void editAttachments(Aplikace& oApp, const Record& record, bool mayChange)
{
    AttachmentsDialog dialog(oApp, record, mayChange);
    dialog.run(dialog.content());
}

void editNote(Aplikace& oApp, const Record& record, bool mayChange)
{
    Database& db = oApp.company().db;
    const Query stored = belongingTo(Oblacek::table(), record.table(), record.id());
    QString note = db.value(Oblacek::poznamka, stored).text();
    Dialog dialog(oApp, "Poznámka k zápisu");
    dialog.size = {520, 280};
    dialog.onOk = [&] {
        // For a reader OK merely closes the dialog.
        if (!mayChange)
            return true;
        Transaction transaction(db);
        // The old note is removed before the new one is inserted, so a record ends up with at most
        // one, and clearing the text deletes it. The transaction joins both steps, so that a
        // failed insert does not cost the old note.
        db.remove(stored);
        if (!note.isEmpty())
            db.insert(extraFor(Oblacek::table(), record).set(Oblacek::poznamka, note));
        transaction.commit();
        return true;
    };
    dialog.run(Form{field("Poznámka", note, types::Memo).enabledIf([=] { return mayChange; })});
}

QString attachmentIcon(Database& db, const Table& table, Id id)
{
    // Attachments take precedence: a record with both shows the attachment icon.
    if (db.exists(belongingTo(Media::table(), table, id)))
        return "mail-attachment";
    return db.exists(belongingTo(Oblacek::table(), table, id)) ? "note" : "";
}

void forgetAttachmentsAndNote(Database& db, const Record& record)
{
    // Opens no transaction of its own, so a caller that needs this to stand or fall with the
    // record's deletion has to provide one.
    for (const Table* extras : {&Media::table(), &Oblacek::table()})
        db.remove(belongingTo(*extras, record.table(), record.id()));
}

} // namespace kolt
