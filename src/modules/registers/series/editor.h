#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// The register of number series.
class frmCisRady : public CodeListEditor {
public:
    explicit frmCisRady(Aplikace& oApp);

    /// A series made or changed in a picker keeps to the group that was asked for.
    bool mayChooseGroup() const { return m_callersGroup.isEmpty(); }
    /// Not once the series has given a number.
    bool mayChooseBranch() const;
    bool hasRunningPart() const;

protected:
    void Init() override;
    void pridef() override;
    void defcopyrec() override;
    bool validace() override;

private:
    QString m_callersGroup;
};

RegisterLayout seriesLayout(frmCisRady& editor);

} // namespace kolt
