/*
 * Works out what a customs declaration owes and describes its VAT breakdown to the shared
 * breakdown code. hasImportVat() decides whether the VAT counts, customsTotal() applies that, and
 * the profile hands customsTotal() on as its way of totalling.
 */
#include "books/debt/customs.h"

#include "books/fields.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_types.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/payables.h"

namespace kolt {

bool hasImportVat(const Company& company, const Record& declaration)
{
    return company[lVrkPlatceDph] && vatTypeOf(declaration) == VatDocumentType::importSelfAssessed();
}

Decimal customsTotal(const Company& company, const Record& declaration)
{
    // With duty 100, excise 50 and VAT 210 the office is owed 360, or 150 when the company
    // declares the VAT itself.
    const Decimal duties = declaration[ZavJcd::clo] + declaration[ZavJcd::spotrdan];
    if (hasImportVat(company, declaration))
        return duties;
    return duties + declaration[ZavJcd::dan5] + declaration[ZavJcd::dan22] + declaration[ZavJcd::dan3];
}

BreakdownProfile customsBreakdown(const Company& company)
{
    std::vector<VatDocumentType> types;
    for (const VatType& type : AppKody::rozbaldantyp("ZAV_JCD"))
        types.push_back(VatDocumentType::parse(type.code));
    return {.rateDate = ZavJcd::uskut,
            .taxedTypes = types,
            .taxQuestions = {{{"", "", "Přejete si přepočítat částku daně ve snížené sazbě?",
                               "Přejete si přepočítat částku daně v základní sazbě?",
                               "Přejete si přepočítat částku daně ve snížené sazbě?"}}},
            .deductsAdvances = false,
            .total = [&company](const Record& declaration) { return customsTotal(company, declaration); }};
}

} // namespace kolt
