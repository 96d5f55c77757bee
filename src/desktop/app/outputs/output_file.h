#pragma once

#include "ui/layout.h"

namespace kolt {

class Aplikace;

/// The file that a dialog is about to write, and whether to open it afterwards.
class OutputFile {
public:
    /// Proposes this name in the folder that was used last.
    OutputFile(Aplikace& oApp, const QString& name, const QString& extension);

    /// Its fields, for a dialog that does not outlive it.
    Item fields();
    /// Puts the extension in place of the one that the name has.
    void setExtension(const QString& extension);
    /// The full path, with the extension. No name, or a folder that does not exist, is a Refusal.
    QString path() const;
    /// False, when the user has been told, if an older file is in the way that cannot be replaced.
    bool isReplaceable() const;
    /// Remembers the folder, and opens the file if the user asked for that.
    void written() const;

private:
    Aplikace& m_app;
    QString m_typed;
    QString m_extension;
    bool m_opens = false;
};

} // namespace kolt
