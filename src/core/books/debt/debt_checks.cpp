#include "books/debt/debt_checks.h"

#include "books/fields.h"
#include "company/company.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {

namespace {

/// The right to deduct VAT and the VAT document types that go with it.
const std::map<QString, QStringList>& claimTypes()
{
    const QStringList deductible{"D1", "DS", "D5", "EX", "E7", "DZ", "ZM", "M1", "I1", "EU"};
    static const std::map<QString, QStringList> types{
        {"0", {"NE", "D3", "D2", "OS", "EU"}},       {"1", deductible},
        {"2", {"D3", "D5", "EX", "E7", "DZ", "EU"}}, {"3", deductible},
        {"4", {"D4", "ZV", "PO", "E9", "EU"}},       {"5", deductible},
    };
    return types;
}

class Checks {
public:
    Checks(Company& company, const Record& header) : m_db(company.db), m_header(header) {}

    void refuseIf(bool refused, const AnyColumn& field, const QString& text)
    {
        if (refused)
            m_refused.push_back({field, text});
    }

    void requireDate(const Column<Date>& date, const QString& text) { refuseIf(m_header[date].isEmpty(), date, text); }
    void requireText(const Column<QString>& code, const QString& text)
    {
        refuseIf(m_header[code].isEmpty(), code, text);
    }

    void requireKind(const Filter& kinds)
    {
        const QString kind = m_header[field::druh];
        requireText(field::druh, "Druh dokladu nemůže být prázdný!");
        refuseIf(!kind.isEmpty() && !m_db.exists(Cisdokl::druh == kind && kinds), field::druh,
                 "Druh dokladu nebyl nalezen v Dokladové řadě!");
    }

    /// A code that is given must name a record.
    void requireKnown(const Column<QString>& code, const Filter& known, const QString& text)
    {
        refuseIf(!m_header[code].isEmpty() && !m_db.exists(known), code, text);
    }

    FieldRefusals refused() { return std::move(m_refused); }

private:
    Database& m_db;
    const Record& m_header;
    FieldRefusals m_refused;
};

} // namespace

FieldRefusals refusedAdvanceHeader(Company& company, const Record& header, const Filter& kinds)
{
    Checks checks(company, header);
    checks.requireDate(Zav3::datum, "Datum zápisu nemůže být prázdné!");
    checks.requireDate(Zav3::dosla, "Datum dojítí nemůže být prázdné!");
    checks.requireDate(Zav3::splatnost, "Datum splatnosti nemůže být prázdné!");
    checks.requireKind(kinds);
    checks.requireText(Zav3::doklad, "Číslo faktury musí být vyplněno!");
    checks.requireText(Zav3::ex, "Typ daňového dokladu musí být vyplněn!");
    checks.requireText(Zav3::foruhr, "Forma úhrady musí být vyplněna!");
    checks.requireKnown(Zav3::stred, Cisstred::stred == header[Zav3::stred],
                        "Středisko nebylo nalezeno v Seznamu středisek!");
    checks.requireKnown(Zav3::zakazka, Zak1::zakazka == header[Zav3::zakazka],
                        "Zakázka nebyla nalezena v Evidenci zakázek!");
    checks.requireKnown(Zav3::icodod, Cisico::ico == header[Zav3::icodod],
                        "Firma nebyla nalezena v Číselníku organizací!");
    return checks.refused();
}

FieldRefusals refusedClaim(const Record& header)
{
    const QString claim = header[Zav3::narok];
    if (claim.isEmpty())
        return {{Zav3::narok, "Nárok na odpočet DPH musí být vyplněn!"}};
    if (!fitsClaim(header[Zav3::ex], claim))
        return {{Zav3::ex, "Uvedený typ daňového dokladu nemůže být v kombinaci s daným nárokem na odpočet DPH!"}};
    return {};
}

bool fitsClaim(const QString& ex, const QString& narok)
{
    const auto types = claimTypes().find(narok);
    return types == claimTypes().end() || types->second.contains(ex.trimmed().toUpper());
}

FieldRefusals refusedOtherDebt(Company& company, const Record& header, const Filter& kinds, bool archive)
{
    const bool receivable = header.table() == Poh2::table();
    Checks checks(company, header);
    checks.requireDate(field::datum, "Datum zápisu nemůže být prázdné!");
    if (!archive)
        checks.requireKind(kinds);
    checks.requireText(field::doklad, "Číslo dokladu musí být vyplněno!");
    checks.requireText(field::foruhr, "Forma úhrady musí být vyplněna!");
    checks.requireKnown(field::stred, Cisstred::stred == header[field::stred],
                        "Středisko nebylo nalezeno v Seznamu středisek!");
    checks.requireKnown(field::ico, Cisico::ico == header[field::ico],
                        receivable ? "Dlužník nebyl nalezen v Číselníku organizací!"
                                   : "Věřitel nebyl nalezen v Číselníku organizací!");
    checks.requireDate(field::pripad, "Datum účetního případu nemůže být prázdné!");
    checks.requireDate(field::splatnost, receivable ? "Datum splatnosti pohledávky nemůže být prázdné!"
                                                    : "Datum splatnosti závazku nemůže být prázdné!");
    return checks.refused();
}

} // namespace kolt
