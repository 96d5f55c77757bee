#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The register of small assets: a card for an item or a batch of equal items. It depreciates and posts nothing.
class frmDmaj1 : public CodeListEditor {
public:
    static inline const QString caption = "Evidence drobného majetku";

    explicit frmDmaj1(Aplikace& oApp);

    /// The acquisition price is the unit price times the count.
    void vypporiz();
    void supplierNumberLeft();
    void supplierNameLeft();
    void pickSupplier();
    void printLabels();

protected:
    void editBegan() override;
    void defcopyrec() override;
    bool validace() override;

    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    /// Whether a copy keeps the acquisition of this day: it has to lie in the processed business year.
    bool isInProcessedYear(Date day) const;
};

/// The description of the register.
CodeList smallAssetList();
RegisterLayout smallAssetsLayout(frmDmaj1& editor);

} // namespace kolt
