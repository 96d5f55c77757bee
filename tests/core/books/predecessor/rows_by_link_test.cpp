#include "books/transfer/predecessor/loader.h"
#include "books/transfer/predecessor/source.h"
#include "support/predecessor_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace kolt::predecessor {
namespace {

// The take-over finds the rows of each header by a hash of their link, kept sorted beside their record numbers. Over
// drawn tables of rows, with the rows of a header apart and interleaved, deleted records, empty links and links that
// differ only in case or by a character, each header finds the rows, and in the order, that a plain map of the links'
// texts gives it; a header of no rows finds none.
TEST(RowsByLink, FindsTheRowsThatAPlainMapOfTheLinksFinds)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const QStringList headers{"25000001", "25000002", "2500000a", "2500000A", "25000003x", "", "Č-1", "25000004"};
        std::vector<QStringList> lines;
        for (int row = 0; row < 400; ++row) {
            const QString header = row % 50 < 10 ? headers[row % 50 % 2] : headers[random() % headers.size()];
            QStringList line{header, QString("Položka %1").arg(row)};
            if (random() % 10 == 0)
                line.prepend("*");
            lines.push_back(line);
        }
        const QTemporaryDir folder;
        const QString path = folder.filePath("FAKTUR.DBF");
        writePredecessorTable(path, "Faktur", {{"Doklad", "Nazev"}, lines});
        const SourceTable table("Faktur", path);

        std::map<QString, std::vector<int>> plain;
        table.forEach([&](const SourceRecord& row) { plain[row.text("Doklad")].push_back(row.number()); });
        std::vector<UnlinkedRow> unlinked;
        const RowsByLink rows(table, "Doklad", unlinked);
        EXPECT_TRUE(unlinked.empty());
        for (const QString& header : headers + QStringList{"25000005", "2500000", " 25000001"}) {
            SCOPED_TRACE(header.toStdString());
            const auto found = plain.find(header);
            EXPECT_EQ(rows.of(header), found == plain.end() ? std::vector<int>() : found->second);
            EXPECT_EQ(rows.contains(header), found != plain.end());
        }
    }
}

} // namespace
} // namespace kolt::predecessor
