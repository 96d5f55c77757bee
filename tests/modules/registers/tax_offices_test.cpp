/*
 * Builds a small reference table as a DBF file, stores two offices in the books, one without a
 * street, and checks that fillEmptyAddresses completes that one and leaves the other as typed.
 */
#include "registers/lists/tax_offices.h"

#include "platform/dbf/writer.h"
#include "schema/code_lists.h"
#include "support/test_company.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kolt {

TEST(TaxOffices, OnlyAnEmptyAddressIsTakenFromTheReferenceTable)
{
    const QTemporaryDir folder;
    DbfWriter reference({{"finurad", Type::Text, 30}, {"nazev", Type::Text, 30}, {"ulice", Type::Text, 30}});
    reference.append({"Jihočeský kraj", "Pracoviště Tábor", "Budějovická 1"});
    reference.append({"Jihočeský kraj", "Pracoviště Písek", "Nádražní 2"});
    reference.save(folder.filePath("_cisfu.dbf"), {2026, 3, 10});

    TestCompany books;
    const auto addOffice = [&](const QString& name, const QString& street) {
        return books.db.insert(
            Record(Cisfu::table()).set(Cisfu::finurad, "Jihočeský").set(Cisfu::nazev, name).set(Cisfu::ulice, street));
    };
    // The offices are added in the opposite order to the reference table, so pairing by position
    // would give Písek the street of Tábor. Their finurad is also shorter than the table's, so the
    // match cannot require the two to be equal.
    const Id empty = addOffice("Pracoviště Písek", "");
    const Id filled = addOffice("Pracoviště Tábor", "Vlastní 3");
    fillEmptyAddresses(books.db, folder.filePath("_cisfu.dbf"));

    EXPECT_EQ(books.db.get(Cisfu::table(), empty)[Cisfu::ulice], "Nádražní 2");
    EXPECT_EQ(books.db.get(Cisfu::table(), filled)[Cisfu::ulice], "Vlastní 3");
}

} // namespace kolt
