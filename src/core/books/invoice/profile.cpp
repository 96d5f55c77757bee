/*
 * Holds the differences between the two registers of invoices as data: tables, rules as function
 * pointers, flags and wording. Each profile is built on the first call of its function and lives
 * until the program ends, so its reference or address may be kept. Code that has just a header
 * reaches its profile through invoiceProfileOf(), which goes by the header's table. Advance
 * invoices store their own enumeration of types, which is translated here to and from TypFa, so
 * that rules written for invoices can read both.
 */
#include "books/invoice/profile.h"

#include "books/invoice/types.h"
#include "books/transfer/registers.h"
#include "schema/advances.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

/// The advance types are the invoice types of the same name.
constexpr std::pair<TypZalohy, TypFa> advanceTypes[]{
    {TypZalohy::Skladova, TypFa::Skladova},
    {TypZalohy::Textova, TypFa::Textova},
    {TypZalohy::DleVzorove, TypFa::DleVzorove},
    {TypZalohy::DleObjednavky, TypFa::DleObjednavky},
    {TypZalohy::DleViceObjednavek, TypFa::DleViceObjednavek},
    {TypZalohy::BezRadku, TypFa::BezRadku},
    {TypZalohy::TextovaPoh, TypFa::TextovaPoh},
    {TypZalohy::Cenikova, TypFa::Cenikova},
};

// Searches the pairs in order; a stored type that is in none of them reads as DleVzorove.
TypFa advanceType(const Record& header)
{
    for (const auto& [advance, invoice] : advanceTypes)
        if (header[Poh3::typfa] == advance)
            return invoice;
    return TypFa::DleVzorove;
}

// A type without a counterpart, such as TypFa::DleZakazky, leaves the header's type as it was.
void setAdvanceType(Record& header, TypFa type)
{
    for (const auto& [advance, invoice] : advanceTypes)
        if (invoice == type)
            header.set(Poh3::typfa, advance);
}

} // namespace

// The payable registers must list Poh1, as the pointer found there is dereferenced directly.
const InvoiceProfile& issuedInvoiceProfile()
{
    // Members left out take their defaults from profile.h. Of the flags directly in InvoiceProfile
    // this register sets issuesStock alone, so changing another flag's default there changes the
    // issued invoices. The initializers must keep the order in which the members are declared.
    // ofReceivables is a range, so a type whose value falls between its two ends belongs to it as
    // well.
    static const InvoiceProfile profile{
        .payable = *payableRegisterOf(Poh1::table()),
        .rows = Poh1r::table(),
        .sources = &Poh1z::table(),
        .retentions = &Poh1poz::table(),
        .deductions = &Poh1dz::table(),
        .rateDate = field::uskut,
        .hasTypedBreakdown = [](const Record& header) { return isWithoutRows(header[Poh1::typfa]); },
        .takesStock =
            [](const Record& header) {
                // A job invoice bills the job's categories, not cards.
                const TypFa type = header[Poh1::typfa];
                // Works by exclusion: a type added to TypFa counts as taking stock until one of
                // these three tests covers it.
                return !textova(type) && !typyzpohledavek(type) && type != TypFa::DleZakazky;
            },
        .invoicingType = [](const Record& header) { return header[Poh1::typfa]; },
        .setInvoicingType = [](Record& header, TypFa type) { header.set(Poh1::typfa, type); },
        .ofReceivables = between(Poh1::typfa, TypFa::BezRadku, TypFa::DleZalohoveBezRadku),
        .kindGroup = "FV",
        .issuesStock = true,
        .salesCode = "VF",
        .writeBack = {.issueNote = Poh1z::dl_zbozi, .advanceInvoice = Poh1z::zalohy},
        .posting = postingSourceOf(Poh1::table()),
        .transfer = transfers::issuedInvoices,
        .title = "Evidence vydaných faktur",
        .shortCaption = "VF",
        .noun = "faktura",
        .nounAccusative = "fakturu",
        .nounGenitive = "faktury",
        .nounsGenitive = "faktur",
        .typeCaption = "Typ fakturace:",
        .cashMark = "Fa",
        .foreignCashMark = "Fa",
        .printMark = "Fa",
        .filePrefix = "FV_",
        .mailLogTitle = "Žurnál odesílání e-mailů - faktury vystavené",
        .words = {.priceGroup = "Cenová skupina odběratele",
                  .reverseCharge = "Harmonizovaný kód popisu.",
                  .packaging = "Výpočet obalů.",
                  .total = "Celkem",
                  .mailSubject = "Faktura č. "},
        .reports = {.list = "Poh1", .withBreakdown = "Fakt_roz", .withoutBreakdown = "Fakt_bez"},
    };
    return profile;
}

