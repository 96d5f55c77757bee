#pragma once

#include "app/catalogue.h"
#include "app/register/frmhlav.h"

namespace kolt {

/// The register of small assets: a card for an item or a batch of equal items. It depreciates and posts nothing.
class frmDmaj1 : public frmhlav {
public:
    static inline const QString caption = "Evidence drobného majetku";

    explicit frmDmaj1(Aplikace& oApp);

    bool inventLeft();
    /// The acquisition price is the unit price times the count.
    void vypporiz();
    void supplierNumberLeft();
    void supplierNameLeft();
    void pickSupplier();
    void printLabels();

protected:
    void Init() override;
    void pridef() override;
    void editBegan() override;
    void defcopyrec() override;
    bool validace() override;
    void faze6_inet(const Record& before) override;

    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    /// Whether a copy keeps the acquisition of this day: it has to lie in the processed business year.
    bool isInProcessedYear(Date day) const;

    /// The inventory number from which the next new card's number follows.
    QString cPoslInvent;
};

void addSmallAssets(Catalogue& catalogue);

} // namespace kolt
