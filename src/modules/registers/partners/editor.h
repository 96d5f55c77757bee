#pragma once

#include "app/pickers/partners.h"
#include "app/register/frmhlav.h"
#include "schema/partners.h"

namespace kolt {

/// The register of business partners, which also picks a partner or one of his contacts.
class frmCisIco : public frmhlav {
public:
    explicit frmCisIco(Aplikace& oApp);

    /// What the caller of a picker knows of the partner.
    PartnerChoice choice() const;
    /// Null unless the window picks a contact.
    const ContactChoice* contactChoice() const { return pickerDetails<ContactChoice>(); }

    bool cmdOk1() override;

    Rows& contacts;
    Rows& accounts;

protected:
    void pridef() override;
    bool validace() override;
};

} // namespace kolt
