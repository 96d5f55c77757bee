#pragma once

#include "app/register/frmhlav.h"
#include "schema/kinds.h"
#include "ui/field.h"

namespace kolt {

/// The register of document kinds.
class frmCisDokl : public frmhlav {
public:
    static inline const QString title = "Dokladová řada";
    static inline const QString noCode = "Druh dokladu musí být vyplněn!";
    static inline const QString noGroup = "Skupina dokladů musí být vyplněna!";
    static inline const QString noName = "Název dokladové řady nemůže být prázdný!";

    explicit frmCisDokl(Aplikace& oApp);

    QString group() const { return header[Cisdokl::skupina]; }
    /// In a picker, only the caller's.
    Options groups() const;
    bool mayChooseGroup() const { return m_callersGroups.size() != 1; }

    std::optional<Value> pickSeries();
    void seriesLeft();
    void branchChosen();

    std::optional<Value> pickAccount(const Value& typed);
    void accountLeft(const Column<QString>& account);

    bool hasColumn() const;
    QString columnName() const;
    QString columnDirection() const;
    void pickColumn(const Value& typed);
    void columnLeft();
    void linkTicked();

    bool allows(Tool tool) const override;

    const bool taxRecords;

protected:
    void Init() override;
    void pohyb() override;
    void pridef() override;
    void defcopyrec() override;
    void editBegan() override;
    bool validace() override;
    void tisk() override;
    void exdat() override;

private:
    /// Whether the kind has a group; warns when it has none.
    bool jeskupina();
    std::optional<Record> series();
    void setColumn(const QString& code);

    QStringList m_callersGroups;
    /// The definition of the kind's column in tax records; empty when there is none.
    Record m_column;
};

} // namespace kolt
