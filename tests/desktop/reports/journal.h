/*
 * Gives the report tests a small company with known journal documents, a matcher for text and
 * helpers that write and read back files. Documents are inserted with their debit lines, and
 * byNumber lists them in a fixed order. Tests that print go through pages(), which turns a
 * printout into one text per page.
 */
#pragma once

#include "company/keys/identity.h"
#include "reports/printout.h"
#include "schema/ledger.h"
#include "support/test_company.h"
#include "support/testing.h"
#include "support/written_files.h"

#include <gmock/gmock.h>

namespace kolt {

MATCHER_P(Says, text, std::string("says ") + QString(text).toStdString())
{
    // Runs of white space become one blank and the ends are trimmed, in the examined text alone;
    // an expected text with two blanks in a row never matches.
    return QString(arg).simplified().contains(text);
}

/// A company with three journal documents, the last without lines.
class Journal : public testing::Test, protected TestCompany {
protected:
    Journal()
    {
        company.oFConfig.set(cVrkFirma, "Žluťoučký kůň s.r.o.").set(cVrkIco, "25063677");
        // D2 goes in before D1, so the order by number differs from the order of insertion.
        addDocument("D2", {2026, 2, 1}, "Nájem \"únor\", sklad", {{"518000", 1000}, {"343021", 210}});
        addDocument("D1", {2026, 1, 15}, "Poštovné", {{"518000", 34.5_d}});
        addDocument("D3", {}, "Prázdný", {});
    }

    void addDocument(const QString& number, Date date, const QString& text,
                     const std::vector<std::pair<QString, Decimal>>& debits)
    {
        // The document's amount is the sum of its debits, 1000 + 210 = 1210 for D2. It is inserted
        // first because the lines need its id.
        Record document(Uct2::table());
        document.set(Uct2::doklad, number).set(Uct2::datum, date).set(Uct2::obsah, text);
        for (const auto& [account, amount] : debits)
            document.add(Uct2::kcs, amount);
        const Id id = db.insert(document);
        for (const auto& [account, amount] : debits)
            db.insert(Record(Uct2r::table()).set(Uct2r::id_hlava, id).set(Uct2r::md, account).set(Uct2r::kcs, amount));
    }

    /// With KOLT_KEEP_OUTPUT set to a folder, the files stay there to be looked at.
    QString file(const QString& extension) const
    {
        const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return qEnvironmentVariable("KOLT_KEEP_OUTPUT", scratch.folder()) + '/' + test + '.' + extension;
    }

    QStringList pages(const Printout& printout) const
    {
        writePdf(printout, file("pdf"));
        // A form feed ends each page, the last one too; without the cut the split would add an
        // empty page.
        return textOfFile(file("pdf")).chopped(1).split('\f');
    }

    const Query byNumber = Query(Uct2::table()).orderBy(Uct2::doklad);
};

} // namespace kolt
