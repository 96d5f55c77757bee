#include "books/invoice/checks.h"

#include "books/currency.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/stock.h"
#include "company/keys/vat.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

void refuseIf(QStringList& refused, bool condition, const QString& text)
{
    if (condition)
        refused << text;
}

} // namespace

QStringList refusedTermDates(const Record& header)
{
    QStringList refused;
    refuseIf(refused, header[field::datum].isEmpty(), "Datum zápisu nemůže být prázdné!");
    refuseIf(refused, header[field::vystavena].isEmpty(), "Datum vystavení nemůže být prázdné!");
    refuseIf(refused, header[field::splatnost].isEmpty(), "Datum splatnosti nemůže být prázdné!");
    return refused;
}

QStringList refusedKind(InvoiceDocument document)
{
    const QString kind = document.header[field::druh];
    if (kind.isEmpty())
        return {"Druh dokladu nemůže být prázdný!"};
    const Filter listed = Cisdokl::druh == kind && Cisdokl::skupina == document.profile.kindGroup;
    if (!document.company.db.exists(listed))
        return {"Druh dokladu nebyl nalezen v Dokladové řadě!"};
    return {};
}

QStringList refusedVatType(const Record& header)
{
    if (header[field::ex].isEmpty())
        return {"Typ daňového dokladu musí být vyplněn!"};
    return {};
}

QStringList refusedSupplyDate(InvoiceDocument document)
{
    const Record& header = document.header;
    const Date issued = header[field::vystavena];
    const Date supplied = header[field::uskut];
    QStringList refused;
    if (valueOr(header, field::dobropis)) {
        refuseIf(refused, supplied.isEmpty(), "Datum opravy musí být vyplněn!");
        refuseIf(refused, refused.isEmpty() && issued < supplied, "Datum vystavení nesmí být dřív než Datum opravy!");
    } else {
        const QString name = document.company[lVrkPlatceDph] ? "Uskutečnění zdanitelného plnění" : "Splnění dodávky";
        refuseIf(refused, supplied.isEmpty(), "Datum " + name + " musí být vyplněno!");
    }
    return refused;
}

QStringList refusedCodes(InvoiceDocument document, bool archive)
{
    const Record& header = document.header;
    Company& company = document.company;
    const auto isUnknown = [&](const Column<QString>& code, const Column<QString>& listed) {
        return !header[code].isEmpty() && !company.db.exists(listed == header[code]);
    };
    const bool hasStock = !company[llParKoltUcto];
    const bool hasJobs = hasStock && !company[llParKoltObchod];
    const bool needsWarehouse = document.profile.takesStock(header) && !company[lVrkSklSD1];

    QStringList refused;
    refuseIf(refused, header[field::foruhr].isEmpty(), "Forma úhrady musí být vyplněna!");
    refuseIf(refused, !isHomeCurrency(company, header[field::mena]) && header[field::kurz].isZero(),
             "Není uveden kurz!");
    refuseIf(refused, !archive && isUnknown(field::stred, Cisstred::stred),
             "Středisko nebylo nalezeno v Seznamu středisek!");
    refuseIf(refused, needsWarehouse && header[field::sklad].isEmpty(), "Sklad musí být vyplněn!");
    refuseIf(refused, hasStock && isUnknown(field::sklad, Cisskl::sklad), "Sklad nebyl nalezen v Seznamu skladů!");
    refuseIf(refused, hasJobs && !archive && isUnknown(field::zakazka, Zak1::zakazka),
             "Zakázka nebyla nalezena v Evidenci zakázek!");
    refuseIf(refused, isUnknown(document.profile.payable.ico, Cisico::ico),
             "Firma nebyla nalezena v Číselníku organizací!");
    return refused;
}

QStringList invoiceRefusals(InvoiceDocument document, bool isNew)
{
    QStringList refused = refusedTermDates(document.header);
    if (!document.isArchived())
        refused << refusedKind(document);
    refuseIf(refused, !isNew && document.header[field::doklad].isEmpty(), "Číslo faktury musí být vyplněno!");
    refused << refusedVatType(document.header) << refusedSupplyDate(document)
            << refusedCodes(document, document.isArchived());
    return refused;
}

} // namespace kolt
