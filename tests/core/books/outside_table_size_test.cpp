#include "books/exchange/outside_tables.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "support/limits.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

// What the other system's table costs to read: memory that does not grow with the file, and a file too large refused
// before it is read.

namespace kolt {
namespace {

class OutsideTableSize : public testing::Test, public TestCompany {
protected:
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

DbfField text(const QString& name, int width)
{
    return {.name = name, .type = Type::Text, .width = width};
}

DbfField number(const QString& name)
{
    return {.name = name, .type = Type::Number, .width = 12, .scale = 2};
}

TEST_F(OutsideTableSize, ATableOfSomeGigabytesIsRefusedBeforeItIsRead)
{
    // Nearly all of it a hole in the file, as a damaged or hostile one is.
    const QString file = path("VELKA.DBF");
    QFile sparse(file);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(2048 * megabyte));
    sparse.close();
    EXPECT_BOUNDED(32 * megabyte, 10, [&] {
        return errorOf([&] { importUlbraTable(company, file, "FV", false); }).contains("je příliš velký");
    });
}

// A table of 100 000 rows, 35 MB, of documents that are none of the system's issued invoices: each is left out, and
// reading them holds far less than the file.
TEST_F(OutsideTableSize, ATableOfManyRowsIsReadInMemoryThatDoesNotGrowWithIt)
{
    const QString file = path("ULBRA.DBF");
    {
        DbfWriter table({text("zak_druh", 1), text("zak_cis", 10), text("dokl_druh", 2), text("dokl_pfx", 6),
                         text("dokl_cis", 12), text("dokl_dat", 20), text("duzp_dat", 20), text("splat_dat", 20),
                         text("zakzn_jmen", 60), text("zakzn_ico", 10), text("zakzn_ulic", 40), text("zakzn_psc", 6),
                         text("zakzn_obec", 40), text("rozliseni", 40), number("poc_sklad"), number("dph_szb"),
                         number("zaklad_1"), number("zaklad_2"), number("zaklad_0")},
                        file, CodePage::Dos852);
        for (int row = 0; row < 100'000; ++row)
            table.append({Value(QString("Z")), Value(QString("A")), Value(QString("F")), Value(QString("202101")),
                          Value(QString::number(row % 1000)), Value(QString("02.03.2026 10:15")),
                          Value(QString("02.03.2026")), Value(QString("16.03.2026")), Value(QString("Alfa s.r.o.")),
                          Value(QString("25063677")), Value(QString("Dlouhá 5")), Value(QString("61200")),
                          Value(QString("Brno")), Value(QString("KOD1")), Value(Decimal(1)), Value(Decimal(21)),
                          Value(Decimal(100)), Value(Decimal()), Value(Decimal())});
        table.finish(Date(2026, 3, 10));
    }
    ASSERT_GT(QFileInfo(file).size(), 33 * megabyte);
    EXPECT_BOUNDED(24 * megabyte, 60, [&] {
        const OutsideImport imported = importUlbraTable(company, file, "FV", false);
        return imported.accepted == 0 && imported.total == 1000 && imported.added.empty();
    });
}

} // namespace
} // namespace kolt
