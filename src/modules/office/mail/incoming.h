#pragma once

#include "office/mail/mail_editor.h"

namespace kolt {

/// Incoming mail: what the company received, from whom, and when it was handled.
class frmPosta1 : public MailEditor {
public:
    explicit frmPosta1(Aplikace& oApp);

    /// Adds received invoices that the register lacks.
    void fillFromInvoices();
    /// Compares the register with the received invoices and advance invoices.
    void checkAgainstInvoices();

protected:
    void tisk() override;
    void tiskr() override;
};

RegisterLayout incomingMailLayout(frmPosta1& editor);

} // namespace kolt
