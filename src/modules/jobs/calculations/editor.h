#pragma once

#include "app/register/frmhlav.h"
#include "schema/jobs.h"

namespace kolt {

/// The preliminary calculations: price estimates made for a customer from the stock cards before work is ordered.
class frmZak2 : public frmhlav {
public:
    static inline const QString caption = "Předběžné kalkulace";
    /// Of its warnings.
    static inline const QString title = "Předběžná kalkulace";

    explicit frmZak2(Aplikace& oApp);

    Rows& material;
    Rows& services;

    bool numberLeft();
    bool subjectLeft();
    bool dateLeft();
    void customerNumberLeft();
    void customerNameLeft(const Value& before);
    void pickCustomer();
    void materialChosen(const Value& before);
    void serviceChosen(const Value& before);
    void materialNamed();
    void serviceNamed();
    /// The row amounts, the sums and the total, while a calculation is edited.
    void vypcelkem();

    /// Reprices the calculations shown, or the current one outside the overview.
    void buton1();
    void repriceMaterial();
    void repriceServices();
    bool mayReprice() const;

protected:
    void Init() override;
    void pridef() override;
    void editBegan() override;
    bool validace() override;
    void writeAll() override;
    void deleteRecord() override;
    void faze6_inet(const Record& before) override;
    void suma() override;
    void tisk() override;

private:
    void takeCard(Record& row, const Record& card, bool replacesPrice);
    void reprice(const Query& calculations, int rows);

    QString cPoslDoklad;
};

} // namespace kolt
