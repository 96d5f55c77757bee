/*
 * Turns a chosen VAT rate into the three values kept for it: the rate, the one it replaced and the
 * day of the change. dejdatoldsaz decides which kinds are written, setRate looks the rate up in
 * the table from historyOf, and rateKeys names the settings that receive the result.
 */
#include "settings/basic/rate_history.h"

#include "base/text.h"
#include "company/keys/vat.h"

namespace kolt {

namespace {

// The oldest basic and first reduced entries name themselves as former, as the table holds nothing
// earlier; the second reduced rate starts from 0.
struct RateChange {
    Decimal rate;
    Decimal former;
    Date since;
};

struct History {
    std::vector<RateChange> changes;
    /// What a rate unknown to the history replaces.
    Decimal beforeUnknown;
};

History historyOf(RateKind kind)
{
    switch (kind) {
    case RateKind::Basic:
        return {{{23, 23, {1993, 1, 1}},
                 {22, 23, {1995, 1, 1}},
                 {19, 22, {2004, 5, 1}},
                 {20, 19, {2010, 1, 1}},
                 {21, 20, {2013, 1, 1}},
                 {17.5_d, 20, {2013, 1, 1}}},
                20};
    case RateKind::Reduced:
        return {{{5, 5, {1993, 1, 1}},
                 {9, 5, {2008, 1, 1}},
                 {10, 9, {2010, 1, 1}},
                 {14, 10, {2012, 1, 1}},
                 {15, 14, {2013, 1, 1}},
                 {12, 15, {2024, 1, 1}},
                 {17.5_d, 14, {2013, 1, 1}}},
                14};
    case RateKind::SecondReduced:
        break;
    }
    return {{{10, 0, {2015, 1, 1}}, {0, 10, {2024, 1, 1}}}, 0};
}

void setRate(Settings& settings, RateKind kind, const Decimal& rate)
{
    const History history = historyOf(kind);
    // The rate is the search key and the first match wins, so a rate may stand only once per kind.
    // Basic 19 gives former 22 from 1 May 2004; basic 25 is not found and gives former 20 from 1
    // January 2099.
    const auto known = std::ranges::find(history.changes, rate, &RateChange::rate);
    const RateChange change =
        known == history.changes.end() ? RateChange{rate, history.beforeUnknown, {2099, 1, 1}} : *known;
    const RateKeys keys = rateKeys(kind);
    settings.set(keys.current, rate).set(keys.former, change.former).set(keys.since, change.since);
}

} // namespace

RateKeys rateKeys(RateKind kind)
{
    switch (kind) {
    case RateKind::Basic:
        return {nVrkSazDph2, nVrkSazDph2Old, dVrkZmenaDph2, cVrkSazDph2Alln};
    case RateKind::Reduced:
        return {nVrkSazDph1, nVrkSazDph1old, dVrkZmenaDph1, cVrkSazDph1Alln};
    case RateKind::SecondReduced:
        break;
    }
    return {nVrkSazDph3, nVrkSazDph3old, dVrkZmenaDph3, cVrkSazDph3Alln};
}

std::vector<Decimal> allowedRates(const Settings& settings, RateKind kind)
{
    std::vector<Decimal> rates;
    if (kind == RateKind::SecondReduced)
        rates.push_back(0);
    // Items that do not parse as a number are left out; the rest keep the order of the list.
    for (const QString& item : splitList(settings[rateKeys(kind).allowed]))
        if (const auto rate = Decimal::parse(item))
            rates.push_back(*rate);
    return rates;
}

bool isUnifiedRate(const Decimal& rate)
{
    return rate == 17.5_d;
}

void dejdatoldsaz(Settings& settings, RateKind kind, const Decimal& rate)
{
    // Basic 17.5 is also written as the reduced rate, with former 14 there and 20 for the basic
    // one, and the same holds the other way round.
    if (isUnifiedRate(rate) && kind != RateKind::SecondReduced)
        setRate(settings, kind == RateKind::Basic ? RateKind::Reduced : RateKind::Basic, rate);
    setRate(settings, kind, rate);
}

} // namespace kolt
