#include "documents/debt/debt_document.h"

#include "books/credit.h"
#include "books/currency.h"
#include "books/numbering.h"
#include "books/payments.h"
#include "books/posting.h"
#include "books/tax.h"
#include "books/vat_rates.h"
#include "company/keys/currency.h"
#include "schema/kinds.h"
#include "schema/partners.h"

namespace kolt {

namespace {

/// The list as the register's rules have it: numbered cards, and no deletion where the register keeps everything.
CodeList ruledBy(const DebtRules& rules, CodeList list, const Column<QString>& number)
{
    if (rules.numbering == DebtNumbering::NextFree)
        list.numbered = number;
    if (!offersDeletion(rules.deletion, false))
        list.hiddenTools.push_back(Tool::vymazh);
    return list;
}

} // namespace

Column<Decimal> amountToPay(const PayableRegister& payable)
{
    return payable.isRecurring() ? field::splatkauhr : field::kcs;
}

QString rightsAreaOf(const PayableRegister& payable)
{
    return payable.isReceivable() ? "Poh1" : "Zav1";
}

DebtDocumentEditor::DebtDocumentEditor(Aplikace& oApp, const PayableRegister& payable, CodeList list)
    : CodeListEditor(oApp, ruledBy(payable.rules, std::move(list), payable.number)), payable(payable),
      payments(ownRows(payable.payments))
{}

bool DebtDocumentEditor::isForeign() const
{
    return hasBreakdown() && !isHomeCurrency(company, header[field::mena]);
}

Date DebtDocumentEditor::supplyDate() const
{
    return valueOr(header, field::uskut, header[field::vystavena]);
}

Decimal DebtDocumentEditor::vatRate(Slot slot) const
{
    return ratesOn(company, supplyDate())[slot];
}

void DebtDocumentEditor::kindChosen()
{
    if (payable.rules.numbering == DebtNumbering::Series)
        header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Provisional, payable.number));
    if (const auto kind = db.first(Cisdokl::druh == header[field::druh])) {
        setIfKept(header, field::ex, (*kind)[Cisdokl::ex2]);
        setIfKept(header, field::narok, (*kind)[Cisdokl::narok2]);
    }
}

void DebtDocumentEditor::partnerChosen()
{
    const Record partner = partnerOf(company, header).value_or(Record(Cisico::table()));
    header.set(payable.partner, partner[Cisico::nazev]);
    for (const Column<QString>& column : {Cisico::dic, Cisico::ucet, Cisico::iban, Cisico::bic})
        setIfKept(header, column, partner[column]);
}

void DebtDocumentEditor::currencyChosen()
{
    header.set(field::kurz, AppKody::dejkurz(company, header[field::mena], supplyDate()));
    sumUp();
}

void DebtDocumentEditor::baseTyped(Slot slot)
{
    if (isTaxed(slot))
        header.set(inDocumentCurrency.tax[slot],
                   taxOn(header[inDocumentCurrency.base[slot]], vatRate(slot), TaxRule::ofTypedBreakdown(company),
                         isForeign() ? TaxSide::Foreign : TaxSide::Home));
    sumUp();
}

void DebtDocumentEditor::sumUp()
{
    const Exchange exchange = exchangeOf(company, header);
    const Breakdown typed = inDocumentCurrency.read(header);
    Breakdown home = exchange.toHome(typed);
    // The parts have to add up to the converted total; the largest base takes the difference.
    const Slot largest = largestOf(typed.base);
    home.base[largest] += exchange.toHome(typed.total()).rounded() - home.total();

    for (const auto& [fields, breakdown] : {std::pair{&inDocumentCurrency, typed}, std::pair{&inHomeCurrency, home}}) {
        fields->write(header, breakdown);
        fields->remainingBase.write(header, breakdown.base);
        header.set(fields->totalWithAdvances, breakdown.total());
        header.set(fields->total, breakdown.total() - valueOr(header, fields->advances));
    }
}

bool DebtDocumentEditor::mayEdit()
{
    if (header[field::stara] && !ArchivData)
        throw Refusal("Doklad patří do uzavřeného období.");
    if (!lpridanoh())
        requireRightToEdit(payable.rules.edit, header, nPravo(), workingDate());
    return true;
}

void DebtDocumentEditor::faze2_cisl()
{
    // In the archive the user types the numbers.
    if (!lpridanoh() || payable.rules.numbering != DebtNumbering::Series || ArchivData)
        return;
    const QString provisional = header[payable.number];
    header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Final, payable.number));
    // A symbol taken from the provisional number follows the final one, which another document may have taken.
    const QString symbol = header[field::variabil];
    if (payable.isReceivable() && (symbol.isEmpty() || symbol == provisional))
        header.set(field::variabil, header[payable.number]);
}

void DebtDocumentEditor::faze3_save()
{
    if (!payable.isRecurring() && isChanged({field::kcs}))
        header.set(field::zaplaceno, !payments.isEmpty() && isCovered(company, header));
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, lpridanoh() ? std::nullopt : std::optional(stored()), header);
}

PostingResult DebtDocumentEditor::post()
{
    const auto before = lpridanoh() ? std::nullopt : std::optional(postingRequestOf(company, stored()));
    return kolt::zauctuj(company, header, postingRequestOf(company, header), before);
}

void DebtDocumentEditor::zauctuj()
{
    if (header.has(field::id_denik))
        post();
}

bool DebtDocumentEditor::mayDelete(Locks&)
{
    if (!payments.isEmpty())
        throw Refusal("Doklad má zapsané platby, a proto ho nelze vymazat.");
    if (!valueOr(header, field::konecnafa).isEmpty())
        throw Refusal("Záloha je odečtena v konečné faktuře, a proto ji nelze vymazat.");
    requireRightToDelete(payable.rules.deletion, header, ArchivData);
    return mayEdit();
}

void DebtDocumentEditor::deleteDependents()
{
    if (drawsOnCredit(payable.documents))
        AppKody::ZapisKreditPoh(company, header, std::nullopt);
    if (Record document = header; document.has(field::id_denik))
        deletePosting(company, document);
}

} // namespace kolt
