#include "books/invoice/checks.h"

#include "books/currency.h"
#include "books/invoice/types.h"
#include "books/payments/credit.h"
#include "books/vat/tax_advance_slots.h"
#include "books/vat/typed_breakdown.h"
#include "books/vat/vat_code.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_types.h"
#include "company/company.h"
#include "company/keys/edition.h"
#include "company/keys/receivables.h"
#include "company/keys/sales_registration.h"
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

/// Whether some record has the one amount and lacks the other. A payment that settles an exchange difference has
/// only its amount in crowns.
bool anyLacks(const Records& records, const Column<Decimal>& lacked, const Column<Decimal>& filled)
{
    return std::ranges::any_of(records, [&](const Record& record) {
        return record[lacked].isZero() && !record[filled].isZero() && !valueOr(record, field::kr);
    });
}

bool addsUp(const Record& advance)
{
    const Breakdown parts = advanceInHome.read(advance);
    return sum(parts.base) + sum(parts.tax) == advance[field::kc];
}

/// An advance that was taxed at a former rate can bring its slot down to nothing, but not below.
bool overdrawsAcrossRateChange(InvoiceDocument document)
{
    const Record& header = document.header;
    const auto overdraws = [&](Slot slot, Date change) {
        Decimal deducted;
        for (const Record& advance : document.deductions)
            if (advance[field::paidOn] < change)
                deducted += advance[advanceInCurrency.base[slot]];
        return !deducted.isZero() && header[field::uskut] >= change && deducted > header[inDocumentCurrency.base[slot]];
    };
    return overdraws(Slot::Reduced, document.company[dVrkZmenaDph1]) ||
           overdraws(Slot::Basic, document.company[dVrkZmenaDph2]) ||
           overdraws(Slot::SecondReduced, document.company[dVrkZmenaDph3]);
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
    if (!document.profile.hasSupplyDate)
        return {};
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

QStringList refusedCodes(InvoiceDocument document, bool archive, bool notesElsewhere, InvoiceOrigin origin)
{
    const Record& header = document.header;
    Company& company = document.company;
    const auto isUnknown = [&](const Column<QString>& code, const Column<QString>& listed) {
        return !header[code].isEmpty() && !company.db.exists(listed == header[code]);
    };
    const bool hasStock = !company[llParKoltUcto];
    const bool hasJobs = hasStock && (!company[llParKoltObchod] || document.profile.looksUpJobsInTrade);
    const bool needsWarehouse =
        origin == InvoiceOrigin::Typed && document.profile.takesStock(header) && !company[lVrkSklSD1];

    QStringList refused;
    refuseIf(refused, header[field::foruhr].isEmpty(), "Forma úhrady musí být vyplněna!");
    refuseIf(refused, !isHomeCurrency(company, header[field::mena]) && header[field::kurz].isZero(),
             "Není uveden kurz!");
    refuseIf(refused, !archive && isUnknown(field::stred, Cisstred::stred),
             "Středisko nebylo nalezeno v Seznamu středisek!");
    refuseIf(refused, needsWarehouse && header[field::sklad].isEmpty(), "Sklad musí být vyplněn!");
    refuseIf(refused, hasStock && !notesElsewhere && isUnknown(field::sklad, Cisskl::sklad),
             "Sklad nebyl nalezen v Seznamu skladů!");
    refuseIf(refused, hasJobs && !archive && isUnknown(field::zakazka, Zak1::zakazka),
             "Zakázka nebyla nalezena v Evidenci zakázek!");
    refuseIf(refused, !notesElsewhere && isUnknown(document.profile.payable.ico, Cisico::ico),
             "Firma nebyla nalezena v Číselníku organizací!");
    return refused;
}

QStringList refusedDeductions(InvoiceDocument document)
{
    const Record& header = document.header;
    const Records& advances = document.deductions;
    QStringList refused;
    refuseIf(refused, !std::ranges::all_of(advances, addsUp), "Součet základů a daní se nerovná částce celkem!");
    refuseIf(refused, anyLacks(advances, field::fcastka, field::kc),
             "Částka v cizí měně není v jedné nebo více zálohách vyplněna!");
    refuseIf(refused, anyLacks(advances, field::kc, field::fcastka),
             "Částka v Kč není v jedné nebo více zálohách vyplněna!");

    const bool owesAtAbolishedRate =
        std::max({header[field::zakzal3], header[field::dan3], header[field::zakzal3c], header[field::dan3c]}) > 0;
    if (valueOr(header, field::vicesazeb))
        refuseIf(refused, header[field::uskut] >= secondReducedRateEnd() && owesAtAbolishedRate,
                 "V sazbě DPH 10% je vypočítán nedoplatek. Upravte fakturovanou částku v této sazbě!");
    else
        refuseIf(refused, vatTypeOf(header).computesTax() && overdrawsAcrossRateChange(document),
                 "Nelze použít odečet zálohy převyšující hodnotu faktury v případě rozdílných sazeb DPH. "
                 "Proveďte odečet do 0 Kč!");
    return refused;
}

QStringList refusedPayments(InvoiceDocument document)
{
    QStringList refused;
    refuseIf(refused, anyLacks(document.payments, field::zaplkcs, field::zaplcastka),
             "Částka v Kč není v jedné nebo více platbách vyplněna!");
    refuseIf(refused, anyLacks(document.payments, field::zaplcastka, field::zaplkcs),
             "Částka v cizí měně není v jedné nebo více platbách vyplněna!");
    return refused;
}

bool exceedsCredit(InvoiceDocument document, bool isNew)
{
    const TypFa type = document.profile.invoicingType(document.header);
    const bool isWatched = type == TypFa::Skladova || type == TypFa::Textova;
    if (!document.company[lVrkObjUpoKred] || !isWatched || !isNew || !document.header.has(field::zbyva))
        return false;
    const auto customer = partnerOf(document.company, document.header);
    return customer && (*customer)[Cisico::lkredity] && document.header[field::zbyva] > (*customer)[Cisico::kredityp];
}

QStringList refusedSupplyCode(const Record& header)
{
    const VatDocumentType type = vatTypeOf(header);
    if (type.isEuRegistration()) {
        if (header[field::kodsazeu].isEmpty())
            return {"Pro typ dokladu EU, EQ a ES musí být vyplněna i země registrace!"};
        return {};
    }
    if (!header.has(field::kodpln))
        return {};
    const QString code = header[field::kodpln];
    const bool isMissing =
        code.isEmpty() || (type == VatDocumentType::summaryOnly() && !QStringList{"1", "2", "3"}.contains(code));
    if (type.takesSupplyCode() && isMissing)
        return {"K tomuto Typu daňového dokladu je nutno vyplnit i Kód plnění!"};
    return {};
}

VatRates admittedRates(InvoiceDocument document)
{
    const Record& header = document.header;
    if (usesEuRates(header))
        return AppKody::DejSazbyEU(document.company, header[field::kodsazeu]);
    return ratesOf(document.company, header, header[document.profile.rateDate]);
}

QStringList refusedReducedSlot(InvoiceDocument document, const VatRates& rates)
{
    const Record& header = document.header;
    const bool usesReducedSlot = !header[field::zaklad5].isZero() || !header[field::dan5].isZero();
    if (rates.jednaSazbaDPH() && usesReducedSlot && !valueOr(header, field::vicesazeb) &&
        !valueOr(header, field::dobropis))
        return {"Platí jediná sazba DPH, částky ve snížené sazbě proto musí být nulové!"};
    return {};
}

QStringList refusedRowRates(InvoiceDocument document, const VatRates& rates)
{
    const auto admitted = [&](const Record& row) { return rates.admits(VatCode::parse(row[field::dan])); };
    if (!std::ranges::all_of(document.rows, admitted))
        return {"Na řádku máte nepovolenou sazbu DPH!"};
    return {};
}

QStringList refusedAbolishedRate(InvoiceDocument document)
{
    const Record& header = document.header;
    const auto inSecondReduced = [](const Record& advance) {
        return !advance[advanceInHome.base[Slot::SecondReduced]].isZero();
    };
    if (!valueOr(header, field::vicesazeb) && !usesEuRates(header) && header[field::uskut] >= secondReducedRateEnd() &&
        std::ranges::any_of(document.deductions, inSecondReduced))
        return {"Zálohu ve druhé snížené sazbě DPH není od čeho odečíst!"};
    return {};
}

QStringList refusedGrossPrices(const Record& header)
{
    if (header[field::lsdph] && vatTypeOf(header) == VatDocumentType::reverseCharge())
        return {grossPricesUnderReverseCharge};
    return {};
}

QStringList refusedHomeBreakdown(InvoiceDocument document)
{
    Record& header = document.header;
    if (isHomeCurrency(document.company, header[field::mena]) || !typyzpohledavek(invoicingType(header)) ||
        TypedBreakdown(document.company, header, {.rateDate = document.profile.rateDate}).addsUp())
        return {};
    return {"Součet základů a daní v Kč se nerovná částce k úhradě!"};
}

QStringList refusedRegistrationDate(InvoiceDocument document)
{
    const Company& company = document.company;
    if (company[lVrkEetEvid] && document.header[field::eet] && company.now().date() != company.workingDate())
        return {"Nelze vystavovat fakturu s povinností EET se změněným datem"};
    return {};
}

namespace {

/// The crowns of a foreign breakdown differ from the conversion of its amounts: the user has typed them.
bool hasTypedCrowns(InvoiceDocument document)
{
    const Record& header = document.header;
    if (isHomeCurrency(document.company, header[field::mena]) || !typyzpohledavek(invoicingType(header)))
        return false;
    const Exchange exchange = exchangeOf(document.company, header);
    for (const Slot slot : allSlots)
        if (header[inHomeCurrency.base[slot]] != exchange.toHome(header[inDocumentCurrency.base[slot]]).rounded())
            return true;
    return false;
}

} // namespace

QStringList invoiceRefusals(InvoiceDocument document, bool isNew, InvoiceOrigin origin)
{
    QStringList refused = refusedTermDates(document.header);
    if (!document.isArchived())
        refused << refusedKind(document);
    refuseIf(refused, !isNew && document.header[field::doklad].isEmpty(), "Číslo faktury musí být vyplněno!");
    refused << refusedVatType(document.header) << refusedSupplyDate(document)
            << refusedCodes(document, document.isArchived(), false, origin);
    refused << refusedDeductions(document) << refusedPayments(document);
    refuseIf(refused, document.company[lVrkObjUlozKred] && exceedsCredit(document, isNew), creditExceeded);
    const VatRates rates = admittedRates(document);
    refused << refusedSupplyCode(document.header) << refusedReducedSlot(document, rates)
            << refusedRowRates(document, rates) << refusedAbolishedRate(document);
    if (hasTypedCrowns(document))
        refused << refusedHomeBreakdown(document);
    refused << refusedGrossPrices(document.header) << refusedRegistrationDate(document);
    return refused;
}

} // namespace kolt
