#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The workplaces of the tax offices.
class TaxOfficeEditor : public CodeListEditor {
public:
    explicit TaxOfficeEditor(Aplikace& oApp);

protected:
    void Init() override;
};

} // namespace kolt
