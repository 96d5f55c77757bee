#pragma once

#include "ui/field.h"

#include <QDir>

namespace kolt {

class Aplikace;

/// Where outputs go unless the user says otherwise: the folder of the setting, the documents, or the home folder.
QDir usualFolder(const Aplikace& oApp);

// Each gives an empty text when the user cancels, and opens a name without a folder in the usual folder. `kinds` reads
// "Výpisy (*.gpc);;Všechny soubory (*)".

QString chooseFile(Aplikace& oApp, const QString& title, const QString& kinds = {}, const QString& start = {});
QStringList chooseFiles(Aplikace& oApp, const QString& title, const QString& kinds = {}, const QString& start = {});
QString chooseNewFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& suggestion);
QString chooseFolder(Aplikace& oApp, const QString& title, const QString& start = {});

/// A field for a path, with the button that browses for it.
Field fileField(Field field, const QString& kinds = {});
Field folderField(Field field);

} // namespace kolt
