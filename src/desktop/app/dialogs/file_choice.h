#pragma once

#include "ui/field.h"

namespace kolt {

class Aplikace;

// Each gives an empty text when the user cancels. `kinds` reads "Výpisy (*.gpc);;Všechny soubory (*)".

QString chooseFile(Aplikace& oApp, const QString& title, const QString& kinds = {}, const QString& start = {});
QStringList chooseFiles(Aplikace& oApp, const QString& title, const QString& kinds = {}, const QString& start = {});
QString chooseNewFile(Aplikace& oApp, const QString& title, const QString& kinds, const QString& suggestion);
QString chooseFolder(Aplikace& oApp, const QString& title, const QString& start = {});

/// A field for a path, with the button that browses for it.
Field fileField(Field field, const QString& kinds = {});
Field folderField(Field field);

} // namespace kolt
