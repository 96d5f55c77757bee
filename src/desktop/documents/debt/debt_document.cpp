#include "documents/debt/debt_document.h"

#include "books/currency.h"
#include "books/numbering/numbering.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "books/posting/posting.h"
#include "company/keys/currency.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "ui/list_view.h"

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

BreakdownProfile supplyDayRates(const Table& documents)
{
    return {.rateDate = documents.has(field::uskut) ? field::uskut : field::vystavena, .balancedHome = true};
}

} // namespace

namespace {

/// What the list calls its remainder columns, which the tables do not hold: of the crowns and of the currency.
constexpr Column<Decimal> remainsInCrowns{"zbyva_kcs"};
constexpr Column<Decimal> remainsInCurrency{"zbyva_castka"};

} // namespace

Field remainderColumn(const QString& caption, const Column<Decimal>& total, const Column<Decimal>& paid)
{
    const auto remains = [total, paid](const Record& document) { return Value(document[total] - document[paid]); };
    return sortedBy(total.sameName(field::castka) ? remainsInCurrency : remainsInCrowns,
                    shown(caption, types::Money, remains));
}

Terms DebtDocumentEditor::sortKeys(const AnyColumn& column) const
{
    if (column.sameName(remainsInCrowns))
        return {Term(field::kcs) - field::zaplkcs};
    if (column.sameName(remainsInCurrency))
        return {Term(field::castka) - field::zaplcastka};
    return CodeListEditor::sortKeys(column);
}

Column<Decimal> amountToPay(const PayableRegister& payable)
{
    return payable.isRecurring() ? field::splatkauhr : field::kcs;
}

QString rightsAreaOf(const PayableRegister& payable)
{
    return payable.isReceivable() ? "Poh1" : "Zav1";
}

DebtDocumentEditor::DebtDocumentEditor(Aplikace& oApp, const PayableRegister& payable, CodeList list,
                                       std::optional<BreakdownProfile> profile)
    : CodeListEditor(oApp, ruledBy(payable.rules, std::move(list), payable.number)), payable(payable),
      payments(ownRows(payable.payments)),
      breakdown(company, header, profile.value_or(supplyDayRates(payable.documents)), askingUser(oMsg))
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
    return breakdown.rates()[slot];
}

void DebtDocumentEditor::kindChosen()
{
    if (payable.rules.numbering == DebtNumbering::Series)
        header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Provisional, payable.number));
}

void DebtDocumentEditor::takeKindDefaults(const Record& kind)
{
    // A kind without VAT defaults keeps those of the document.
    if (const QString ex = kind[Cisdokl::ex2]; !ex.isEmpty())
        setIfKept(header, field::ex, ex);
    if (const QString narok = kind[Cisdokl::narok2]; !narok.isEmpty())
        setIfKept(header, field::narok, narok);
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

void DebtDocumentEditor::followTypedCurrency()
{
    if (!isForeign())
        inHomeCurrency.write(header, inDocumentCurrency.read(header));
}

void DebtDocumentEditor::baseTyped(Slot slot)
{
    followTypedCurrency();
    breakdown.baseTyped(breakdown.leading(), slot);
}

void DebtDocumentEditor::sumUp()
{
    followTypedCurrency();
    breakdown.rateChanged();
}

void DebtDocumentEditor::defcopyrec()
{
    CodeListEditor::defcopyrec();
    payments.records.clear();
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
    return kolt::zauctuj(company, header, postingRequestOf(company, header), showingUser(oMsg), before);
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
