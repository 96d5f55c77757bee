#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// Surcharges and discounts on the total of a document. Documents rely on an automatic entry once it has begun, so
/// from then on it can only be ended.
class frmCisSlev : public CodeListEditor {
public:
    explicit frmCisSlev(Aplikace& oApp);

    bool isAutomatic() const;
    bool mayChange() const { return m_stage == Stage::NotBegun; }
    bool mayChangeEnd() const { return m_stage != Stage::Ended; }

    void kindSwitched();
    void endLeft();
    void customerNumberLeft();
    void customerNameLeft();
    void pickCustomer(const QString& number, const QString& name);

    /// Remembered, because the overview asks for it on every line.
    QString nameOfCustomer(const QString& ico);

    bool uloz() override;

    /// The name of the customer that the entry is bound to.
    QString customerName;

protected:
    void Init() override;
    void pohyb() override;
    void defcopyrec() override;
    void editBegan() override;
    bool validace() override;
    void faze3_save() override;
    bool mayDelete(Locks&) override;

private:
    enum class Stage { NotBegun, Running, Ended };

    Stage stageNow() const;
    void openRangeAndValidity();
    void bindTo(const std::optional<Record>& customer);
    void listValidOnly();

    Stage m_stage = Stage::NotBegun;
    std::map<QString, QString> m_customerNames;
};

CodeList cisslev();

} // namespace kolt
