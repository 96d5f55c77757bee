/*
 * Feeds EDI files to the reader and importer of issued invoices and issued advances and checks
 * what ends up in the database. The files come from the program's own export: a document is
 * stored, written out and deleted again, so that its number is free when the file returns. Some
 * tests then alter the bytes, to see which contradictions are merely noted and which refuse the
 * file. The last test skips the database and looks at how the reader sorts the tax bases into
 * slots.
 */
#include "books/exchange/edi.h"
#include "books/exchange/invoice_import.h"
#include "schema/advances.h"
#include "schema/currencies.h"
#include "stored_invoices.h"

namespace kolt {
namespace {

/// Imports EDI INVOIC files into the issued invoices of the company.
class EdiImport : public StoredInvoices {
protected:
    EdiImport()
    {
        // The kind of the new document comes from these options, not from the file. The advance
        // test sets its own kind before importing and then finds it in the stored record.
        options.cDruh = "FV";
        options.cSklad = "1";
    }

    /// The file of an invoice that was stored and exported, and then deleted, as another company would send it.
    QByteArray exportedAway(const Record& header, Records rows = {row()})
    {
        const Record kept = store(header, rows);
        // The document has to be read and written while its records still exist. After that the
        // rows are removed before the header, since they are found by the header's id.
        const TradeDocument document = readIssuedInvoice(company, kept).value();
        const QByteArray file = writeEdi(document, proposedEnvelope(company, document));
        db.remove(Query(Poh1r::id_hlava == kept.id()));
        db.remove(Poh1::table(), kept.id());
        return file;
    }

    ImportedDocument import(const QByteArray& content)
    {
        // The reader gets the fields of the register that the document is meant for, and its
        // result goes straight to the importer, so what either of them objects to shows up in one
        // call.
        return importIssuedInvoice(company, readEdiFile(content, issuedInvoiceFields()), options, "FA.XML");
    }

    // Call this after an import that added something: at(0) has nothing to return for a refused
    // file, which is why the tests check the refusals first.
    Record stored(const ImportedDocument& imported) { return db.find(Poh1::table(), imported.added.at(0)).value(); }

    InvoiceImportOptions options;
};

TEST_F(EdiImport, OurOwnExportComesBackWithItsSlotsRowsAndSurcharge)
{
    // The basic slot has 1000 and 210 from invoice(), and the reduced slot gets 500 and 60 here.
    // Together they make the 1770 that is expected as kcs.
    Record header = withAmounts(invoice("FV26001"), inHomeCurrency, Slot::Reduced, 500, 60);
    const QByteArray file = exportedAway(header, {row(), row(500, "12")});

    const ImportedDocument imported = import(file);
    ASSERT_EQ(imported.refused, QStringList());
    EXPECT_EQ(imported.notes, QStringList());
    const Record back = stored(imported);
    EXPECT_EQ(back[Poh1::doklad], "FV26001");
    EXPECT_EQ(back[Poh1::icoodb], "25063677");
    EXPECT_EQ(back[Poh1::zakzal22], 1000);
    EXPECT_EQ(back[Poh1::dan5], 60);
    EXPECT_EQ(back[Poh1::kcs], 1770);
    // Sorting by pc makes rows[1] the second row of the file, the one at 12 %.
    const Records rows = db.select(Query(Poh1r::id_hlava == back.id()).orderBy(Poh1r::pc));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][Poh1r::dan], "12");
    EXPECT_EQ(rows[1][Poh1r::cenapjs], 500);
}

TEST_F(EdiImport, AFileSaysAgainstItselfWithoutBeingKeptOut)
{
    QByteArray file = exportedAway(invoice("FV26002"));
    // replace does nothing when the text is not found, so a change in how the export writes these
    // elements would show up as missing notes below.
    file.replace("<number_of_items>1</number_of_items>", "<number_of_items>3</number_of_items>");
    file.replace("<document_type>380</document_type>", "<document_type>381</document_type>");

    const ImportedDocument imported = import(file);
    EXPECT_EQ(imported.notes,
              (QStringList{"Typ dokumentu neodpovídá stanovenému formátu.", "Počet řádků neodpovídá sumáři."}));
    // Each is told as a message of its own: the type as an information, the count as a warning.
    ASSERT_EQ(imported.messages.size(), 2u);
    EXPECT_EQ(imported.messages[0].kind, Message::Kind::Information);
    EXPECT_EQ(imported.messages[1].kind, Message::Kind::Warning);
    EXPECT_EQ(imported.messages[1].title, "Převod XML do tvaru faktury");
    EXPECT_EQ(imported.added.size(), 1u);

    // A file that names no type of its document has none that could be wrong.
    file.replace("<document_type>381</document_type>", "");
    // FV26002 has been stored by the first import, so the file needs another number to count as a
    // new invoice.
    file.replace("FV26002", "FV26012");
    EXPECT_EQ(import(file).notes, QStringList{"Počet řádků neodpovídá sumáři."});
}

