#include "books/transfer/predecessor/tax_documents.h"

#include "books/fields.h"
#include "books/transfer/predecessor/run.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "company/keys/periods.h"
#include "schema/advances.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"

namespace kolt::predecessor {

namespace {

/// A day of the processed year or later, or none: what is still to settle after a closing.
bool notBeforeTheYear(const Run& run, const Date& day)
{
    return day.isEmpty() || day.year() >= run.company[cVrkRok].trimmed().toInt();
}

// Tax advances

/// The advance is drawn in full by the invoices that deduct it.
bool drawnInFull(const SourceRecord& source)
{
    return source.number("ZaloKc") == source.number("CerpKc");
}

/// After a closing an advance stays while invoices may still draw it, or while its correction or its claim of VAT
/// falls in the processed year or later.
bool advanceKept(Run& run, const SourceRecord& source)
{
    if (!drawnInFull(source))
        return true;
    return notBeforeTheYear(run, source.date(source.flag("Dobropis") ? "Dobrdat" : "Splatnost"));
}

/// An advance that the predecessor keeps in crowns alone is in the home currency at the rate 1, and what it drew in
/// its currency is what it drew in crowns. Its amount, bases and taxes in its currency come as any such document's do.
void convertTaxAdvance(Run& run, const SourceRecord& source, Record& advance)
{
    advance.set(Danzal::zakladosv, Decimal()).set(Danzal::cerpano, drawnInFull(source));
    if (advance[Danzal::mena].isEmpty())
        advance.set(Danzal::mena, run.company[UcetniMena]);
    if (advance[Danzal::kurz].isZero())
        advance.set(Danzal::kurz, Decimal(1));
    if (advance[Danzal::cerpcast].isZero())
        advance.set(Danzal::cerpcast, advance[Danzal::cerpkcs]);
}

// Self-assessed VAT

/// The foreign received invoice that a record of self-assessment was made of, where it names one.
std::optional<Record> assessedInvoice(const Run& run, const SourceRecord& source)
{
    const QString number = source.text("PuvDokl");
    if (number.isEmpty())
        return std::nullopt;
    return run.company.db.first(Query(Zav1_z::table()).where(Zav1_z::doklad == number).orderBy(idColumn));
}

/// After a closing a record stays while it is of no document, or while its levy or its claim falls in the processed
/// year or later, or while the invoice that it was made of is unpaid.
bool assessmentKept(Run& run, const SourceRecord& source)
{
    if (source.text("PuvEvid").isEmpty() && source.text("PuvDokl").isEmpty())
        return true;
    const QString side = source.text("Pv");
    const bool levy = (side == "U" || side == "X") && notBeforeTheYear(run, source.date("DatOdvod"));
    const bool claim = (side == "P" || side == "X") && notBeforeTheYear(run, source.date("DatNarok"));
    if (levy || claim)
        return true;
    const auto invoice = assessedInvoice(run, source);
    return invoice && !(*invoice)[Zav1_z::zaplaceno];
}

/// The record is posted by the journal's entry of its tax, and its bases are in the currency of its invoice.
void convertAssessment(Run& run, const SourceRecord& source, Record& assessed)
{
    assessed.set(Dph_odna::castka, source.number("ZaloZak5") + source.number("ZaloZak22"));
    if (!assessed[Dph_odna::stara])
        assessed.set(Dph_odna::id_denik, run.journal.value(source.number("DenikDan").toInt()));
    const auto invoice = run.clean ? std::nullopt : assessedInvoice(run, source);
    const Decimal rate = invoice ? (*invoice)[Zav1_z::kurz] : Decimal(1);
    assessed.set(Dph_odna::mena, invoice ? (*invoice)[Zav1_z::mena] : run.company[UcetniMena])
        .set(Dph_odna::kurz, rate)
        .set(Dph_odna::zaklad1c, rate.isZero() ? Decimal() : assessed[Dph_odna::zaklad1] / rate)
        .set(Dph_odna::zaklad2c, rate.isZero() ? Decimal() : assessed[Dph_odna::zaklad2] / rate);
}

/// The predecessor keeps its tax advances and its records of self-assessed VAT in one layout: the document that
/// they come of, the partner, the subject, and the bases and taxes of both rates; beside those, what each keeps of
/// its own.
std::vector<Rename> taxDocumentFields(std::vector<Rename> own)
{
    own.insert(own.begin(), {{"puvdoklad", "PuvDokl"},
                             {"ico", "IcoOdb"},
                             {"kdo", "NazOdb"},
                             {"obsah", "Predmet"},
                             {"zaklad1", "ZaloZak5"},
                             {"zaklad2", "ZaloZak22"},
                             {"dan1", "ZaloDan5"},
                             {"dan2", "ZaloDan22"}});
    return own;
}

} // namespace

Loader taxAdvances()
{
    return {.source = "Dz1",
            .target = &Danzal::table(),
            .emptied = {&Danzal::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .emptyKey = unnumberedDocument,
            .repeatedKey = repeatedDocument,
            .renames = taxDocumentFields({{"zaklad0", "ZaloZak0"},
                                          {"zaplaceno", "ZaloDat"},
                                          {"uplat", "Splatnost"},
                                          {"kcs", "ZaloKc"},
                                          {"cerpkcs", "CerpKc"}}),
            // What the invoices' drawings are decided by: without one of them, an advance would be drawn by amounts
            // that it never allowed, or come over as not drawn.
            .required = {"Doklad", "PV", "ZaloKc", "CerpDokl", "CerpKc"},
            .keptByCleaning = advanceKept,
            .closedPeriod = ClosedPeriod::Plain,
            .linksJournal = true,
            .convert = convertTaxAdvance};
}

Loader selfAssessments()
{
    return {.source = "Odna",
            .target = &Dph_odna::table(),
            .emptied = {&Dph_odna::table()},
            .keyWord = "doklad",
            .keyField = "Doklad",
            .renames =
                taxDocumentFields({{"narok_dat", "DatNarok"}, {"odvod_dat", "DatOdvod"}, {"castka_dan", "ZaloKc"}}),
            .keptByCleaning = assessmentKept,
            .closedPeriod = ClosedPeriod::Plain,
            .convert = convertAssessment};
}

} // namespace kolt::predecessor
