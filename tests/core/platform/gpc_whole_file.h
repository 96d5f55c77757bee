#pragma once

// The statement reader as it was before it read a line at a time: the whole file decoded, then split into lines. The
// reader that replaced it is compared with it over drawn files, and must read each as it did.

#include "base/error.h"
#include "platform/code_pages.h"
#include "platform/gpc.h"
namespace kolt::whole_file {

/// The whole file decoded first, then split into lines, each taken as the reader takes it.
inline std::vector<GpcStatement> readGpcWhole(QByteArrayView file)
{
    std::vector<GpcStatement> statements;
    const QStringList lines = fromCodePageOrUtf8(file, CodePage::Windows1250).split('\n');
    for (int index = 0; index < lines.size(); ++index)
        readGpcLine(statements, lines[index], index + 1);
    if (statements.empty())
        throw Error("Soubor neobsahuje žádný výpis ve formátu ABO (GPC).");
    return statements;
}

} // namespace kolt::whole_file
