#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// Warehouses, with their storage locations as rows.
class frmCisSkl : public CodeListEditor {
public:
    explicit frmCisSkl(Aplikace& oApp);

    bool mayRenumber() const { return !m_hasCards; }
    bool mayChooseBranch() const { return !m_hasMovements; }

protected:
    void editBegan() override;
    void faze3_save() override;

private:
    bool m_hasCards = false;
    bool m_hasMovements = false;
};

RegisterLayout warehousesLayout(frmCisSkl& editor);

/// The picker of one warehouse's storage locations.
CodeList storageLocationList();

/// The stocktakings, which the stock books write: a list to look at, since they lock the warehouses up to their day.
CodeList stocktakingList();

} // namespace kolt
