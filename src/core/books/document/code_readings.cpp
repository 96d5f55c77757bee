#include "books/document/code_readings.h"

#include "books/payments/payment_terms.h"
#include "company/company.h"
#include "schema/kinds.h"

namespace kolt {

KindOfCode readKindOf(Database& db, const QString& druh)
{
    return {druh, db.first(Cisdokl::druh == druh)};
}

const Record& CodeReadings::paymentForm(const QString& foruhr)
{
    auto read = m_paymentForms.find(foruhr);
    if (read == m_paymentForms.end())
        read = m_paymentForms.emplace(foruhr, paymentFormOf(m_company, foruhr)).first;
    return read->second;
}

const KindOfCode& CodeReadings::kind(const QString& druh)
{
    auto read = m_kinds.find(druh);
    if (read == m_kinds.end())
        read = m_kinds.emplace(druh, readKindOf(m_company.db, druh)).first;
    return read->second;
}

} // namespace kolt
