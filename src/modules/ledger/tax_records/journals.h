#pragma once

#include "app/register/register_layout.h"

namespace kolt {

/// A journal of tax records, only to be read: its entries are corrected on the posting pages of their documents.
class TaxRecordsJournal : public frmhlav {
public:
    enum Kind { Cash, Expected };

    TaxRecordsJournal(Aplikace& oApp, Kind kind);

    const Kind kind;
    Rows& lines;

protected:
    void tisk() override;
    void tiskr() override;
    void suma() override;
};

RegisterLayout taxRecordsJournalLayout(TaxRecordsJournal& editor);

} // namespace kolt
