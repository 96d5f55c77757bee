#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The columns of the cash journal, which tax records keep in place of a chart of accounts.
class frmUctOsns : public CodeListEditor {
public:
    explicit frmUctOsns(Aplikace& oApp);

protected:
    bool mayDelete(Locks& locks) override;
};

RegisterLayout columnsLayout(frmUctOsns& editor);

} // namespace kolt