TEST_F(EdiImport, AForeignInvoiceTakesTheRateOfItsDayAndIsNeverStoredAtNought)
{
    // The exporter's rate is 25, and the amounts are kept in both currencies: 1 210 euros and 30
    // 250 crowns. The file does not tell the rate, so the importer has to find one in its own
    // list.
    Record header = invoice("FV26003").set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    header = withAmounts(withAmounts(header, inDocumentCurrency, Slot::Basic, 1000, 210), inHomeCurrency, Slot::Basic,
                         25000, 5250);
    const QByteArray file = exportedAway(header);

    const ImportedDocument refused = import(file);
    ASSERT_EQ(refused.refused.size(), 1u);
    EXPECT_TRUE(refused.refused.front().startsWith("Soubor neuvádí kurz měny EUR"));

    const Id euro = db.value(idColumn, Kurzy::mena == "EUR").integer();
    // With this rate the very same file goes through, so the refusal before it left nothing behind
    // that would hold the file back. The amount in crowns is worked out anew as 1210 × 24 = 29040
    // and does not repeat the exporter's 30250.
    db.insert(Record(Kurzyr::table())
                  .set(Kurzyr::id_hlava, euro)
                  .set(Kurzyr::datum, Date(2026, 3, 1))
                  .set(Kurzyr::devizy, 24));
    const ImportedDocument imported = import(file);
    ASSERT_EQ(imported.refused, QStringList());
    const Record back = stored(imported);
    EXPECT_EQ(back[Poh1::kurz], 24);
    EXPECT_EQ(back[Poh1::castka], 1210);
    EXPECT_EQ(back[Poh1::kcs], 29040);
}

TEST_F(EdiImport, AnAdvanceInvoiceInEurosTakesTheRateOfItsDayOfIssueAndComesOnce)
{
    // The two rows of 1000 and 500 euros match the base of 1500, and the tax is 315, so the total
    // is 1815. At the importing side's rate of 24 that makes 43560 crowns.
    Record header = invoice("ZV26001").set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    header = withAmounts(withAmounts(header, inDocumentCurrency, Slot::Basic, 1500, 315), inHomeCurrency, Slot::Basic,
                         37500, 7875);
    // Written by the advance invoices' own export, as another company would send it.
    const Record kept = storeAdvance(header, {row(), row(500)});
    const TradeDocument exported = readIssuedAdvance(company, kept).value();
    const QByteArray file = writeEdi(exported, proposedEnvelope(company, exported));
    db.remove(Query(Poh3r::id_hlava == kept.id()));
    db.remove(Poh3::table(), kept.id());
    const Id euro = db.value(idColumn, Kurzy::mena == "EUR").integer();
    db.insert(Record(Kurzyr::table())
                  .set(Kurzyr::id_hlava, euro)
                  .set(Kurzyr::datum, Date(2026, 3, 1))
                  .set(Kurzyr::devizy, 24));
    options.cDruh = "FZV";
    const auto importAdvance = [&] {
        return importIssuedAdvance(company, readEdiFile(file, issuedAdvanceFields()), options, "ZF.XML");
    };

    const ImportedDocument imported = importAdvance();
    ASSERT_EQ(imported.refused, QStringList());
    const Record back = db.find(Poh3::table(), imported.added.at(0)).value();
    EXPECT_EQ(back[Poh3::doklad], "ZV26001");
    EXPECT_EQ(back[Poh3::druh], "FZV");
    EXPECT_EQ(back[Poh3::kurz], 24);
    EXPECT_EQ(back[Poh3::castka], 1815);
    EXPECT_EQ(back[Poh3::kcs], 43560);
    const Records rows = db.select(Query(Poh3r::id_hlava == back.id()).orderBy(idColumn));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].id(), rows[1].id());
    // The row stays in euros: it keeps 500, although the header's kcs is in crowns.
    EXPECT_EQ(rows[1][Poh3r::kcs], 500);

    // Its file once more is held as imported, and nothing comes twice.
    const ImportedDocument again = importAdvance();
    // Being held is a state apart from being refused. The list of refusals stays empty, and the
    // reason is given as a note.
    EXPECT_TRUE(again.held);
    EXPECT_EQ(again.refused, QStringList());
    EXPECT_EQ(again.notes, QStringList{"Zálohová faktura číslo ZV26001 už v evidenci je, znovu se nenačítá."});
    EXPECT_EQ(db.count(Query(Poh3::table())), 1);
}

TEST_F(EdiImport, RatesReadBeforeTheBasesDecideTheirSlots)
{
    const auto read = [](const QString& details) {
        // Nothing but tax_details is in this file, so the outcome depends on the order of its
        // elements alone.
        return readEdiFile(QString("<biztalk_1><body><xml_document><summary><tax_details>%1</tax_details></summary>"
                                   "</xml_document></body></biztalk_1>")
                               .arg(details)
                               .toUtf8(),
                           issuedInvoiceFields())
            .home.breakdown;
    };
    const auto slots = [](const std::vector<ReceivedDocument::SubTotal>& breakdown) {
        std::vector<std::pair<Slot, Decimal>> found;
        for (const auto& sub : breakdown)
            found.emplace_back(sub.slot.value(), sub.base);
        return found;
    };
    using Found = std::vector<std::pair<Slot, Decimal>>;
    // The rates are known when the bases arrive: 21 % sends the first base of 100 to the basic
    // slot, and 12 % sends the second base of 50 to the reduced one. The reduced slot is listed
    // first, whichever base was read first.
    EXPECT_EQ(slots(read("<val_rate_1>21</val_rate_1><val_rate_2>12</val_rate_2>"
                         "<basis_of_vat_1>100</basis_of_vat_1><basis_of_vat_2>50</basis_of_vat_2>")),
              (Found{{Slot::Reduced, 50}, {Slot::Basic, 100}}));
    // Here the bases come before their rates, so their places in the file decide: the first goes
    // to the reduced slot and the second to the basic one. The rates that follow do not move them.
    EXPECT_EQ(slots(read("<basis_of_vat_1>100</basis_of_vat_1><basis_of_vat_2>50</basis_of_vat_2>"
                         "<val_rate_1>21</val_rate_1><val_rate_2>12</val_rate_2>")),
              (Found{{Slot::Reduced, 100}, {Slot::Basic, 50}}));
}

} // namespace
} // namespace kolt
