#pragma once

#include "app/prenosy.h"

namespace kolt {

struct PayableRegister;

/// Which receivables or payables a payment may choose from.
struct PaidDocuments {
    QString variabil; ///< where the picker opens
    QString ico;      ///< only this partner's, when it is filled; of issued advance invoices, the partner's first
    bool unpaidOnly = false;
    QString mena;              ///< only those in this currency, when it is filled
    QString homeMena;          ///< only those in a currency other than this one, when it is filled
    bool cancelledToo = false; ///< cancelled advance invoices are on offer too
};

/// The picker of a register that can be paid. Cancelled advance invoices are on offer only where asked for. A symbol
/// that sorts after every document leaves it on none, where OK pays nothing.
Prenosy paidDocumentPicker(const PayableRegister& payable, const PaidDocuments& wanted);

/// The details that open the cash book or the bank statements as a picker of tax advances not yet entered.
struct TaxAdvancePayments {
    QString pv;
};

} // namespace kolt
