/*
 * Opens the system's file and folder dialogs at a sensible place and offers them as pickers for
 * fields. Each chooser passes its start path through placed(), which puts a relative path into
 * usualFolder(). Cancelling gives an empty path or list, and the field helpers turn an empty path
 * into no value.
 */
#include "app/dialogs/file_choice.h"

#include "app/aplikace.h"
#include "app/app_editor.h"
#include "company/keys/outputs.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace kolt {

namespace {

std::optional<Value> unlessCancelled(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional<Value>(path);
}

/// Else the dialog opens wherever the program happened to be started.
QString placed(const Aplikace& oApp, const QString& path)
{
    // With the usual folder "/home/u/Documents", "faktura.pdf" becomes
    // "/home/u/Documents/faktura.pdf"; an absolute path stays as it is.
    return QFileInfo(path).isAbsolute() ? path : usualFolder(oApp).filePath(path);
}

} // namespace

QDir usualFolder(const Aplikace& oApp)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The configured output folder comes before the user's documents. One that is not set or no
    // longer exists is passed over, and the home folder remains as the last resort.
    for (const QString& folder : {oApp.installation.oAConfig[cSlozkaVystupu], documents})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::home();
}

QString chooseFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& start)
{
    return QFileDialog::getOpenFileName(oApp.dialogParent(), title, placed(oApp, start), kinds);
}

QStringList chooseFiles(Aplikace& oApp, const QString& title, const QString& kinds, const QString& start)
{
    return QFileDialog::getOpenFileNames(oApp.dialogParent(), title, placed(oApp, start), kinds);
}

QString chooseNewFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& suggestion)
{
    return QFileDialog::getSaveFileName(oApp.dialogParent(), title, placed(oApp, suggestion), kinds);
}

QString chooseFolder(Aplikace& oApp, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(oApp.dialogParent(), title, placed(oApp, start));
}

Field fileField(Field field, const QString& kinds)
{
    // The filter is captured by value, because the picker runs long after this function has
    // returned.
    return field.lines(1).pickValue("Výběr souboru", [kinds](Editor& editor, const Value& path) {
        return unlessCancelled(chooseFile(appOf(editor), "Výběr souboru", kinds, path.text()));
    });
}

Field folderField(Field field)
{
    // appOf() casts the editor to an AppEditor and throws std::bad_cast for another kind, so these
    // fields belong in the program's own windows and dialogs.
    return field.lines(1).pickValue("Výběr složky", [](Editor& editor, const Value& path) {
        return unlessCancelled(chooseFolder(appOf(editor), "Výběr složky", path.text()));
    });
}

} // namespace kolt
