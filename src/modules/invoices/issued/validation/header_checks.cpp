#include "books/invoice/checks.h"
#include "company/business_year.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/validation/checks.h"

namespace kolt {

namespace {

void failEach(Verdict& verdict, const QStringList& refused)
{
    for (const QString& text : refused)
        verdict.failIf(true, text);
}

void checkTermDates(const Record& header, Verdict& verdict)
{
    failEach(verdict, refusedTermDates(header));
    verdict.warnIf(verdict.isValid() && header[Poh1::vystavena] > header[Poh1::splatnost],
                   "Datum splatnosti je nižší než datum vystavení!");
}

void checkKind(Invoice& invoice, Verdict& verdict)
{
    const QStringList refused = refusedKind(invoice.document());
    failEach(verdict, refused);
    if (refused.isEmpty()) // a copy brings the kind of its original along
        verdict.failIf(!lPravoDD(invoice), "Chybné zadání druhu dokladu!");
}

void checkRowTypes(const Invoice& invoice, Verdict& verdict)
{
    const QString type = invoice.header[Poh1::ex];
    failEach(verdict, refusedVatType(invoice.header));
    if (type.isEmpty() || type == "OS" || type == "NE" || invoice.typyzpohledavek() || invoice.rows.isEmpty())
        return;
    const auto hasOtherType = [&](const Record& row) { return !row[Poh1r::ex].isEmpty() && row[Poh1r::ex] != type; };
    verdict.failIf(std::ranges::all_of(invoice.rows.records, hasOtherType),
                   "Pro všechny řádky nelze použít jiný typ daňového dokladu, než je uveden v záhlaví!");
}

void checkSupplyDate(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    failEach(verdict, refusedSupplyDate(invoice.document()));
    const bool hasTimeLimit = QStringList{"D1", "D2", "D7", "D9", "DZ"}.contains(header[Poh1::ex]);
    verdict.warnIf(verdict.isValid() && hasTimeLimit && header[Poh1::uskut] > header[Poh1::vystavena] + 15,
                   "Datum uskutečnění musí být do 15 dní po vystavení!");
}

void noteOtherYears(const Invoice& invoice)
{
    const auto note = [&](const Column<Date>& date, const char* ofBusinessYear, const char* ofCalendarYear) {
        const Date day = invoice.header[date];
        if (!day.isEmpty() && !PatriDoHR(invoice.company, day))
            invoice.oMsg.Info(invoice.company[lVrkHospRok] ? ofBusinessYear : ofCalendarYear, invoicesTitle);
    };
    note(Poh1::pripad, "Datum účetního případu neodpovídá hospodářskému roku!",
         "Rok účetního případu neodpovídá zpracovávanému roku!");
    note(Poh1::uskut, "Datum uskutečnění zdanitelného plnění neodpovídá hospodářskému roku!",
         "Rok uskutečnění zdanitelného plnění neodpovídá zpracovávanému roku!");
    if (invoice.header[Poh1::dobropis])
        note(Poh1::dobrdat, "Datum data doruční neodpovídá hospodářskému roku!",
             "Rok data doruční neodpovídá zpracovávanému roku!");
}

void fillSendingDate(Invoice& invoice)
{
    Record& header = invoice.header;
    if (invoice.tax() > 0) {
        invoice.oMsg.Info("Datum zaslání se nerovná datu opravy. Bude opraveno.", invoicesTitle);
        header.set(Poh1::dobrdat, header[Poh1::uskut]);
    } else if (invoice.tax() < 0 && !invoice.company[lVrkDatZaslani] &&
               invoice.oMsg.lAnoNe("Doplnit datum zaslání dle data vystavení?", false, invoicesTitle)) {
        header.set(Poh1::dobrdat, header[Poh1::vystavena]);
    }
}

} // namespace

void checkHeader(Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    verdict.askIf(header[Poh1::icoodb].isEmpty(), "Není zadán odběratel, chcete pokračovat?", false,
                  "Kontrola odběratele");
    checkTermDates(header, verdict);
    if (!invoice.ArchivData)
        checkKind(invoice, verdict);
    verdict.failIf(header[Poh1::doklad].isEmpty(), "Číslo faktury musí být vyplněno!");
    checkRowTypes(invoice, verdict);
    checkSupplyDate(invoice, verdict);
    if (invoice.isNew() && !invoice.ArchivData)
        noteOtherYears(invoice);
    if (header[Poh1::dobropis] && header[Poh1::dobrdat].isEmpty())
        fillSendingDate(invoice);
    failEach(verdict, refusedCodes(invoice.document(), invoice.ArchivData));
}

} // namespace kolt
