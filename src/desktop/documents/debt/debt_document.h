#pragma once

#include "app/register/code_list.h"
#include "books/debt/document.h"
#include "books/vat/typed_breakdown.h"

namespace kolt {

class EditedPayments;
class PostedLines;
struct PaidAndPosted;

/// The window of a register of receivables or payables: a document with a partner, an amount or a VAT breakdown in
/// its own currency, and the payments that money documents wrote to it. It is numbered, draws on the partner's credit
/// and is posted as its register says; who may edit or delete it, and how it is numbered, are the register's rules.
/// Its save is the books' own, `writeDebtDocument`.
class DebtDocumentEditor : public CodeListEditor {
public:
    /// Without a profile the breakdown takes the rates of the day of the supply, and its crowns add up.
    DebtDocumentEditor(Aplikace& oApp, const PayableRegister& payable, CodeList list,
                       std::optional<BreakdownProfile> profile = {});

    const PayableRegister& payable;
    /// Written by the money documents that pay it, and saved with the document.
    Rows& payments;
    /// Where the register has one, the VAT breakdown of the header.
    TypedBreakdown breakdown;
    /// The window shows the archive: the documents of closed periods, which it numbers as typed and may delete. A
    /// register whose deletion is `Archived` offers it there.
    bool ArchivData = false;

    /// Whether the amount is typed as a VAT breakdown in the document's own currency, and not as one sum in crowns.
    bool hasBreakdown() const { return header.has(field::castka); }
    bool isForeign() const;
    DebtDocument document()
    {
        return {company, payable, header, payments.records, ArchivData, showingUser(oMsg), {}, askingUser(oMsg)};
    }
    /// The rate of a slot on the day of the supply.
    Decimal vatRate(Slot slot) const;

    /// Takes a number of the kind's series.
    void kindChosen();
    /// The kind's VAT document type and claim, where it has them: for a new document, and for a kind chosen in the
    /// picker, but not for one typed.
    void takeKindDefaults(const Record& kind);
    void partnerChosen();
    void currencyChosen();
    /// A base was typed in the document's currency, which a document in crowns shares with the crowns.
    void baseTyped(Slot slot);
    /// Derives the totals, and the breakdown in crowns, from what was typed in the document's currency.
    void sumUp();

    /// The rows of its payments page and its posting page, where it has them, by their pages' rules.
    bool pridejv(Rows& rows) override;
    bool vymazv(Rows& rows) override;

protected:
    /// A copy is not paid.
    void defcopyrec() override;
    bool mayEdit() override;
    void pridefRow(Rows& rows, Record& row) override;
    /// Writes the document, and the user's corrections of its posting where it has a posting page.
    void writeAll() override;
    /// Gives the register a payments page and a posting page: the editor adds, completes and deletes their rows by
    /// their pages' rules, and its save keeps the user's corrections of the posting.
    void offerPaidAndPosted(EditedPayments& paid, PostedLines& journal);
    /// What the register's checks accepted in the window's validation, which the save writes.
    std::optional<DebtAcceptance> m_accepted;
    bool mayDelete(Locks&) override;
    void deleteRecord() override;
    Terms sortKeys(const AnyColumn& column) const override;

private:
    /// The payments page and the posting page, where the register has them.
    std::optional<PaidAndPosted> pages() const;
    EditedPayments* m_paid = nullptr;
    PostedLines* m_journal = nullptr;
    Date supplyDate() const;
    void followTypedCurrency();
};

/// The column that holds what is to be paid; of a recurring payment, one instalment.
Column<Decimal> amountToPay(const PayableRegister& payable);
/// A column of the list that shows what remains of the total after the paid amount, and sorts by it.
Field remainderColumn(const QString& caption, const Column<Decimal>& total, const Column<Decimal>& paid);
QString rightsAreaOf(const PayableRegister& payable);

} // namespace kolt
