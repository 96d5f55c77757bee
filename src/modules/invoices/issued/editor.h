#pragma once

#include "documents/posting/posted_lines.h"
#include "invoices/issued/invoice.h"
#include "invoices/issued/rows/row_entry.h"
#include "invoices/issued/stock/stock_issue.h"

namespace kolt {

/// The register of issued invoices. It leads an invoice along the record road; the rules are those of its members.
class frmPoh1 : public frmhlav {
public:
    frmPoh1(Aplikace& oApp, OpenedFrom openedFrom, bool archive);

    Invoice invoice;
    PostedLines journal;
    RowEntry rowEntry{invoice};
    StockIssue stock{invoice};

    bool pridejv(Rows& rows) override;
    bool vymazv(Rows& rows) override;
    void textrow() override { rowEntry.textrow(); }
    bool allows(Tool tool) const override;

protected:
    void pridef() override;
    void pridefRow(Rows& rows, Record& row) override;
    void editBegan() override;

    bool validace() override;
    void faze0_zamkni(Locks& locks) override;
    bool faze1_test() override;
    void faze2_cisl() override;
    void faze3_save() override;
    void zauctuj() override;
    void faze4_fin() override;
    void faze6_inet(const Record& before) override;
};

} // namespace kolt
