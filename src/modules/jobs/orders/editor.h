#pragma once

#include "app/register/frmhlav.h"
#include "company/messages.h"
#include "schema/received_orders.h"

namespace kolt {

/// The received orders for goods and services of one warehouse. Saving a new one reserves what it asks for on the
/// stock cards of its warehouse.
class frmObj1 : public frmhlav {
public:
    static inline const QString caption = "Přijaté objednávky";

    explicit frmObj1(Aplikace& oApp);

    Rows& rows;
    /// The look-ups that find nothing offer the services rather than the stock cards.
    bool offersServices = false;

    bool isNew() const { return lpridanoh(); }
    bool numberLeft();
    void customerNumberLeft();
    void customerNameLeft();
    void pickCustomer();
    void markLeft();
    void nameLeft();
    void pickItem();

    bool pridejh() override;
    bool pridejv(Rows& rows) override;
    bool vymazh() override;
    bool vymazv(Rows& rows) override;
    bool allows(Tool tool) const override;

protected:
    void Init() override;
    void pridef() override;
    bool mayEdit() override;
    bool validace() override;
    void deleteRecord() override;
    void writeAll() override;
    void faze6_inet(const Record& before) override;
    void suma() override;
    void tisk() override;
    void exdat() override;

private:
    void takeCard(Record& row, const Record& card);

    QString cPoslDoklad;
    /// The warehouse of the last new order.
    QString cSklad;
    /// What the last save told, shown once it is done.
    std::vector<Message> m_told;
};

/// The stock cards of the warehouses and the services: lists to look at and pick from.
RegisterLayout warehouseCardsLayout(class frmSkl1& editor);
RegisterLayout servicesLayout(class frmVyk1& editor);

class frmSkl1 : public frmhlav {
public:
    explicit frmSkl1(Aplikace& oApp);
};

class frmVyk1 : public frmhlav {
public:
    explicit frmVyk1(Aplikace& oApp);
};

} // namespace kolt