// Retentions, deductions and the write-back columns are left unset, so code that serves both
// registers must test them before use.
const InvoiceProfile& issuedAdvanceProfile()
{
    // The flags that describe behaviour are nearly all set against their defaults; issuesStock
    // merely repeats its own. rateDate and hasSupplyDate belong together: newInvoice() fills no
    // uskut here, so the rates must go by vystavena. The kinds share the group "FV" with the
    // issued invoices, while salesCode and filePrefix differ. The e-mail takes its number from
    // variabil in place of the default doklad.
    static const InvoiceProfile profile{
        .payable = *payableRegisterOf(Poh3::table()),
        .rows = Poh3r::table(),
        .sources = &Poh3z::table(),
        .rateDate = field::vystavena,
        .taxQuestions = {{{"", "", "Přejete si přepočítat částku daně ve snížené sazbě?",
                           "Přejete si přepočítat částku daně v základní sazbě?",
                           "Přejete si přepočítat částku daně ve snížené sazbě?"}}},
        .hasTypedBreakdown = [](const Record& header) { return header[Poh3::typfa] == TypZalohy::BezRadku; },
        .takesStock =
            [](const Record& header) {
                // Those made from an order or a model invoice bill its cards.
                using enum TypZalohy;
                // Works by inclusion, unlike the issued invoices: Textova, TextovaPoh, Cenikova,
                // BezRadku and a type added later give false until listed here.
                const TypZalohy type = header[Poh3::typfa];
                return type == Skladova || type == DleVzorove || type == DleObjednavky || type == DleViceObjednavek;
            },
        .invoicingType = advanceType,
        .setInvoicingType = setAdvanceType,
        .ofReceivables = between(Poh3::typfa, TypZalohy::BezRadku, TypZalohy::Cenikova),
        .hasSupplyDate = false,
        .printedAsTaxDocument = false,
        .paidFlagFollowsTotals = true,
        .testsRowRatesFirst = true,
        .detailRatesOfItsDay = true,
        .emptiedRateIsZero = false,
        .checkedAsTaxDocument = false,
        .looksUpJobsInTrade = true,
        .forgetsClearedCustomer = true,
        .registersByPaymentForm = false,
        .picksCustomerOfPriceGroup = true,
        .isDueAtOnce = false,
        .namesDeliveryNote = true,
        .hasCreditNotes = false,
        .leavesWithArchive = false,
        .billsReceivedOrders = true,
        .copiesDiscount = false,
        .copyAsksForRate = false,
        .takesFirstKind = false,
        .exportsXmlAndCsv = false,
        .updateTakesDeleted = false,
        .kindGroup = "FV",
        .issuesStock = false,
        .salesCode = "ZVF",
        .posting = postingSourceOf(Poh3::table()),
        .transfer = transfers::issuedAdvances,
        .title = "Evidence vydaných zálohových faktur",
        .shortCaption = "ZAL.VF",
        .noun = "zálohová faktura",
        .nounAccusative = "zálohovou fakturu",
        .nounGenitive = "zálohové faktury",
        .nounsGenitive = "zálohových faktur",
        .typeCaption = "Typ zálohové fakturace:",
        .cashMark = "Zál.Fa",
        .foreignCashMark = "Zál.fa",
        .printMark = "ZalFa",
        .filePrefix = "FZ_",
        .mailLogTitle = "Žurnál odesílání e-mailů - zálohové faktury",
        .words = {.priceGroup = "Cenová skupina.",
                  .reverseCharge = "Kód přenesení daňové povinnosti",
                  .packaging = "Automatický výpočet obalů k zadanému zboží.",
                  .total = "celkem",
                  .mailSubject = "Zálohová Faktura č. ",
                  .mailNumber = field::variabil,
                  .mailsRowNotes = false},
        .reports = {.chosenByLayout = false,
                    .list = "Poh3",
                    .withBreakdown = "Fakz_roz",
                    .withoutBreakdown = "Fakz_bez"},
    };
    return profile;
}

const InvoiceProfile* invoiceProfileOf(const Table& table)
{
    // A further register must be added to this list, or its table is answered with null.
    for (const InvoiceProfile* profile : {&issuedInvoiceProfile(), &issuedAdvanceProfile()})
        if (profile->header() == table)
            return profile;
    return nullptr;
}

TypFa invoicingType(const Record& header)
{
    // The header must belong to one of the listed registers, as the profile is used without a test
    // for null. An advance invoice of TypZalohy::BezRadku gives TypFa::BezRadku.
    return invoiceProfileOf(header.table())->invoicingType(header);
}

} // namespace kolt
