#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The travel log: business journeys with their kilometres and costs.
class frmCes1 : public CodeListEditor {
public:
    explicit frmCes1(Aplikace& oApp);

    /// The fare is the business kilometres at the rate; the total follows it.
    void fareFactorLeft();
    void costLeft();
    void nameLeft();
    /// The pickers start at what the field shows, typed or not.
    void pickTraveller(const QString& typed);
    void pickVehicle(const QString& typed);
    /// A plate typed in full, as the vehicle register keeps it, brings the vehicle's rate as the picker does.
    void vehicleChanged();

protected:
    /// A new journey is begun at its traveller.
    void editBegan() override;
    void defcopyrec() override;
    bool validace() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    void computeFare();
    void computeTotal();
};

RegisterLayout travelLogLayout(frmCes1& editor);

} // namespace kolt
