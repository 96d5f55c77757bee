#pragma once

#include "app/register/frmhlav.h"
#include "schema/assets.h"

namespace kolt {

/// The register of fixed assets: a card for each tangible or intangible asset, with its revaluations and the
/// depreciation lines that the user enters. It computes residual values, and hands a card to the depreciation
/// calculator.
class frmMaj1 : public frmhlav {
public:
    static inline const QString caption = "Evidence hmotného a nehmotného majetku";
    /// Of its messages.
    static inline const QString title = "Evidence majetku";

    explicit frmMaj1(Aplikace& oApp);

    Rows& revaluations;
    Rows& depreciation;

    // The card

    bool inventLeft();
    bool inUseDateLeft();
    bool disposalDateLeft();
    bool groupChosen();
    void supplierNumberLeft();
    void supplierNameLeft();
    void pickSupplier();
    void producerNumberLeft();
    void pickProducer();
    void taxPriceLeft(const Value& before);
    void limitLeft(const Value& before);
    bool ratioTyped();
    void residualValueLeft();
    void salvagePercentLeft(const Value& before);
    /// A picture under the program's folder is named relative to it.
    void pickPicture();

    /// The tax-equals-accounting box is for a group beginning with N or a small long-term asset.
    bool mayEqualTaxAndAccounting() const;
    bool mayDateReinvestment() const;
    bool isExtraordinary() const;
    /// A picture of the asset, when its path names a file.
    QString pictureFile() const;

    // The rows

    void revaluationDateLeft();
    /// The totals of the rows and the residual values, as the rows are now.
    void addUpRows();
    /// The residual prices from the prices, the revaluations and the depreciation.
    void vypzustatk();

    // Outputs

    /// The depreciation plan of the card.
    void odpisovaKalkulacka();
    bool mayCalculate() const;
    void printLabels();

    bool pridejv(Rows& rows) override;
    bool vymazh() override;
    bool vymazv(Rows& rows) override;
    bool uloz() override;
    void vratit() override;

protected:
    void Init() override;
    void deleteRecord() override;
    void pridef() override;
    void editBegan() override;
    void defcopyrec() override;
    bool validace() override;
    void writeAll() override;
    void faze6_inet(const Record& before) override;

    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    /// The ratio to store, for a limit, a price and the ratio as stored.
    Decimal dej_pomerlimpc(const Decimal& limit, const Decimal& price, const Decimal& ratio) const;
    void recomputeRatio();

    /// The inventory number from which the next new card's number follows.
    QString cPoslInvent;
    /// The limited-price ratio has to be computed again.
    bool llrecalc = false;
};

/// The earliest date of the stored revaluations; empty when there are none.
Date firstRevaluation(Database& db, Id card);

} // namespace kolt
