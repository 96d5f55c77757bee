#pragma once

#include "books/payments/payable_registers.h"
#include "books/posting/posting_sources.h"
#include "books/vat/vat_slots.h"

#include <optional>

namespace kolt {

class Database;

/// What a journal line is filed under beside its accounts.
struct CostObjects {
    bool operator==(const CostObjects&) const = default;

    QString stred;
    QString zakazka;
    QString aktivita;
    QString sklad;
    QString variabil;
};

/// One amount to post, in the accounting currency. What it leaves empty comes from the document kind.
struct PostingItem {
    /// `DeclaredVat` is a tax that the company declares itself and owes nobody: it is claimed and declared on
    /// the kind's VAT account of its rate, on both sides. `PaidAdvance` is an advance that was paid without a tax
    /// document, so that the invoice bills its tax: in tax records it is taken off the columns of what the invoice
    /// bills, as its payment went on them.
    enum class Role { Whole, Base, Vat, DeclaredVat, Advance, PaidAdvance };

    bool operator==(const PostingItem&) const = default;

    Role role = Role::Whole;
    Slot slot = Slot::Zero; ///< of a base or a tax
    Decimal amount;
    QString md;
    QString d;
    QString sloupec;
    QString text;
    CostObjects objects;
    Pairing pairing;
    /// Of a payment: the line of the invoice that deducts it as an advance paid without a tax document.
    Id deduction = 0;
};

/// All that posting reads from a document. Two states of a document with equal requests are posted alike.
struct PostingRequest {
    bool operator==(const PostingRequest&) const = default;

    const PostingSource* source = nullptr;
    QString doklad;
    QString druh;
    QString firma;
    QString poznamka;
    Date datum;
    Date pripad; ///< date of the accounting case
    Decimal total;
    CostObjects objects;
    Pairing pairing;
    bool stara = false;
    bool archiv = false;
    bool neuctovat = false;
    /// The journal period in place of the register's own, where the company does not take it from the case's month.
    std::optional<QString> period;
    std::vector<PostingItem> items;
};

/// The request for a document of any posted register, with its rows and, in the cash book, its goods rows.
/// The items add up to the document's total, apart from VAT that the company assesses itself.
PostingRequest postingRequestOf(Company& company, const Record& document, const Records& rows = {},
                                const Records& goodsRows = {});

/// The same with the rows that the database holds.
PostingRequest storedPostingRequestOf(Company& company, const Record& document);

/// What of a document's request its header alone gives, as postingRequestOf() reads it: all but the total, the
/// pairing and the items. It tells whether and where the document is posted, before the document has its id.
PostingRequest postingTermsOf(const Record& document);

/// The VAT that the company declares itself: posted on one account on both sides, its lines stand beside the total.
Decimal declaredVatOf(const PostingRequest& request);

/// What of a line of an invoice's deducted advances goes, in tax records, on the columns of what the invoice bills: the
/// line deducts a bank or cash payment that had no tax document, and goes on them as far as that payment brought. A
/// payment of a closed period keeps its lines, and the invoice takes it off as it does a tax advance, so that the
/// payment of its rest carries the tax.
Decimal dividedDeduction(Database& db, const Record& deduction);

} // namespace kolt
