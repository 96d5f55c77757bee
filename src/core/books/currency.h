#pragma once

#include "books/vat/vat_slots.h"
#include "store/record.h"

namespace kolt {

class Company;

/// An empty code stands for the accounting currency.
bool isHomeCurrency(const Company& company, const QString& mena);

/// The price `rate` of `units` of a currency. Its conversions are not rounded.
struct Exchange {
    Decimal toHome(const Decimal& amount) const { return amount * rate / units; }
    /// Each base and tax on its own, rounded to hellers; their sum may miss the converted total.
    Breakdown toHome(const Breakdown& breakdown) const;
    /// Zero while there is no rate.
    Decimal toForeign(const Decimal& amount) const { return rate.isZero() ? Decimal() : amount * units / rate; }

    Decimal rate = 1;
    Decimal units = 1;
};

/// One to one for the accounting currency, whatever `kurz` says.
Exchange exchangeOf(Company& company, const QString& mena, const Decimal& kurz);
/// By the document's `mena` and `kurz`.
Exchange exchangeOf(Company& company, const Record& document);

/// Which rate of the rate list: for transfers, or for buying and selling cash.
enum class RateKind { Devizy = 1, Nakup = 2, Prodej = 3 };

/// A rate that the rate list offers for a currency: its current one, without a day, or one of its history.
struct ListedRate {
    Date since;
    Decimal rate;
};
/// The current rate of the kind first, then those of the history, the newest first; none is zero.
std::vector<ListedRate> listedRates(Company& company, const QString& mena, RateKind kind);

namespace AppKody {

/// An amount of a currency in the accounting currency; not rounded.
Decimal Castka_Cizi_Kc(Company& company, const Decimal& amount, const QString& mena, const Decimal& kurz);
/// An amount of the accounting currency in another; not rounded.
Decimal Castka_Kc_Cizi(Company& company, const Decimal& amount, const QString& mena, const Decimal& kurz);
/// The listed rate valid on a day: 1 for the accounting currency, 0 when the list has none.
Decimal dejkurz(Company& company, const QString& mena, Date date, RateKind kind = RateKind::Devizy);

} // namespace AppKody
} // namespace kolt
