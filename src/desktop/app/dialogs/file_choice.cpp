#include "app/dialogs/file_choice.h"

#include "app/app_editor.h"

#include <QFileDialog>

namespace kolt {

namespace {

std::optional<Value> unlessCancelled(const QString& path)
{
    return path.isEmpty() ? std::nullopt : std::optional<Value>(path);
}

} // namespace

QString chooseFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& start)
{
    return QFileDialog::getOpenFileName(oApp.dialogParent(), title, start, kinds);
}

QStringList chooseFiles(Aplikace& oApp, const QString& title, const QString& kinds, const QString& start)
{
    return QFileDialog::getOpenFileNames(oApp.dialogParent(), title, start, kinds);
}

QString chooseNewFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& suggestion)
{
    return QFileDialog::getSaveFileName(oApp.dialogParent(), title, suggestion, kinds);
}

QString chooseFolder(Aplikace& oApp, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(oApp.dialogParent(), title, start);
}

Field fileField(Field field, const QString& kinds)
{
    return field.lines(1).pickValue("Výběr souboru", [kinds](Editor& editor, const Value& path) {
        return unlessCancelled(chooseFile(appOf(editor), "Výběr souboru", kinds, path.text()));
    });
}

Field folderField(Field field)
{
    return field.lines(1).pickValue("Výběr složky", [](Editor& editor, const Value& path) {
        return unlessCancelled(chooseFolder(appOf(editor), "Výběr složky", path.text()));
    });
}

} // namespace kolt
