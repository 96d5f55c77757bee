/*
 * Runs the editing window of a receivable or payable on top of the general list editor. Choices
 * and typed amounts change the header, and the breakdown then derives the totals from it; the save
 * and the deletion hand `document()` to the books' own functions. A register may attach a payments
 * page and a posting page with `offerPaidAndPosted`. From then on, adding, completing and deleting
 * rows first consults or afterwards follows those pages, and the save also stores the corrected
 * posting.
 */
#include "documents/debt/debt_document.h"

#include "documents/debt/paid_and_posted.h"

#include "books/currency.h"
#include "books/numbering/numbering.h"
#include "books/payments/credit.h"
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

// The rates follow the supply date where the table has that column, and the issue date otherwise.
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

// The column gets a made-up name by which `sortKeys` recognises it. A total named `castka` takes
// the currency's name and any other total the crowns' one.
Field remainderColumn(const QString& caption, const Column<Decimal>& total, const Column<Decimal>& paid)
{
    const auto remains = [total, paid](const Record& document) { return Value(document[total] - document[paid]); };
    return sortedBy(total.sameName(field::castka) ? remainsInCurrency : remainsInCrowns,
                    shown(caption, types::Money, remains));
}

// The remainder columns do not exist in the tables, so sorting by them is turned into the
// difference itself. These differences are fixed, so the columns given to `remainderColumn` must
// be the same pairs, or the order will not match the values shown.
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

// The register is kept by reference and must outlive the window. The breakdown works directly on
// the header of the base class, so changes made by either are seen by both.
DebtDocumentEditor::DebtDocumentEditor(Aplikace& oApp, const PayableRegister& payable, CodeList list,
                                       std::optional<BreakdownProfile> profile)
    : CodeListEditor(oApp, ruledBy(payable.rules, std::move(list), payable.number)), payable(payable),
      payments(ownRows(payable.payments)),
      breakdown(company, header, profile.value_or(supplyDayRates(payable.documents)), askingUser(oMsg))
{}

bool DebtDocumentEditor::isForeign() const
{
    // The breakdown is tested first, so the currency is not read from a header without one.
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

// The number taken here is provisional. Registers numbered by the next free number get theirs
// through the list, as set in `ruledBy`.
void DebtDocumentEditor::kindChosen()
{
    if (payable.rules.numbering == DebtNumbering::Series)
        header.set(payable.number, AppKody::DejDoklad(company, header, Numbering::Provisional, payable.number));
}

void DebtDocumentEditor::takeKindDefaults(const Record& kind)
{
    takeDebtKindDefaults(header, kind);
}

void DebtDocumentEditor::partnerChosen()
{
    // When no partner is found, a blank record stands in, so the name of the partner chosen before
    // does not stay in the header.
    const Record partner = partnerOf(company, header).value_or(Record(Cisico::table()));
    header.set(payable.partner, partner[Cisico::nazev]);
    for (const Column<QString>& column : {Cisico::dic, Cisico::ucet, Cisico::iban, Cisico::bic})
        setIfKept(header, column, partner[column]);
}

void DebtDocumentEditor::currencyChosen()
{
    // The exchange rate must be in the header before `sumUp`, which recalculates the breakdown
    // after the change of rate.
    header.set(field::kurz, AppKody::dejkurz(company, header[field::mena], supplyDate()));
    sumUp();
}

// In the home currency both sets of amounts are the same, so 1000 typed becomes 1000 crowns. A
// foreign document is left alone, as its crowns depend on the exchange rate.
void DebtDocumentEditor::followTypedCurrency()
{
    if (!isForeign())
        inHomeCurrency.write(header, inDocumentCurrency.read(header));
}

void DebtDocumentEditor::baseTyped(Slot slot)
{
    // The crowns are brought level first, so that the breakdown does not calculate from the
    // amounts before the typing.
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
    // Cleared after the base has made the copy, so that no payment rows remain in it.
    payments.records.clear();
}

bool DebtDocumentEditor::mayEdit()
{
    // A document of a closed period is edited in either window; only the archive posts it.
    if (!lpridanoh())
        requireEditable(company, payable.rules.edit, header, documentUser());
    return true;
}

// Keeps the addresses of both pages, so they must live as long as the editor uses them. Until this
// is called, `pages()` is empty and the row methods below do just what the base does.
void DebtDocumentEditor::offerPaidAndPosted(EditedPayments& paid, PostedLines& journal)
{
    m_paid = &paid;
    m_journal = &journal;
}

std::optional<PaidAndPosted> DebtDocumentEditor::pages() const
{
    return m_paid ? std::optional(PaidAndPosted{*m_paid, *m_journal}) : std::nullopt;
}

bool DebtDocumentEditor::pridejv(Rows& rows)
{
    if (const auto paidAndPosted = pages())
        paidAndPosted->requireAddable(rows);
    return CodeListEditor::pridejv(rows);
}

// An answer from the pages is final, `false` included; without one, the base deletes the row.
bool DebtDocumentEditor::vymazv(Rows& rows)
{
    if (const auto paidAndPosted = pages())
        if (const std::optional<bool> removed = paidAndPosted->remove(rows))
            return *removed;
    return CodeListEditor::vymazv(rows);
}

void DebtDocumentEditor::pridefRow(Rows& rows, Record& row)
{
    // The base fills the row first, so the page's values are set last and prevail.
    CodeListEditor::pridefRow(rows, row);
    if (const auto paidAndPosted = pages())
        paidAndPosted->complete(rows, row);
}

// The posting page needs the result of the write, so it stores second. The commit comes after
// both, which keeps the document and its corrected posting together.
void DebtDocumentEditor::writeAll()
{
    // The user's corrections of the posting are stored in the save's transaction.
    Transaction transaction(db);
    // The acceptance is taken out as it is used, so it serves one save; a later save, even after a
    // failed one, needs a new acceptance.
    const PostingResult posting =
        writeDebtDocument(document(), documentUser(), {.accepted = std::exchange(m_accepted, std::nullopt)});
    if (m_journal)
        m_journal->store(posting);
    transaction.commit();
}

bool DebtDocumentEditor::mayDelete(Locks&)
{
    requireDeletable(document());
    requireDeletable(company, payable.rules.edit, header, documentUser());
    return true;
}

void DebtDocumentEditor::deleteRecord()
{
    deleteDebtDocument(document(), documentUser());
}

} // namespace kolt
