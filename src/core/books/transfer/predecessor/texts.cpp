#include "books/transfer/predecessor/texts.h"

#include "company/company.h"
#include "schema/references.h"
#include "store/database.h"

namespace kolt::predecessor {

namespace {

/// Where a kind of document keeps its texts in the predecessor, and under which code the program prints them.
struct TextsOf {
    const char* code;
    /// "FakZah" names the lines FakZah1, FakZah2 ... of the first set and FakZah1_2 ... of the second.
    const char* lines;
    int lineCount;
    Origin origin;
    /// Five sets; a reminder has one.
    int sets;
};

// Advance invoices print what invoices do, and foreign ones what the second configuration's first record says.
const TextsOf textsOf[] = {
    {"FAKZAH", "FakZah", 3, Origin::Config, 5}, {"FAKSPO", "FakSpo", 5, Origin::Config, 5},
    {"ZALZAH", "FakZah", 3, Origin::Config, 5}, {"ZALSPO", "FakSpo", 5, Origin::Config, 5},
    {"ZAHZAH", "FakZah", 3, Origin::Second, 5}, {"ZAHSPO", "FakSpo", 5, Origin::Second, 5},
    {"ZZAZAH", "FakZah", 3, Origin::Second, 5}, {"ZZASPO", "FakSpo", 5, Origin::Second, 5},
    {"UPOZAH", "UpoZah", 3, Origin::Config, 1}, {"UPOSPO", "UpoSpo", 5, Origin::Config, 1},
};

QString lineField(const TextsOf& texts, int set, int line)
{
    return QString("%1%2%3").arg(texts.lines).arg(line).arg(set == 1 ? QString() : QString("_%1").arg(set));
}

QString textOfSet(const SourceRecord& record, const TextsOf& texts, int set)
{
    QStringList lines;
    for (int line = 1; line <= texts.lineCount; ++line)
        lines << record.text(lineField(texts, set, line));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join('\n');
}

/// What of the set's lines cannot be read, each as the closing list tells it.
QStringList unreadableLines(const SourceRecord& record, const TextsOf& texts, int set)
{
    QStringList told;
    for (int line = 1; line <= texts.lineCount; ++line)
        if (const auto fault = unreadable(record, lineField(texts, set, line)))
            told << leftOutValue(record, *fault, "Text dokladů si ponechává své dosavadní znění.");
    return told;
}

} // namespace

QStringList writeDocumentTexts(const Importer& importer, const MappingSource& source, Database& db)
{
    QStringList leftOut;
    // The first release kept no texts of documents.
    if (importer.version < 904)
        return leftOut;
    for (const TextsOf& texts : textsOf) {
        const SourceRecord* record = texts.origin == Origin::Second ? source.second : &source.config;
        if (!record)
            continue;
        for (int set = 1; set <= texts.sets; ++set) {
            // A set with a line that cannot be read keeps the company's text whole; two kinds that print one set tell
            // it once.
            if (const QStringList told = unreadableLines(*record, texts, set); !told.isEmpty()) {
                for (const QString& line : told)
                    if (!leftOut.contains(line))
                        leftOut << line;
                continue;
            }
            db.remove(Query(Cistexty::table()).where(Cistexty::kod == QString(texts.code) && Cistexty::typ == set));
            db.insert(Record(Cistexty::table())
                          .set(Cistexty::kod, QString(texts.code))
                          .set(Cistexty::typ, set)
                          .set(Cistexty::text, textOfSet(*record, texts, set)));
        }
    }
    return leftOut;
}

HandedOn mapConfiguration(const Importer& importer, const MappingSource& source, Company& company)
{
    const QStringList texts = writeDocumentTexts(importer, source, company.db);
    HandedOn handedOn = mapSettings(importer, source, company.oFConfig);
    handedOn.leftOut = texts + handedOn.leftOut;
    return handedOn;
}

} // namespace kolt::predecessor
