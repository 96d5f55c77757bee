#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The company's vehicles, with their odometer and their road-tax data; the travel log picks its vehicles here.
class frmCes2 : public CodeListEditor {
public:
    static inline const QString title = "Seznam vozidel";

    explicit frmCes2(Aplikace& oApp);

    bool isTruck() const;
    /// The full annual road tax by the tariff, as the road-tax page shows it.
    Decimal roadTax() const;
    /// Asks whether to count the odometers again from the travel log.
    void vypkm();

    void odometerLeft();
    void typeChosen();
    void rateModeChosen();

protected:
    void Init() override;
    bool validace() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    void kontrolanaplneni();
    bool confirmed(bool missing, const QString& question);
};

RegisterLayout vehiclesLayout(frmCes2& editor);

/// The types of vehicles and the road-tax codes, with their names.
extern const Options vehicleTypes;
extern const Options vehicleCodes;

} // namespace kolt
