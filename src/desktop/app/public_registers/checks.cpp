/*
 * Runs the checks of a single partner in public registers and shows their outcome. A VAT number is
 * routed by its prefix to the register of VAT payers or to VIES, and an IČO goes to the insolvency
 * register. The requests run through `runQuery()` or `runCheck()`, which report their own
 * failures, so the functions here speak only about answers that arrived.
 */
#include "app/public_registers/checks.h"

#include "app/aplikace.h"
#include "app/public_registers/query.h"
#include "books/partners/partner_checks.h"
#include "company/keys/services.h"
#include "schema/partners.h"

namespace kolt {

namespace {

void checkCzechPayer(Aplikace& oApp, const QString& dic)
{
    Company& company = oApp.company();
    // The query's own result is not used here. The report is read from the partner's record
    // afterwards, so this order matters.
    if (!runQuery(oApp, "Probíhá dotaz do registru plátců DPH, prosím čekejte...",
                  [&] { AppKody::ws_dph(company, {dic}); }))
        return;
    // The number is sought both as typed and in capitals: "cz123" also finds a partner stored with
    // "CZ123".
    const auto partner = company.db.first(oneOfTexts(Cisico::dic, {dic, dic.toUpper()}));
    oApp.oMsg.Info(partner ? reliabilityReport(*partner, "Plátce je... informace nesdělena.")
                           : QString("DIČ \"%1\" nenalezen!").arg(dic));
}

} // namespace

bool hasCountryPrefix(const QString& dic)
{
    // The size is tested first because indexing an empty or one-letter string would be out of
    // range.
    return dic.size() >= 2 && dic[0].isLetter() && dic[1].isLetter();
}

bool isCzechVatNumber(const QString& dic)
{
    return dic.startsWith("CZ", Qt::CaseInsensitive);
}

void checkVatNumber(Aplikace& oApp, const QString& dic)
{
    if (isCzechVatNumber(dic))
        checkCzechPayer(oApp, dic.trimmed());
    else if (!hasCountryPrefix(dic))
        oApp.oMsg.Info("Toto DIČ nemá prefix státu, tedy na něm není co kontrolovat.");
    else if (const auto trader = findInVies(oApp, dic.trimmed()))
        showViesTrader(oApp, dic.trimmed(), *trader);
}

QString reliabilityReport(const Record& partner, const QString& notRegistered)
{
    const std::map<Reliability, QString> states{
        {Reliability::NotTested, "Plátce je... netestováno."},
        {Reliability::Reliable, "Plátce je SPOLEHLIVÝ."},
        {Reliability::Unreliable, "Plátce je NESPOLEHLIVÝ.\nDatum zveřejnění: " + partner[Cisico::dat_zvere].toCzech()},
        {Reliability::NotRegistered, notRegistered}};
    QStringList lines{"DIČ: " + partner[Cisico::dic]};
    // A state that is not in the map adds no line; the number and the date of the last check are
    // still reported.
    if (const auto state = states.find(partner[Cisico::reliable]); state != states.end())
        lines << state->second;
    lines << "Datum poslední kontroly: " + partner[Cisico::dat_test].date().toCzech();
    return lines.join('\n');
}

std::optional<ViesTrader> findInVies(Aplikace& oApp, const QString& dic)
{
    std::optional<ViesTrader> trader;
    const auto ask = [&] { trader = askVies(oApp.company()[cAdresaVies], dic); };
    // The number is called invalid only if the query succeeded and brought no trader. After a
    // failed query the user has already been told, and nothing is known about the number.
    if (runQuery(oApp, "Probíhá dotaz do služby VIES, prosím čekejte...", ask) && !trader)
        oApp.oMsg.Vystraha("DIČ: " + dic + " je NEPLATNÉ!");
    return trader;
}

void showViesTrader(Aplikace& oApp, const QString& dic, const ViesTrader& trader)
{
    oApp.oMsg.Info(QString("DIČ: %1 je PLATNÉ.\n\nNázev: %2\n\nAdresa: %3").arg(dic, trader.name, trader.address));
}

std::optional<bool> askInsolvency(Aplikace& oApp, const QString& ico, Offline offline)
{
    bool insolvent = false;
    const auto ask = [&] { insolvent = AppKody::dej_stav_insolvence(oApp.company(), ico); };
    // Both functions take the same arguments and differ in how they report a missing connection,
    // so the choice is made once, before the call.
    const auto run = offline == Offline::AsUnavailable ? runCheck : runQuery;
    if (!run(oApp, "Probíhá dotaz do insolvenčního rejstříku, prosím čekejte...", ask))
        return std::nullopt;
    if (insolvent)
        oApp.oMsg.Vystraha("IČO: " + ico.trimmed() + " má aktuální záznam v insolvenčním rejstříku.",
                           "Číselník organizací");
    else
        oApp.oMsg.Info("Záznam v insolvenčním rejstříku nenalezen.");
    return insolvent;
}

void checkInsolvency(Aplikace& oApp, const QString& ico)
{
    // Tests whether there is an answer, not what it is: "not insolvent" is stored too, while a
    // failed query leaves the stored state alone.
    if (const auto insolvent = askInsolvency(oApp, ico))
        storeInsolvency(oApp.company(), ico, *insolvent);
}

} // namespace kolt
