#include "company/business_year.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/periods.h"
#include "company/keys/stock.h"
#include "company/keys/vat.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/header/kind.h"
#include "invoices/issued/validation/checks.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

void checkTermDates(const Record& header, Verdict& verdict)
{
    verdict.failIf(header[Poh1::datum].isEmpty(), "Datum zápisu nemůže být prázdné!");
    verdict.failIf(header[Poh1::vystavena].isEmpty(), "Datum vystavení nemůže být prázdné!");
    verdict.failIf(header[Poh1::splatnost].isEmpty(), "Datum splatnosti nemůže být prázdné!");
    verdict.warnIf(verdict.isValid() && header[Poh1::vystavena] > header[Poh1::splatnost],
                   "Datum splatnosti je nižší než datum vystavení!");
}

void checkKind(const Invoice& invoice, Verdict& verdict)
{
    const QString kind = invoice.header[Poh1::druh];
    if (kind.isEmpty())
        verdict.failIf(true, "Druh dokladu nemůže být prázdný!");
    else if (!invoice.db.exists(Cisdokl::druh == kind && Cisdokl::skupina == "FV"))
        verdict.failIf(true, "Druh dokladu nebyl nalezen v Dokladové řadě!");
    else // a copy brings the kind of its original along
        verdict.failIf(!lPravoDD(invoice), "Chybné zadání druhu dokladu!");
}

void checkRowTypes(const Invoice& invoice, Verdict& verdict)
{
    const QString type = invoice.header[Poh1::ex];
    verdict.failIf(type.isEmpty(), "Typ daňového dokladu musí být vyplněn!");
    if (type.isEmpty() || type == "OS" || type == "NE" || invoice.typyzpohledavek() || invoice.rows.isEmpty())
        return;
    const auto hasOtherType = [&](const Record& row) { return !row[Poh1r::ex].isEmpty() && row[Poh1r::ex] != type; };
    verdict.failIf(std::ranges::all_of(invoice.rows.records, hasOtherType),
                   "Pro všechny řádky nelze použít jiný typ daňového dokladu, než je uveden v záhlaví!");
}

void checkSupplyDate(const Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    const Date issued = header[Poh1::vystavena];
    const Date supplied = header[Poh1::uskut];
    if (header[Poh1::dobropis]) {
        verdict.failIf(supplied.isEmpty(), "Datum opravy musí být vyplněn!");
        verdict.failIf(verdict.isValid() && issued < supplied, "Datum vystavení nesmí být dřív než Datum opravy!");
    } else {
        const QString name = invoice.company[lVrkPlatceDph] ? "Uskutečnění zdanitelného plnění" : "Splnění dodávky";
        verdict.failIf(supplied.isEmpty(), "Datum " + name + " musí být vyplněno!");
    }
    const bool hasTimeLimit = QStringList{"D1", "D2", "D7", "D9", "DZ"}.contains(header[Poh1::ex]);
    verdict.warnIf(verdict.isValid() && hasTimeLimit && supplied > issued + 15,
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

void checkCodes(const Invoice& invoice, Verdict& verdict)
{
    const Record& header = invoice.header;
    const Company& company = invoice.company;
    const auto isUnknown = [&](const Column<QString>& code, const Column<QString>& listed) {
        return !header[code].isEmpty() && !invoice.db.exists(listed == header[code]);
    };
    const bool hasStock = !company[llParKoltUcto];
    const bool hasJobs = hasStock && !company[llParKoltObchod];
    const bool needsWarehouse = !invoice.textova() && !invoice.typyzpohledavek() && !company[lVrkSklSD1];

    verdict.failIf(header[Poh1::foruhr].isEmpty(), "Forma úhrady musí být vyplněna!");
    verdict.failIf(invoice.isForeign() && header[Poh1::kurz].isZero(), missingRateWarning);
    verdict.failIf(!invoice.ArchivData && isUnknown(Poh1::stred, Cisstred::stred),
                   "Středisko nebylo nalezeno v Seznamu středisek!");
    verdict.failIf(needsWarehouse && header[Poh1::sklad].isEmpty(), "Sklad musí být vyplněn!");
    verdict.failIf(hasStock && isUnknown(Poh1::sklad, Cisskl::sklad), "Sklad nebyl nalezen v Seznamu skladů!");
    verdict.failIf(hasJobs && !invoice.ArchivData && isUnknown(Poh1::zakazka, Zak1::zakazka),
                   "Zakázka nebyla nalezena v Evidenci zakázek!");
    verdict.failIf(isUnknown(Poh1::icoodb, Cisico::ico), "Firma nebyla nalezena v Číselníku organizací!");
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
    checkCodes(invoice, verdict);
}

} // namespace kolt
