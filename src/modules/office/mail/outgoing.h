#pragma once

#include "office/mail/mail_editor.h"

#include <set>

namespace kolt {

/// Outgoing mail: what the company sent, to whom, and what the post charged for it.
class frmPosta2 : public MailEditor {
public:
    explicit frmPosta2(Aplikace& oApp);

    /// The postage is computed again when a field that prices it is left, once it has been changed in this edit.
    Field pricingField(const Column<Decimal>& column);
    Field postageField();
    Field serviceField();

    /// Adds issued invoices that the register lacks.
    void fillFromInvoices();
    /// Cash-on-delivery postal orders.
    void printPostalOrders();
    void printLabels();

protected:
    void editBegan() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    void computePostage();
    void serviceLeft();

    std::set<QString> m_changedPricing;
};

RegisterLayout outgoingMailLayout(frmPosta2& editor);

} // namespace kolt
