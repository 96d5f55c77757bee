#pragma once

// The statement readers that the present one replaced, each compared with it over drawn files: it must read each file
// as they did. The first held every item as it read it; the second, before that, decoded the whole file first.

#include "base/error.h"
#include "platform/code_pages.h"
#include "platform/gpc.h"

#include <QStringDecoder>

namespace kolt::earlier {

/// A statement with every item read and held.
struct HeldStatement {
    GpcStatement header;
    std::vector<GpcMovement> movements;
};

/// Takes one line into the statements read so far, holding what it gives.
inline void takeLine(std::vector<HeldStatement>& statements, const QString& text, int number)
{
    GpcLine line = readGpcLine(text, number);
    switch (line.type) {
    case GpcLine::Type::Blank:
        break;
    case GpcLine::Type::Header:
        statements.push_back({std::move(line.header), {}});
        break;
    case GpcLine::Type::Item:
        if (statements.empty())
            refuseGpcLine(number, "je položkou bez hlavičky výpisu");
        if (!line.account.isEmpty() && line.account != statements.back().header.account)
            refuseGpcLine(number, QString("je položkou účtu %1, ne účtu %2 z hlavičky výpisu")
                                      .arg(line.account, statements.back().header.account));
        statements.back().movements.push_back(std::move(line.item));
        break;
    case GpcLine::Type::Advice:
        if (statements.empty() || statements.back().movements.empty())
            refuseGpcLine(number, "doplňuje položku, která mu nepředchází");
        if (QString& advice = statements.back().movements.back().advice; !advice.isEmpty() && !line.advice.isEmpty())
            advice += ' ';
        statements.back().movements.back().advice += line.advice;
        break;
    }
}

inline std::vector<HeldStatement> noneRead(std::vector<HeldStatement> statements)
{
    if (statements.empty())
        throw Error("Soubor neobsahuje žádný výpis ve formátu ABO (GPC).");
    return statements;
}

/// Each line decoded as it comes, each item held.
inline std::vector<HeldStatement> readHeld(QByteArrayView file)
{
    if (file.startsWith("\xff\xfe") || file.startsWith("\xfe\xff"))
        throw Error("Soubor je v kódování UTF-16. Uložte jej v kódování Windows-1250 nebo UTF-8.");
    // A mark of UTF-8 before another code page is refused by the present reader before any comparison.
    if (file.startsWith("\xef\xbb\xbf"))
        file = file.sliced(3);
    QStringDecoder decoder(QStringConverter::Utf8);
    [[maybe_unused]] const QString decoded = decoder(file);
    const bool utf8 = !decoder.hasError();
    std::vector<HeldStatement> statements;
    int number = 0;
    for (qsizetype from = 0; from < file.size();) {
        const qsizetype end = file.indexOf('\n', from);
        const QByteArrayView bytes = file.sliced(from, (end < 0 ? file.size() : end) - from);
        from = end < 0 ? file.size() : end + 1;
        takeLine(statements, utf8 ? QString::fromUtf8(bytes) : fromCodePage(bytes, CodePage::Windows1250), ++number);
    }
    return noneRead(std::move(statements));
}

/// The whole file decoded first, then split into lines.
inline std::vector<HeldStatement> readWhole(QByteArrayView file)
{
    std::vector<HeldStatement> statements;
    const QStringList lines = fromCodePageOrUtf8(file, CodePage::Windows1250).split('\n');
    for (int index = 0; index < lines.size(); ++index)
        takeLine(statements, lines[index], index + 1);
    return noneRead(std::move(statements));
}

} // namespace kolt::earlier
