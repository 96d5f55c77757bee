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

/// Gives the offices without a street their address from a reference table in a DBF file.
void fillEmptyAddresses(Database& db, const QString& referenceFile);

} // namespace kolt
