/*
 * Builds the currency, rate and offered-rates fields of a header and decides when a listed rate
 * may replace the one the document has. A new currency passes through currencyChanged(), which
 * settles the rate first, then warns, then fills the own account, and only then lets the profile
 * recompute. The rate field and the offered rates write the same `kurz` column and are closed for
 * the accounting currency. offerListedRate() and takeListedRate() serve a change of date instead;
 * they have no profile, so recomputing after a true result is left to the caller.
 */
#include "documents/header/currency_fields.h"

#include "books/currency.h"
#include "books/fields.h"
#include "books/payments/payment_terms.h"
#include "company/keys/currency.h"
#include "schema/currencies.h"

namespace kolt {

namespace {

bool isForeign(const frmhlav& editor)
{
    return !isHomeCurrency(editor.company, editor.header[field::mena]);
}

// Without a profile, or with one that names no kind, the foreign-exchange rate is looked up. A
// zero result is treated throughout as no listed rate.
Decimal listedRate(frmhlav& editor, Date date, const CurrencyProfile& profile = {})
{
    const RateKind kind = profile.rateKind ? profile.rateKind() : RateKind::Devizy;
    return AppKody::dejkurz(editor.company, editor.header[field::mena], date, kind);
}

void currencyChanged(frmhlav& editor, const CurrencyProfile& profile, const QString& former)
{
    Record& header = editor.header;
    // Kept before anything is set, because the last step compares the final rate with it.
    const Decimal formerRate = header[field::kurz];
    const Decimal listed = listedRate(editor, profile.rateDate(), profile);
    // A lambda, so that the question appears only if the condition below gets as far as calling
    // it. It does not for the accounting currency, for a zero rate, or when the former currency
    // was the accounting one: there the listed rate is set unasked, even a zero one. Going from
    // one foreign currency at 25 to another listed at 23 does ask, and a refusal keeps 25.
    const auto userWantsIt = [&] { return editor.oMsg.lAnoNe(profile.rateQuestion, false, "Načtení kurzu"); };
    // The rate 1 of the accounting currency is nobody's choice for another one.
    if (!isForeign(editor) || header[field::kurz].isZero() || isHomeCurrency(editor.company, former) ||
        (!listed.isZero() && (profile.asksForSameRate || listed != header[field::kurz]) && userWantsIt()))
        header.set(field::kurz, listed);
    if (header[field::kurz].isZero())
        editor.oMsg.Vystraha(missingRateWarning, profile.title);
    if (header.has(field::uct) && header[field::uct].isEmpty())
        header.set(field::uct, ownAccountIn(editor.company, header[field::mena]));
    // With `recomputesForNewRateOnly`, a document at 25 that still has 25 after the change of
    // currency skips the recomputation.
    if (!profile.recomputesForNewRateOnly || header[field::kurz] != formerRate)
        profile.changed();
}

} // namespace

Options currencyOptions(Company& company)
{
    const QString home = company[UcetniMena];
    Options options{{home, home}};
    // The query leaves the accounting currency out because it already heads the list; otherwise it
    // could be offered twice.
    for (const Values& row : company.db.rows(Query(Kurzy::mena != home).orderBy(Kurzy::mena), {Kurzy::mena}))
        options.push_back({row[0], row[0].text()});
    return options;
}

Field currencyField(frmhlav& editor, const CurrencyProfile& profile)
{
    return field("Měna", field::mena)
        .options([&editor] { return currencyOptions(editor.company); })
        .onChange([&editor, profile](const Value& former) { currencyChanged(editor, profile, former.text()); });
}

Field rateField(frmhlav& editor, const CurrencyProfile& profile)
{
    const auto fromList = [&editor, profile] {
        return std::optional<Value>(listedRate(editor, profile.rateDate(), profile));
    };
    return field("Kurz", field::kurz)
        .required(missingRateWarning, profile.title)
        .pickValue("Načtení kurzu z Kurzovního lístku.", fromList)
        .onChange(profile.changed)
        .enabledIf([&editor] { return isForeign(editor); });
}

Field offeredRatesField(frmhlav& editor, const CurrencyProfile& profile)
{
    const auto offered = [&editor, profile] {
        Options options{{QString(), ""}};
        const RateKind kind = profile.rateKind ? profile.rateKind() : RateKind::Devizy;
        // The value has to be text that Decimal::parse reads back in `choose`, while the label is
        // written for the reader, with the starting day in front where the list gives one.
        for (const ListedRate& listed : listedRates(editor.company, editor.header[field::mena], kind))
            options.push_back({listed.rate.toString(3), listed.since.isEmpty()
                                                            ? listed.rate.toCzech(3)
                                                            : listed.since.toCzech() + "  " + listed.rate.toCzech(3)});
        return options;
    };
    const auto choose = [&editor, profile](const Value& chosen) {
        // Text that is no number ends here, before the user is asked anything.
        const auto rate = Decimal::parse(chosen.text());
        if (!rate || !editor.oMsg.lAnoNe("Přepsat kurz?", false, profile.title))
            return;
        editor.header.set(field::kurz, *rate);
        profile.changed();
        if (editor.header[field::kurz].isZero())
            editor.oMsg.Vystraha(missingRateWarning, profile.title);
    };
    return field(
               "Kurzy", types::Name(30), [] { return Value(QString()); }, choose)
        .options(offered)
        .tooltip("Kurzy z Kurzovního lístku.")
        .enabledIf([&editor] { return isForeign(editor); });
}

bool offerListedRate(frmhlav& editor, Date date)
{
    // The order matters: a document in the accounting currency is never asked about, and the rate
    // is looked up only after a yes.
    return isForeign(editor) && editor.oMsg.lAnoNe("Přepsat kurz?", true, editor.caption) &&
           takeListedRate(editor, date);
}

bool takeListedRate(frmhlav& editor, Date date)
{
    if (!isForeign(editor))
        return false;
    const Decimal listed = listedRate(editor, date);
    // A missing or an unchanged rate reports false, so a caller can tell that no amounts need
    // recomputing.
    if (listed.isZero() || listed == editor.header[field::kurz])
        return false;
    editor.header.set(field::kurz, listed);
    return true;
}

} // namespace kolt
