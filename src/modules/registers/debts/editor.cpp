#include "registers/debts/editor.h"

#include "app/pickers/kinds.h"
#include "books/credit.h"
#include "books/currency.h"
#include "books/numbering.h"
#include "books/payments.h"
#include "books/posting.h"
#include "books/tax.h"
#include "books/vat_rates.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "schema/advances.h"
#include "schema/kinds.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"

namespace kolt {

Column<Decimal> amountToPay(const PayableRegister& payable)
{
    return payable.isRecurring() ? Poh4::splatkauhr : field::kcs;
}

QString rightsAreaOf(const PayableRegister& payable)
{
    return payable.isReceivable() ? "Poh1" : "Zav1";
}

DebtEditor::DebtEditor(Aplikace& oApp, const PayableRegister& payable)
    : CodeListEditor(oApp, debtList(payable)), payable(payable),
      payments(shownRows(payable.payments, [this] { return db.rowsOf(this->payable.payments, header.id()); }))
{
    cUserFilter = !Filter(field::archiv);
    opensOnLast = true;
    setTooltips({{Tool::fkonec, "Zavření evidence"}});
}

CodeSource DebtEditor::kinds() const
{
    if (payable.sparevid == "OST" || payable.isRecurring())
        return documentKinds(company, {payable.isReceivable() ? "OV" : "OP"});
    return documentKinds(company, {payable.isReceivable() ? "FV" : "FP"});
}

bool DebtEditor::isForeign() const
{
    return hasBreakdown() && !isHomeCurrency(company, header[field::mena]);
}

Date DebtEditor::supplyDate() const
{
    return valueOr(header, field::uskut, header[Zav1::vystavena]);
}

Decimal DebtEditor::vatRate(Slot slot) const
{
    return ratesOn(company, supplyDate())[slot];
}

void DebtEditor::pridef()
{
    for (const Column<Date>& day :
         {field::datum, Zav1::vystavena, Zav1::dosla, Zav1::pripad, field::uskut, Poh4::prvsplatka})
        setIfKept(header, day, workingDate());
    header.set(field::splatnost, workingDate() + company[nVrkSplatDnu]).set(Zav1::foruhr, company[cVrkZakForUhr]);
    setIfKept(header, field::mena, company[UcetniMena]);
    setIfKept(header, field::kurz, 1);
    setIfKept(header, Poh3::typfa, TypZalohy::BezRadku);
    setIfKept(header, Poh4::perioda, "měsíc");

    const QString lastKind = db.value(field::druh, Query(payable.documents).reversed()).text();
    if (db.exists(Cisdokl::druh == lastKind && kinds().filter)) {
        header.set(field::druh, lastKind);
        kindChosen();
    }
}

void DebtEditor::kindChosen()
{
    header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Provisional, payable.number));
    if (const auto kind = db.first(Cisdokl::druh == header[field::druh])) {
        setIfKept(header, field::ex, (*kind)[Cisdokl::ex2]);
        setIfKept(header, field::narok, (*kind)[Cisdokl::narok2]);
    }
}

void DebtEditor::partnerChosen()
{
    const Record partner = partnerOf(company, header).value_or(Record(Cisico::table()));
    header.set(payable.partner, partner[Cisico::nazev]);
    for (const Column<QString>& column : {Cisico::dic, Cisico::ucet, Cisico::iban, Cisico::bic})
        setIfKept(header, column, partner[column]);
}

void DebtEditor::currencyChosen()
{
    header.set(field::kurz, AppKody::dejkurz(company, header[field::mena], supplyDate()));
    sumUp();
}

void DebtEditor::baseTyped(Slot slot)
{
    if (isTaxed(slot))
        header.set(inDocumentCurrency.tax[slot],
                   taxOn(header[inDocumentCurrency.base[slot]], vatRate(slot), TaxRule::ofTypedBreakdown(company),
                         isForeign() ? TaxSide::Foreign : TaxSide::Home));
    sumUp();
}

void DebtEditor::sumUp()
{
    const Exchange exchange = exchangeOf(company, header);
    const Breakdown typed = inDocumentCurrency.read(header);
    Breakdown home = exchange.toHome(typed);
    // The parts have to add up to the converted total; the largest base takes the difference.
    const Slot largest = std::ranges::max(allSlots, {}, [&](Slot slot) { return typed.base[slot].abs(); });
    home.base[largest] += exchange.toHome(typed.total()).rounded() - home.total();

    for (const auto& [fields, breakdown] : {std::pair{&inDocumentCurrency, typed}, std::pair{&inHomeCurrency, home}}) {
        fields->write(header, breakdown);
        fields->remainingBase.write(header, breakdown.base);
        header.set(fields->totalWithAdvances, breakdown.total());
        header.set(fields->total, breakdown.total() - valueOr(header, fields->advances));
    }
}

bool DebtEditor::mayEdit()
{
    if (header[field::stara])
        throw Refusal("Doklad patří do uzavřeného období.");
    requireRightToDate(valueOr(header, field::datum, workingDate()));
    return true;
}

bool DebtEditor::validace()
{
    refuseIf(header[field::druh].isEmpty(), field::druh, "Druh dokladu musí být vyplněn!");
    refuseIf(header[payable.partner].isEmpty(), payable.partner, "Název firmy musí být vyplněn!");
    refuseIf(header.has(field::datum) && header[field::datum].isEmpty(), field::datum, "Datum musí být vyplněno!");
    refuseIf(isForeign() && header[field::kurz] <= 0, field::kurz, "Není uveden kurz!");
    return true;
}

void DebtEditor::faze2_cisl()
{
    if (!lpridanoh())
        return;
    header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Final, payable.number));
    if (payable.isReceivable() && header[field::variabil].isEmpty())
        header.set(field::variabil, header[payable.number]);
}

void DebtEditor::faze3_save()
{
    if (payable.isRecurring())
        header.set(Poh4::splatka, header[Poh4::splatkauhr] + header[Poh4::splatkazal]);
    else if (isChanged({field::kcs}))
        header.set(field::zaplaceno, !payments.isEmpty() && isCovered(company, header));
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, lpridanoh() ? std::nullopt : std::optional(stored()), header);
}

void DebtEditor::zauctuj()
{
    if (!header.has(field::id_denik))
        return;
    const auto before = lpridanoh() ? std::nullopt : std::optional(postingRequestOf(company, stored()));
    kolt::zauctuj(company, header, postingRequestOf(company, header), before);
}

bool DebtEditor::mayDelete(Locks&)
{
    if (!payments.isEmpty())
        throw Refusal("Doklad má zapsané platby, a proto ho nelze vymazat.");
    if (!valueOr(header, Poh3::konecnafa).isEmpty())
        throw Refusal("Záloha je odečtena v konečné faktuře, a proto ji nelze vymazat.");
    return mayEdit();
}

void DebtEditor::deleteDependents()
{
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, header, std::nullopt);
    if (Record document = header; document.has(field::id_denik))
        deletePosting(company, document);
}

} // namespace kolt
