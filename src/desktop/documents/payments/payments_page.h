#pragma once

#include "app/register/frmhlav.h"
#include "ui/layout.h"

namespace kolt {

/// The payments of an editor's receivable or payable. The user may add their own; those that a money document wrote
/// keep their way, document and amount. The editor passes them on from `pridefRow` and `vymazv`.
class EditedPayments {
public:
    /// The rows are the editor's own.
    EditedPayments(frmhlav& editor, Rows& rows) : editor(editor), rows(rows) {}

    frmhlav& editor;
    Rows& rows;

    bool isForeign() const;
    /// The defaults of a new payment.
    void complete(Record& payment) const;
    /// Whether the current payment is the user's to change. If not, they have been told.
    bool mayChange() const;
    /// Whether the current payment is not one that a money document wrote. It asks nothing of the user.
    bool isTypedHere() const;
    /// The editor's `vymazv`.
    bool removeCurrent() const;
    /// Sets the header's paid and remaining amounts.
    void sum() const;
    /// Derives the current payment's amount in the accounting currency, asking before one is lost.
    void vypplatbykc() const;
    /// Opens the money document that wrote the current payment.
    void showPayingDocument() const;

private:
    /// Of the payments shown so far, by id: whether a money document wrote it.
    mutable std::map<Id, bool> m_written;
};

/// What sets one register's page of payments apart from another's.
struct PaymentsProfile {
    /// Says which document it is.
    Item heading;
    QString totalCaption;
    /// The header's flags beside the paid one.
    Items flags;
    /// A payment may be marked as an exchange-rate difference or a rounding write-off.
    bool marksDifferences = false;
    /// The caption of the paid flag.
    QString paidCaption = "Zaplaceno";
    /// In place of the total, paid and remaining amounts, for a document without a total.
    std::optional<Item> amounts = std::nullopt;
};

/// The page "Platby". It shows those columns that the register's tables have.
Page paymentsPage(EditedPayments& payments, const PaymentsProfile& profile);

/// The header's total, paid and remaining amounts; those of a foreign document in both currencies.
Item paidAmounts(const EditedPayments& payments, const QString& total, const QString& paid, const QString& remaining);

} // namespace kolt
