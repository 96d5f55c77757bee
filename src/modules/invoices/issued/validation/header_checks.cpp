/*
 * Checks the header of an invoice before it is saved: dates, kind, VAT type, number and codes.
 * Problems go into the shared Verdict, which tells each one at once and lets the later checks run.
 * Some warnings are given only while the verdict is still valid, so the order of the calls decides
 * what the user sees. A missing sending date of a credit note may be filled in on the way, which
 * changes the header itself.
 */
#include "books/invoice/checks.h"
#include "books/vat/vat_document_type.h"
#include "company/business_year.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/validation/checks.h"

namespace kolt {

namespace {

void checkTermDates(const Record& header, Verdict& verdict)
{
    // Refusals come first because the warning below is given only when nothing has failed so far,
    // here or in an earlier check.
    verdict.failEach(refusedTermDates(header));
    verdict.warnIf(verdict.isValid() && header[field::vystavena] > header[field::splatnost],
                   "Datum splatnosti je nižší než datum vystavení!");
}

void checkKind(Invoice& invoice, Verdict& verdict)
{
    // The right to the kind is tested only when the books have nothing against it, so that one
    // kind is not refused twice.
    const QStringList refused = refusedKind(invoice.document());
    verdict.failEach(refused);
    if (refused.isEmpty()) // a copy brings the kind of its original along
        verdict.failIf(!lPravoDD(invoice), "Chybné zadání druhu dokladu!");
}

void checkRowTypes(const Invoice& invoice, Verdict& verdict)
{
    const VatDocumentType type = vatTypeOf(invoice.header);
    // The test for empty rows is needed: all_of is true on an empty list and would refuse an
    // invoice that has no rows.
    if (type.isBlank() || type.isOutsideVat() || invoice.typyzpohledavek() || invoice.rows.isEmpty())
        return;
    // A row with a blank type does not count as different. With type A in the header, rows B and C
    // are refused, while B and A, or B and a blank one, pass.
    const auto hasOtherType = [&](const Record& row) { return !vatTypeOf(row).isBlank() && vatTypeOf(row) != type; };
    verdict.failIf(std::ranges::all_of(invoice.rows.records, hasOtherType),
                   "Pro všechny řádky nelze použít jiný typ daňového dokladu, než je uveden v záhlaví!");
}

void checkSupplyDate(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    if (!invoice.profile.hasSupplyDate)
        return;
    verdict.failEach(refusedSupplyDate(invoice.document()));
    // The limit applies to these codes only and includes the fifteenth day: issued on 1 March, a
    // supply on 16 March passes and one on 17 March is warned about. The save may go on.
    const bool hasTimeLimit = QStringList{"D1", "D2", "D7", "D9", "DZ"}.contains(vatTypeOf(header).code());
    verdict.warnIf(verdict.isValid() && hasTimeLimit && header[field::uskut] > header[field::vystavena] + 15,
                   "Datum uskutečnění musí být do 15 dní po vystavení!");
}

void noteOtherYears(const Invoice& invoice)
{
    // Only informs and has no verdict to fail. An empty date is passed over, and the setting for a
    // business year picks which of the two texts is shown.
    const auto note = [&](const Column<Date>& date, const char* ofBusinessYear, const char* ofCalendarYear) {
        const Date day = invoice.header[date];
        if (!day.isEmpty() && !PatriDoHR(invoice.company, day))
            invoice.oMsg.Info(invoice.company[lVrkHospRok] ? ofBusinessYear : ofCalendarYear, invoice.profile.title);
    };
    note(field::pripad, "Datum účetního případu neodpovídá hospodářskému roku!",
         "Rok účetního případu neodpovídá zpracovávanému roku!");
    note(field::uskut, "Datum uskutečnění zdanitelného plnění neodpovídá hospodářskému roku!",
         "Rok uskutečnění zdanitelného plnění neodpovídá zpracovávanému roku!");
    if (valueOr(invoice.header, field::dobropis))
        note(field::dobrdat, "Datum data doruční neodpovídá hospodářskému roku!",
             "Rok data doruční neodpovídá zpracovávanému roku!");
}

void fillSendingDate(Invoice& invoice)
{
    Record& header = invoice.header;
    // The sign of the tax decides. Above zero the date of supply is filled in after a mere notice;
    // below zero the date of issue is offered, with No preset, unless the setting suppresses the
    // question; at zero the date stays empty.
    if (invoice.tax() > 0) {
        invoice.oMsg.Info("Datum zaslání se nerovná datu opravy. Bude opraveno.", invoice.profile.title);
        header.set(field::dobrdat, header[field::uskut]);
    } else if (invoice.tax() < 0 && !invoice.company[lVrkDatZaslani] &&
               invoice.oMsg.lAnoNe("Doplnit datum zaslání dle data vystavení?", false, invoice.profile.title)) {
        header.set(field::dobrdat, header[field::vystavena]);
    }
}

void checkVatType(const Invoice& invoice, Verdict& verdict)
{
    verdict.failEach(refusedVatType(invoice.header));
    if (invoice.profile.checkedAsTaxDocument)
        checkRowTypes(invoice, verdict);
    else // no supply code and no rows of other types: only the country of registration goes with the type
        verdict.failEach(refusedSupplyCode(invoice.header));
}

} // namespace

void checkHeader(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    // No is the preset answer. It fails the verdict, yet the checks below still run and report
    // their own findings.
    verdict.askIf(header[field::icoodb].isEmpty(), "Není zadán odběratel, chcete pokračovat?", false,
                  "Kontrola odběratele");
    checkTermDates(header, verdict);
    if (!invoice.ArchivData)
        checkKind(invoice, verdict);
    verdict.failIf(header[field::doklad].isEmpty(), "Číslo faktury musí být vyplněno!");
    checkVatType(invoice, verdict);
    checkSupplyDate(invoice, verdict);
    // Archived invoices and those already stored are spared these notes, as is a register without
    // a date of supply.
    if (invoice.profile.hasSupplyDate && invoice.isNew() && !invoice.ArchivData)
        noteOtherYears(invoice);
    if (valueOr(header, field::dobropis) && header[field::dobrdat].isEmpty())
        fillSendingDate(invoice);
    verdict.failEach(refusedCodes(invoice.document(), invoice.ArchivData, invoice.notesElsewhere));
}

} // namespace kolt
