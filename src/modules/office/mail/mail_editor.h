#pragma once

#include "app/register/code_list.h"
#include "documents/header/partner_block.h"

namespace kolt {

/// What the incoming and the outgoing mail share: own reference numbers that count on from the last one saved, the
/// partner and the employee who handles the consignment, looked up but never refused.
class MailEditor : public CodeListEditor {
public:
    /// `partnerTooltip` names the partner: the sender or the addressee.
    MailEditor(Aplikace& oApp, CodeList description, const QString& partnerTooltip);

    Field partnerNumberField();
    Field partnerNameField(const QString& caption);
    Field employeeNumberField();
    /// The names of the employee, with the picker.
    Item employeeNames();

    /// Asks for a period and adds the invoices of it that the register lacks.
    using Filling = int (*)(Database&, Date from, Date to, const QString& last);
    void fillFromInvoices(Filling fill, const QString& title);

protected:
    void editBegan() override;

private:
    void employeeNumberLeft();
    void pickEmployee();

    PartnerBlock m_partner;
};

/// The choice of a correspondence type.
Field mailTypeField();

} // namespace kolt
