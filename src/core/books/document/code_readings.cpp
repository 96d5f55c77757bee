/*
 * Keeps the kinds, payment forms and bank accounts that a save reads. A getter queries the
 * database only for what is not yet held, and readAhead() queues the same queries so that their
 * answers fill the same stores beforehand.
 */
#include "books/document/code_readings.h"

#include "books/payments/payment_terms.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"

namespace kolt {

namespace {

Query kindQuery(const QString& druh)
{
    return Cisdokl::druh == druh;
}

} // namespace

KindOfCode readKindOf(Database& db, const QString& druh)
{
    return {druh, db.first(kindQuery(druh))};
}

const Record& CodeReadings::paymentForm(const QString& foruhr)
{
    // A map does not move its elements when it grows, so a returned reference stays valid while
    // further forms are read.
    auto read = m_paymentForms.find(foruhr);
    if (read == m_paymentForms.end())
        read = m_paymentForms.emplace(foruhr, paymentFormOf(m_company, foruhr)).first;
    return read->second;
}

const KindOfCode& CodeReadings::kind(const QString& druh)
{
    auto read = m_kinds.find(druh);
    // A code that no kind has is kept too, with an empty record, and is not queried again.
    if (read == m_kinds.end())
        read = m_kinds.emplace(druh, readKindOf(m_company.db, druh)).first;
    return read->second;
}

const std::vector<Values>& CodeReadings::bankAccounts()
{
    if (!m_bankAccounts)
        m_bankAccounts = m_company.db.rows(bankAccountsQuery(), bankAccountTerms());
    return *m_bankAccounts;
}

void CodeReadings::readAhead(Readings& readings, const QString& druh, const QString& foruhr)
{
    // The code is captured by value and this object by pointer, so the object must outlive the
    // pending answers. An entry already held is not replaced.
    readings.first(kindQuery(druh), [this, druh](std::optional<Record> kind) {
        m_kinds.try_emplace(druh, KindOfCode{druh, std::move(kind)});
    });
    readAhead(readings, foruhr);
    readings.rows(bankAccountsQuery(), bankAccountTerms(),
                  [this](std::vector<Values> accounts) { m_bankAccounts = std::move(accounts); });
}

void CodeReadings::readAhead(Readings& readings, const QString& foruhr)
{
    readings.first(paymentFormQuery(foruhr), [this, foruhr](std::optional<Record> form) {
        m_paymentForms.try_emplace(foruhr, std::move(form).value_or(Record(Cisuhr::table())));
    });
}

} // namespace kolt
