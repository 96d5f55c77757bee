/*
 * Stores invoices and advance invoices with known amounts and reads them back as a TradeDocument,
 * the form that the writers take. Static helpers build records in memory; store() and
 * storeAdvance() save them, header first, and document() and advanceDocument() then read them from
 * the database. A case changes the built record before handing it over.
 */
#pragma once

#include "books/exchange/stored_document.h"
#include "books/vat/vat_slots.h"
#include "company/keys/identity.h"
#include "platform/xml.h"
#include "schema/advances.h"
#include "schema/partners.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {

using Texts = std::vector<std::pair<QString, QString>>;

/// Each path with the texts of all its elements, joined by "|".
inline void expectTexts(const XmlElement& root, const Texts& expected)
{
    // A path that finds no element gives an empty text, so expecting "" also holds where the
    // element is missing.
    for (const auto& [path, texts] : expected) {
        QStringList found;
        for (const XmlElement* element : root.all(path))
            found << element->text;
        EXPECT_EQ(found.join('|'), texts) << path.toStdString();
    }
}

/// A company with one customer, and invoices stored with totals worked out by hand.
class StoredInvoices : public testing::Test, public TestCompany {
protected:
    StoredInvoices()
    {
        // The space in the postal code is deliberate input: a writer has to cope with it.
        company.oFConfig.set(cVrkFirma, "Žluťoučký kůň s.r.o.").set(cVrkIco, "27074358").set(cVrkPsc, "110 00");
        company.oFConfig.set(cVrkUcet, "19-1234567/0100").set(cVrkIBAN, "CZ6501000000190001234567");
        customer = db.insert(Record(Cisico::table())
                                 .set(Cisico::ico, "25063677")
                                 .set(Cisico::nazev, "Alfa s.r.o.")
                                 .set(Cisico::ulice, "Na Příkopě 12")
                                 .set(Cisico::idkup, "ALFA-EDI"));
    }

    /// 1 000 crowns at 21 %.
    static Record invoice(const QString& number = "FV26001")
    {
        Record header(Poh1::table());
        header.set(Poh1::doklad, number).set(Poh1::typfa, TypFa::Textova).set(Poh1::ex, "D1");
        header.set(Poh1::icoodb, "25063677").set(Poh1::mena, "CZK").set(Poh1::kurz, 1);
        for (const auto& day : {Poh1::datum, Poh1::vystavena, Poh1::uskut, Poh1::splatnost})
            header.set(day, Date(2026, 3, 10));
        return withAmounts(header, inHomeCurrency, Slot::Basic, 1000, 210);
    }

    static Record withAmounts(Record header, const BreakdownFields& in, Slot slot, Decimal base, Decimal tax)
    {
        // The total is read again from the whole header, so calls for different slots add up: 1210
        // with 200 and 30 more gives 1440.
        header.set(in.base[slot], base).set(in.remainingBase[slot], base).set(in.tax[slot], tax);
        return header.set(in.total, in.read(header).total());
    }

    static Record row(Decimal amount = 1000, const QString& vat = "21")
    {
        Record row(Poh1r::table());
        // One piece, so the price and the amount of the row are equal.
        row.set(Poh1r::nazev, "Práce").set(Poh1r::pocet, 1).set(Poh1r::dan, vat);
        return row.set(Poh1r::cena, amount).set(Poh1r::cenapjs, amount).set(Poh1r::kcs, amount);
    }

    Record store(Record header, Records rows = {row()})
    {
        // The header goes first, since the rows need its id.
        db.insert(header);
        for (Record& row : rows)
            db.insert(row.set(Poh1r::id_hlava, header.id()));
        return header;
    }

    TradeDocument document(const Record& header, const Records& rows = {row()})
    {
        return readIssuedInvoice(company, store(header, rows)).value();
    }

    /// An advance invoice with the header and rows of an invoice of the fixture.
    static Record advance(const Record& header = invoice("ZF26001"))
    {
        return Record(Poh3::table()).copyMatching(header).set(Poh3::typfa, TypZalohy::Textova);
    }

    Record storeAdvance(const Record& header, const Records& rows = {row()})
    {
        // An advance header is stored as it is, any other is converted first. The qualified name
        // is needed because the new variable hides the method of the same name.
        Record advance = header.table() == Poh3::table() ? header : StoredInvoices::advance(header);
        db.insert(advance);
        for (const Record& row : rows)
            db.insert(Record(Poh3r::table()).copyMatching(row).set(Poh3r::id_hlava, advance.id()));
        return advance;
    }

    TradeDocument advanceDocument(const Record& header, const Records& rows = {row()})
    {
        return readIssuedAdvance(company, storeAdvance(header, rows)).value();
    }

    // Lets a case attach contacts to the customer.
    Id customer = 0;
};

} // namespace kolt
