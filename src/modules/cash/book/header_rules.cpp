// The rules of the header's fields. The pages bind them; see header_page.cpp.

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/money/cash_registers.h"
#include "books/money/taking.h"
#include "books/vat/vat_document_type.h"
#include "books/vat/vat_rates.h"
#include "cash/book/editor.h"
#include "company/keys/currency.h"
#include "company/restrictions.h"
#include "documents/header/currency_fields.h"
#include "documents/header/eu_rates.h"
#include "schema/cash.h"
#include "schema/kinds.h"

namespace kolt {

// On a refusal the former direction is put back before anything else in the header has changed.
// Otherwise the former kind is given up for the first usable one by code, and kindChanged applies
// what that kind brings.
void frmPoklad::directionChanged(const Value& former)
{
    const auto putBack = [&] { header.setValue(Poklad::pv, former); };
    if (!mayChangeDirection())
        return putBack();
    // Here the document keeps its number, so the number must be valid in both directions: the cash
    // register needs one series, not empty, for receipts and expenditure alike. Series 1 and 1
    // pass; 1 and 2, an empty series or a register not found are refused.
    if (!lpridanoh()) {
        const auto cashRegister = db.first(Pokladny::uct == header[Poklad::uct]);
        if (!cashRegister || (*cashRegister)[Pokladny::cisradap].isEmpty() ||
            (*cashRegister)[Pokladny::cisradap] != (*cashRegister)[Pokladny::cisradav]) {
            oMsg.Info("P/V nelze změnit. Není shodná číselná řada pro příjem a výdej.", caption);
            return putBack();
        }
    }
    const Query usable = Query(kinds().filter).orderBy(Cisdokl::druh);
    header.set(Poklad::druh, db.value(Cisdokl::druh, usable).text());
    if (lpridanoh())
        header.clear({Poklad::doklad});
    // Reads the kind from the header, so the new kind has to be set before this call.
    kindChanged();
    dropCompletedJobs();
}

// After the common rule of MoneyEditor, a document being added also takes the type, supply code
// and right that its kind prescribes; an empty one prescribes nothing. The type goes first,
// because vatTypeChanged may drop a supply code that the new type does not take.
void frmPoklad::kindChanged()
{
    MoneyEditor::kindChanged();
    const auto kind = db.first(Query(kinds().filter).where(Cisdokl::druh == header[Poklad::druh]));
    if (!lpridanoh() || !kind)
        return;
    // A self-assessed document keeps its empty type and its right 0, so neither this nor the right
    // below is taken from the kind while Poklad::dph is set.
    if (const QString type = (*kind)[Cisdokl::ex2]; !type.isEmpty() && !header[Poklad::dph]) {
        const Value former = header[Poklad::ex];
        header.set(Poklad::ex, type);
        vatTypeChanged(former);
    }
    if (const QString code = (*kind)[Cisdokl::kodpln2]; !code.isEmpty() && takesSupplyCode())
        header.set(Poklad::kodpln, code);
    if (const QString claim = (*kind)[Cisdokl::narok2]; isExpenditure() && !claim.isEmpty() && !header[Poklad::dph])
        header.set(Poklad::narok, claim);
    VypCelkem(document(), header);
}

void frmPoklad::paymentDateChanged(const Value& former)
{
    // The listed rate is offered for a foreign document even if there was no date before; only the
    // recomputation is left out then. The order of the conditions matters, since the offer is made
    // while they are evaluated.
    const bool hadDate = !former.date().isEmpty();
    if (isForeign() && offerListedRate(*this, header[Poklad::zaplaceno]) && hadDate)
        rateChanged();
    // Read before the next line overwrites it: supplyDateChanged needs the former supply date,
    // which may differ from the former payment date.
    const Value formerSupply = header[Poklad::uskut];
    header.set(Poklad::uskut, header[Poklad::zaplaceno]).set(Poklad::uplat, header[Poklad::zaplaceno]);
    supplyDateChanged(formerSupply);
}

// The dialog's choice describes the document being added only, so without lpridanoh() the answer
// is false whatever was chosen last.
bool frmPoklad::isSimplified() const
{
    return lpridanoh() && kolt::isSimplified(m_newDocuments.choice().nTypFa);
}

void frmPoklad::partnerNameChanged()
{
    if (!isSimplified())
        partnerNameUnknown();
}

// Fills a deduction date that is still empty, as it is on a new receipt, or that the user has
// emptied since; one already set is kept.
void frmPoklad::paymentDateLeft()
{
    if (header[Poklad::uplat].isEmpty())
        header.set(Poklad::uplat, header[Poklad::zaplaceno]);
    noteClosedYear(Poklad::zaplaceno, "Datum zaplacení");
}

// Acts only where the change crosses the start of 2024, in either direction. From 2023 to 2024 it
// goes on, from 2024 to 2025 it returns. An empty date counts as year 0, so filling it with a day
// of 2024 crosses too, while emptying one of 2023 does not.
void frmPoklad::supplyDateChanged(const Value& former)
{
    const auto yearOf = [](const Date& day) { return day.isEmpty() ? 0 : day.year(); };
    constexpr int ratesChanged = 2024;
    const int was = yearOf(former.date());
    const int is = yearOf(header[Poklad::uskut]);
    if ((was < ratesChanged) == (is < ratesChanged))
        return;
    // This comes before the question, so the items lose their second reduced amounts whatever the
    // answer.
    const bool noSecondReduced = ratesOn(company, header[Poklad::uskut])[Slot::SecondReduced].isZero();
    if (is >= ratesChanged && noSecondReduced)
        for (Record& item : items.records)
            item.clear({Pokladr::zaklad3, Pokladr::zaklad3c, Pokladr::dan3, Pokladr::dan3c});
    if (!oMsg.lAnoNe("Byly změněny sazby DPH, přejete si přepočítat částky daně?", true, "Přepočet DPH"))
        return;
    // Taxes are recomputed in both currencies, and Overwrite lets the new ones replace those typed
    // by hand. The total of a record follows its taxes, and the header follows the items.
    const auto recompute = [this](Record& record) {
        for (const BreakdownFields* side : {&inDocumentCurrency, &inHomeCurrency})
            for (const Slot slot : {Slot::SecondReduced, Slot::Reduced, Slot::Basic})
                VypDan(document(), record, slot, *side, TypedTax::Overwrite);
        VypCelkem(document(), record);
    };
    std::ranges::for_each(items.records, recompute);
    recompute(header);
}

void frmPoklad::supplyDateLeft()
{
    if (header[Poklad::uskut].isEmpty())
        oMsg.Info("Datum uskutečnění nemůže být prázdné.", "Pokladna");
    else
        noteClosedYear(Poklad::uskut, "Datum uskut. zdaň. plnění");
}

void frmPoklad::deductionDateLeft()
{
    noteClosedYear(Poklad::uplat, "Datum uplatnění DPH");
}

void frmPoklad::vatTypeChanged(const Value& former)
{
    dropUntakenSupplyCode();
    const VatDocumentType type = vatTypeOf(header);
    const QString country = header[Poklad::kodsazeu];
    const bool leavesCountry = !type.isEuRegistration() && !country.isEmpty();
    if (leavesCountry) {
        // The country was copied above because this empties the column, and ZmenaKodSazEu still
        // needs it as the former code. An empty new code takes the goods rows out of that
        // country's rates.
        header.clear({Poklad::kodsazeu});
        ZmenaKodSazEu(company, goodsRows.records, QString(), country);
    }
    ExJeOsNe(document());
    // The copy differs from the header in the type alone, so pocdan is compared for the same
    // record under both types. Totals are recomputed only if it differs or the goods rows have
    // left a country.
    Record before = header;
    before.set(Poklad::ex, former.text());
    if (leavesCountry || pocdan(before) != pocdan(header))
        VypCelkem(document(), header);
}

void frmPoklad::euCountryChanged(const Value& former)
{
    if (!header[Poklad::kodsazeu].isEmpty())
        ZmenaKodSazEu(company, goodsRows.records, header[Poklad::kodsazeu], former.text());
}

// Ticking clears the taxes in both currencies and leaves the bases. Unticking restores the
// domestic type and right 1, lets the kind's defaults replace them, and only then rebuilds the
// taxes, as if each base had just been typed.
void frmPoklad::selfAssessmentTicked()
{
    if (header[Poklad::dph]) {
        for (const Slot slot : taxedSlots)
            header.clear({inHomeCurrency.tax[slot], inDocumentCurrency.tax[slot]});
        header.set(Poklad::ex, QString()).set(Poklad::narok, "0");
    } else {
        header.set(Poklad::ex, VatDocumentType::domestic().code()).set(Poklad::narok, "1");
        takeVatDefaultsOfKind(document());
        const BreakdownFields& typed = isForeign() ? inDocumentCurrency : inHomeCurrency;
        for (const Slot slot : taxedSlots)
            kolt::amountChanged(document(), header, typed.base[slot]);
    }
    VypCelkem(document(), header);
}

Options frmPoklad::cashRegisterOptions() const
{
    Options options;
    for (const Record& cashRegister : usableCashRegisters(company))
        options.push_back(
            {cashRegister[Pokladny::uct], cashRegister[Pokladny::uct] + "  " + cashRegister[Pokladny::nazev]});
    return options;
}

// Each refusal puts the former register back before it throws, and so does a declined change of
// currency, so a rejected code does not stay in the header. The provisional number and the totals
// come last, once the register and its currency stand.
void frmPoklad::cashRegisterChanged(const Value& former)
{
    const QString uct = header[Poklad::uct];
    const auto putBack = [&] { header.setValue(Poklad::uct, former); };
    if (uct.isEmpty()) {
        putBack();
        throw Refusal("Kód pokladny musí být vyplněn!", book.title);
    }
    const auto cashRegister = db.first(Pokladny::uct == uct);
    if (!cashRegister) {
        putBack();
        throw Refusal("Kód pokladny " + uct + " nebyl nalezen!", book.title);
    }
    if (!allowedCashRegisters(company).allows(uct)) {
        putBack();
        throw Refusal(noCashRegisterAccess, book.title);
    }
    const QString mena =
        (*cashRegister)[Pokladny::mena].isEmpty() ? company[UcetniMena] : (*cashRegister)[Pokladny::mena];
    if (mena != header[Poklad::mena]) {
        if (!oMsg.lAnoNe("Pokladna má jinou měnu. Chcete pokračovat?", true, book.title))
            return putBack();
        takeCurrency(mena);
    }
    showProvisionalNumber();
    // With more than one item the amounts are those of the items, and rowChanged brings them to
    // the header; otherwise the header's own amounts count. takeCurrency makes the same
    // distinction.
    if (items.size() > 1)
        rowChanged();
    else
        VypCelkem(document(), header);
}

/// The amounts in the document's currency stay; those in crowns follow at the new rate.
void frmPoklad::takeCurrency(const QString& mena)
{
    const Date day = header[Poklad::zaplaceno];
    // The rate of kind Nakup on the payment day is preferred; where it is zero, the default kind
    // of rate is asked for.
    Decimal kurz = AppKody::dejkurz(company, mena, day, RateKind::Nakup);
    if (kurz.isZero())
        kurz = AppKody::dejkurz(company, mena, day);
    header.set(Poklad::mena, mena).set(Poklad::kurz, kurz);
    // Reads the currency and the rate from the header, so both must be set by now.
    const Exchange exchange = exchangeOf(company, header);
    const auto convert = [&](Record& record) {
        inHomeCurrency.write(record, exchange.toHome(inDocumentCurrency.read(record)));
    };
    if (items.size() > 1)
        std::ranges::for_each(items.records, convert);
    else
        convert(header);
}

void frmPoklad::rateChanged()
{
    VypCelkem(document(), header);
}

} // namespace kolt
