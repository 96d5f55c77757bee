#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The correspondence types with their postal tariff.
class frmPosta3 : public CodeListEditor {
public:
    explicit frmPosta3(Aplikace& oApp);

protected:
    void tisk() override;
};

RegisterLayout correspondenceTypesLayout(frmPosta3& editor);

/// The postal service codes.
CodeList postalServiceList();

} // namespace kolt
